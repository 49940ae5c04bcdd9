// The calendar's rules: the span and the clock it is told on (summer time as
// it stood at each event), the birth's degrees the transits reach, the
// refusals, and the iCalendar file's form (lines, folding, UIDs).
#include "request/calendar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "astro/ephemeris.h"
#include "atlas/qt_atlas.h"
#include "support/example_entries.h"

namespace halvarin {
namespace {

// Julian days turn over at noon, so half a day is taken off to start from midnight. Day_Of(2024,
// 1, 1) is 2460310.5, and an hour of 12 adds the half back, giving 2460311.0. Julian_Day takes the
// month first, unlike this helper.
double Day_Of(int year, int month, int day, int hour = 0) {
  return Julian_Day(month, day, year) - 0.5 + hour / 24.0;
}

Place London() {
  Place place;
  place.name = "London";
  place.country = "United Kingdom";
  place.latitude = 51.5;
  place.longitude = -0.13;
  place.timeZone = "Europe/London";
  return place;
}

// Runs a request that must succeed. A refusal is recorded as a failure but the caller goes on with
// an empty answer, so tests that index into the events assert their number first.
CalendarAnswer Answer_For(const CalendarRequest& request) {
  const QtZoneHistory zones;
  const SabianTable table = LoadSabianTable();
  const PreciseSky sky;
  CalendarOutcome outcome = Request_Calendar(request, &zones, table, sky);
  if (const auto* refusal = std::get_if<RequestRefusal>(&outcome)) {
    ADD_FAILURE() << refusal->message;
    return {};
  }
  return std::get<CalendarAnswer>(std::move(outcome));
}

// The counterpart of Answer_For: the refusal's message, or an empty string when a calendar was
// made. A request wrongly accepted therefore fails both the comparisons with a message and the
// check for non-empty text.
std::string Refusal_Of(const CalendarRequest& request) {
  const QtZoneHistory zones;
  const SabianTable table = LoadSabianTable();
  const PreciseSky sky;
  const CalendarOutcome outcome = Request_Calendar(request, &zones, table, sky);
  const auto* refusal = std::get_if<RequestRefusal>(&outcome);
  return refusal ? refusal->message : std::string();
}

TEST(Calendar, EachMomentIsToldOnTheClockAsItStoodThen) {
  CalendarRequest request;
  request.now = Day_Of(2024, 1, 1);
  request.clockPlace = London();
  request.kinds = kLunationEvents;
  request.from = CivilDate{2024, 1, 1};
  request.to = CivilDate{2024, 12, 31};
  const CalendarAnswer answer = Answer_For(request);
  // A lunation lasts about 29.5 days, so 366 days hold at least twelve New and twelve Full Moons.
  ASSERT_GE(answer.events.size(), 24u);
  bool winter = false, summer = false;
  for (const CalendarEvent& c : answer.events) {
    // London keeps GMT in winter and BST (+1:00) from late March to late
    // October.
    if (c.utc.month >= 4 && c.utc.month <= 9) {
      EXPECT_EQ(c.offsetSeconds, 3600) << Minute_Text(c.utc);
      EXPECT_EQ(c.abbreviation, "BST");
      summer = true;
    } else if (c.utc.month <= 2 || c.utc.month >= 11) {
      EXPECT_EQ(c.offsetSeconds, 0) << Minute_Text(c.utc);
      winter = true;
    }
    // This holds for every event, including those of March and October, which the branches above
    // leave out because the clock changes within those months.
    EXPECT_EQ(Seconds_Of(c.local) - Seconds_Of(c.utc), c.offsetSeconds);
  }
  // Without both flags the test would pass even if no event had reached one of the two branches.
  EXPECT_TRUE(winter && summer);
  EXPECT_NE(answer.clock.find("Europe/London"), std::string::npos);
}

TEST(Calendar, TheSpanRunsFromMidnightToMidnightOnTheClock) {
  // The Full Moon of 2024-01-25 17:54 UTC falls on the 25th in universal
  // time, and on the 26th at 00:54 on a clock seven hours ahead.
  CalendarRequest request;
  request.now = Day_Of(2024, 1, 1);
  request.kinds = kLunationEvents;
  request.from = CivilDate{2024, 1, 26};
  request.to = CivilDate{2024, 1, 26};
  EXPECT_TRUE(Answer_For(request).events.empty());
  // Seven hours are 25200 seconds, so the 26th on this clock runs from 17:00 UTC on the 25th to
  // 17:00 UTC on the 26th. The Full Moon at 17:54 now falls inside, where the same dates gave
  // nothing before.
  request.zoneOffsetSeconds = 7 * 3600;
  const CalendarAnswer india = Answer_For(request);
  ASSERT_EQ(india.events.size(), 1u);
  EXPECT_EQ(india.events[0].sky.kind, SkyEventKind::FullMoon);
  EXPECT_EQ(Minute_Text(india.events[0].local), "2024-01-26 00:54");
}

// With no from or to given, the last day is the one before the same date a year on: 15 July 2026
// ends on 14 July 2027. A start on 29 February 2024 ends on 28 February 2025.
TEST(Calendar, TheDefaultSpanIsTwelveMonthsFromToday) {
  struct Case {
    int year, month, day;
    CivilDate from, to;
  };
  for (const Case& c : {Case{2024, 2, 29, {2024, 2, 29}, {2025, 2, 28}},
                        Case{2026, 1, 1, {2026, 1, 1}, {2026, 12, 31}},
                        Case{2026, 7, 15, {2026, 7, 15}, {2027, 7, 14}}}) {
    CalendarRequest request;
    request.now = Day_Of(c.year, c.month, c.day, 12);
    // Stations need no birth, whereas transits would be refused without one; only the span is
    // compared here.
    request.kinds = kStationEvents;
    const CalendarAnswer answer = Answer_For(request);
    EXPECT_EQ(answer.from, c.from);
    EXPECT_EQ(answer.to, c.to);
  }
}

TEST(Calendar, TransitsReachTheBirthsOwnDegrees) {
  CalendarRequest request;
  request.now = Day_Of(2024, 1, 1);
  // The birth is optional and must be given a value before its entries can be filled in.
  request.birth = ReadingRequest{};
  request.birth->entries = test_support::Example_Entries();
  request.kinds = kTransitEvents;
  request.transiting = 1u << BodyIndex(Body::Sun);
  request.from = CivilDate{2024, 1, 1};
  request.to = CivilDate{2024, 12, 31};
  const CalendarAnswer answer = Answer_For(request);
  ASSERT_TRUE(answer.birth.has_value());
  // The Sun comes to each of the seven degrees once a year.
  ASSERT_EQ(answer.events.size(), 7u);
  std::set<int> reached;
  for (const CalendarEvent& c : answer.events) {
    // natalPoint is an index into the birth's symbols, so the degree an event reports must be the
    // one the reading itself holds for that point.
    EXPECT_EQ(c.sky.degree,
              answer.birth->reading.symbols[static_cast<std::size_t>(c.sky.natalPoint)]);
    EXPECT_EQ(c.natalName, c.name);
    reached.insert(c.sky.natalPoint);
  }
  // A set drops repeats, so seven entries prove that seven different points were reached, not one
  // point twice.
  EXPECT_EQ(reached.size(), 7u);
}

// One request is changed step by step, and each check relies on what the earlier ones left in it.
// Every step must break just the rule it is meant to show.
TEST(Calendar, WhatItCannotDoItRefuses) {
  CalendarRequest request;
  request.now = Day_Of(2024, 1, 1);
  request.kinds = kTransitEvents;
  EXPECT_NE(Refusal_Of(request).find("transits need a birth"), std::string::npos);
  request.kinds = kLunationEvents;
  request.from = CivilDate{2024, 5, 1};
  request.to = CivilDate{2024, 4, 30};
  EXPECT_EQ(Refusal_Of(request), "the last day comes before the first");
  // The first day is still 1 May 2024, so this asks for twenty-one years, all of them within 1800
  // to 2399.
  request.to = CivilDate{2045, 5, 1};
  EXPECT_EQ(Refusal_Of(request), "a calendar spans twenty years at the most");
  // Two months only, so the length of the span cannot be what is refused.
  request.from = CivilDate{1799, 12, 1};
  request.to = CivilDate{1800, 1, 31};
  EXPECT_EQ(Refusal_Of(request), "the calendar covers the years 1800 to 2399");
  // The birth's own refusal comes through.
  request.from = CivilDate{2024, 1, 1};
  request.to = CivilDate{2024, 1, 31};
  request.birth = ReadingRequest{};
  request.birth->entries = test_support::Example_Entries();
  // Longitude ends at 180 degrees. The kinds are still lunations, so the birth is checked even
  // when no transit is asked for.
  request.birth->entries.lonDegrees = "200";
  EXPECT_FALSE(Refusal_Of(request).empty());
}

// The file's content lines, unfolded: a CRLF followed by a blank joins the
// line to the one before.
std::vector<std::string> Unfolded_Lines(const std::string& ics) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < ics.size()) {
    const std::size_t end = ics.find("\r\n", start);
    EXPECT_NE(end, std::string::npos) << "a line without CRLF";
    // npos + 2 wraps round to 1, so going on would start the scan again near the beginning instead
    // of ending it.
    if (end == std::string::npos) break;
    const std::string line = ics.substr(start, end - start);
    if (!line.empty() && line[0] == ' ') {
      // Only the one blank that marks the fold is dropped; any further blanks belong to the text.
      lines.back() += line.substr(1);
    } else {
      lines.push_back(line);
    }
    start = end + 2;
  }
  return lines;
}

TEST(Calendar, TheICalendarFileIsFoldedAndEachEventHasAStableUid) {
  CalendarRequest request;
  request.now = Day_Of(2024, 1, 1);
  request.from = CivilDate{2024, 1, 1};
  request.to = CivilDate{2024, 6, 30};
  request.birth = ReadingRequest{};
  request.birth->entries = test_support::Example_Entries();
  // Every kind and every moving body gives a long and varied file, with lines that need folding.
  request.kinds = kEveryEventKind;
  request.transiting = kMovingBodies;
  const CalendarAnswer answer = Answer_For(request);
  const std::string ics = Calendar_Ics(answer);
  // Every physical line within 75 octets, ended by CRLF, no bare LF.
  std::size_t start = 0, folded = 0;
  while (start < ics.size()) {
    const std::size_t end = ics.find("\r\n", start);
    ASSERT_NE(end, std::string::npos);
    // The 75 octets leave out the CRLF, as end points at the carriage return.
    EXPECT_LE(end - start, 75u);
    EXPECT_EQ(ics.substr(start, end - start).find('\n'), std::string::npos);
    if (ics[start] == ' ') {
      ++folded;
      // A fold never splits a character: no line begins with a
      // continuation byte after its blank.
      EXPECT_NE(static_cast<unsigned char>(ics[start + 1]) & 0xC0u, 0x80u);
    }
    start = end + 2;
  }
  // The check on split characters runs only on folded lines, so at least one must exist for it to
  // mean anything.
  EXPECT_GT(folded, 0u);
  const std::vector<std::string> lines = Unfolded_Lines(ics);
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines.front(), "BEGIN:VCALENDAR");
  EXPECT_EQ(lines.back(), "END:VCALENDAR");
  std::set<std::string> uids;
  std::size_t events = 0;
  for (const std::string& line : lines) {
    if (line == "BEGIN:VEVENT") ++events;
    if (line.starts_with("UID:")) uids.insert(line);
    if (line.starts_with("DTSTART:")) {
      // The name and colon take 8 characters, and a UTC time such as 20240125T175400Z takes 16.
      EXPECT_EQ(line.size(), 8u + 16u) << line;
      EXPECT_EQ(line.back(), 'Z');
    }
  }
  EXPECT_EQ(events, answer.events.size());
  EXPECT_EQ(uids.size(), events);  // each event once, each its own UID
  // The same calendar made again is the same file.
  EXPECT_EQ(Calendar_Ics(Answer_For(request)), ics);
  // The first event's summary and symbol, unfolded, escaped as TEXT.
  const CalendarEvent& first = answer.events.front();
  const auto summary = std::find(lines.begin(), lines.end(), "SUMMARY:" + first.title);
  EXPECT_NE(summary, lines.end()) << first.title;
}

// Names are read whatever their case and with blanks after the comma. An unknown name refuses the
// whole list and is quoted in the message.
TEST(Calendar, ListsOfKindsAspectsAndBodiesAreRead) {
  const Outcome<unsigned> kinds = Parse_Event_Kinds("lunations, Eclipses");
  ASSERT_TRUE(kinds);
  EXPECT_EQ(*kinds, kLunationEvents | kEclipseEvents);
  const Outcome<unsigned> moons = Parse_Event_Kinds("lunations,moons");
  ASSERT_FALSE(moons);
  EXPECT_NE(moons.error().message.find("\"moons\""), std::string::npos);
  const Outcome<AspectMask> aspects = Parse_Aspects("conjunction,opposition,square");
  ASSERT_TRUE(aspects);
  EXPECT_EQ(*aspects, Aspect_Bit(AspectKind::Conjunction) | Aspect_Bit(AspectKind::Opposition) |
                          Aspect_Bit(AspectKind::Square));
  const Outcome<AspectMask> quincunx = Parse_Aspects("quincunx");
  ASSERT_FALSE(quincunx);
  EXPECT_NE(quincunx.error().message.find("\"quincunx\""), std::string::npos);
  const Outcome<std::uint32_t> bodies = Parse_Moving_Bodies("sun,mars,pluto");
  ASSERT_TRUE(bodies);
  // Bits follow the order of the bodies: Sun 0, Mars 4, Pluto 9, so the mask is 1 + 16 + 512 =
  // 529.
  EXPECT_EQ(*bodies, 1u | (1u << 4) | (1u << 9));
  // An empty list is refused, not taken to mean every body.
  for (const std::string_view refused : {"ascendant", ""}) {
    const Outcome<std::uint32_t> none = Parse_Moving_Bodies(refused);
    ASSERT_FALSE(none) << refused;
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // message begins with the phrase.
    EXPECT_EQ(none.error().message.rfind("the moving bodies are the Sun to Pluto", 0), 0u)
        << none.error().message;
  }
}

}  // namespace
}  // namespace halvarin
