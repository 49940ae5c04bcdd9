// The classic sky takes one of the 71 zone entries and the daylight-saving
// box. For an offset found in the time zone database this picks the pair that
// gives the bodies the right universal time, under the name the place's own
// clocks went by.
#pragma once

#include <optional>
#include <string>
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

// What is known of the clock in force: its offset, the zone's standard time,
// the zone database's abbreviation for that moment, and where and when.
struct ZoneEntryQuery {
  int offsetSeconds = 0;
  int standardOffsetSeconds = 0;
  bool daylight = false;
  std::string_view abbreviation;  // as "EDT", "BDST"; may be a number such as "-03"
  std::string_view country;       // the place's country as the atlas names it
  std::string_view region;        // its state or province, for Australia's entries
  int year = 0;                   // the birth year; 0 when unknown
};

// The entry whose offset is the whole offset in force, with the box clear,
// where the list has one. Among several: the one whose abbreviation is the
// zone database's for that moment (or begins as it does: "CED" for "CEST"),
// then one that belongs to the place's country or region (Brazil's zone for
// Sao Paulo, the USSR zones for Moscow), then a plain standard time (another
// place's summer time would name the clock wrongly: Beijing's summer time of
// 1990, +9:00, takes Japan Standard Time, not Australian Western Daylight
// Time). A war-time entry is taken only while the zone itself kept war time.
// Otherwise the standard-time entry with the box ticked, when summer time one
// hour ahead was in force. Otherwise nothing: the classic sky cannot take
// this offset (as Nepal's +5:45 or local mean time).
std::optional<ZoneEntryChoice> Choose_Zone_Entry(const ZoneEntryQuery& query);

// The same without a place: the abbreviation and the offsets decide.
std::optional<ZoneEntryChoice> Choose_Zone_Entry(int offsetSeconds, int standardOffsetSeconds,
                                                 bool daylight, std::string_view abbreviation);

// The offset east of Greenwich, in minutes, that the entry at `position`
// stands for.
int Zone_Entry_Offset_Minutes(int position);

// The name of the entry at `position` ("British Double Summer Time") and its
// abbreviation ("BDST"), from its text.
std::string_view Zone_Entry_Name(int position);
std::string_view Zone_Entry_Abbreviation(int position);

// The entry is itself summer time: its name says "Summer" or "Daylight".
bool Is_Summer_Time_Entry(int position);

// What the form says of a summer-time entry with the daylight-saving box
// ticked as well, which adds an hour to a clock already an hour ahead:
// "British Summer Time is summer time already: with the Daylight Saving box
// ticked too, the reading takes +2:00." Empty for any other entry, for the
// box not ticked, or a position outside the list.
std::string Summer_Entry_Note(int position, bool daylightSaving);

// The zone line once the zone entry or the box was set by hand beside a
// place whose clock the atlas found (`atlasOffsetSeconds`): the readings
// take the entry and the box as they stand, and for a summer-time entry
// with the box ticked too it says the clock they make: "Zone set by hand:
// British Summer Time is summer time already, and with the box ticked too
// the readings take +2:00 (the atlas found +1:00)."
std::string By_Hand_Zone_Line(int position, bool daylightSaving, int atlasOffsetSeconds);

}  // namespace halvarin
