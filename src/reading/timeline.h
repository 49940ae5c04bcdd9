// A life in Sabian degrees: the progressed timeline of a reading's points,
// each degree entered with its day, the age then and its symbol, and the
// degrees in force on a given day. The command line, the window and the
// documents share it.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "astro/precise_sky.h"
#include "astro/progression.h"
#include "astro/returns.h"
#include "birth/outcome.h"
#include "reading/reading.h"
#include "sabian/sabian_table.h"

namespace halvarin {

// The moment taken as now, as a Julian day in universal time: the
// HALVARIN_NOW environment variable when set ("YYYY-MM-DDTHH:MM[:SS]Z", or
// a date alone, read as 12:00 UT), otherwise the system clock. A malformed
// HALVARIN_NOW, or one outside the sky's years, is refused in its own words.
Outcome<double> Now_Julian_Day();

// A Julian day (UT) as whole seconds since 1970 (rounded down), as the zone
// database takes moments.
std::int64_t Unix_Seconds(double julianDayUt);

// A Julian day (UT) as a date and clock time at an offset east of Greenwich,
// in seconds.
struct LocalMoment {
  CivilDate date;
  int hour = 0;
  int minute = 0;
};
LocalMoment Local_Moment(double julianDayUt, int offsetSeconds);

// YYYY-MM-DD, a real date; nothing otherwise.
std::optional<CivilDate> Parse_Civil_Date(std::string_view text);

// What the timeline covers: up to an age in whole years (from the birth on),
// or the days between two dates, both included; and the day whose degrees
// are in force.
struct TimelineRequest {
  int toAge = 100;
  std::optional<CivilDate> from;
  std::optional<CivilDate> to;
  // Bit k for the point of Body index k; 0: every point of the reading.
  PointMask points = 0;
  CivilDate on;
  // `on` was asked for (--on), not taken from today: a day the timeline
  // cannot reach is refused rather than left out.
  bool onAsked = false;
};

inline constexpr int kMostTimelineAge = 120;

struct TimelineEntry {
  int point = 0;  // Body index
  CivilDate date;
  AgeYearsMonths age;
  SymbolNumber degree = 0;
  EntryMotion motion = EntryMotion::Direct;
  // The point has stood in this degree before in the timeline (at its start
  // or by an earlier entry): it enters it again.
  bool again = false;
  std::string name;         // "15º Leo"
  std::string_view symbol;  // the degree's symbol
};

struct Timeline {
  CivilDate birthDate;
  CivilDate firstDate;
  CivilDate lastDate;
  int pointCount = kBodyCount;
  PointMask points = 0;
  Numbering numbering = Numbering::Classic;
  // The degrees at the start of the first day, and those in force on `on`
  // (when it lies in life; a day before the birth has none).
  PointSymbols atStart;
  std::array<std::string_view, kPointCount> startSymbols{};
  CivilDate on;
  std::optional<PointSymbols> onDegrees;
  std::vector<TimelineEntry> entries;
  // The reading's method and the progression's, as the documents say them.
  std::string method;
};

// The method of the progression, in words, for the documents and --help.
inline constexpr std::string_view kProgressionMethodText =
    "Secondary progressions: each day after the birth stands for a year of life (a tropical "
    "year, 365.24219 days); the progressed Midheaven is the birth's Midheaven advanced by the "
    "progressed Sun's arc (solar arc), and the progressed Ascendant is the one that Midheaven "
    "gives at the birth's latitude. Days are counted on the birth place's clock at the birth.";

// The day of `julianDayUt` (today, as a rule) on the birth place's clock at
// the birth, as the timeline counts its days.
CivilDate Today_On_Birth_Clock(const Reading& reading, const ReadingChoice& choice,
                               double julianDayUt);

// The timeline of a reading made with `choice`. A request outside the
// reading's life (before the birth, past kMostTimelineAge) or with the first
// date after the last is refused, in words for people.
Outcome<Timeline> Make_Timeline(const Reading& reading, const ReadingChoice& choice,
                                const TimelineRequest& request, const SabianTable& table);

// "Sun", "moon", "north-node"... as the command line names the points:
// lower case, a hyphen for a blank.
std::string Point_Key(int point);
// The points named in a comma-separated list; refused, naming it, when one
// is not a point of a chart of `count` points.
Outcome<PointMask> Parse_Points(std::string_view text, int count);

// "direct", "retrograde" or "leap".
std::string_view Motion_Name(EntryMotion motion);

// An entry's marks, "(retrograde)", "(leap)" and "(again)", `between` each;
// empty for a direct entry into a new degree.
std::string Entry_Marks(const TimelineEntry& entry, std::string_view between = " ");

// "37 years 4 months".
std::string Age_Text(const AgeYearsMonths& age);

// One point of the sky at a moment, for today's symbols: where it is, its
// degree, and when it enters the next one (the first moment its degree
// number changes, to the second), within kMostDaysToNextDegree.
struct TodayPoint {
  int point = 0;  // Body index
  double longitude = 0;
  SymbolNumber degree = 0;
  std::optional<double> enters;  // Julian day, UT
  SymbolNumber nextDegree = 0;
  // The clock's offset at that moment, when it is told on a clock whose
  // offset may change by then (a place's); otherwise the offset of now.
  std::optional<int> entersOffsetSeconds;
};
// Pluto can stay in one degree for well over a year at a station.
inline constexpr double kMostDaysToNextDegree = 1000;

// The Sun and the Moon at `julianDayUt`, or with a place the whole chart's
// points there (the mean node). Each entry is bracketed by the point's speed
// bound (Most_Degrees_Per_Day) and then halved.
std::vector<TodayPoint> Today_Points(const PreciseSky& sky, double julianDayUt,
                                     std::optional<GeoPlace> place, Numbering numbering);

// "2026-12-16 14:05", a moment on a clock; "+05:30", an offset east of
// Greenwich.
std::string Clock_Text(const LocalMoment& moment);
std::string Utc_Offset_Text(int offsetSeconds);

// "Now: 2026-12-16 14:05 (UTC+01:00)", then " at " and the place when named.
std::string Today_Now_Line(double julianDayUt, int offsetSeconds, const std::string& placeLabel);

// When a point enters its next degree, "97 at 2026-12-16 14:05", told on the
// entry's own clock, whose offset follows in brackets where it differs from
// `offsetSeconds`. For a point whose entry is known (`enters`).
std::string Today_Entry_Text(const TodayPoint& point, int offsetSeconds);

// Today's symbols as plain text: the moment on the place's clock (and the
// place, when named), then a line a point (its place in its sign, degree
// number, name and symbol) with the moment it enters its next degree.
std::string Today_Text(const std::vector<TodayPoint>& points, double julianDayUt, int offsetSeconds,
                       const std::string& placeLabel, const SabianTable& table);

// The timeline as plain text: the method, the degrees in force on the day
// asked, then one entry a line (date, age, point, degree, symbol, with
// "(retrograde)", "(leap)" and "(again)" where they apply).
std::string Timeline_Text(const Timeline& timeline, const SabianTable& table);

// The entries as CSV with a header line:
// date,age_years,age_months,point,degree,name,motion,again,symbol (again 1
// or 0).
std::string Timeline_Csv(const Timeline& timeline);

}  // namespace halvarin
