// halvarin now --at: the symbols of any moment, typed on the clock or with
// its offset; each entry told on the place's clock as it will stand then.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QTimeZone>
#include <string>
#include <vector>

#include "support/run_command.h"

namespace halvarin {
namespace {

using test_support::Halvarin;
using test_support::Json_Of;
using test_support::Moment;
using test_support::Result;

// Runs the command through Halvarin and judges it by its exit status, error text and JSON. In the
// first two tests a Moment holds the program's own clock at another date than the one given to
// --at, so a right answer cannot have come from that clock. The first test sets runs for one
// instant side by side, the second pairs a run on a place's clock with a UTC run entry by entry,
// and the last expects refusals.
TEST(NowAt, AMomentAskedIsTheMomentTakenAsNow) {
  std::string asked, set;
  {
    const Moment moment("2026-12-16T10:00Z");
    const Result r = Halvarin({"now", "--at", "2024-06-21T12:00Z", "--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    asked = r.out;
  }
  {
    // The block above has ended its Moment before this one sets the clock to the moment that --at
    // asked for.
    const Moment moment("2024-06-21T12:00Z");
    const Result r = Halvarin({"now", "--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    set = r.out;
  }
  // The whole text is compared, so every field and its layout must match, not the degrees alone.
  EXPECT_EQ(asked, set);
  EXPECT_EQ(Json_Of(asked)["now"].toString(), "2024-06-21 12:00");
  // The same instant written at another offset, and on a zone entry's clock.
  const Moment moment("2026-12-16T10:00Z");
  const Result offset = Halvarin({"now", "--at", "2024-06-21T17:30+05:30", "--json"});
  ASSERT_EQ(offset.status, 0) << offset.err;
  // The points carry their entry times, so the offset typed fixes the instant (17:30 less 5:30 is
  // 12:00 UTC) and leaves those times on the same clock as before.
  EXPECT_EQ(Json_Of(offset.out)["points"], Json_Of(asked)["points"]);
  const Result zone = Halvarin({"now", "--at", "2024-06-21 17:30", "--zone", "34", "--json"});
  ASSERT_EQ(zone.status, 0) << zone.err;
  EXPECT_EQ(Json_Of(zone.out)["now"].toString(), "2024-06-21 17:30");
  // Only the degree is compared, as the entry times here are told on the zone's clock.
  EXPECT_EQ(Json_Of(zone.out)["points"].toArray()[0].toObject()["degree"],
            Json_Of(asked)["points"].toArray()[0].toObject()["degree"]);
}

TEST(NowAt, EachEntryIsToldOnTheClockAsItWillStandThen) {
  const Moment moment("2026-12-16T10:00Z");
  // Noon in London the day before the clocks go forward (01:00 UTC, 29
  // March 2026): entries after it are told in summer time, an hour ahead.
  const Result london =
      Halvarin({"now", "--place", "London, United Kingdom", "--at", "2026-03-28T12:00", "--json"});
  ASSERT_EQ(london.status, 0) << london.err;
  const Result utc = Halvarin({"now", "--place", "London, United Kingdom", "--zone", "29", "--at",
                               "2026-03-28T12:00Z", "--json"});
  ASSERT_EQ(utc.status, 0) << utc.err;
  const QJsonObject a = Json_Of(london.out);
  EXPECT_EQ(a["now"].toString(), "2026-03-28 12:00");
  EXPECT_EQ(a["utcOffset"].toString(), "+00:00");
  const QJsonArray inLondon = a["points"].toArray();
  const QJsonArray inUtc = Json_Of(utc.out)["points"].toArray();
  // The loop pairs the two lists by index, so they must be equally long.
  ASSERT_EQ(inLondon.size(), inUtc.size());
  const QDateTime change(QDate(2026, 3, 29), QTime(1, 0), QTimeZone::utc());
  int summer = 0, winter = 0;
  for (qsizetype i = 0; i < inLondon.size(); ++i) {
    const QString local = inLondon[i].toObject()["enters"].toString();
    const QString universal = inUtc[i].toObject()["enters"].toString();
    if (universal.isEmpty()) continue;
    QDateTime at = QDateTime::fromString(universal, "yyyy-MM-dd HH:mm");
    // The parsed text carries no zone and would count as the machine's local time; this keeps the
    // digits and makes them UTC.
    at.setTimeZone(QTimeZone::utc());
    const bool after = at >= change;
    (after ? summer : winter) += 1;
    // An entry at 00:59 UTC on the 29th stays 00:59, while one at 01:00 must read 02:00.
    EXPECT_EQ(local, at.addSecs(after ? 3600 : 0).toString("yyyy-MM-dd HH:mm"))
        << inLondon[i].toObject()["point"].toString().toStdString();
  }
  // Entries are needed on both sides of the change, or half of the rule would go untested.
  EXPECT_GT(summer, 0);
  EXPECT_GT(winter, 0);
}

TEST(NowAt, AMomentTheClocksNeverShowedIsRefused) {
  struct Case {
    std::vector<std::string> args;
    std::string says;
  };
  // The first time is well formed but lies in the hour London skipped; the others fail on the day,
  // the hour, the offset and the year.
  const std::vector<Case> cases = {
      {{"now", "--place", "London, United Kingdom", "--at", "2024-03-31 01:30"},
       "the clocks skipped 2024-03-31 01:30 there"},
      {{"now", "--at", "2024-02-30T12:00Z"}, "--at takes a moment"},
      {{"now", "--at", "2024-06-21T25:00"}, "--at takes a moment"},
      {{"now", "--at", "2024-06-21T12:00+19:00"}, "--at takes a moment"},
      {{"now", "--at", "1700-01-01T12:00Z"}, "--at takes a moment from 1800 to 2399"},
  };
  for (const Case& c : cases) {
    const Result r = Halvarin(c.args);
    EXPECT_EQ(r.status, 2) << c.says;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    EXPECT_TRUE(r.out.empty());
  }
}

}  // namespace
}  // namespace halvarin
