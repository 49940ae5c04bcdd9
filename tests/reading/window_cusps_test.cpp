// The cusps by the clock: in a birth-time window with houses, each cusp's
// degrees in time order, each from its first clock minute to its last,
// against readings made one minute at a time.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "astro/precise_sky.h"
#include "reading/reading.h"
#include "support/births.h"

namespace halvarin {
namespace {

// "HH:MM" of a count of minutes since midnight, written here.
std::string Clock_Of(int minutes) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d:%02d", minutes / 60 % 24, minutes % 60);
  return text;
}

TEST(WindowCusps, EachCuspHoldsEachDegreeFromItsFirstClockMinuteToItsLast) {
  const PreciseSky sky(kDefaultEphemerisFolder);
  const struct {
    const char* what;
    int hour, minute;
    int latDegrees;
    bool south;
    HouseSystem system;
    Numbering numbering;
    TimeWindow window;
  } cases[] = {
      {"Delhi, Placidus, half an hour",
       8,
       30,
       28,
       false,
       HouseSystem::Placidus,
       Numbering::Classic,
       {false, 30}},
      {"across midnight, Koch, traditional numbering",
       23,
       55,
       51,
       false,
       HouseSystem::Koch,
       Numbering::Traditional,
       {false, 12}},
      {"near the polar circle, Regiomontanus",
       14,
       0,
       66,
       false,
       HouseSystem::Regiomontanus,
       Numbering::Classic,
       {false, 45}},
      {"far south, unknown time, Campanus",
       12,
       0,
       60,
       true,
       HouseSystem::Campanus,
       Numbering::Classic,
       {true, 0}},
      {"exact time, Equal", 8, 30, 28, false, HouseSystem::Equal, Numbering::Classic, {false, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    BirthData b = test_support::Example_Birth();
    b.BirthHour = static_cast<std::int16_t>(c.hour);
    b.BirthMinute = static_cast<std::int16_t>(c.minute);
    b.LatDegrees = static_cast<std::int16_t>(c.latDegrees);
    b.LatMinutes = 36;
    b.IsSouth = c.south;
    const ZoneCorrection zone{-5, -30};
    ReadingChoice choice;
    choice.sky = &sky;
    choice.numbering = c.numbering;
    choice.chart = {true, NodeKind::Mean};
    choice.houses = c.system;
    ReadingChoice windowed = choice;
    windowed.window = c.window;
    const Reading reading = Compute_Reading(b, zone, windowed);

    // One reading for each minute of the window, its cusps' degrees put in
    // stretches, the minutes counted on the clock from the window's start.
    const int start = c.window.unknownTime ? 0 : c.hour * 60 + c.minute - c.window.minutes;
    const int count = c.window.unknownTime ? 1440 : 2 * c.window.minutes + 1;
    std::array<std::vector<WindowDegree>, kHouseCount> expected;
    for (int i = 0; i < count; ++i) {
      const int clock = start + i;
      BirthData at = b;
      at.BirthDay = static_cast<std::int16_t>(15 + clock / 1440);
      at.BirthHour = static_cast<std::int16_t>(clock % 1440 / 60);
      at.BirthMinute = static_cast<std::int16_t>(clock % 60);
      const Reading one = Compute_Reading(at, zone, choice);
      for (std::size_t h = 0; h < kHouseCount; ++h) {
        std::vector<WindowDegree>& runs = expected[h];
        if (!runs.empty() && runs.back().degree == one.cuspSymbols[h]) {
          runs.back().to = Clock_Of(clock);
        } else {
          runs.push_back({one.cuspSymbols[h], Clock_Of(clock), Clock_Of(clock)});
        }
      }
    }
    for (std::size_t h = 0; h < kHouseCount; ++h) {
      const std::vector<WindowDegree>& got = reading.cuspWindowDegrees[h];
      ASSERT_EQ(got.size(), expected[h].size()) << "house " << h + 1;
      for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].degree, expected[h][i].degree) << "house " << h + 1 << " stretch " << i;
        EXPECT_EQ(got[i].from, expected[h][i].from) << "house " << h + 1 << " stretch " << i;
        EXPECT_EQ(got[i].to, expected[h][i].to) << "house " << h + 1 << " stretch " << i;
      }
      // The stretches hold exactly the window's degrees.
      std::set<SymbolNumber> held;
      for (const WindowDegree& one : got) held.insert(one.degree);
      EXPECT_EQ(std::vector<SymbolNumber>(held.begin(), held.end()), reading.cuspDegreesInWindow[h])
          << "house " << h + 1;
    }
    // Every minute of the window is in one stretch of each cusp.
    EXPECT_EQ(reading.cuspWindowDegrees[0].front().from, Clock_Of(start));
    EXPECT_EQ(reading.cuspWindowDegrees[0].back().to, Clock_Of(start + count - 1));
  }
}

TEST(WindowCusps, NoneWithoutHousesOrWithoutAWindow) {
  const PreciseSky sky(kDefaultEphemerisFolder);
  BirthData b = test_support::Example_Birth();
  b.LatDegrees = 28;
  ReadingChoice choice;
  choice.sky = &sky;
  choice.chart = {true, NodeKind::Mean};
  choice.window = TimeWindow{false, 20};
  const Reading withoutHouses = Compute_Reading(b, {-5, -30}, choice);
  choice.window = std::nullopt;
  choice.houses = HouseSystem::Placidus;
  const Reading withoutWindow = Compute_Reading(b, {-5, -30}, choice);
  for (std::size_t h = 0; h < kHouseCount; ++h) {
    EXPECT_TRUE(withoutHouses.cuspWindowDegrees[h].empty());
    EXPECT_TRUE(withoutWindow.cuspWindowDegrees[h].empty());
  }
  // The angles keep theirs without houses.
  EXPECT_FALSE(
      withoutHouses.windowDegrees[static_cast<std::size_t>(BodyIndex(Body::Ascendant))].empty());
}

}  // namespace
}  // namespace halvarin
