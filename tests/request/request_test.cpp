// The rules from what a person typed to a reading, tested once, as a table:
// places, dates, flags and choices on one side; a refusal, a question or a
// reading on the other.
#include "request/request.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "astro/precise_sky.h"
#include "atlas/qt_atlas.h"
#include "birth/zone_table.h"
#include "support/example_entries.h"
#include "support/run_reading.h"

namespace halvarin {
namespace {

// Chooses which alternative of the outcome a case must hold, and so which of its expected fields
// the test reads.
enum class Expect { Answer, Refusal, Question };

// One row of the table: what is typed, then what must come out. Rows name their fields, and C++
// wants those names in the order of declaration, so moving a field here means reordering the rows.
// Fields left out keep the defaults, which stand for an ordinary birth.
struct Case {
  const char* what;
  const char* place;  // nullptr: the coordinates and zone as typed
  int year, month, day, hour, minute;
  DaylightSaid said = DaylightSaid::Nothing;
  bool precise = false;
  bool zoneByHand = false;
  // -2 marks "not typed" because -1 already has a meaning among the answers, that of a reading
  // made without a zone entry.
  int zone = -2;              // a zone entry typed, or -2 for the example's
  const char* lon = nullptr;  // longitude degrees typed beside the place
  bool hourOffAccepted = false;
  bool wholeChart = false;
  const char* name = "RAVI";
  // What comes out.
  Expect expect = Expect::Answer;
  // A refusal is always compared with this, so a row that leaves it out, such as 30 February,
  // expects a refusal tied to no field.
  RequestField field = RequestField::None;  // a refusal's field
  QuestionKind question = QuestionKind::RepeatedHour;
  // The default is found in every text, so a row without it makes no demand on the wording.
  const char* contains = "";  // in the message, the warning or the birth place
  // Every row expecting an answer has to set this: no reading takes entry -2, so a forgotten value
  // fails.
  int answerZone = -2;        // the zone entry the reading took (-1: none)
  // The daylight flag of the entries, which is not the same as summerTime below. New York's first
  // 01:30 has summer time on the place but no flag, since entry 24 is taken for it; Newfoundland's
  // summer has both.
  bool answerDst = false;
  int offsetSeconds = 0;  // the place's offset, with a place
  bool summerTime = false;
  bool byHand = false;  // the coordinates are not the place's
};

// Requests keep only a pointer to the sky, so it has to outlive them. The static is built at the
// first call and then shared by all the cases.
const PreciseSky& Precise() {
  static const PreciseSky sky;
  return sky;
}

// Turns a row into the request a front end would make: the example's entries, overwritten by the
// row's own, then the place, the answers already given and the choice of sky and chart.
ReadingRequest Request_Of(const Case& c) {
  ReadingRequest request;
  request.entries = test_support::Example_Entries();
  Entries& e = request.entries;
  e.name = c.name;
  e.year = c.year;
  // The month is kept as a position in a list counted from zero, so July is 6.
  e.monthPosition = c.month - 1;
  e.day = c.day;
  e.hour = c.hour;
  e.minute = c.minute;
  if (c.zone != -2) e.zonePosition = c.zone;
  if (c.place) {
    const Outcome<const Atlas*> atlas = Shared_Atlas();
    // ASSERT_TRUE cannot be used in a function that returns a value, so a failure is recorded here
    // and the if below keeps the missing atlas from being read.
    EXPECT_TRUE(atlas) << atlas.error().message;
    if (atlas) {
      auto found = Find_Request_Place(**atlas, c.place);
      EXPECT_TRUE(found) << c.place;
      if (found) request.place = found->place;
    }
    // Typed degrees mean the longitude no longer comes from the place, while the latitude still
    // does.
    request.lonFromPlace = c.lon == nullptr;
    request.latFromPlace = true;
    if (c.lon && request.place) {
      // The place's own coordinates, but for the degrees typed.
      Fill_Coordinates(*request.place, e);
      // This must follow the filling in, which would otherwise write the place's degrees over the
      // typed ones. Typing Kolkata's own 88 leaves the coordinates the place's; typing 10 makes
      // them count as entered by hand.
      e.lonDegrees = c.lon;
    }
  }
  request.said = c.said;
  request.zoneSetByHand = c.zoneByHand;
  request.hourOffAccepted = c.hourOffAccepted;
  // Left unset, the choice stands for the classic sky.
  if (c.precise) request.choice.sky = &Precise();
  request.choice.chart.wholeChart = c.wholeChart;
  // Marker words in place of a front end's real wording, so the test can tell which advice a
  // message took up.
  request.how = {"SAY-DAYLIGHT", "SAY-ZONE", "SAY-CLOCK-DST", "SAY-CLOCK-NO-DST",
                 "SAY-CLOCK-%1-%2"};
  return request;
}

TEST(Request, EachBirthGivesItsOneOutcome) {
  using enum Expect;
  // Neighbouring rows share a birth and differ in one thing. New York's 01:30 on 7 November 2010
  // is a question when nothing is said, -14400 seconds with summer time said, and -18000 with
  // standard time said or entry 27 set by hand. Kathmandu's +5:45, 20700 seconds, is a question in
  // the classic sky, is taken without an entry in the precise one, and gives way to +5:30 when
  // entry 34 is set by hand.
  const Case cases[] = {
      {.what = "the example, typed",
       .place = nullptr,
       .year = 1990,
       .month = 7,
       .day = 15,
       .hour = 8,
       .minute = 30,
       .answerZone = 34},
      {.what = "Pune from the atlas",
       .place = "Pune, India",
       .year = 1990,
       .month = 7,
       .day = 15,
       .hour = 8,
       .minute = 30,
       .answerZone = 34,
       .offsetSeconds = 19800},
      {.what = "no name",
       .place = "Pune, India",
       .year = 1990,
       .month = 7,
       .day = 15,
       .hour = 8,
       .minute = 30,
       .name = "",
       .expect = Refusal,
       .field = RequestField::Name,
       .contains = "Please Enter Name"},
      {.what = "30 February, before the clock",
       .place = "New York",
       .year = 1990,
       .month = 2,
       .day = 30,
       .hour = 8,
       .minute = 30,
       .expect = Refusal,
       .contains = "Please Enter Correct Date Or Month!"},
      {.what = "a time the clocks skipped",
       .place = "New York",
       .year = 2010,
       .month = 3,
       .day = 14,
       .hour = 2,
       .minute = 30,
       .expect = Refusal,
       .field = RequestField::Time,
       .contains = "never happened"},
      {.what = "a repeated time, nothing said",
       .place = "New York",
       .year = 2010,
       .month = 11,
       .day = 7,
       .hour = 1,
       .minute = 30,
       .expect = Question,
       .question = QuestionKind::RepeatedHour,
       .contains = "came twice"},
      {.what = "a repeated time, the first round",
       .place = "New York",
       .year = 2010,
       .month = 11,
       .day = 7,
       .hour = 1,
       .minute = 30,
       .said = DaylightSaid::Daylight,
       .answerZone = 24,
       .offsetSeconds = -4 * 3600,
       .summerTime = true},
      {.what = "a repeated time, the second round",
       .place = "New York",
       .year = 2010,
       .month = 11,
       .day = 7,
       .hour = 1,
       .minute = 30,
       .said = DaylightSaid::Standard,
       .answerZone = 27,
       .offsetSeconds = -5 * 3600},
      {.what = "a repeated time, the zone set by hand",
       .place = "New York",
       .year = 2010,
       .month = 11,
       .day = 7,
       .hour = 1,
       .minute = 30,
       .zoneByHand = true,
       .zone = 27,
       .answerZone = 27,
       .offsetSeconds = -5 * 3600},
      {.what = "summer time said in winter",
       .place = "New York",
       .year = 1990,
       .month = 1,
       .day = 15,
       .hour = 12,
       .minute = 0,
       .said = DaylightSaid::Daylight,
       .expect = Refusal,
       .field = RequestField::Daylight,
       .contains = "SAY-CLOCK-DST"},
      {.what = "standard time said in summer",
       .place = "New York",
       .year = 1990,
       .month = 7,
       .day = 15,
       .hour = 12,
       .minute = 0,
       .said = DaylightSaid::Standard,
       .expect = Refusal,
       .field = RequestField::Daylight,
       .contains = "SAY-CLOCK-NO-DST"},
      {.what = "Nepal's +5:45, classic sky",
       .place = "Kathmandu",
       .year = 1990,
       .month = 7,
       .day = 15,
       .hour = 10,
       .minute = 0,
       .expect = Question,
       .question = QuestionKind::OffsetBeyondZoneList,
       .contains = "+5:45"},
      {.what = "Nepal's +5:45, precise sky",
       .place = "Kathmandu",
       .year = 1990,
       .month = 7,
       .day = 15,
       .hour = 10,
       .minute = 0,
       .precise = true,
       .answerZone = -1,
       .offsetSeconds = 5 * 3600 + 45 * 60},
      {.what = "Nepal with an entry by hand",
       .place = "Kathmandu",
       .year = 1990,
       .month = 7,
       .day = 15,
       .hour = 10,
       .minute = 0,
       .zoneByHand = true,
       .zone = 34,
       .answerZone = 34,
       .offsetSeconds = 5 * 3600 + 30 * 60},
      {.what = "Newfoundland's summer, classic sky",
       .place = "St. John's, Canada",
       .year = 1990,
       .month = 7,
       .day = 15,
       .hour = 12,
       .minute = 0,
       .expect = Question,
       .question = QuestionKind::HourOff,
       .contains = "one hour off"},
      {.what = "Newfoundland's summer, gone on with",
       .place = "St. John's, Canada",
       .year = 1990,
       .month = 7,
       .day = 15,
       .hour = 12,
       .minute = 0,
       .hourOffAccepted = true,
       .contains = "one hour off",
       .answerZone = 50,
       .answerDst = true,
       .offsetSeconds = -150 * 60,
       .summerTime = true},
      {.what = "Newfoundland's summer, precise sky",
       .place = "St. John's, Canada",
       .year = 1990,
       .month = 7,
       .day = 15,
       .hour = 12,
       .minute = 0,
       .precise = true,
       .answerZone = 50,
       .answerDst = true,
       .offsetSeconds = -150 * 60,
       .summerTime = true},
      {.what = "Kolkata's own longitude typed again",
       .place = "Kolkata",
       .year = 1971,
       .month = 3,
       .day = 25,
       .hour = 5,
       .minute = 0,
       .lon = "88",
       .answerZone = 34,
       .offsetSeconds = 19800},
      {.what = "Kolkata, longitude changed by hand",
       .place = "Kolkata",
       .year = 1971,
       .month = 3,
       .day = 25,
       .hour = 5,
       .minute = 0,
       .lon = "10",
       .contains = "(coordinates entered by hand)",
       .answerZone = 34,
       .offsetSeconds = 19800,
       .byHand = true},
      {.what = "the whole chart from the classic sky",
       .place = nullptr,
       .year = 1990,
       .month = 7,
       .day = 15,
       .hour = 8,
       .minute = 30,
       .wholeChart = true,
       .expect = Refusal,
       .field = RequestField::Sky,
       .contains = "the whole chart needs the precise sky"},
  };
  const QtZoneHistory zones;
  for (const Case& c : cases) {
    // Names the row in every failure below, which would otherwise show only the shared line.
    SCOPED_TRACE(c.what);
    const ReadingRequest request = Request_Of(c);
    const RequestOutcome outcome = Request_Reading(request, &zones);
    switch (c.expect) {
      case Expect::Refusal: {
        const auto* refusal = std::get_if<RequestRefusal>(&outcome);
        // The pointer is null when the outcome is of another sort, so the test must stop before
        // reading it. This ends the whole table, not just the row.
        ASSERT_TRUE(refusal);
        EXPECT_EQ(refusal->field, c.field);
        EXPECT_NE(refusal->message.find(c.contains), std::string::npos) << refusal->message;
        break;
      }
      case Expect::Question: {
        const auto* question = std::get_if<RequestQuestion>(&outcome);
        ASSERT_TRUE(question);
        EXPECT_EQ(question->kind, c.question);
        EXPECT_NE(question->message.find(c.contains), std::string::npos) << question->message;
        // Asked of a command, the question says how to answer it.
        const RequestRefusal said = Refusal_For(*question, request.how);
        // A repeated hour is settled by saying which round it was; the other two questions must at
        // least offer setting the zone.
        EXPECT_NE(said.message.find(c.question == QuestionKind::RepeatedHour ? "SAY-DAYLIGHT"
                                                                             : "SAY-ZONE"),
                  std::string::npos)
            << said.message;
        break;
      }
      case Expect::Answer: {
        const auto* answer = std::get_if<RequestAnswer>(&outcome);
        // The text after the assertion is built only on failure. It asks which alternative is held
        // first, because std::get on the wrong one throws.
        ASSERT_TRUE(answer) << (std::holds_alternative<RequestRefusal>(outcome)
                                    ? std::get<RequestRefusal>(outcome).message
                                    : std::get<RequestQuestion>(outcome).message);
        EXPECT_EQ(answer->entries.zonePosition, c.answerZone);
        EXPECT_EQ(answer->entries.isDaylightSaving, c.answerDst);
        // A reading has a zone entry exactly when one was taken; Kathmandu in the precise sky,
        // with -1, has none.
        EXPECT_EQ(answer->reading.zoneEntry, c.answerZone >= 0);
        // Asserted because the checks below read through the place.
        ASSERT_EQ(answer->place.has_value(), c.place != nullptr);
        if (c.place) {
          // Newfoundland's summer is -150 minutes, or -9000 seconds: its standard -3:30 with the
          // hour added.
          EXPECT_EQ(answer->place->offsetSeconds, c.offsetSeconds);
          EXPECT_EQ(answer->place->summerTime, c.summerTime);
          EXPECT_EQ(answer->place->coordinatesByHand, c.byHand);
          // A zone set by hand wins over the place's, even when both give the same offset, as with
          // entry 27 in New York.
          EXPECT_EQ(answer->place->zoneFromPlace, !c.zoneByHand);
          // The sky takes the place's offset only while the place set the zone.
          EXPECT_EQ(answer->reading.positions.offsetSeconds.has_value(),
                    c.precise && !c.zoneByHand);
        }
        // The phrase may stand in the warning, as "one hour off" does, or in the birth place, as
        // the note on coordinates by hand does, so both are searched as one text.
        const std::string said = answer->warning.value_or("") + answer->entries.birthPlace;
        EXPECT_NE(said.find(c.contains), std::string::npos) << said;
        // Only going on with the hour's difference leaves a warning. The same Newfoundland birth
        // in the precise sky must have none.
        EXPECT_EQ(answer->warning.has_value(), c.hourOffAccepted);
        break;
      }
    }
  }
}

// The reading the request gives is the reading the engines give for the same
// entries: the road adds rules, never another computation.
TEST(Request, TheAnswerIsTheEnginesReading) {
  ReadingRequest request;
  request.entries = test_support::Example_Entries();
  // No place is given, so the request can be answered without a zone history.
  const auto outcome = Request_Reading(request, nullptr);
  const auto* answer = std::get_if<RequestAnswer>(&outcome);
  ASSERT_TRUE(answer);
  const ReadingOutcome direct = Run_Reading(request.entries);
  ASSERT_TRUE(direct.reading);
  // Symbols, birth and zone are compared apart, so a failure shows which part of the two readings
  // differs.
  EXPECT_EQ(answer->reading.symbols, direct.reading->symbols);
  EXPECT_EQ(answer->reading.birth, direct.reading->birth);
  EXPECT_EQ(answer->reading.zone, direct.reading->zone);
}

// The houses are the whole chart's in the precise sky: asked without it, the
// request refuses them in words, never asking an engine what it cannot give.
TEST(Request, HousesWithoutTheWholeChartInThePreciseSkyAreRefused) {
  // Neither row asks for the whole chart; they differ only in the sky, and both must get the same
  // refusal.
  const struct {
    const char* what;
    bool precise;
    bool wholeChart;
  } cases[] = {{"classic sky, seven bodies", false, false},
               {"precise sky, seven bodies", true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ReadingRequest request;
    request.entries = test_support::Example_Entries();
    // Choosing the precise sky is not enough by itself: the seven bodies alone still give no
    // houses.
    if (c.precise) request.choice.sky = &Precise();
    request.choice.chart.wholeChart = c.wholeChart;
    request.choice.houses = HouseSystem::Placidus;
    const auto outcome = Request_Reading(request, nullptr);
    const auto* refusal = std::get_if<RequestRefusal>(&outcome);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->field, RequestField::Sky);
    // The whole message is compared here, not a phrase in it as in the table above, so any change
    // of wording has to be made in both places.
    EXPECT_EQ(refusal->message, "the houses need the whole chart in the precise sky");
  }
}

}  // namespace
}  // namespace halvarin
