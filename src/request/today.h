// Today's symbols and the timeline's day, decided once for every front end:
// the place and its clock now, checked as a reading checks its entries (the
// same ranges, the same messages), today on the birth place's clock, and
// the entries in force on a day.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "astro/precise_sky.h"
#include "atlas/atlas.h"
#include "atlas/offset.h"
#include "birth/check_entries.h"
#include "reading/timeline.h"
#include "request/moment_text.h"
#include "request/request.h"
#include "sabian/sabian_table.h"

namespace halvarin {

// What today's symbols are asked for.
struct TodayRequest {
  double now = 0;  // the moment, a Julian day in universal time
  // Instead of `now`, a moment as typed: at its own offset, or on the clock
  // below as it stood then (a time the clocks skipped is refused); `atText`
  // names it in messages.
  std::optional<MomentText> at;
  std::string atText;
  // The place picked in (or found by) the atlas: its coordinates, and its
  // own clock now.
  std::optional<Place> place;
  // Without a place, the coordinates as typed (longitude and latitude
  // entries; empty ones: no place, the Sun and the Moon alone), named by
  // `coordinatesLabel` when the front end wrote them its own way.
  Entries entries;
  bool coordinatesGiven = false;
  std::string coordinatesLabel;
  // The zone entry whose offset is the clock (`entries.zonePosition`), when
  // no place gives one, or beside a place when set by hand.
  bool zoneGiven = false;
  Numbering numbering = Numbering::Classic;
};

struct TodayAnswer {
  double now = 0;
  int offsetSeconds = 0;  // the clock the moment is shown on; each entry has its own
  std::string label;      // the place, or empty
  std::vector<TodayPoint> points;
};

using TodayOutcome = Outcome<TodayAnswer, RequestRefusal>;

// The coordinates are checked as a reading's are (0 to 179 degrees of
// longitude, 0 to 89 of latitude, 0 to 59 minutes, the same messages); a
// place's clock the zone database lacks is refused, and a moment outside the
// sky's years, 1800 to 2399 (field Date). The clock is the place's as it
// stands at each moment (an entry next June is told in summer time), or the
// zone entry's, or universal time. `zones` is needed with a place only.
TodayOutcome Request_Today(const TodayRequest& request, const ZoneHistory* zones,
                           const PreciseSky& sky);

// The answer as plain text, as 'halvarin now' and the main form show it.
std::string Today_Answer_Text(const TodayAnswer& answer, const SabianTable& table);

// The day whose degrees are in force on a timeline: `on` when given, else
// today (`now`) on the birth place's clock at the birth.
CivilDate Timeline_Day(const RequestAnswer& answer, std::optional<CivilDate> on, double now);

// The entries in force on the timeline's day: for each point, its last
// entry on or before that day, when the day lies in the timeline.
std::vector<bool> Entries_In_Force(const Timeline& timeline);

}  // namespace halvarin
