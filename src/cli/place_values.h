// A birth place named for the atlas (the reading command's --place, the
// batch's place column): the coordinates, zone entry and daylight-saving box
// it gives, unless the same entries are given beside it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "atlas/atlas.h"
#include "atlas/place_fill.h"
#include "cli/entry_values.h"

namespace halvarin {

// The place a reading was given, for its output.
struct PlaceReading {
  Place place;
  // The offset the reading took: the one in force at the birth time, or,
  // with a zone entry given beside the place, the entry's (an hour more with
  // the box).
  int offsetSeconds = 0;
  bool summerTime = false;  // summer (daylight-saving) time was in force then
  // True when the zone entry and the box came from the place (none was given
  // beside it): a sky that takes an exact offset then takes offsetSeconds.
  bool zoneFromPlace = false;
  // Set when the zone entry is the standard time and the box adds the summer
  // hour: what the classic planets, which ignore the box, then get wrong.
  std::optional<std::string> hourOff;
};

// What was given beside the place, and how the messages name it.
struct BesidePlace {
  bool zone = false;  // a zone entry was given: it stands, with the box as given
  bool lon = false;
  bool lat = false;
  DaylightSaid said = DaylightSaid::Nothing;
  // The reading's sky takes the exact offset (the precise sky): an offset
  // the zone list lacks leaves no entry selected instead of refusing.
  bool exactOffset = false;
  std::string_view sayDaylight;  // how to say which reading of a repeated time
  std::string_view sayZone;      // how to give a zone entry
  // How to take the place's clock instead of a word about summer time that
  // disagrees with it, or to set the clock by hand.
  std::string_view sayClock;
};

// Fills the coordinates, the zone entry and the box of `entries` (date and
// time already read) from the place the atlas finds for `query`, leaving
// what was given beside it. A message when the atlas is unavailable, the
// place unknown, the time skipped or repeated there, or the zone list has no
// entry for the offset in force and the sky does not take exact offsets.
ValueError Fill_From_Place(std::string_view query, const BesidePlace& beside, Entries& entries,
                           PlaceReading& found);

}  // namespace halvarin
