// The one road from what a person typed to a reading. A front end (the main
// form, the reading command, a batch row) hands over what it gathered and
// gets back exactly one of three outcomes: a refusal (which field, the
// message, where the focus goes), a question it must ask before it can go on
// (with the answers it takes), or the reading with what its document needs.
// Every rule between the entries and the reading is decided here, once: the
// entry checks, the place's clock and the zone entry and box it sets, times
// the clocks skipped or repeated, an offset the zone list lacks, coordinates
// changed by hand beside a place.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "atlas/atlas.h"
#include "atlas/offset.h"
#include "atlas/place_fill.h"
#include "birth/check_entries.h"
#include "birth/outcome.h"
#include "reading/reading.h"
#include "reading/reading_document.h"
#include "sabian/sabian_table.h"

namespace halvarin {

// The field a refusal is about: where the form puts the focus, and what a
// command's message names.
enum class RequestField {
  None,
  Name,
  Date,
  Time,
  Zone,
  Daylight,
  LonDegrees,
  LonMinutes,
  LatDegrees,
  LatMinutes,
  Place,
  Sky,
};

// The field of a failed entry check: where the form puts the focus. The date
// checks leave the focus where it is (None).
RequestField Request_Field_Of(EntryField field);

// How a front end tells the person to answer what it cannot ask (a command
// has no dialog): its own words for each way out, added to the request's
// message.
struct HowToAnswer {
  std::string_view sayDaylight;    // which reading of a repeated time
  std::string_view sayZone;        // an offset the zone list lacks
  std::string_view sayClockDst;    // summer time said where the clock kept none
  std::string_view sayClockNoDst;  // standard time said where the clock kept summer time
  // Which reading of a repeated time where neither clock was summer time:
  // %1 stands for the first clock ("+4:00 (MSK)"), %2 for the second.
  std::string_view sayWhichClock;
};

// What a front end gathered.
struct ReadingRequest {
  // The entries as typed. With a place, coordinates left empty come from the
  // place, and the zone entry and the box from its clock at the birth time
  // unless `zoneSetByHand`.
  Entries entries;
  // The place picked in (or found by) the atlas, if any.
  std::optional<Place> place;
  // What the person is told of that place: its close namesakes in other
  // clocks ("Springfield: taken as ...; also ... — name the region to
  // choose"), or a far larger place a typing slip from its name; nothing
  // when it has neither.
  std::optional<std::string> namesakes;
  // The zone entry and the box were set by the person beside the place: they
  // stand, and the clock is theirs.
  bool zoneSetByHand = false;
  // The coordinates were not given: the place gives them. Coordinates given
  // that are not the place's own stand, and the birth place says they were
  // entered by hand.
  bool lonFromPlace = false;
  bool latFromPlace = false;
  // What the person said about summer time beside the place: at a time the
  // clocks repeated it chooses which; at other times it must agree with the
  // place's clock.
  DaylightSaid said = DaylightSaid::Nothing;
  // The person has been told that the classic planets run an hour off with
  // the standard-time entry and the box, and goes on.
  bool hourOffAccepted = false;
  // How a command says what the person may do about a word on summer time
  // that disagrees with the place's clock.
  HowToAnswer how;
  // The sky, numbering, window and points; the request sets the offset.
  ReadingChoice choice;
  // The documents say which sky and numbering made the reading, and each
  // point's exact position.
  bool describe = false;
};

struct RequestRefusal {
  RequestField field = RequestField::None;
  std::string message;
  MessageIcon icon = MessageIcon::Critical;
};

// What the front end must ask, and the answers that let it go on.
enum class QuestionKind {
  // The clocks showed the birth time twice: summer time, the first time
  // round, or standard time, the second? Answer with `said`.
  RepeatedHour,
  // The zone list has no entry for the offset in force: only the precise
  // sky, which takes the offset itself, gives a right reading. Answer by
  // choosing the precise sky, or a zone entry by hand.
  OffsetBeyondZoneList,
  // The entry is the standard time and the box adds the summer hour, which
  // the classic planets ignore: the precise sky, or go on
  // (`hourOffAccepted`).
  HourOff,
};

struct RequestQuestion {
  QuestionKind kind = QuestionKind::RepeatedHour;
  std::string message;  // the fact, as one clause: "at 01:30 on ... the clocks showed ..."
  // The place's zone and the offset in force, so that a front end can ask
  // once for each.
  std::string timeZone;
  int offsetSeconds = 0;
  // A repeated time where neither clock was summer time: the two clocks, the
  // first time round and the second ("+4:00 (MSK)", "+3:00 (Moscow Standard
  // Time)"); empty when one of them was summer time.
  std::string firstClock;
  std::string secondClock;
};

// The place a reading was given, for its output.
struct PlaceReading {
  Place place;
  // The offset the reading took: the one in force at the birth time, or,
  // with a zone entry set by hand, the entry's (an hour more with the box).
  int offsetSeconds = 0;
  bool summerTime = false;  // summer (daylight-saving) time was in force then
  // True when the zone entry and the box came from the place: a sky that
  // takes an exact offset then takes offsetSeconds.
  bool zoneFromPlace = false;
  // The coordinates are not the place's own: they were entered by hand.
  bool coordinatesByHand = false;
  // "local mean time at 39°11′E" when the clock in force was the birth
  // place's own local mean time (its longitude ÷ 15 hours); empty otherwise.
  std::string localMeanTime;
};

struct RequestAnswer {
  // The entries the reading took: the place's coordinates, zone entry and box
  // filled in, the birth place named.
  Entries entries;
  Reading reading;
  std::optional<PlaceReading> place;
  // The sky, numbering, window and points the reading took, with the offset
  // it took from the place.
  ReadingChoice choice;
  bool describe = false;
  // What the reading gets wrong, said beside it when the person went on: the
  // hour the classic planets are off.
  std::optional<std::string> warning;
  // The place's close namesakes in other clocks, as the request had them.
  std::optional<std::string> namesakes;
};

using RequestOutcome = std::variant<RequestRefusal, RequestQuestion, RequestAnswer>;

// The checks, the place's clock, then the reading. A refusal or a question
// computes nothing. `zones` is the zone history the place's clock is read
// from (needed only with a place).
RequestOutcome Request_Reading(const ReadingRequest& request, const ZoneHistory* zones);

// What stops a request short of its reading.
using RequestStop = std::variant<RequestRefusal, RequestQuestion>;

// Done, or what stopped a request short of its reading.
using RequestSteps = Outcome<void, RequestStop>;

// The same into `answer`, which a caller asking many times keeps from one
// request to the next (its texts keep their room): done when `answer` holds
// the reading, else the refusal or the question (and `answer` holds nothing
// to use).
RequestSteps Request_Reading_Into(const ReadingRequest& request, const ZoneHistory* zones,
                                  RequestAnswer& answer);

// The same for a caller that writes each request's entries straight into
// `answer.entries` (a batch's row reader, row after row, setting every value
// anew): those are the entries asked about, worked on where they stand, and
// `request.entries` is not read.
RequestSteps Request_Reading_Of_Answer_Entries(const ReadingRequest& request,
                                               const ZoneHistory* zones, RequestAnswer& answer);

// Done when `sky` reads births of `year`; otherwise the refusal, which names
// the sky's years ("the year must be from 1901 to 2050; got 1850 (the
// precise sky reads 1800 to 2399)").
Outcome<void, RequestRefusal> Check_Year(int year, const SkyEngine& sky);

// What Request_Reading would refuse or ask, without the reading where
// nothing after the checks and the place's clock can refuse it (the classic
// sky): done when it would give its reading.
RequestSteps Request_Check(const ReadingRequest& request, const ZoneHistory* zones);

// A question a command cannot ask, as the refusal that says how to answer it.
RequestRefusal Refusal_For(const RequestQuestion& question, const HowToAnswer& how);

// What stopped a request, for a caller that cannot ask: the refusal itself,
// or the question as the refusal that says how to answer it (Refusal_For).
RequestRefusal Stop_Refusal(RequestStop stop, const HowToAnswer& how);

// A place found for a query typed as text, and what the person is told of
// it: its close namesakes in other clocks (Namesakes_Note) or a far larger
// place a typing slip away (Slip_Note), if any.
struct FoundPlace {
  Place place;
  std::optional<std::string> namesakes;
};

// The place the atlas finds for a query typed as text, or the refusal: the
// query's own fault, an unknown place with the closest ones named.
Outcome<FoundPlace, RequestRefusal> Find_Request_Place(const Atlas& atlas, std::string_view query);

// The whole document of a reading: the birth facts, the three positions of
// each point, the window's lines and the chart; with `describe`, the sky and
// the exact positions.
ReadingDocument Request_Document(const RequestAnswer& answer, const SabianTable& table);

// What the main form's zone line shows while a place is chosen: the clock in
// force at the birth time as the reading would take it, the zone entry and
// box it sets (when the list has one), the line and its tool tip, and what
// the reading button will ask. Nothing for a day the month lacks (the checks
// say so at the button).
struct PlaceClockView {
  ZoneOutcome zone;
  LocalTime time;
  ZoneLine line;
  // What the line's tool tip says at length: why the clock cannot be taken
  // as it stands (a skipped or repeated time, no entry, an hour off), or
  // nothing when the line says it all.
  std::optional<std::string> note;
};
std::optional<PlaceClockView> Place_Clock_View(const ReadingRequest& request,
                                               const ZoneHistory& zones);

// The birth time the place's clock is asked about: 12:00 for an unknown
// time; nothing for a day the month lacks.
std::optional<LocalTime> Request_Local_Time(const ReadingRequest& request);

}  // namespace halvarin
