// halvarin timeline and halvarin now: the formats, the span and point
// options, the day in force, the refusals, and today's symbols at a moment
// set through HALVARIN_NOW (never the real date).
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>
#include <cstdlib>
#include <string>
#include <vector>

#include "astro/precise_sky.h"
#include "astro/progression.h"
#include "reading/timeline.h"
#include "support/run_command.h"

namespace halvarin {
namespace {

using test_support::Halvarin;
using test_support::Json_Of;
using test_support::Moment;
using test_support::Plus;
using test_support::Result;

// Runs the timeline, now, reading and calendar commands and checks their exit status, error text
// and output. The list here is the shared start of a command line: Plus joins a test's own options
// to it, and some tests copy it and change its first word to run a reading for the same birth.
// Tests that depend on today hold a Moment, which sets the program's clock while it is in scope.
// The now tests turn each printed entry time back into a Julian day and ask PreciseSky for the
// degree on either side of it. Refusals must end with status 2 and a message that names the
// command.
const std::vector<std::string> kBirth = {"timeline", "--name", "Ravi",   "--date", "1990-07-15",
                                         "--time",   "08:30",  "--zone", "34",     "--lon",
                                         "77:13E",   "--lat",  "28:36N"};

TEST(TimelineCommand, JsonGivesTheEntriesAndTheDegreesInForceToday) {
  const Moment moment("2026-12-16T10:00Z");
  const Result r = Halvarin(Plus(kBirth, {"--format", "json", "--to-age", "50"}));
  ASSERT_EQ(r.status, 0) << r.err;
  const QJsonObject json = Json_Of(r.out);
  EXPECT_EQ(json["birthDate"].toString(), "1990-07-15");
  // The span ends on the birthday itself: 1990 and 50 years give 2040-07-15.
  EXPECT_EQ(json["to"].toString(), "2040-07-15");
  // Today on the birth place's clock (+5:30).
  EXPECT_EQ(json["on"].toString(), "2026-12-16");
  const QJsonArray inForce = json["inForce"].toArray();
  ASSERT_EQ(inForce.size(), 7);
  // Pins the Moon to index 1, which the comparison of its degree below relies on.
  EXPECT_EQ(inForce[1].toObject()["point"].toString(), "moon");
  const QJsonArray entries = json["entries"].toArray();
  // The Moon alone, at about thirteen degrees a year, gives some 650 entries in fifty years.
  ASSERT_GT(entries.size(), 600);
  // The Moon's degree in force is the last it entered by today.
  int moon = json["start"].toArray()[1].toObject()["degree"].toInt();
  // Each match overwrites the last, so the entries must come in date order. Dates written
  // YYYY-MM-DD compare as text in calendar order. If the Moon had entered no degree by today, its
  // starting degree would stand.
  for (const auto& value : entries) {
    const QJsonObject e = value.toObject();
    if (e["point"].toString() == "moon" && e["date"].toString() <= "2026-12-16") {
      moon = e["degree"].toInt();
    }
  }
  EXPECT_EQ(inForce[1].toObject()["degree"].toInt(), moon);
  const QJsonObject first = entries[0].toObject();
  for (const char* key :
       {"date", "ageYears", "ageMonths", "point", "degree", "name", "symbol", "motion"}) {
    EXPECT_TRUE(first.contains(key)) << key;
  }
}

TEST(TimelineCommand, OnADayBetweenTwoDatesForSomePoints) {
  const Result r = Halvarin(Plus(kBirth, {"--from", "2000-01-01", "--to", "2001-01-01", "--points",
                                          "moon", "--on", "2000-06-01", "--format", "csv"}));
  ASSERT_EQ(r.status, 0) << r.err;
  // A reverse search limited to position 0 finds the header only at the very start of the output.
  EXPECT_EQ(r.out.rfind("date,age_years,age_months,point,degree,name,motion,again,symbol\n", 0),
            0u);
  // Counts line ends, the header's among them, so the entries are one fewer than the rows.
  std::size_t rows = 0;
  for (const char c : r.out) rows += c == '\n' ? 1 : 0;
  // About thirteen degrees a year.
  EXPECT_GE(rows - 1, 10u);
  // The Moon's pace varies around its mean, so the count is held to a range and not to one number.
  EXPECT_LE(rows - 1, 17u);
  // The commas on both sides match a whole column, not the word sun inside a symbol's text.
  EXPECT_EQ(r.out.find(",sun,"), std::string::npos);
  EXPECT_NE(r.out.find("2000-"), std::string::npos);
  // From 15 July 1990 to 1 January 1991 five full months have passed, the last on 15 December; the
  // 17 days left over are dropped from the age.
  const Result text = Halvarin(Plus(kBirth, {"--to-age", "3", "--on", "1991-01-01"}));
  ASSERT_EQ(text.status, 0) << text.err;
  EXPECT_NE(text.out.find("In force on 1991-01-01 (age 0 years 5 months):"), std::string::npos);
}

TEST(TimelineCommand, TheWholeChartAndTheTrueNode) {
  // The angles belong to the whole chart, and that in turn needs the precise sky, so the three
  // options go together.
  const Result r = Halvarin(
      Plus(kBirth, {"--sky", "precise", "--whole-chart", "--node", "true", "--to-age", "10",
                    "--points", "ascendant,midheaven", "--format", "json", "--on", "1995-01-01"}));
  ASSERT_EQ(r.status, 0) << r.err;
  const QJsonObject json = Json_Of(r.out);
  // The degrees in force are limited to the points asked for, here the two angles.
  EXPECT_EQ(json["inForce"].toArray().size(), 2);
  // The solar arc grows by about a degree a year, so two angles over ten years come to roughly
  // twenty entries, well above this bound.
  EXPECT_GT(json["entries"].toArray().size(), 10);
  EXPECT_NE(json["method"].toString().indexOf("solar arc"), -1);
}

TEST(TimelineCommand, Refusals) {
  struct Case {
    std::vector<std::string> more;
    std::string message;
  };
  // The dates lie one day outside the span: 1990-07-14 is the day before the birth, and 2110-07-16
  // the day after the 120th birthday. Other rows pair options that exclude each other or leave out
  // one that is needed.
  const Case cases[] = {
      {{"--to-age", "0"},
       "halvarin timeline: --to-age takes a whole number of years from 1 to 120; got '0'\n"},
      {{"--to-age", "10", "--from", "2000-01-01"},
       "halvarin timeline: --to-age and --from/--to ask for two spans\n"},
      {{"--from", "1990-07-14"},
       "halvarin timeline: the timeline starts at the birth, 1990-07-15; 1990-07-14 is before "
       "it\n"},
      {{"--on", "2000-02-30"},
       "halvarin timeline: --on takes a date, YYYY-MM-DD; got '2000-02-30'\n"},
      {{"--on", "1990-07-14"},
       "halvarin timeline: the timeline starts at the birth, 1990-07-15; --on 1990-07-14 is "
       "before it\n"},
      {{"--on", "2110-07-16"},
       "halvarin timeline: the timeline ends by the age of 120, 2110-07-15; --on 2110-07-16 is "
       "after it\n"},
      {{"--points", "sun,pluto"}, "halvarin timeline: --points: Pluto needs the whole chart\n"},
      {{"--format", "pdf"},
       "halvarin timeline: --format takes text, json, csv, svg or png; got 'pdf'\n"},
      {{"--format", "png"}, "halvarin timeline: --format png needs --output FILE\n"},
      {{"--whole-chart"}, "halvarin timeline: the whole chart needs --sky precise\n"},
  };
  for (const Case& c : cases) {
    const Result r = Halvarin(Plus(kBirth, c.more));
    EXPECT_EQ(r.status, 2) << c.message;
    // The whole message is compared, so a change of wording in the program must be made here too.
    EXPECT_EQ(r.err, c.message);
    EXPECT_EQ(r.out, "");
  }
  {
    // With no --on the timeline takes today from the clock, so an unreadable clock must stop it.
    // The block ends this Moment before the runs below.
    const Moment moment("someday");
    const Result r = Halvarin(kBirth);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("HALVARIN_NOW"), std::string::npos) << r.err;
  }
  // The reading's timeline refuses the day as the timeline does, and both
  // take the first and the last day there is.
  std::vector<std::string> reading = kBirth;
  // The birth options are the same for both commands, so only the first word changes.
  reading.front() = "reading";
  const Result early = Halvarin(Plus(reading, {"--timeline", "--on", "1990-07-14"}));
  EXPECT_EQ(early.status, 2);
  EXPECT_EQ(early.err,
            "halvarin reading: the timeline starts at the birth, 1990-07-15; --on 1990-07-14 is "
            "before it\n");
  // Both limits are inclusive: the day of birth and the 120th birthday are taken by the timeline
  // and by the reading.
  for (const std::string day : {"1990-07-15", "2110-07-15"}) {
    EXPECT_EQ(Halvarin(Plus(kBirth, {"--on", day})).status, 0) << day;
    EXPECT_EQ(Halvarin(Plus(reading, {"--timeline", "--on", day})).status, 0) << day;
  }
  // Written out in full because the impossible date has to replace the one in the shared list, not
  // be added after it.
  const Result bad = Halvarin({"timeline", "--name", "Ravi", "--date", "1990-02-30", "--time",
                               "08:30", "--zone", "34", "--lon", "77:13E", "--lat", "28:36N"});
  EXPECT_EQ(bad.status, 2);
  EXPECT_EQ(bad.err.rfind("halvarin timeline: ", 0), 0u) << bad.err;
}

TEST(TimelineCommand, HelpSaysTheMethod) {
  const Result r = Halvarin({"timeline", "--help"});
  ASSERT_EQ(r.status, 0);
  EXPECT_NE(r.out.find("365.24219"), std::string::npos);
  EXPECT_NE(r.out.find("solar arc"), std::string::npos);
  // The general help must list the command as well.
  EXPECT_NE(Halvarin({"--help"}).out.find("timeline"), std::string::npos);
}

// The program's clock set outside the sky's years refuses every command that
// reads it, in the program's words, and the first and last days are taken.
TEST(NowCommand, AClockOutsideTheSkysYearsIsRefusedInTheProgramsWords) {
  std::vector<std::string> reading = kBirth;
  reading.front() = "reading";
  // The timeline and the reading are given no --on, so the day they work from is the clock's.
  const std::vector<std::vector<std::string>> commands = {
      {"now"}, kBirth, Plus(reading, {"--timeline"}), {"calendar"}};
  // The first two are the last minute before the range and the first day after it. The three are
  // also written differently: to the minute, as a bare date and with seconds.
  for (const char* moment : {"1799-12-31T23:59Z", "2400-01-01", "9999-01-01T00:00:00Z"}) {
    const Moment now(moment);
    for (const auto& command : commands) {
      SCOPED_TRACE(command.front() + " at " + moment);
      const Result r = Halvarin(command);
      EXPECT_EQ(r.status, 2);
      // The refused value is repeated in the message just as it was set.
      EXPECT_EQ(r.err, "halvarin " + command.front() +
                           ": HALVARIN_NOW takes a moment from 1800 to 2399; got '" + moment +
                           "'\n");
      EXPECT_EQ(r.out, "");
    }
  }
  for (const char* moment : {"1800-01-01T12:00Z", "2399-12-31"}) {
    const Moment now(moment);
    const Result r = Halvarin({"now"});
    EXPECT_EQ(r.status, 0) << moment << r.err;
  }
}

TEST(NowCommand, TheSunAndTheMoonAtTheMomentAndWhenEachMovesOn) {
  const Moment moment("2026-12-16T10:00Z");
  const Result r = Halvarin({"now", "--json", "--zone", "34"});
  ASSERT_EQ(r.status, 0) << r.err;
  const QJsonObject json = Json_Of(r.out);
  // 10:00 UTC on a clock 5:30 ahead.
  EXPECT_EQ(json["now"].toString(), "2026-12-16 15:30");
  EXPECT_EQ(json["utcOffset"].toString(), "+05:30");
  const QJsonArray points = json["points"].toArray();
  // With no place given there are only the Sun and the Moon, in that order, which is also their
  // order in the sky's longitudes.
  ASSERT_EQ(points.size(), 2);
  const PreciseSky sky;
  // Julian days begin at noon, so midnight UTC ends in .5; this is 16 December 2026 at 10:00.
  const double now = 2461390.5 + 10.0 / 24;
  for (int k = 0; k < 2; ++k) {
    const QJsonObject p = points[k].toObject();
    const double lambda = sky.Longitudes_At(now).longitudes[static_cast<std::size_t>(k)];
    EXPECT_EQ(p["degree"].toInt(), Degree_Number(lambda, Numbering::Classic));
    // The minute it enters: still the old degree at its start, the new one
    // a minute later.
    const QString enters = p["enters"].toString();
    // Sixteen characters are a date, a space and HH:MM, which the slices below count on.
    ASSERT_EQ(enters.size(), 16) << enters.toStdString();
    const std::optional<CivilDate> date = Parse_Civil_Date(enters.left(10).toStdString());
    ASSERT_TRUE(date);
    // Back to universal time: 330 minutes are the zone's 5:30. An entry at 15:30 on the 16th gives
    // (930 - 330) / 1440, which is 10:00 UTC. For an early hour the difference is negative and
    // falls back into the previous UTC day, as it should.
    const double minute =
        2461390.5 + Days_Between({2026, 12, 16}, *date) +
        (enters.mid(11, 2).toInt() * 60 + enters.mid(14, 2).toInt() - 330) / 1440.0;
    // The entry may fall within the current minute, so it is that minute's end which must lie
    // after now.
    EXPECT_GT(minute + 1.0 / 1440, now);
    const auto degree = [&](double day) {
      return Degree_Number(sky.Longitudes_At(day).longitudes[static_cast<std::size_t>(k)],
                           Numbering::Classic);
    };
    // If the entry's minute began before now, the sky is asked at now, the moment the printed
    // degree belongs to.
    EXPECT_EQ(degree(std::max(minute, now)), p["degree"].toInt());
    EXPECT_EQ(degree(minute + 1.0 / 1440), p["nextDegree"].toInt());
    // Without this, a point that stayed in one degree would pass both checks above.
    EXPECT_NE(p["nextDegree"].toInt(), p["degree"].toInt());
  }
}

// The angles' next degrees at a place, in the middle latitudes and beyond
// the polar circle: the minute each enters is the minute the precise sky's
// own angles change degree.
TEST(NowCommand, TheAnglesEnterTheirNextDegreesWhenTheSkySays) {
  const PreciseSky sky;
  struct Case {
    const char* moment;
    double julianDay;
    const char* lon;
    const char* lat;
    GeoPlace place;
  };
  // The Julian day and the place repeat the moment and the coordinates in the form the sky takes:
  // latitude first, north and east positive, so 0:07W is -7/60. The last moment is a minute before
  // midnight, so that an entry can fall on the next date.
  const Case cases[] = {
      {"2026-12-16T10:00Z", 2461390.5 + 10.0 / 24, "0:07W", "51:30N", {51.5, -7.0 / 60}},
      {"2026-06-21T03:17Z", 2461212.5 + (3 + 17.0 / 60) / 24, "70:00W", "67:30S", {-67.5, -70}},
      {"2030-01-01T23:59Z", 2462502.5 + (23 + 59.0 / 60) / 24, "20:00E", "80:00N", {80, 20}},
  };
  for (const Case& c : cases) {
    const Moment moment(c.moment);
    const Result r = Halvarin({"now", "--json", "--lon", c.lon, "--lat", c.lat});
    ASSERT_EQ(r.status, 0) << r.err;
    const QJsonArray points = Json_Of(r.out)["points"].toArray();
    // With a place the whole chart is given, and the points stand in the order of BodyIndex, which
    // the lookups below use.
    ASSERT_EQ(points.size(), 13);
    for (const int k : {BodyIndex(Body::Ascendant), BodyIndex(Body::Midheaven)}) {
      const QJsonObject p = points[k].toObject();
      // The mask has a single bit set, so point k alone is asked for, and only its slot is read.
      const auto degree = [&](double day) {
        return Degree_Number(
            sky.Points_At(day, c.place, ChartPoints{true, NodeKind::Mean}, PointMask{1} << k)
                .longitudes[static_cast<std::size_t>(k)],
            Numbering::Classic);
      };
      EXPECT_EQ(p["degree"].toInt(), degree(c.julianDay)) << c.moment << " " << k;
      const QString enters = p["enters"].toString();
      ASSERT_EQ(enters.size(), 16) << enters.toStdString();
      const std::optional<CivilDate> date = Parse_Civil_Date(enters.left(10).toStdString());
      ASSERT_TRUE(date);
      const CivilDate day0{std::stoi(std::string(c.moment).substr(0, 4)),
                           std::stoi(std::string(c.moment).substr(5, 2)),
                           std::stoi(std::string(c.moment).substr(8, 2))};
      // The floor finds the midnight that began the moment's day: 2462503.4993 less 0.5 floors to
      // 2462502, and adding 0.5 gives 2462502.5. An entry at 00:02 the next day then adds 1 +
      // 2/1440. No zone was given, so the times are already UTC.
      const double minute = std::floor(c.julianDay - 0.5) + 0.5 + Days_Between(day0, *date) +
                            (enters.mid(11, 2).toInt() * 60 + enters.mid(14, 2).toInt()) / 1440.0;
      // Still the old degree a second before the minute's start (or now),
      // the moment being found to the second; the new one a minute later.
      EXPECT_EQ(degree(std::max(minute - 1.0 / 86400, c.julianDay)), p["degree"].toInt())
          << c.moment << " " << k;
      EXPECT_EQ(degree(minute + 1.0 / 1440), p["nextDegree"].toInt()) << c.moment << " " << k;
    }
  }
}

TEST(NowCommand, AtAPlaceTheWholeChart) {
  const Moment moment("2026-06-21T12:00Z");
  const Result r = Halvarin({"now", "--lon", "0:07W", "--lat", "51:30N"});
  ASSERT_EQ(r.status, 0) << r.err;
  for (const char* name : {"Sun", "Moon", "Pluto", "North Node", "Ascendant", "Midheaven"}) {
    // The line break before the name and the two spaces after it match a point's own line, not a
    // mention elsewhere.
    EXPECT_NE(r.out.find(std::string("\n") + name + "  "), std::string::npos) << name;
  }
  EXPECT_NE(r.out.find("Now: 2026-06-21 12:00 (UTC+00:00)"), std::string::npos) << r.out;
  // A longitude alone is no place: the command refuses and does not fall back to the Sun and the
  // Moon.
  const Result bad = Halvarin({"now", "--lon", "0:07W"});
  EXPECT_EQ(bad.status, 2);
  EXPECT_EQ(bad.err.rfind("halvarin now: --lat is missing", 0), 0u) << bad.err;
}

// Today's symbols check a place's coordinates as a reading checks them:
// what one refuses the other refuses, with the same message; what one takes
// the other takes.
TEST(NowCommand, RefusesTheCoordinatesAReadingRefuses) {
  const Moment moment("2026-06-21T12:00Z");
  // No answers are listed, since the reading's own answer is the measure. The pairs stand on the
  // limits (180:00, 90:00), write sixty minutes (179:60, 89:60), or lie just inside (179:59,
  // 89:59), with zero and an ordinary place besides.
  const struct {
    const char* lon;
    const char* lat;
  } cases[] = {
      {"180:00E", "0:00N"}, {"180:00W", "0:00N"},  {"179:60E", "0:00N"}, {"0:00E", "90:00N"},
      {"0:00E", "89:60S"},  {"179:59E", "89:59S"}, {"0:00W", "0:00N"},   {"77:13E", "28:36N"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.lon) + " " + c.lat);
    const Result now = Halvarin({"now", "--lon", c.lon, "--lat", c.lat});
    const Result reading = Halvarin({"reading", "--name", "Ravi", "--date", "1990-07-15", "--time",
                                     "08:30", "--zone", "34", "--lon", c.lon, "--lat", c.lat});
    EXPECT_EQ(now.status, reading.status) << now.err << reading.err;
    if (reading.status != 0) {
      // Each message opens with its command's name. Both openings are checked first, so that
      // cutting them off leaves just the reasons to compare.
      ASSERT_EQ(reading.err.rfind("halvarin reading: ", 0), 0u) << reading.err;
      ASSERT_EQ(now.err.rfind("halvarin now: ", 0), 0u) << now.err;
      EXPECT_EQ(now.err.substr(std::string("halvarin now: ").size()),
                reading.err.substr(std::string("halvarin reading: ").size()));
    } else {
      // A place that is taken is shown in the output as it was typed.
      EXPECT_NE(now.out.find(std::string("at ") + c.lon + " " + c.lat), std::string::npos)
          << now.out;
    }
  }
}

}  // namespace
}  // namespace halvarin
