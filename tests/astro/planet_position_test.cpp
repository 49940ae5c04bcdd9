/*
 * Checks the path from a birth to the planets' whole degrees, one stage at a time. The local time
 * plus a signed correction becomes a UT date, which Day_Number turns into days from noon on 1
 * January 2000. From that day come the orbital elements, the solution of Kepler's equation and the
 * longitudes, which Degree_Number cuts to whole degrees. The small angle helpers are tested at
 * their edges, and the last tests run the whole chain through Planet_Calculation.
 */
#include "astro/planet_position.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/births.h"

namespace halvarin {
namespace {

constexpr double kTwoPi = 2 * kPi;

// Expected is in days from 2000-01-01 12:00, so midnights end in .5 and earlier moments are
// negative.
struct DayCase {
  int year, month, day, hour, minute;
  double expected;
};

TEST(DayNumber, MatchesTheFormulaAtKnownMoments) {
  // An example: 1901-01-01 0:00 is -36159.5, the midnight before it is -36160.5, and 14 hours add
  // 7/12 of a day, which gives -36159 - 11/12.
  const DayCase cases[] = {
      {2000, 1, 1, 12, 0, 0.0},
      {2000, 1, 1, 0, 0, -0.5},
      {1901, 2, 28, 0, 0, -36101.5},
      {1901, 3, 1, 0, 0, -36100.5},
      {1904, 2, 28, 0, 0, -35006.5},
      {1904, 2, 29, 0, 0, -35005.5},
      {1904, 3, 1, 0, 0, -35004.5},
      {1900, 12, 31, 14, 0, -36159.0 - 11.0 / 12},
      {2051, 1, 1, 4, 59, 18627.5 + (4 + 59 / 60.0) / 24},
      {1901, 1, 1, 9, 0, -36159.125},
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(Day_Number(c.year, c.month, c.day, c.hour, c.minute), c.expected)
        << c.year << "-" << c.month << "-" << c.day << " " << c.hour << ":" << c.minute;
  }
}

TEST(DayNumber, SuccessiveDaysDifferByExactlyOneOverTheWholeRange) {
  // Walk every day from 1900-12-31 to 2051-01-01 by the calendar.
  CalendarMoment moment{1900, 12, 31, 0, 0};
  double previous = Day_Number(moment.year, moment.month, moment.day, 0, 0);
  int days = 0;
  while (!(moment.year == 2051 && moment.month == 1 && moment.day == 1)) {
    // Adding 24 hours moves to the next date through the calendar code, so Day_Number is tested
    // against something other than itself.
    moment = Universal_Birth_Time(moment.year, moment.month, moment.day, 0, 0, 24, 0);
    const double d = Day_Number(moment.year, moment.month, moment.day, 0, 0);
    // Exact equality holds because midnights are whole numbers plus a half, which doubles store
    // without rounding.
    ASSERT_EQ(d - previous, 1.0) << moment.year << "-" << moment.month << "-" << moment.day;
    previous = d;
    ++days;
  }
  EXPECT_EQ(days, 150 * 365 + 37 + 1);  // 37 leap days in 1901 to 2050, one step past the end
}

// The correction is signed and is added to the local time: 0:30 with -10 h -30 min is 14:00 on the
// day before.
struct UtCase {
  CalendarMoment local;
  int correctionHours, correctionMinutes;
  CalendarMoment universal;
};

TEST(UniversalBirthTime, CarriesIntoDayMonthAndYear) {
  const UtCase cases[] = {
      {{1901, 1, 1, 0, 30}, -10, -30, {1900, 12, 31, 14, 0}},
      {{2050, 12, 31, 23, 59}, 5, 0, {2051, 1, 1, 4, 59}},
      {{1901, 1, 1, 0, 0}, 9, 0, {1901, 1, 1, 9, 0}},
      {{1990, 7, 15, 8, 30}, -5, -30, {1990, 7, 15, 3, 0}},
      {{1904, 2, 28, 23, 45}, 3, 30, {1904, 2, 29, 3, 15}},
      {{1901, 3, 1, 0, 10}, 0, -30, {1901, 2, 28, 23, 40}},
      {{2000, 3, 1, 5, 0}, -13, 0, {2000, 2, 29, 16, 0}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Universal_Birth_Time(c.local.year, c.local.month, c.local.day, c.local.hour,
                                   c.local.minute, c.correctionHours, c.correctionMinutes),
              c.universal)
        << c.local.year << "-" << c.local.month << "-" << c.local.day;
  }
}

// The range includes 0 and excludes 2 pi, so whole turns of either sign must come back as exactly
// 0.
TEST(RangeTwoPi, ReducesIntoZeroToTwoPi) {
  EXPECT_DOUBLE_EQ(Range_TwoPi(-0.5), kTwoPi - 0.5);
  EXPECT_EQ(Range_TwoPi(4 * kPi), 0.0);
  EXPECT_EQ(Range_TwoPi(-kTwoPi), 0.0);
  EXPECT_DOUBLE_EQ(Range_TwoPi(1.0), 1.0);
  EXPECT_NEAR(Range_TwoPi(7 * kPi + 0.25), kPi + 0.25, 1e-12);
  for (double x = -100; x < 100; x += 0.37) {
    const double r = Range_TwoPi(x);
    EXPECT_GE(r, 0.0) << x;
    EXPECT_LT(r, kTwoPi) << x;
  }
}

// With eccentricity 0 the mean and the true anomaly are the same angle. The tolerance leaves room
// for rounding.
TEST(SolveKepler, CircularOrbitReturnsTheMeanAnomaly) {
  for (double M = 0; M < kTwoPi; M += 0.05) EXPECT_NEAR(Solve_Kepler(M, 0), M, 1e-12) << M;
}

TEST(SolveKepler, SatisfiesKeplersEquationForMercury) {
  const double e = 0.20563069;
  // Starting a little above 0 keeps the comparison away from the seam, where a tiny rounding below
  // 0 would fold to nearly 2 pi.
  for (double M = 0.01; M < kTwoPi; M += 0.1) {
    const double nu = Solve_Kepler(M, e);
    ASSERT_GE(nu, 0.0);
    ASSERT_LT(nu, kTwoPi);
    // Back from the true anomaly to the mean anomaly.
    const double E = 2 * std::atan(std::sqrt((1 - e) / (1 + e)) * std::tan(nu / 2));
    // For a true anomaly beyond pi the tangent of its half is negative, so E comes out negative
    // too. Range_TwoPi brings the result back to the turn that M is in.
    EXPECT_NEAR(Range_TwoPi(E - e * std::sin(E)), M, 1e-10) << M;
  }
}

// The arguments are y, then x. Of the two directions along the negative x axis, pi is the one
// returned for y = 0, and the point 0, 0 gives 0 instead of failing.
TEST(QuadrantAngle, CoversEveryCase) {
  struct Case {
    double y, x, expected;
  } const cases[] = {
      {1, 1, std::atan(1.0)},
      {1, -1, kPi - std::atan(1.0)},
      {-1, -1, -(kPi - std::atan(1.0))},
      {0, -1, kPi},
      {1, 0, kPi / 2},
      {-1, 0, -kPi / 2},
      {0, 0, 0},
      {0, 1, 0},
      {-2, 1, std::atan(-2.0)},
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(Quadrant_Angle(c.y, c.x), c.expected) << c.y << ", " << c.x;
  }
}

// At day 0 the rates contribute nothing, so a and e equal the table exactly, while the angles are
// the table's degrees turned into radians.
TEST(OrbitalElements, AtJ2000AreTheTableValues) {
  const OrbitalElements mars = Orbital_Elements(kMars, 0);
  EXPECT_EQ(mars.a, 1.52366231);
  EXPECT_EQ(mars.e, 0.09341233);
  EXPECT_DOUBLE_EQ(mars.i, 1.85061 * kDegreesToRadians);
  EXPECT_DOUBLE_EQ(mars.node, 49.57854 * kDegreesToRadians);
  EXPECT_DOUBLE_EQ(mars.peri, 336.04084 * kDegreesToRadians);
  EXPECT_DOUBLE_EQ(mars.L, 355.45332 * kDegreesToRadians);
}

TEST(OrbitalElements, RatesAreArcsecondsPerCentury) {
  // One century on, Saturn's perihelion has moved by its rate / 3600 degrees
  // (not reduced), and its mean longitude is reduced into 0 to 2 pi.
  const OrbitalElements saturn = Orbital_Elements(kSaturn, 36525);
  EXPECT_DOUBLE_EQ(saturn.peri, (92.43194 - 1948.89 / 3600) * kDegreesToRadians);
  EXPECT_DOUBLE_EQ(saturn.a, 9.53707032 - 0.00301530);
  EXPECT_NEAR(saturn.L, Range_TwoPi((49.94432 + 4401052.95 / 3600) * kDegreesToRadians), 1e-12);
  EXPECT_LT(saturn.L, 2 * kPi);
}

TEST(PlanetLongitude, AtJ2000) {
  // The Earth's row gives the Sun's place as seen from the Earth: 280.38 here appears as degree
  // 280 for the Sun in the birth cases below.
  const std::pair<int, double> cases[] = {{kMercury, 271.91}, {kVenus, 241.58},  {kEarth, 280.38},
                                          {kMars, 327.98},    {kJupiter, 25.36}, {kSaturn, 40.21}};
  for (const auto& [p, expected] : cases) {
    EXPECT_NEAR(Planet_Longitude(p, 0), expected, 0.005) << "row " << p;
  }
}

TEST(PlanetLongitude, StaysWithinZeroTo360AndAllRowsMatchTheOneByOneResults) {
  // The step is not a whole number of days, so the time of day varies along with the date.
  for (double d = -36160; d <= 18628; d += 13.37) {
    const auto all = Planet_Longitudes(d);
    for (int p = 0; p < kPlanetIndexCount; ++p) {
      const double lambda = Planet_Longitude(p, d);
      ASSERT_GE(lambda, 0.0);
      ASSERT_LE(lambda, 360.0);
      // Bit for bit: the Earth solved once gives the same numbers.
      ASSERT_EQ(all[static_cast<std::size_t>(p)], lambda) << "row " << p << " d " << d;
    }
  }
}

// The fraction is dropped, not rounded, so 359.999999 stays 359. Anything from 0 up to but not
// including 1 reads as 360, and so does 360.0 itself.
TEST(DegreeNumber, WholeDegreesWithZeroReadAs360) {
  const std::pair<double, int> cases[] = {
      {0.4, 360},  {0.0, 360},   {1.0, 1},     {29.99, 29},     {30.0, 30},
      {45.99, 45}, {359.7, 359}, {360.0, 360}, {0.999999, 360}, {359.999999, 359}};
  for (const auto& [lambda, expected] : cases) EXPECT_EQ(Degree_Number(lambda), expected) << lambda;
}

using test_support::Birth;

TEST(PlanetCalculation, KnownBirthsGiveKnownDegrees) {
  struct Case {
    BirthData birth;
    PlanetSymbols expected;  // Sun, Moon (untouched: 0), Mercury, Venus, Mars, Jupiter, Saturn
  } const cases[] = {
      {Birth(2000, 1, 1, 12, 0), {280, 0, 271, 241, 327, 25, 40}},
      {Birth(1990, 4, 19, 0, 0), {28, 0, 46, 343, 328, 95, 295}},
  };
  for (const auto& c : cases) EXPECT_EQ(Planet_Calculation(c.birth, {}), c.expected);
}

TEST(PlanetCalculation, LeavesTheMoonAndIgnoresPlaceAndDaylightSaving) {
  const BirthData plain = Birth(1990, 4, 19, 0, 0);
  PlanetSymbols before{};
  // A recognisable number in the Moon's place shows that the planets' calculation carries it
  // through.
  before[static_cast<std::size_t>(BodyIndex(Body::Moon))] = 123;
  const PlanetSymbols reference = Planet_Calculation(plain, {}, before);
  EXPECT_EQ(reference[1], 123);

  BirthData other = plain;
  other.IsDaylightSaving = true;
  other.IsEast = true;
  other.LonDegrees = 120;
  other.LatDegrees = 45;
  other.IsSouth = true;
  other.ZoneHours = 8;  // only the correction itself moves the planets
  EXPECT_EQ(Planet_Calculation(other, {}, before), reference);
}

TEST(PlanetCalculation, UsesTheSignedCorrection) {
  // 1990-04-19 05:30 local, 5 h 30 min east: the same moment as 0:00 UT.
  const PlanetSymbols east = Planet_Calculation(Birth(1990, 4, 19, 5, 30), {-5, -30});
  EXPECT_EQ(east, Planet_Calculation(Birth(1990, 4, 19, 0, 0), {}));
  // 21:00 plus 3 hours is midnight of the next day, so the carry into a new date must give the
  // same longitudes as that date at 0:00.
  EXPECT_EQ(Planet_Longitudes(Birth(1990, 4, 18, 21, 0), {3, 0}),
            Planet_Longitudes(Birth(1990, 4, 19, 0, 0), {}));
}

}  // namespace
}  // namespace halvarin
