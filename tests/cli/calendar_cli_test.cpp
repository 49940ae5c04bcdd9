// halvarin calendar: JSON as the reference gives it, the iCalendar file
// written with --output, a birth's transits, and the refusals; the day is
// always set through HALVARIN_NOW.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QJsonArray>
#include <QJsonObject>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/run_command.h"

namespace halvarin {
namespace {

using test_support::Halvarin;
using test_support::Json_Of;
using test_support::Moment;
using test_support::Plus;
using test_support::Result;

// The example birth as a complete calendar command, command word first, so that Plus can add
// further options behind it. It already holds --lon, which is what lets the refusals below give
// that option a second time. Entry 34 is the clock 5:30 ahead of universal time.
const std::vector<std::string> kBirth = {"calendar", "--date", "1990-07-15", "--time",
                                         "08:30",    "--zone", "34",         "--lon",
                                         "77:13E",   "--lat",  "28:36N"};

TEST(CalendarCommand, JsonListsEachEventWithItsMomentDegreeAndSymbol) {
  const Moment moment("2024-01-01T00:00Z");
  const Result r = Halvarin({"calendar", "--from", "2024-01-01", "--to", "2024-12-31", "--format",
                             "json", "--events", "lunations,eclipses,stations,ingresses"});
  ASSERT_EQ(r.status, 0) << r.err;
  const QJsonObject json = Json_Of(r.out);
  EXPECT_EQ(json["clock"].toString(), "universal time (UTC)");
  const QJsonArray events = json["events"].toArray();
  // The set gathers each distinct kind met in the year. It is compared whole at the end, so a kind
  // that nobody asked for fails the test as surely as one that is lacking.
  std::set<QString> kinds;
  bool sawNewMoon = false, sawEclipse = false;
  for (const auto& value : events) {
    const QJsonObject e = value.toObject();
    kinds.insert(e["kind"].toString());
    for (const char* key : {"kind", "utc", "local", "body", "degree", "name", "symbol", "natal"}) {
      EXPECT_TRUE(e.contains(key)) << key;
    }
    EXPECT_TRUE(e["natal"].isNull());
    // The new moon is picked out by its exact moment, so a shift of one minute leaves sawNewMoon
    // false and fails the test after the loop.
    if (e["kind"] == "new moon" && e["utc"] == "2024-01-11T11:57:00Z") {
      sawNewMoon = true;
      EXPECT_EQ(e["body"].toString(), "Moon");
      EXPECT_EQ(e["local"].toString(), "2024-01-11T11:57:00+00:00");
      EXPECT_EQ(e["name"].toString(), QString::fromUtf8("20º Capricorn"));
      EXPECT_FALSE(e["symbol"].toString().isEmpty());
    }
    // The start of the moment leaves the last digit of the minute open: 18:10 to 18:19 is
    // accepted, and the total eclipse at 18:17 falls within it.
    if (e["kind"] == "solar eclipse" && e["utc"].toString().startsWith("2024-04-08T18:1")) {
      sawEclipse = true;
      EXPECT_EQ(e["eclipse"].toString(), "total");
      EXPECT_EQ(e["name"].toString(), QString::fromUtf8("19º Aries"));
    }
  }
  EXPECT_TRUE(sawNewMoon);
  EXPECT_TRUE(sawEclipse);
  // Four groups were asked for and seven kinds come back: two lunations, two eclipses, two
  // stations and the ingress, 2 + 2 + 2 + 1.
  EXPECT_EQ(kinds, (std::set<QString>{"new moon", "full moon", "solar eclipse", "lunar eclipse",
                                      "station retrograde", "station direct", "ingress"}));
}

TEST(CalendarCommand, ABirthsTransitsCarryTheNatalPoint) {
  const Moment moment("2024-01-01T00:00Z");
  const Result r = Halvarin(Plus(kBirth, {"--from", "2024-01-01", "--to", "2024-12-31", "--events",
                                          "transits", "--transiting", "sun", "--format", "json"}));
  ASSERT_EQ(r.status, 0) << r.err;
  const QJsonArray events = Json_Of(r.out)["events"].toArray();
  // The Sun goes round the circle about once in the year asked for, so it meets a natal degree
  // once. The fixed count catches an event that is lost or listed twice, and also makes sure that
  // the loop below has something to look at.
  ASSERT_EQ(events.size(), 7);
  for (const auto& value : events) {
    const QJsonObject e = value.toObject();
    EXPECT_EQ(e["kind"].toString(), "transit");
    const QJsonObject natal = e["natal"].toObject();
    // In a conjunction the moving body stands on the natal point's own degree, so the two numbers
    // must be equal.
    EXPECT_EQ(natal["degree"].toInt(), e["degree"].toInt());
    EXPECT_EQ(natal["aspect"].toString(), "conjunction");
    // The zone entry's clock, +5:30.
    EXPECT_TRUE(e["local"].toString().endsWith("+05:30")) << e["local"].toString().toStdString();
  }
}

TEST(CalendarCommand, AnICalendarFileIsWritten) {
  const Moment moment("2024-01-01T00:00Z");
  // The process number in the name keeps test runs that go on side by side from writing one
  // another's file.
  const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                     ("halvarin-calendar-" + std::to_string(::getpid()) + ".ics");
  const Result r = Halvarin({"calendar", "--from", "2024-04-01", "--to", "2024-04-30", "--format",
                             "ics", "--output", file.string()});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(r.out.empty());
  std::ifstream in(file, std::ios::binary);
  std::stringstream content;
  content << in.rdbuf();
  // The content is in memory by now, so the file can go before the expectations, and a failed one
  // leaves nothing behind.
  std::filesystem::remove(file);
  const std::string ics = content.str();
  // Lines of an iCalendar file end in CR LF. The file was opened as binary so that these two bytes
  // reach the comparison unchanged.
  EXPECT_TRUE(ics.starts_with("BEGIN:VCALENDAR\r\n"));
  EXPECT_TRUE(ics.ends_with("END:VCALENDAR\r\n"));
  // The moment is held to the minute, 18:17 universal time; the seconds are left open.
  EXPECT_NE(ics.find("DTSTART:20240408T1817"), std::string::npos);
  EXPECT_NE(ics.find("SUMMARY:Total solar eclipse in 19"), std::string::npos);
}

TEST(CalendarCommand, WhatItCannotDoItRefuses) {
  const Moment moment("2024-01-01T00:00Z");
  struct Case {
    std::vector<std::string> args;
    std::string says;
  };
  // Each row breaks one rule and gives a fragment of the message that must name it. The two rows
  // with a birth add to a command that is otherwise complete, so the added option is what gets
  // refused.
  const std::vector<Case> cases = {
      {{"calendar", "--format", "pdf"}, "--format takes text, json, csv or ics"},
      {{"calendar", "--events", "moons"}, "--events: the events are"},
      {{"calendar", "--events", "transits"}, "transits need a birth"},
      {{"calendar", "--from", "2024-13-01"}, "--from takes a date"},
      {{"calendar", "--from", "2024-05-01", "--to", "2024-04-01"}, "the last day comes before"},
      {{"calendar", "--every-degree", "sun,moon"}, "--every-degree takes one body"},
      {{"calendar", "--aspects", "square"}, "--transiting and --aspects choose transits"},
      {Plus(kBirth, {"--lon", "77:13E"}), "--lon is given twice"},
      {Plus(kBirth, {"--transiting", "ascendant"}), "--transiting: the moving bodies"},
  };
  for (const Case& c : cases) {
    const Result r = Halvarin(c.args);
    EXPECT_EQ(r.status, 2) << c.says;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    EXPECT_TRUE(r.out.empty());
  }
}

TEST(CalendarCommand, TodayIsTheDayHalvarinNowSets) {
  const Moment moment("2026-03-10T12:00Z");
  const Result r = Halvarin({"calendar", "--events", "stations", "--format", "json"});
  ASSERT_EQ(r.status, 0) << r.err;
  const QJsonObject json = Json_Of(r.out);
  // With neither --from nor --to the calendar starts today and runs for a year less a day: 10
  // March 2026 to 9 March 2027 is 365 days with both ends counted.
  EXPECT_EQ(json["from"].toString(), "2026-03-10");
  EXPECT_EQ(json["to"].toString(), "2027-03-09");
}

}  // namespace
}  // namespace halvarin
