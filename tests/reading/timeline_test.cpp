// The timeline of a reading: its span and refusals, the entries' dates, ages
// and symbols, the degrees in force on a day, the moment taken as now (set
// by HALVARIN_NOW, never the real date), and the texts it is written as.
#include "reading/timeline.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <set>
#include <stdexcept>

#include "astro/precise_sky.h"
#include "reading/positions.h"
#include "support/example_entries.h"
#include "support/run_reading.h"

namespace halvarin {
namespace {

// With no choice given, the reading is the default one, which the tests below pair with an empty
// choice in Make_Timeline. A test that passes its own choice has to hand the same one to
// Make_Timeline.
Reading Example_Reading(const ReadingChoice& choice = {}) {
  return *Run_Reading(test_support::Example_Entries(), {}, choice).reading;
}

// Only the day is set. The tests count on the defaults for the rest: a span from the birth to the
// age of 100, and every point the reading has.
TimelineRequest Request(CivilDate on) {
  TimelineRequest request;
  request.on = on;
  return request;
}

// The timeline made, or a failure saying why it was refused.
Timeline Made(Outcome<Timeline> made) {
  // An EXPECT and not an ASSERT, because a fatal assertion can't be used in a function that
  // returns a value. After a refusal the test goes on with an empty timeline, so loops over its
  // entries check nothing.
  EXPECT_TRUE(made) << made.error().message;
  return made ? std::move(made).value() : Timeline{};
}

TEST(Timeline, AHundredYearsOfTheSevenFromTheBirth) {
  const SabianTable table = LoadSabianTable();
  const Reading reading = Example_Reading();
  const Timeline timeline = Made(Make_Timeline(reading, {}, Request({2026, 12, 16}), table));
  EXPECT_EQ(timeline.birthDate, (CivilDate{1990, 7, 15}));
  EXPECT_EQ(timeline.firstDate, (CivilDate{1990, 7, 15}));
  EXPECT_EQ(timeline.lastDate, (CivilDate{2090, 7, 15}));
  // At the birth the progressed degrees are the reading's.
  for (std::size_t k = 0; k < kBodyCount; ++k) EXPECT_EQ(timeline.atStart[k], reading.symbols[k]);
  // Without this the loop below would pass on an empty list.
  ASSERT_FALSE(timeline.entries.empty());
  CivilDate before = timeline.firstDate;
  for (const TimelineEntry& e : timeline.entries) {
    // Equal dates are allowed, since two points can enter a degree on the same day.
    EXPECT_GE(e.date, before);
    EXPECT_LE(e.date, timeline.lastDate);
    before = e.date;
    EXPECT_EQ(e.name, Position_Name(e.degree, table));
    EXPECT_EQ(e.symbol, table.SabianMeaning(e.degree));
    // Ages count from the birth date, not from the first date of the span, though here the two are
    // the same.
    const AgeYearsMonths age = Age_Between(timeline.birthDate, e.date);
    EXPECT_EQ(e.age.years, age.years);
    EXPECT_EQ(e.age.months, age.months);
  }
  // The progressed Sun moves about a degree a year.
  int sun = 0;
  for (const TimelineEntry& e : timeline.entries) sun += e.point == 0 ? 1 : 0;
  // A day of the sky stands for a year of life, so the span covers a hundred days of the Sun's
  // motion, with one entry for each degree it enters. In July the Sun moves a little less than a
  // degree a day, hence a count somewhat under 100.
  EXPECT_GE(sun, 90);
  EXPECT_LE(sun, 105);
  // Fatal, because the optional is dereferenced below.
  ASSERT_TRUE(timeline.onDegrees);
  // The same degrees worked out apart from the timeline, from the count of days since the birth:
  // 13303 here, or about 36.4 years.
  const Progression progression(Classic_Sky(), reading.birth, reading.zone, std::nullopt, {});
  EXPECT_EQ(*timeline.onDegrees, progression.Degrees_On(Days_Between({1990, 7, 15}, {2026, 12, 16}),
                                                        Numbering::Classic));
  EXPECT_NE(timeline.method.find("365.24219"), std::string::npos);
  EXPECT_NE(timeline.method.find("solar arc"), std::string::npos);
}

TEST(Timeline, ADegreeEnteredAgainIsMarked) {
  // Mercury turns back in the hundred days after this birth: moving back it
  // enters degrees it had passed, and forward again those it had left.
  const SabianTable table = LoadSabianTable();
  TimelineRequest request = Request({2026, 12, 16});
  // Bit k of the mask picks the point with index k, so this leaves Mercury alone, the same index 2
  // used in atStart.
  request.points = 1u << 2;
  const Timeline timeline = Made(Make_Timeline(Example_Reading(), {}, request, table));
  int retrograde = 0, directAgain = 0;
  // The degree held at the birth counts as stood in, though no entry was made for it. Starting at
  // 10 and entering 11, then 10 moving back, that last entry is already a return.
  std::set<SymbolNumber> stood = {timeline.atStart[2]};
  for (const TimelineEntry& e : timeline.entries) {
    // The check comes before the insert; the other way round every degree would look entered
    // again.
    EXPECT_EQ(e.again, stood.count(e.degree) == 1) << Iso_Date_Text(e.date);
    stood.insert(e.degree);
    retrograde += e.motion == EntryMotion::Retrograde ? 1 : 0;
    directAgain += e.motion == EntryMotion::Direct && e.again ? 1 : 0;
  }
  EXPECT_GT(retrograde, 0);
  EXPECT_GT(directAgain, 0);
  const std::string text = Timeline_Text(timeline, table);
  EXPECT_NE(text.find("(retrograde)"), std::string::npos);
  EXPECT_NE(text.find("(again)"), std::string::npos);
}

TEST(Timeline, BetweenTwoDatesIsTheWholeLifesEntriesOfThoseDays) {
  const SabianTable table = LoadSabianTable();
  const Reading reading = Example_Reading();
  const Timeline whole = Made(Make_Timeline(reading, {}, Request({2026, 12, 16}), table));
  TimelineRequest request = Request({2026, 12, 16});
  request.from = CivilDate{2020, 2, 29};
  request.to = CivilDate{2031, 1, 1};
  request.points = 0b11;  // the Sun and the Moon
  const Timeline part = Made(Make_Timeline(reading, {}, request, table));
  // Point and degree are packed into one number: the Moon at degree 97 gives 1097. Degrees stay
  // below 1000, so two points can't collide. Comparing the lists also checks order and repeats.
  std::vector<std::pair<int, CivilDate>> expected, found;
  for (const TimelineEntry& e : whole.entries) {
    // Both end dates belong to the span.
    if (e.point < 2 && e.date >= *request.from && e.date <= *request.to) {
      expected.emplace_back(e.point * 1000 + e.degree, e.date);
    }
  }
  for (const TimelineEntry& e : part.entries) found.emplace_back(e.point * 1000 + e.degree, e.date);
  EXPECT_EQ(found, expected);
  // Keeps two empty lists from passing as equal. The Moon gives most of these, at some twelve to
  // fifteen degrees for each year of life.
  EXPECT_GT(found.size(), 100u);
}

TEST(Timeline, RefusesWhatLiesOutsideTheLife) {
  const SabianTable table = LoadSabianTable();
  const Reading reading = Example_Reading();
  struct Case {
    std::optional<CivilDate> from, to;
    int toAge;
    std::string message;
  };
  // Each case goes just past its limit: a day before the birth, a day after the 120th birthday, a
  // last date one day before the first, and the ages on either side of 1 to 120.
  const Case cases[] = {
      {CivilDate{1990, 7, 14}, std::nullopt, 100,
       "the timeline starts at the birth, 1990-07-15; 1990-07-14 is before it"},
      {std::nullopt, CivilDate{2110, 7, 16}, 100,
       "the timeline ends by the age of 120, 2110-07-15; 2110-07-16 is after it"},
      {CivilDate{2000, 1, 2}, CivilDate{2000, 1, 1}, 100,
       "the last date, 2000-01-01, is before the first, 2000-01-02"},
      {std::nullopt, std::nullopt, 0, "the age must be a whole number of years from 1 to 120"},
      {std::nullopt, std::nullopt, 121, "the age must be a whole number of years from 1 to 120"},
  };
  for (const Case& c : cases) {
    TimelineRequest request = Request({2026, 1, 1});
    request.from = c.from;
    request.to = c.to;
    request.toAge = c.toAge;
    const Outcome<Timeline> made = Make_Timeline(reading, {}, request, table);
    ASSERT_FALSE(made) << "accepted: " << c.message;
    EXPECT_EQ(made.error().message, c.message);
  }
  // A day before the birth has no degrees in force.
  EXPECT_FALSE(Made(Make_Timeline(reading, {}, Request({1990, 7, 14}), table)).onDegrees);
}

TEST(Timeline, TheWholeChartsTimelineHasEveryPoint) {
  const SabianTable table = LoadSabianTable();
  const PreciseSky sky;
  // The choice holds a pointer to the sky, so the sky has to outlive it.
  ReadingChoice choice{&sky, Numbering::Traditional};
  choice.chart = {true, NodeKind::Mean};
  const Reading reading = Example_Reading(choice);
  TimelineRequest request = Request({2026, 12, 16});
  request.toAge = 30;
  const Timeline timeline = Made(Make_Timeline(reading, choice, request, table));
  EXPECT_EQ(timeline.pointCount, kPointCount);
  for (std::size_t k = 0; k < kPointCount; ++k) EXPECT_EQ(timeline.atStart[k], reading.symbols[k]);
  int angles = 0;
  // Index 11 is the Ascendant, the bit its name gives in the test of point names below.
  for (const TimelineEntry& e : timeline.entries) angles += e.point >= 11 ? 1 : 0;
  EXPECT_GT(angles, 40);
}

TEST(Now, TheEnvironmentSetsTheMoment) {
  struct Case {
    const char* value;
    double julianDay;
  };
  // A Julian day begins at noon, so 12:00 is a whole number and 06:00 ends in .75. A date alone is
  // taken as its noon, not its midnight.
  for (const Case& c :
       {Case{"2000-01-01T12:00Z", 2451545.0}, Case{"2000-01-01T12:00:00Z", 2451545.0},
        Case{"2000-01-01", 2451545.0}, Case{"2026-12-16T06:00Z", 2461390.75}}) {
    ASSERT_EQ(setenv("HALVARIN_NOW", c.value, 1), 0);
    const Outcome<double> now = Now_Julian_Day();
    ASSERT_TRUE(now) << c.value << ": " << now.error().message;
    EXPECT_DOUBLE_EQ(*now, c.julianDay) << c.value;
  }
  // Refused in turn: a thirteenth month, an hour of 25, a space in place of the T, a word, a time
  // lacking its Z, and 30 February even in a leap year.
  for (const char* bad : {"2000-13-01", "2000-01-01T25:00Z", "2000-01-01 12:00", "yesterday",
                          "2000-01-01T12:00", "2000-02-30"}) {
    ASSERT_EQ(setenv("HALVARIN_NOW", bad, 1), 0);
    const Outcome<double> now = Now_Julian_Day();
    ASSERT_FALSE(now) << bad;
    EXPECT_EQ(now.error().message,
              "HALVARIN_NOW must be a moment in universal time, YYYY-MM-DDTHH:MM[:SS]Z, or a date")
        << bad;
  }
  // The environment is shared by the whole process, so the variable is removed before other tests
  // run.
  unsetenv("HALVARIN_NOW");
}

TEST(Now, LocalMomentsOnAClock) {
  // Noon in universal time plus 5:30 is 17:30 on the same day.
  const LocalMoment east = Local_Moment(2451545.0, 5 * 3600 + 1800);
  EXPECT_EQ(east.date, (CivilDate{2000, 1, 1}));
  EXPECT_EQ(east.hour, 17);
  EXPECT_EQ(east.minute, 30);
  // 06:00 on 1 January less eight hours falls on the evening before, so day, month and year all
  // change.
  const LocalMoment west = Local_Moment(2451544.75, -8 * 3600);
  EXPECT_EQ(west.date, (CivilDate{1999, 12, 31}));
  EXPECT_EQ(west.hour, 22);
  EXPECT_EQ(west.minute, 0);
}

TEST(Now, TodaysLinesTellTheMomentOnItsClock) {
  // 2000-01-01 12:00 in universal time.
  EXPECT_EQ(Today_Now_Line(2451545.0, 3600, "London"),
            "Now: 2000-01-01 13:00 (UTC+01:00) at London");
  // The sign covers hours and minutes together: 12:00 less 8:30 is 03:30.
  EXPECT_EQ(Today_Now_Line(2451545.0, -(8 * 3600 + 1800), ""), "Now: 2000-01-01 03:30 (UTC-08:30)");
  struct Case {
    std::optional<int> ownOffset;
    const char* said;
  };
  // Entered at 2000-01-02 00:00 in universal time, told beside a clock at +01:00.
  const Case cases[] = {
      {std::nullopt, "97 at 2000-01-02 01:00"},
      {3600, "97 at 2000-01-02 01:00"},
      {7200, "97 at 2000-01-02 02:00 (UTC+02:00)"},
      {0, "97 at 2000-01-02 00:00 (UTC+00:00)"},
  };
  // The offset is written only when the point has its own and it differs from the clock's. Zero is
  // an offset like any other, not a missing one.
  for (const Case& c : cases) {
    TodayPoint point;
    point.enters = 2451545.5;
    point.nextDegree = 97;
    point.entersOffsetSeconds = c.ownOffset;
    EXPECT_EQ(Today_Entry_Text(point, 3600), c.said);
  }
}

TEST(Timeline, PointsAreNamedAsTheCommandLineNamesThem) {
  // Turns a mask or a refusal into one string, so both kinds of outcome are compared alike. The
  // count is how many points the reading has: 7 for the bodies alone, 13 with the whole chart.
  const auto said = [](std::string_view text, int count) {
    const Outcome<PointMask> points = Parse_Points(text, count);
    return points ? "mask " + std::to_string(*points) : points.error().message;
  };
  EXPECT_EQ(said("sun,moon", 7), "mask 3");
  EXPECT_EQ(said("north-node,ascendant", 13), "mask " + std::to_string((1u << 10) | (1u << 11)));
  EXPECT_EQ(said("sun,pluto", 7), "Pluto needs the whole chart");
  EXPECT_EQ(said("ascendant", 7), "the Ascendant needs the whole chart");
  EXPECT_EQ(said("sun,,moon", 7), "no point is named ''");
  // Names are matched in lower case only.
  EXPECT_EQ(said("Sun", 7), "no point is named 'Sun'");
}

TEST(Timeline, TextAndCsv) {
  const SabianTable table = LoadSabianTable();
  const Reading reading = Example_Reading();
  TimelineRequest request = Request({2000, 1, 1});
  request.toAge = 2;
  // The Moon alone, which is why the text must not mention the Sun entering a degree.
  request.points = 0b10;
  const Timeline timeline = Made(Make_Timeline(reading, {}, request, table));
  const std::string text = Timeline_Text(timeline, table);
  EXPECT_NE(text.find("Progressed timeline from 1990-07-15 to 1992-07-15"), std::string::npos);
  EXPECT_NE(text.find("Moon enters"), std::string::npos);
  EXPECT_EQ(text.find("Sun enters"), std::string::npos);
  const std::string csv = Timeline_Csv(timeline);
  // Searching backwards from position 0 can match only at the very start, so this tests that the
  // header comes first.
  EXPECT_EQ(csv.rfind("date,age_years,age_months,point,degree,name,motion,again,symbol\n", 0), 0u);
  std::size_t lines = 0;
  for (const char c : csv) lines += c == '\n' ? 1 : 0;
  // One line for the header and one for each entry, the last ended by a line break too.
  EXPECT_EQ(lines, timeline.entries.size() + 1);
  EXPECT_NE(csv.find(",moon,"), std::string::npos);
}

}  // namespace
}  // namespace halvarin
