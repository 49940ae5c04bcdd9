/*
 * Drives a reading from typed entries to symbol numbers and compares the outcome with known
 * values. Most tests start from the example entries, change a few fields and pass them to
 * Run_Reading, whose outcome holds either a failure or a reading. The reading carries the zone
 * correction, the birth data, the longitudes and the symbols, so a test can tell at which stage a
 * result went wrong.
 */
#include "reading/reading.h"

#include <gtest/gtest.h>

#include "astro/ephemeris.h"
#include "astro/planet_position.h"
#include "support/example_entries.h"
#include "support/run_reading.h"

namespace halvarin {
namespace {

Entries Example() { return test_support::Example_Entries(); }

TEST(RunReading, TheOverviewExample) {
  const ReadingOutcome outcome = Run_Reading(Example());
  ASSERT_FALSE(outcome.failure);
  ASSERT_TRUE(outcome.reading);
  const Reading& r = *outcome.reading;
  // The correction has the opposite sign of the zone: +5:30 is kept as 5 and 30 in the birth data
  // and as -5 and -30 here.
  EXPECT_EQ(r.zone, (ZoneCorrection{-5, -30}));
  EXPECT_EQ(r.birth.ZoneHours, 5);
  EXPECT_EQ(r.birth.ZoneMinutes, 30);
  EXPECT_NEAR(r.positions.longitudes[0], 112.52, 0.005);
  EXPECT_NEAR(r.positions.longitudes[1], 17.995305, 5e-7);
  // Symbols drop the fraction instead of rounding: 112.52 gives 112 and 17.995305 gives 17, where
  // rounding would give 113 and 18.
  EXPECT_EQ(r.symbols[0], 112);
  EXPECT_EQ(r.symbols[1], 17);
}

TEST(RunReading, AgreesWithBothEnginesCalledSeparately) {
  const Reading r = *Run_Reading(Example()).reading;
  PlanetSymbols expected = Planet_Calculation(r.birth, r.zone);
  // The second engine takes the first one's symbols and returns the full set, so the order of the
  // two calls matters.
  expected = Moon_Calculation(r.birth, expected);
  EXPECT_EQ(r.symbols, expected);
}

TEST(RunReading, FillsBirthDataFromTheEntries) {
  Entries e = Example();
  e.isEast = false;
  e.isSouth = true;
  e.isDaylightSaving = true;
  e.lonMinutes = "12.5";  // a half goes to the even neighbour
  const BirthData b = Run_Reading(e).reading->birth;
  const BirthData expected{7, 15, 1990, 8, 30, 5, 30, 77, 12, 28, 36, false, true, true};
  EXPECT_EQ(b, expected);
}

TEST(RunReading, AFailedCheckComputesNothing) {
  Entries e = Example();
  e.name = "";
  const ReadingOutcome outcome = Run_Reading(e);
  ASSERT_TRUE(outcome.failure);
  EXPECT_EQ(outcome.failure->message, messages::kEnterName);
  EXPECT_FALSE(outcome.reading);
}

// GCC 12 at -O3 reports short std::string copies here as an overlapping
// memcpy (-Wrestrict, GCC bug 105329): a false positive inside libstdc++.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
#endif
TEST(RunReading, DefaultsGiveTheFirstMomentOfTheList) {
  Entries e;
  e.name = "A";
  e.lonDegrees = e.lonMinutes = e.latDegrees = e.latMinutes = "0";
  const Reading r = *Run_Reading(e).reading;
  EXPECT_EQ(r.zone, (ZoneCorrection{0, 0}));
  // List positions start at zero while months and days start at 1, hence 1 January 1901 at 0:00.
  const BirthData expected{1, 1, 1901, 0, 0, 0, 0, 0, 0, 0, 0, true, false, false};
  EXPECT_EQ(r.birth, expected);
  for (const int n : r.symbols) {
    EXPECT_GE(n, 1);
    EXPECT_LE(n, 360);
  }
}

TEST(RunReading, EntriesThatDoNotMatterChangeNothing) {
  const Reading reference = *Run_Reading(Example()).reading;
  // Lambdas without captures convert to plain function pointers, which lets one table hold them
  // all.
  const std::pair<const char*, void (*)(Entries&)> changes[] = {
      {"second", [](Entries& e) { e.second = 42; }},
      {"name", [](Entries& e) { e.name = "SOMEONE ELSE"; }},
      {"latitude",
       [](Entries& e) {
         e.latDegrees = "10";
         e.latMinutes = "5";
       }},
      {"hemisphere of latitude", [](Entries& e) { e.isSouth = true; }},
  };
  for (const auto& [label, change] : changes) {
    Entries e = Example();
    change(e);
    const Reading r = *Run_Reading(e).reading;
    EXPECT_EQ(r.symbols, reference.symbols) << label;
    EXPECT_EQ(r.positions.longitudes, reference.positions.longitudes) << label;
  }
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

TEST(RunReading, NoSelectedZoneKeepsThePreviousCorrection) {
  Entries e = Example();
  e.zonePosition = -1;
  // The second argument stands in for the earlier correction. It equals the example's own, so the
  // symbols must agree.
  EXPECT_EQ(Run_Reading(e, {-5, -30}).reading->symbols, Run_Reading(Example()).reading->symbols);
}

}  // namespace
}  // namespace halvarin
