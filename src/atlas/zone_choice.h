// The classic sky takes one of the 71 zone entries and the daylight-saving
// box. For an offset found in the time zone database this picks the pair that
// gives the bodies the right universal time.
#pragma once

#include <optional>
#include <string_view>

namespace halvarin {

struct ZoneEntryChoice {
  int position = 0;  // in the zone list
  bool daylightSaving = false;
  // True when the entry's offset is the whole offset in force, so that the
  // planets (which ignore the box) are right too; false when the entry is the
  // standard time and the box adds the summer hour.
  bool wholeOffset = true;
};

// The entry whose offset is the whole offset in force, with the box clear,
// where the list has one; among several, the one whose abbreviation is the
// zone's, then one named for summer or standard time as the case is, then the
// first. Otherwise the standard-time entry with the box ticked, when summer
// time one hour ahead was in force. Otherwise nothing: the classic sky cannot
// take this offset (as Nepal's +5:45 or local mean time).
std::optional<ZoneEntryChoice> Choose_Zone_Entry(int offsetSeconds, int standardOffsetSeconds,
                                                 bool daylight, std::string_view abbreviation);

// The offset east of Greenwich, in minutes, that the entry at `position`
// stands for.
int Zone_Entry_Offset_Minutes(int position);

}  // namespace halvarin
