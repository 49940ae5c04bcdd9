// The planet engine: local birth time to universal time, the day number from
// J2000.0, mean Keplerian orbital elements and the geocentric ecliptic
// longitudes of the Sun, Mercury, Venus, Mars, Jupiter and Saturn.
#pragma once

#include <array>

#include "birth/records.h"

namespace halvarin {

// pi as the engines use it in every formula (2 pi, pi / 2, 180 / pi).
inline constexpr double kPi = 3.14159265358979;
inline constexpr double kDegreesToRadians = 0.0174532925199433;

struct CalendarMoment {
  int year;
  int month;
  int day;
  int hour;
  int minute;

  friend bool operator==(const CalendarMoment&, const CalendarMoment&) = default;
};

// The local civil moment plus the zone correction, by Gregorian calendar
// arithmetic: hours and minutes carry into the day, the month and the year.
CalendarMoment Universal_Birth_Time(int year, int month, int day, int hour, int minute,
                                    int correctionHours, int correctionMinutes);

// Days from 2000 January 1, 12:00 UT. Exact from 1900 March 1 to 2100
// February 28 (the formula carries no century rule).
double Day_Number(int year, int month, int day, int hour, int minute);

// Rows of the element table.
enum PlanetIndex { kMercury = 0, kVenus = 1, kEarth = 2, kMars = 3, kJupiter = 4, kSaturn = 5 };
inline constexpr int kPlanetIndexCount = 6;

struct OrbitalElements {
  double a;     // semi-major axis, AU
  double e;     // eccentricity
  double i;     // inclination, radians
  double node;  // longitude of the ascending node, radians
  double peri;  // longitude of perihelion, radians
  double L;     // mean longitude, radians, 0 <= L < 2 pi
};

OrbitalElements Orbital_Elements(int p, double d);

// x reduced to 0 <= result < 2 pi.
double Range_TwoPi(double x);

// The true anomaly (0 <= nu < 2 pi) for the mean anomaly M, by Newton's method
// on Kepler's equation.
double Solve_Kepler(double M, double e);

// The angle of the plane vector (x, y), -pi < angle <= pi.
double Quadrant_Angle(double y, double x);

// The geocentric ecliptic longitude in degrees, 0 <= result <= 360, of the
// body in row p at day number d. Row 2 (the Earth) gives the Sun.
double Planet_Longitude(int p, double d);

// The six longitudes at once, by row of the element table. The same numbers,
// bit for bit, as six calls of Planet_Longitude; the Earth is solved once.
std::array<double, kPlanetIndexCount> Planet_Longitudes(double d);

// The degree number of a longitude 0 <= lambda <= 360: its whole degrees,
// with 0 read as 360.
SymbolNumber Degree_Number(double lambda);

// The longitudes of the Sun, Mercury, Venus, Mars, Jupiter and Saturn for the
// birth moment, written into their slots of `longitudes` (the Moon's slot is
// left as it was). Birth place and daylight saving play no part here.
BodyLongitudes Planet_Longitudes(const BirthData& birth, const ZoneCorrection& zone,
                                 BodyLongitudes longitudes = {});

// The day number the planets take for the birth: universal time from the
// zone correction alone.
double Planet_Day_Number(const BirthData& birth, const ZoneCorrection& zone);

// The same six longitudes at a day number.
BodyLongitudes Planet_Longitudes_At(double d, BodyLongitudes longitudes = {});

// The six planet entries of PlanetSymbols; the Moon's entry is left as it was.
PlanetSymbols Planet_Calculation(const BirthData& birth, const ZoneCorrection& zone,
                                 PlanetSymbols symbols = {});

}  // namespace halvarin
