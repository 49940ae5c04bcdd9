// The Sabian calendar: the sky's events over a span of days (New and Full
// Moons, eclipses, stations, ingresses) and, with a birth, the days the
// moving sky reaches its degrees, each with its moment in universal time and
// on a chosen clock as that clock stood at the moment (summer time
// included), its degree, name and symbol. The command line and the Calendar
// window gather a CalendarRequest and show the one outcome; the text, CSV
// and iCalendar forms are made here for both.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "astro/sky_events.h"
#include "birth/outcome.h"
#include "reading/timeline.h"
#include "request/request.h"

namespace halvarin {

struct CalendarRequest {
  // The birth whose degrees the transits reach, and whose place's clock the
  // moments are told on; nothing for the sky's events alone.
  std::optional<ReadingRequest> birth;
  // Or a birth already read (the reading a window shows), taken as it is.
  std::optional<RequestAnswer> answered;
  // Without a birth: the place whose clock tells the moments, or else the
  // offset of a zone entry (standard time, kept all year), or else
  // universal time.
  std::optional<Place> clockPlace;
  std::optional<int> zoneOffsetSeconds;
  // The days, on that clock, both included; by default the twelve months
  // from today.
  std::optional<CivilDate> from;
  std::optional<CivilDate> to;
  unsigned kinds = kLunationEvents | kEclipseEvents | kStationEvents | kIngressEvents;
  std::optional<int> everyDegree;
  std::uint32_t transiting = kDefaultTransitingBodies;
  AspectMask aspects = Aspect_Bit(AspectKind::Conjunction);
  // Without a birth; a birth's reading brings its own.
  Numbering numbering = Numbering::Classic;
  // The moment taken as now (Julian day, UT): the default span's start and
  // the calendar file's stamp.
  double now = 0;
};

// One event as the calendar shows it.
struct CalendarEvent {
  SkyEvent sky;
  std::int64_t utcSeconds = 0;  // the event's minute (rounded), seconds since 1970
  LocalTime utc;
  LocalTime local;  // on the calendar's clock at that moment
  int offsetSeconds = 0;
  std::string abbreviation;  // the clock's name then ("IST", "BST"), when it has one
  std::string title;         // "New Moon in 21º Capricorn"
  std::string name;          // the degree's name, "21º Capricorn"
  std::string position;      // the exact place in its sign, 19°24'07" Aries
  std::string_view symbol;
  // At a lunation or an eclipse, the other light's degree.
  std::string otherName;
  std::string_view otherSymbol;
  // Transits: the natal point's degree name.
  std::string natalName;
  std::string uid;  // stable: the same event has the same one in every run
};

struct CalendarAnswer {
  CivilDate from;
  CivilDate to;
  std::string clock;  // which clock tells the moments, in words
  Numbering numbering = Numbering::Classic;
  std::optional<RequestAnswer> birth;
  std::vector<CalendarEvent> events;
  std::int64_t madeSeconds = 0;  // when it was made (the request's now)
};

using CalendarOutcome = std::variant<RequestRefusal, RequestQuestion, CalendarAnswer>;

// The birth's reading (through Request_Reading, with its refusals and
// questions), the span on the clock, the events, each told on the clock.
// `zones` is needed for a place's clock.
CalendarOutcome Request_Calendar(const CalendarRequest& request, const ZoneHistory* zones,
                                 const SabianTable& table, const PreciseSky& sky);

// "lunations", "eclipses", "stations", "ingresses", "transits" in a
// comma-separated list, as EventKinds bits; a refusal that names the first
// word that is none of them.
Outcome<unsigned> Parse_Event_Kinds(std::string_view text);
// "conjunction,opposition,square" (and "sextile", "trine"), as aspect bits.
Outcome<AspectMask> Parse_Aspects(std::string_view text);
// "jupiter,saturn" and so on, the Sun to Pluto, as body bits.
Outcome<std::uint32_t> Parse_Moving_Bodies(std::string_view text);

// "2024-01-11 17:27", a local time to the minute; "+05:30" beside it.
std::string Minute_Text(const LocalTime& time);

// The calendar as plain text: the span and the clock, then an event a line.
std::string Calendar_Text(const CalendarAnswer& answer);
// The events as CSV with a header line: utc,local,utc_offset,kind,body,
// degree,name,symbol,eclipse,motion,again,natal_point,natal_degree,aspect.
std::string Calendar_Csv(const CalendarAnswer& answer);
// The events as an iCalendar file (RFC 5545): CRLF lines folded at 75
// octets, one VEVENT an event with a stable UID, DTSTART in UTC, SUMMARY the
// title, DESCRIPTION the symbol.
std::string Calendar_Ics(const CalendarAnswer& answer);

}  // namespace halvarin
