/*
 * Checks the Julian day number and the Moon's longitude against known values and against the rules
 * that turn a clock time into UT. The day number is also walked day by day against the separate
 * calendar code of Universal_Birth_Time. For the Moon, a compact case is turned into a BirthData
 * by Birth, then passed to Moon_Longitude for the exact angle or to Moon_Calculation for the whole
 * degree. The later tests change one input at a time and compare longitudes, so they need no table
 * of expected angles.
 */
#include "astro/ephemeris.h"

#include <gtest/gtest.h>

#include "astro/planet_position.h"

namespace halvarin {
namespace {

// Julian_Day takes the month first, then day and year. The results are whole numbers, which a
// double holds exactly, so plain equality is enough.
TEST(JulianDay, GregorianDayNumbers) {
  struct Case {
    int month, day, year;
    double expected;
  } const cases[] = {
      {1, 1, 1901, 2415386},  {1, 1, 2000, 2451545},   {12, 31, 2050, 2470172},
      {7, 15, 1990, 2448088}, {10, 20, 1975, 2442706}, {2, 29, 1904, 2416540},
      {3, 1, 1904, 2416541},  {2, 31, 2001, 2451972},  // carried into 3 March 2001
      {3, 3, 2001, 2451972},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Julian_Day(c.month, c.day, c.year), c.expected)
        << c.year << "-" << c.month << "-" << c.day;
  }
}

TEST(JulianDay, AgreesWithTheCalendarForEveryDayOfTheRange) {
  CalendarMoment date{1901, 1, 1, 0, 0};
  double expected = 2415386;
  while (date.year <= 2050) {
    ASSERT_EQ(Julian_Day(date.month, date.day, date.year), expected)
        << date.year << "-" << date.month << "-" << date.day;
    // A correction of 24 hours is used as a step to the next date, which brings in month ends and
    // leap days without using Julian_Day.
    date = Universal_Birth_Time(date.year, date.month, date.day, 0, 0, 24, 0);
    ++expected;
  }
}

// The longitude is given to six decimals; degree is its whole part, with 0 written as 360.
struct MoonCase {
  const char* label;
  int year, month, day, hour, minute;
  int zoneHours, zoneMinutes;
  int lonDegrees, lonMinutes;
  bool east, dst;
  double longitude;
  int degree;
};

// Latitude is not set here, so it keeps what a new BirthData holds.
BirthData Birth(const MoonCase& c) {
  BirthData b;
  b.BirthYear = static_cast<std::int16_t>(c.year);
  b.BirthMonth = static_cast<std::int16_t>(c.month);
  b.BirthDay = static_cast<std::int16_t>(c.day);
  b.BirthHour = static_cast<std::int16_t>(c.hour);
  b.BirthMinute = static_cast<std::int16_t>(c.minute);
  b.ZoneHours = static_cast<std::int16_t>(c.zoneHours);
  b.ZoneMinutes = static_cast<std::int16_t>(c.zoneMinutes);
  b.LonDegrees = static_cast<std::int16_t>(c.lonDegrees);
  b.LonMinutes = static_cast<std::int16_t>(c.lonMinutes);
  b.IsEast = c.east;
  b.IsDaylightSaving = c.dst;
  return b;
}

TEST(MoonCalculation, KnownMoments) {
  // In the third case UT is 21:45 + 5 h - 1 h = 25:45, the same moment as the fourth. In the last
  // two, 0 00 East adds the zone hour (UT 20) and 0 01 East subtracts it (UT 18), so the Moon
  // differs by about 1.08 degrees.
  const MoonCase cases[] = {
      {"J2000", 2000, 1, 1, 12, 0, 0, 0, 0, 0, false, false, 223.316103, 223},
      {"Overview example", 1990, 7, 15, 8, 30, 5, 30, 77, 13, true, false, 17.995305, 17},
      {"UT 25.75 not wrapped", 1975, 10, 20, 21, 45, 5, 0, 74, 0, false, true, 36.528273, 36},
      {"the same moment", 1975, 10, 21, 1, 45, 0, 0, 0, 0, false, false, 36.528273, 36},
      {"0 00 East counts as West", 2000, 1, 12, 19, 0, 1, 0, 0, 0, true, false, 0.635979, 360},
      {"0 01 East", 2000, 1, 12, 19, 0, 1, 0, 0, 1, true, false, 359.552464, 359},
  };
  for (const auto& c : cases) {
    const BirthData birth = Birth(c);
    EXPECT_NEAR(Moon_Longitude(birth), c.longitude, 5e-7) << c.label;
    // Seven different starting symbols show that the second entry changes and the other six are
    // handed back untouched.
    const PlanetSymbols symbols = Moon_Calculation(birth, {1, 2, 3, 4, 5, 6, 7});
    EXPECT_EQ(symbols, (PlanetSymbols{1, c.degree, 3, 4, 5, 6, 7})) << c.label;
  }
}

TEST(MoonCalculation, HemisphereAndDaylightSavingRules) {
  const MoonCase base{"", 1990, 7, 15, 10, 0, 0, 0, 2, 0, false, false, 0, 0};
  const auto longitude = [](MoonCase c) { return Moon_Longitude(Birth(c)); };
  // Works on a copy of base, so one case cannot affect the next. The change runs after the hour is
  // set.
  const auto at = [&](int hour, auto change) {
    MoonCase c = base;
    c.hour = hour;
    change(c);
    return longitude(c);
  };
  const auto none = [](MoonCase&) {};
  // Daylight saving with zone 0: one hour earlier, West or East.
  EXPECT_EQ(at(10, [](MoonCase& c) { c.dst = true; }), at(9, none));
  EXPECT_EQ(at(10, [](MoonCase& c) { c.dst = true, c.east = true; }), at(9, none));
  // A zone of one hour at 2 degrees West is applied westward: UT = H + 1.
  EXPECT_EQ(at(10, [](MoonCase& c) { c.zoneHours = 1; }), at(11, none));
  // The same zone at 2 degrees East: UT = H - 1.
  EXPECT_EQ(at(10, [](MoonCase& c) { c.zoneHours = 1, c.east = true; }), at(9, none));
  // Half-hour zones.
  EXPECT_EQ(at(10, [](MoonCase& c) { c.zoneMinutes = 30, c.east = true, c.minute = 30; }),
            at(10, none));
}

// The longitude's side decides how the zone is applied, but its size does not enter the formula:
// 77 13 and 10 59 East give equal results.
TEST(MoonCalculation, LatitudeAndTheWestLongitudeMagnitudeDoNotMatter) {
  BirthData a = Birth({"", 1990, 7, 15, 8, 30, 5, 30, 77, 13, true, false, 0, 0});
  BirthData b = a;
  b.LatDegrees = 45;
  b.LatMinutes = 10;
  b.IsSouth = true;
  b.LonDegrees = 10;
  b.LonMinutes = 59;
  EXPECT_EQ(Moon_Longitude(a), Moon_Longitude(b));
}

TEST(MoonCalculation, LongitudeStaysWithinZeroTo360) {
  for (int year = 1901; year <= 2050; year += 3) {
    for (int month = 1; month <= 12; ++month) {
      for (int day = 1; day <= 28; day += 9) {
        // A late hour with a large western zone pushes UT far past midnight: 23:59 + 13 h - 1 h =
        // 35:59.
        const BirthData birth =
            Birth({"", year, month, day, 23, 59, 13, 0, 0, 0, false, true, 0, 0});
        const double L = Moon_Longitude(birth);
        ASSERT_GE(L, 0.0);
        // 360 itself is allowed, because lowering stops once the value is no longer above 360.
        ASSERT_LE(L, 360.0);
        const int degree = Moon_Calculation(birth)[1];
        ASSERT_GE(degree, 1);
        ASSERT_LE(degree, 360);
      }
    }
  }
}

}  // namespace
}  // namespace halvarin
