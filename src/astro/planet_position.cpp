/*
 * Turns a birth moment and zone correction into geocentric longitudes and whole-degree symbols for
 * six bodies. The moment becomes universal time, then a day count d. For each table row, the
 * elements at d give a mean anomaly, Kepler's equation gives the true anomaly, and the orbit gives
 * a point on the ecliptic plane. Subtracting the Earth's point and taking the angle of the
 * difference yields the longitude. Apart from constant tables nothing is shared between calls, so
 * the functions can run in any order.
 */
#include "astro/planet_position.h"

#include <chrono>
#include <cmath>

namespace halvarin {

namespace {

constexpr double kTwoPi = 2 * kPi;
constexpr double kDaysPerCentury = 36525;
constexpr double kKeplerTolerance = 1e-12;

// Value at J2000.0 and rate per Julian century. Angles in degrees, their
// rates in arcseconds per century; a in AU.
struct ElementRow {
  double a, aRate, e, eRate, i, iRate, node, nodeRate, peri, periRate, L, LRate;
};

// The Earth's orbit lies in the ecliptic: its i and node are not used.
constexpr std::array<ElementRow, kPlanetIndexCount> kElements = {{
    {0.38709893, +0.00000066, 0.20563069, +0.00002527, 7.00487, -23.51, 48.33167, -446.30, 77.45645,
     +573.57, 252.25084, +538101628.29},
    {0.72333199, +0.00000092, 0.00677323, -0.00004938, 3.39471, -2.86, 76.68069, -996.89, 131.53298,
     -108.80, 181.97973, +210664136.06},
    {1.00000011, -0.00000005, 0.01671022, -0.00003804, 0, 0, 0, 0, 102.94719, +1198.28, 100.46435,
     +129597740.63},
    {1.52366231, -0.00007221, 0.09341233, +0.00011902, 1.85061, -25.47, 49.57854, -1020.19,
     336.04084, +1560.78, 355.45332, +68905103.78},
    {5.20336301, +0.00060737, 0.04839266, -0.00012880, 1.30530, -4.15, 100.55615, +1217.17,
     14.75385, +839.93, 34.40438, +10925078.35},
    {9.53707032, -0.00301530, 0.05415060, -0.00036762, 2.48446, +6.11, 113.71504, -1591.05,
     92.43194, -1948.89, 49.94432, +4401052.95},
}};

double Angle(double value, double ratePerCentury, double T) {
  return (value + ratePerCentury * T / 3600) * kDegreesToRadians;
}

// A body's heliocentric position projected on the ecliptic.
struct PlaneVector {
  double x, y;
};

// With no inclination, the direction from the Sun is simply the true anomaly plus the longitude of
// perihelion, at the distance given by the ellipse equation.
PlaneVector Earth_Position(double d) {
  const OrbitalElements earth = Orbital_Elements(kEarth, d);
  const double M = Range_TwoPi(earth.L - earth.peri);
  const double nu = Solve_Kepler(M, earth.e);
  const double r = earth.a * (1 - earth.e * earth.e) / (1 + earth.e * std::cos(nu));
  return {r * std::cos(nu + earth.peri), r * std::sin(nu + earth.peri)};
}

PlaneVector Body_Position(int p, double d) {
  const OrbitalElements el = Orbital_Elements(p, d);
  const double M = Range_TwoPi(el.L - el.peri);
  const double nu = Solve_Kepler(M, el.e);
  const double r = el.a * (1 - el.e * el.e) / (1 + el.e * std::cos(nu));
  // Angle from the ascending node to the body, measured along its orbit. The inclination tilts the
  // orbit about the node line, so cos(i) shortens only the sin(u) part below; the height above the
  // ecliptic is dropped.
  const double u = nu + el.peri - el.node;
  const double X =
      r * (std::cos(el.node) * std::cos(u) - std::sin(el.node) * std::sin(u) * std::cos(el.i));
  const double Y =
      r * (std::sin(el.node) * std::cos(u) + std::cos(el.node) * std::sin(u) * std::cos(el.i));
  return {X, Y};
}

double Geocentric_Longitude(PlaneVector body, PlaneVector earth) {
  const double x = body.x - earth.x;
  const double y = body.y - earth.y;
  // The angle lies in -180 to 180, so at most one turn is added. A tiny negative angle can round
  // up to exactly 360, hence the closed upper end of the range.
  double lambda = Quadrant_Angle(y, x) * (180 / kPi);
  while (lambda > 360) lambda -= 360;
  while (lambda < 0) lambda += 360;
  return lambda;
}

// Where each row of the element table goes in PlanetSymbols.
constexpr std::array<Body, kPlanetIndexCount> kBodyOfPlanetIndex = {
    Body::Mercury, Body::Venus, Body::Sun, Body::Mars, Body::Jupiter, Body::Saturn};

}  // namespace

CalendarMoment Universal_Birth_Time(int year, int month, int day, int hour, int minute,
                                    int correctionHours, int correctionMinutes) {
  using namespace std::chrono;
  // A day past the end of its month carries over: April 31 becomes May 1.
  const sys_days date{std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} /
                      std::chrono::day{static_cast<unsigned>(day)}};
  const sys_time<minutes> local = date + hours{hour} + minutes{minute};
  const sys_time<minutes> universal = local + hours{correctionHours} + minutes{correctionMinutes};
  // Rounds down, not toward zero, because moments before 1970 count as negative. 1969 December 31,
  // 23:00 is -60 minutes: the floor gives day -1 and a clock of 23:00, where truncation would give
  // day 0 and a negative remainder.
  const sys_days universalDay = floor<days>(universal);
  const year_month_day ymd{universalDay};
  const hh_mm_ss<minutes> clock{universal - universalDay};
  return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
          static_cast<int>(static_cast<unsigned>(ymd.day())),
          static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count())};
}

double Day_Number(int year, int month, int day, int hour, int minute) {
  const double Y = year;
  const double M = month;
  // The inner floor is 0 in January and February and 1 from March, so a leap day counts only once
  // it has passed. For 2000 January 1, 12:00: 734000 - 3500 + 30 + 1 - 730531.5 + 0.5 = 0.
  return 367 * Y - std::floor(7 * (Y + std::floor((M + 9) / 12)) / 4) + std::floor(275 * M / 9) +
         day - 730531.5 + (hour + minute / 60.0) / 24;
}

OrbitalElements Orbital_Elements(int p, double d) {
  // p is not checked; it must be 0 to 5.
  const ElementRow& row = kElements[static_cast<std::size_t>(p)];
  const double T = d / kDaysPerCentury;
  OrbitalElements el{};
  el.a = row.a + row.aRate * T;
  el.e = row.e + row.eRate * T;
  el.i = Angle(row.i, row.iRate, T);
  el.node = Angle(row.node, row.nodeRate, T);
  el.peri = Angle(row.peri, row.periRate, T);
  el.L = Range_TwoPi(Angle(row.L, row.LRate, T));
  return el;
}

double Range_TwoPi(double x) {
  const double q = x / kTwoPi;
  // Truncation keeps the sign of x, so f lies between -1 and 1 and a negative remainder needs one
  // turn more: -pi/2 gives f = -0.25 and ends as 3 pi/2.
  const double f = q - std::trunc(q);
  double r = kTwoPi * f;
  if (r < 0) r = r + kTwoPi;
  return r;
}

double Solve_Kepler(double M, double e) {
  double E = M + e * std::sin(M) * (1 + e * std::cos(M));
  double previous = 0;
  // Converges in at most three steps for the table's eccentricities.
  do {
    previous = E;
    // Newton step on E - e sin(E) - M. The divisor stays positive because e is below 1, which the
    // square root below needs too.
    E = previous - (previous - e * std::sin(previous) - M) / (1 - e * std::cos(previous));
  } while (std::fabs(E - previous) > kKeplerTolerance);
  // For E beyond pi the tangent is negative and the angle comes out below zero; the added turn
  // puts it back in the same half of the orbit as E.
  double nu = 2 * std::atan(std::sqrt((1 + e) / (1 - e)) * std::tan(E / 2));
  if (nu < 0) nu = nu + kTwoPi;
  return nu;
}

// Takes y first, like atan2. The cases on x keep the division away from x = 0, and the origin
// gives 0. For x = -1, y = 1 the result is pi - pi/4, or 135 degrees.
double Quadrant_Angle(double y, double x) {
  if (x > 0) return std::atan(y / x);
  if (x < 0) {
    if (y > 0) return kPi - std::atan(std::fabs(y / x));
    if (y < 0) return -(kPi - std::atan(std::fabs(y / x)));
    return kPi;
  }
  if (y > 0) return kPi / 2;
  if (y < 0) return -kPi / 2;
  return 0;
}

double Planet_Longitude(int p, double d) {
  const PlaneVector earth = Earth_Position(d);
  // The Sun is seen opposite the Earth's heliocentric direction.
  const PlaneVector body = p == kEarth ? PlaneVector{0, 0} : Body_Position(p, d);
  return Geocentric_Longitude(body, earth);
}

std::array<double, kPlanetIndexCount> Planet_Longitudes(double d) {
  const PlaneVector earth = Earth_Position(d);
  std::array<double, kPlanetIndexCount> result{};
  for (int p = 0; p < kPlanetIndexCount; ++p) {
    // The Sun is the origin of the heliocentric plane, so the Earth's row takes (0, 0): with the
    // Earth at (1, 0) the difference is (-1, 0), longitude 180.
    const PlaneVector body = p == kEarth ? PlaneVector{0, 0} : Body_Position(p, d);
    result[static_cast<std::size_t>(p)] = Geocentric_Longitude(body, earth);
  }
  return result;
}

SymbolNumber Degree_Number(double lambda) {
  // 0.7 becomes 360, 1.2 becomes 1, and both 359.9 and 360 keep their whole part.
  const auto N = static_cast<SymbolNumber>(std::floor(lambda));
  return N == 0 ? 360 : N;
}

double Planet_Day_Number(const BirthData& birth, const ZoneCorrection& zone) {
  const CalendarMoment ut =
      Universal_Birth_Time(birth.BirthYear, birth.BirthMonth, birth.BirthDay, birth.BirthHour,
                           birth.BirthMinute, zone.CorrectionHours, zone.CorrectionMinutes);
  return Day_Number(ut.year, ut.month, ut.day, ut.hour, ut.minute);
}

BodyLongitudes Planet_Longitudes(const BirthData& birth, const ZoneCorrection& zone,
                                 BodyLongitudes longitudes) {
  return Planet_Longitudes_At(Planet_Day_Number(birth, zone), longitudes);
}

BodyLongitudes Planet_Longitudes_At(double d, BodyLongitudes longitudes) {
  const auto byRow = Planet_Longitudes(d);
  // Table rows and Body slots are ordered differently, so each value is placed through
  // kBodyOfPlanetIndex; the Earth's row lands in the Sun's slot.
  for (int p = 0; p < kPlanetIndexCount; ++p) {
    longitudes[static_cast<std::size_t>(BodyIndex(
        kBodyOfPlanetIndex[static_cast<std::size_t>(p)]))] = byRow[static_cast<std::size_t>(p)];
  }
  return longitudes;
}

PlanetSymbols Planet_Calculation(const BirthData& birth, const ZoneCorrection& zone,
                                 PlanetSymbols symbols) {
  const BodyLongitudes longitudes = Planet_Longitudes(birth, zone);
  // Visits just the six bodies computed here, so entries already set for others survive.
  for (const Body body : kBodyOfPlanetIndex) {
    const auto k = static_cast<std::size_t>(BodyIndex(body));
    symbols[k] = Degree_Number(longitudes[k]);
  }
  return symbols;
}

}  // namespace halvarin
