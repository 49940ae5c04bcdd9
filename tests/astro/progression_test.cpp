// The progressed timeline: every degree entry the search finds is checked
// against asking the progression at the end of every day of whole lives,
// for the seven in the classic sky and the whole chart in the precise sky,
// an Ascendant near the polar circle (where it runs fastest) and one beyond
// it (where it turns back and leaps); a retrograde planet's re-entry; the
// degrees in force on a day; the calendar of ages.
#include "astro/progression.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "astro/precise_sky.h"
#include "support/births.h"

namespace halvarin {
namespace {

using test_support::Birth;

// Builds a Progression from a birth, asks Degree_Entries for the degree changes in a span of days,
// and holds the list against Day_By_Day, which uses nothing but the progression's longitudes at
// day boundaries. Days are counted from the birth as day 0 and the last day is included on both
// sides, so both must be given the same one. Place and Correction_Of supply where the birth
// happened and the hours to Universal Time. The remaining cases test parts of the same timeline on
// their own, then the calendar arithmetic.
constexpr int kHundredYears = 36525;

BirthData Place(BirthData b, int latDegrees, int latMinutes, bool south, int lonDegrees, bool east,
                int zoneHours) {
  b.LatDegrees = static_cast<std::int16_t>(latDegrees);
  b.LatMinutes = static_cast<std::int16_t>(latMinutes);
  b.IsSouth = south;
  b.LonDegrees = static_cast<std::int16_t>(lonDegrees);
  b.IsEast = east;
  b.ZoneHours = static_cast<std::int16_t>(zoneHours);
  return b;
}

ZoneCorrection Correction_Of(const BirthData& b) {
  // West of Greenwich the clock is behind: add the hours to get UT.
  const int sign = b.IsEast ? -1 : 1;
  // Ten hours east gives -10 and five hours west gives +5. The second member stays 0 because the
  // places here keep whole hours.
  return {static_cast<std::int16_t>(sign * b.ZoneHours), 0};
}

// Degree numbers run from 1 to 360 with no zero, so forward from 360 is 1 and back from 1 is 360.
SymbolNumber Step(SymbolNumber n, bool forward) {
  if (forward) return n == 360 ? 1 : n + 1;
  return n == 1 ? 360 : n - 1;
}

// The test's own reading of a life: the progression at the end of every
// day, and whatever degrees lie between two days' ends.
std::vector<DegreeEntry> Day_By_Day(const Progression& progression, Numbering numbering,
                                    PointMask which, int lastDay) {
  // Entries come out by day, then by point, then in the order the degrees were crossed.
  // Expect_Same compares position by position, so this order is part of what is tested.
  std::vector<DegreeEntry> entries;
  const int count = progression.Chart().Count();
  BodyLongitudes before = progression.At(0, which);
  for (int day = 0; day <= lastDay; ++day) {
    // A day's end is the start of the next, so day 0 covers the time from the birth to
    // Day_Start(1).
    const BodyLongitudes after = progression.At(progression.Day_Start(day + 1), which);
    for (int k = 0; k < count; ++k) {
      if ((which >> k & 1u) == 0) continue;
      const auto i = static_cast<std::size_t>(k);
      const SymbolNumber from = Degree_Number(before[i], numbering);
      const SymbolNumber to = Degree_Number(after[i], numbering);
      // A point that left its degree and came back within the same day shows no change here and
      // gets no entry.
      if (from == to) continue;
      // The shorter way round, signed: from 359.9 to 0.1 is +0.2, not -359.8, so crossing 0 Aries
      // still counts as forward motion.
      const double moved = std::remainder(after[i] - before[i], 360.0);
      // A day of life is a small fraction of a day of the sky, so steady motion stays far under a
      // quarter circle. A larger jump is booked once, with the degree it lands in and none of
      // those between.
      if (std::abs(moved) > 90) {
        entries.push_back({k, day, to, EntryMotion::Leap});
        continue;
      }
      // The degree left is not an entry, the one reached is: forward from 359 to 2 gives 360, 1
      // and 2, with the same day on each.
      for (SymbolNumber n = from; n != to;) {
        n = Step(n, moved > 0);
        entries.push_back({k, day, n, moved > 0 ? EntryMotion::Direct : EntryMotion::Retrograde});
      }
    }
    before = after;
  }
  return entries;
}

std::string Describe(const DegreeEntry& e) {
  return std::string(kBodyNames[static_cast<std::size_t>(e.point)]) + " day " +
         std::to_string(e.day) + " degree " + std::to_string(e.degree) + " motion " +
         std::to_string(static_cast<int>(e.motion));
}

// The sizes are compared first so that expected[i] stays in range. A failed ASSERT leaves this
// function but not the test that called it, whose later checks still run.
void Expect_Same(const std::vector<DegreeEntry>& found, const std::vector<DegreeEntry>& expected) {
  ASSERT_EQ(found.size(), expected.size());
  for (std::size_t i = 0; i < found.size(); ++i) {
    ASSERT_EQ(found[i], expected[i])
        << "entry " << i << ": " << Describe(found[i]) << " vs " << Describe(expected[i]);
  }
}

int Count_Of(const std::vector<DegreeEntry>& entries, Body body) {
  int n = 0;
  for (const DegreeEntry& e : entries) n += e.point == BodyIndex(body) ? 1 : 0;
  return n;
}

struct LifeCase {
  const char* name;
  BirthData birth;
  bool wholeChart;
  Numbering numbering;
  // Far from the polar circles every point has a useful speed bound.
  bool fewEvaluations = true;
};

class WholeLife : public ::testing::TestWithParam<LifeCase> {};

TEST_P(WholeLife, EveryEntryFallsOnTheDayAskingEveryDayFinds) {
  const LifeCase& c = GetParam();
  const PreciseSky precise;
  const SkyEngine& sky = c.wholeChart ? static_cast<const SkyEngine&>(precise) : Classic_Sky();
  const ChartPoints chart{c.wholeChart, NodeKind::Mean};
  const Progression progression(sky, c.birth, Correction_Of(c.birth), std::nullopt, chart);
  const PointMask every = Every_Point(chart.Count());
  int evaluations = 0;
  const std::vector<DegreeEntry> found =
      Degree_Entries(progression, c.numbering, every, 0, kHundredYears, &evaluations);
  const std::vector<DegreeEntry> expected =
      Day_By_Day(progression, c.numbering, every, kHundredYears);
  Expect_Same(found, expected);
  // A hundred years of the progressed Moon: about thirteen degrees a year.
  EXPECT_GT(Count_Of(found, Body::Moon), 1200);
  // Two empty lists would also agree, so these floors show that there was something to compare. A
  // hundred years progress over about a hundred days of the sky, in which the Sun moves about one
  // degree a day.
  EXPECT_GT(Count_Of(found, Body::Sun), 90);
  // Far fewer moments asked than days lived.
  if (c.fewEvaluations) {
    // The limit is 18262 for one search of the whole span; Day_By_Day calls At 36527 times for the
    // same days.
    EXPECT_LT(evaluations, kHundredYears / 2);
  }
}

// The names become part of the test names, so they must be distinct and made of letters and
// digits. Two births fall on another date in Universal Time: 23:50 on 31 December 1931 plus five
// hours is 04:50 on 1 January 1932, and 00:01 on 29 February 1948 less ten is 14:01 on the 28th.
INSTANTIATE_TEST_SUITE_P(
    Lives, WholeLife,
    ::testing::Values(
        LifeCase{"ClassicSeven", test_support::Example_Birth(), false, Numbering::Classic},
        LifeCase{"ClassicSevenTraditional",
                 Place(Birth(1931, 12, 31, 23, 50), 40, 43, false, 74, false, 5), false,
                 Numbering::Traditional},
        LifeCase{"PreciseWholeChart", Place(Birth(1975, 3, 21, 6, 5), 51, 30, false, 0, false, 0),
                 true, Numbering::Classic},
        LifeCase{"PreciseSouth", Place(Birth(1948, 2, 29, 0, 1), 33, 52, true, 151, true, 10), true,
                 Numbering::Traditional},
        // Near the polar circle the progressed Ascendant runs tens of
        // degrees a year.
        LifeCase{"NearThePolarCircle", Place(Birth(1962, 9, 23, 18, 0), 66, 0, false, 25, true, 2),
                 true, Numbering::Classic, false},
        // Beyond it, it turns back and leaps across the sky.
        LifeCase{"BeyondThePolarCircle", Place(Birth(1990, 1, 5, 3, 0), 69, 39, false, 18, true, 1),
                 true, Numbering::Classic, false}),
    [](const ::testing::TestParamInfo<LifeCase>& param) { return std::string(param.param.name); });

TEST(Progression, TheAscendantNearThePolarCircleRunsFast) {
  const PreciseSky sky;
  const BirthData birth = Place(Birth(1962, 9, 23, 18, 0), 66, 0, false, 25, true, 2);
  const Progression progression(sky, birth, Correction_Of(birth), std::nullopt,
                                ChartPoints{true, NodeKind::Mean});
  const auto ascendant =
      Degree_Entries(progression, Numbering::Classic, PointMask{1} << BodyIndex(Body::Ascendant), 0,
                     kHundredYears);
  const auto midheaven =
      Degree_Entries(progression, Numbering::Classic, PointMask{1} << BodyIndex(Body::Midheaven), 0,
                     kHundredYears);
  // Far more than the Midheaven's hundred-odd degrees.
  EXPECT_GT(midheaven.size(), 90u);
  // With a Midheaven list of 100 the Ascendant needs more than 150. The floor checked just before
  // keeps this from passing on a nearly empty Midheaven list.
  EXPECT_GT(ascendant.size(), midheaven.size() * 3 / 2);
}

TEST(Progression, BeyondThePolarCircleTheAscendantTurnsBackOrLeaps) {
  const PreciseSky sky;
  const BirthData birth = Place(Birth(1990, 1, 5, 3, 0), 69, 39, false, 18, true, 1);
  const Progression progression(sky, birth, Correction_Of(birth), std::nullopt,
                                ChartPoints{true, NodeKind::Mean});
  const auto entries = Degree_Entries(progression, Numbering::Classic,
                                      PointMask{1} << BodyIndex(Body::Ascendant), 0, kHundredYears);
  int unusual = 0;
  for (const DegreeEntry& e : entries) unusual += e.motion != EntryMotion::Direct ? 1 : 0;
  EXPECT_GT(unusual, 0);
}

TEST(Progression, ARetrogradePlanetEntersADegreeAgainMarked) {
  // Mercury stations within the hundred days after this birth: its
  // progressed place turns back in the person's life and comes forward
  // again, entering the same degrees a second and a third time.
  const BirthData birth = test_support::Example_Birth();
  const Progression progression(Classic_Sky(), birth, {-5, -30}, std::nullopt, ChartPoints{});
  const auto entries = Degree_Entries(progression, Numbering::Classic,
                                      PointMask{1} << BodyIndex(Body::Mercury), 0, kHundredYears);
  std::map<SymbolNumber, int> times;
  int retrograde = 0;
  for (const DegreeEntry& e : entries) {
    ++times[e.degree];
    retrograde += e.motion == EntryMotion::Retrograde ? 1 : 0;
  }
  EXPECT_GT(retrograde, 0);
  int again = 0;
  for (const auto& [degree, n] : times) again += n >= 2 ? 1 : 0;
  EXPECT_GT(again, 0);
  // Each retrograde entry is of the degree below the one it was in.
  SymbolNumber current = progression.Degrees_On(-1, Numbering::Classic)[2];
  // Day -1 gives the degrees at birth, before the entries of day 0, and index 2 is Mercury's, so
  // the chain starts there. An entry must then be one step from the last; a leap may land
  // elsewhere, so it is not tested but still moves the chain on.
  for (const DegreeEntry& e : entries) {
    if (e.motion != EntryMotion::Leap) {
      EXPECT_EQ(e.degree, Step(current, e.motion == EntryMotion::Direct));
    }
    current = e.degree;
  }
}

TEST(Progression, TheDegreesInForceOnADayAreTheLastEntered) {
  const BirthData birth = test_support::Example_Birth();
  const Progression progression(Classic_Sky(), birth, {-5, -30}, std::nullopt, ChartPoints{});
  const auto entries =
      Degree_Entries(progression, Numbering::Classic, Every_Point(kBodyCount), 0, 40 * 366);
  const PointSymbols atBirth = progression.Degrees_On(-1, Numbering::Classic);
  for (const int day : {0, 1, 29, 365, 3652, 7305, 12000, 14000}) {
    PointSymbols expected = atBirth;
    for (const DegreeEntry& e : entries) {
      // Entries are in order of day, so later ones overwrite earlier ones and the last is the
      // degree in force. Those of the day itself count, because Degrees_On answers for the day's
      // end.
      if (e.day <= day) expected[static_cast<std::size_t>(e.point)] = e.degree;
    }
    EXPECT_EQ(progression.Degrees_On(day, Numbering::Classic), expected) << "day " << day;
  }
  // At the birth the progressed chart is the birth's own.
  const SkyPositions born = Classic_Sky().Longitudes(birth, {-5, -30});
  for (std::size_t k = 0; k < kBodyCount; ++k) {
    EXPECT_EQ(atBirth[k], Degree_Number(born.longitudes[k], Numbering::Classic));
  }
}

TEST(Progression, AStretchOfLaterYearsFindsWhatTheWholeLifeFinds) {
  const PreciseSky sky;
  const BirthData birth = Place(Birth(1975, 3, 21, 6, 5), 51, 30, false, 0, false, 0);
  const Progression progression(sky, birth, {}, std::nullopt, ChartPoints{true, NodeKind::True});
  const PointMask every = Every_Point(kPointCount);
  const auto whole = Degree_Entries(progression, Numbering::Classic, every, 0, 60 * 366);
  // Days 7320 to 10980, both included. A search that starts in mid-life must not report the
  // degrees already held on its first day as entries.
  const auto part = Degree_Entries(progression, Numbering::Classic, every, 20 * 366, 30 * 366);
  std::vector<DegreeEntry> expected;
  for (const DegreeEntry& e : whole) {
    if (e.day >= 20 * 366 && e.day <= 30 * 366) expected.push_back(e);
  }
  Expect_Same(part, expected);
  // The true node, with its own slack, against every day too.
  Expect_Same(Degree_Entries(progression, Numbering::Classic,
                             PointMask{1} << BodyIndex(Body::NorthNode), 0, kHundredYears),
              Day_By_Day(progression, Numbering::Classic,
                         PointMask{1} << BodyIndex(Body::NorthNode), kHundredYears));
}

TEST(Progression, TheAnglesAtBirthAreTheSkysOwn) {
  const PreciseSky sky;
  for (const BirthData& birth : {Place(Birth(1975, 3, 21, 6, 5), 51, 30, false, 0, false, 0),
                                 Place(Birth(1948, 2, 29, 0, 1), 33, 52, true, 151, true, 10),
                                 Place(Birth(1962, 9, 23, 18, 0), 66, 0, false, 25, true, 2),
                                 Place(Birth(1990, 1, 5, 3, 0), 69, 39, false, 18, true, 1),
                                 Place(Birth(2001, 6, 21, 12, 0), 78, 13, false, 15, true, 1),
                                 Place(Birth(1999, 12, 1, 21, 45), 72, 0, true, 0, false, 0)}) {
    const ChartPoints chart{true, NodeKind::Mean};
    const Progression progression(sky, birth, Correction_Of(birth), std::nullopt, chart);
    const BodyLongitudes progressed = progression.At(0, Every_Point(kPointCount));
    const SkyPositions born = sky.Points(birth, Correction_Of(birth), std::nullopt, chart);
    for (const Body body : {Body::Sun, Body::Moon, Body::Ascendant, Body::Midheaven}) {
      const auto k = static_cast<std::size_t>(BodyIndex(body));
      // The remainder makes 359.99999999 and 0.00000001 near neighbours instead of almost a whole
      // circle apart.
      EXPECT_NEAR(std::remainder(progressed[k] - born.longitudes[k], 360.0), 0, 1e-7)
          << kBodyNames[k] << " at latitude " << birth.LatDegrees;
    }
  }
}

TEST(Progression, AYearOfLifeIsADayOfTheSky) {
  const PreciseSky sky;
  const BirthData birth = Place(Birth(1975, 3, 21, 6, 5), 51, 30, false, 0, false, 0);
  const Progression progression(sky, birth, {}, std::nullopt, ChartPoints{true, NodeKind::Mean});
  const double age = 37.5;
  // At takes days of life, so 37.5 tropical years go in as days and should come out as the sky
  // 37.5 days after the birth.
  const BodyLongitudes progressed =
      progression.At(age * kTropicalYearDays, Every_Point(kPointCount));
  const double day = Universal_Julian_Day(birth, {});
  const SkyPositions then = sky.Points_At(day + age, Birth_Place(birth),
                                          ChartPoints{true, NodeKind::Mean}, Every_Point(11));
  for (std::size_t k = 0; k < 11; ++k) EXPECT_NEAR(progressed[k], then.longitudes[k], 1e-9);
  // The Midheaven by the solar arc.
  const SkyPositions born = sky.Points(birth, {}, std::nullopt, ChartPoints{true, NodeKind::Mean});
  const double arc = progressed[0] - born.longitudes[0];
  // Index 12 is the Midheaven and 0 the Sun. The arc comes out a full circle off if the Sun passes
  // 0 Aries between the two moments, and the remainder takes that away.
  EXPECT_NEAR(std::remainder(progressed[12] - born.longitudes[12] - arc, 360.0), 0, 1e-9);
}

TEST(Progression, TheClassicSkysWholeChartIsAFaultThatStops) {
  // The statement runs in a child process, so the abort ends that process and not the test run;
  // the text must appear in its error output.
  EXPECT_DEATH(Progression(Classic_Sky(), test_support::Example_Birth(), {-5, -30}, std::nullopt,
                           ChartPoints{true, NodeKind::Mean}),
               "a fault in the program: the whole chart's progression needs the angles");
}

TEST(Calendar, AgesInYearsAndMonths) {
  struct Case {
    CivilDate birth, date;
    int years, months;
  };
  // Where a month lacks the birth's day, its last day completes the month: from 31 January that is
  // 28 February 1990, not the 27th. A birth on 29 February completes a year on 28 February 1949,
  // but in 1952 it waits for the 29th.
  for (const Case& c : {
           Case{{1990, 7, 15}, {1990, 7, 15}, 0, 0},
           Case{{1990, 7, 15}, {1990, 8, 14}, 0, 0},
           Case{{1990, 7, 15}, {1990, 8, 15}, 0, 1},
           Case{{1990, 7, 15}, {2000, 7, 14}, 9, 11},
           Case{{1990, 7, 15}, {2000, 7, 15}, 10, 0},
           Case{{1990, 1, 31}, {1990, 2, 27}, 0, 0},
           Case{{1990, 1, 31}, {1990, 2, 28}, 0, 1},
           Case{{1948, 2, 29}, {1949, 2, 28}, 1, 0},
           Case{{1948, 2, 29}, {1952, 2, 28}, 3, 11},
           Case{{1948, 2, 29}, {1952, 2, 29}, 4, 0},
       }) {
    const AgeYearsMonths age = Age_Between(c.birth, c.date);
    EXPECT_EQ(age.years, c.years) << Iso_Date_Text(c.date);
    EXPECT_EQ(age.months, c.months) << Iso_Date_Text(c.date);
  }
  EXPECT_EQ(Add_Days({1999, 12, 31}, 1), (CivilDate{2000, 1, 1}));
  EXPECT_EQ(Add_Days({2000, 3, 1}, -1), (CivilDate{2000, 2, 29}));
  // A hundred years of 365 days and 25 leap days, from 1992 to 2088, with 2000 among them.
  EXPECT_EQ(Days_Between({1990, 7, 15}, {2090, 7, 15}), 36525);
  EXPECT_EQ(Iso_Date_Text({1901, 1, 2}), "1901-01-02");
}

}  // namespace
}  // namespace halvarin
