// What a place found in the atlas gives a reading: the coordinates as the
// form's boxes hold them, and the zone entry and daylight-saving box for the
// offset in force at the birth time.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "atlas/atlas.h"
#include "atlas/offset.h"
#include "atlas/zone_choice.h"
#include "birth/check_entries.h"

namespace halvarin {

// The coordinates of `place` in whole degrees and minutes (rounded to the
// nearest minute) with their hemispheres, written into `entries`.
void Fill_Coordinates(const Place& place, Entries& entries);

// The best match for `query`, if any (a suggestion is not a match).
std::optional<PlaceMatch> Find_Place(const Atlas& atlas, std::string_view query);

// The places of the name of `matches[taken]` that rank close behind or
// before it: the other exact names among `matches` (the first few a search
// found, as it ranked them) with at least half its people, at most three,
// largest first; nothing unless one of them keeps another clock (another time
// zone), which would make a reading taken at the wrong one hours off.
std::vector<PlaceMatch> Close_Namesakes(const std::vector<PlaceMatch>& matches,
                                        std::size_t taken = 0);

// "Springfield: taken as Springfield, Missouri, United States; also
// Springfield, Massachusetts; Springfield, Illinois — name the region to
// choose": what a person is told of the place taken for `query` and its close
// namesakes (their country left out where it is the taken place's).
std::string Namesakes_Note(std::string_view query, const Place& taken,
                           const std::vector<PlaceMatch>& namesakes);

// "Johannesberg: taken as Johannesberg, Bavaria, Germany; a typing slip
// away: Johannesburg, Gauteng, South Africa": what a person is told when a
// far larger place is a slip from the name taken.
std::string Slip_Note(std::string_view query, const Place& taken, const Place& slip);

// "Also Springfield, Massachusetts; Springfield, Illinois (other clocks)": the
// row of the form's zone line that names the close namesakes of the place
// picked.
std::string Namesakes_Line(const Place& taken, const std::vector<PlaceMatch>& namesakes);

// The closest places to a query that matches nothing, each a suggestion:
// the names a typing slip away, those matching the query without its
// narrowing parts, or a shorter name; nothing for a refused query.
std::vector<PlaceMatch> Closest_Places(const Atlas& atlas, std::string_view query);

// The message for a query that matches nothing, naming the closest places:
// the names a typing slip away, those matching the query without its
// narrowing parts, or a shorter name; or why the query was refused.
std::string Unknown_Place_Message(const Atlas& atlas, std::string_view query);

// What the person said about summer time: it chooses between the two
// readings of a time the clocks repeated; at any other time it can only
// agree with the place's clock.
enum class DaylightSaid { Nothing, Daylight, Standard };

enum class ZoneFinding {
  Found,         // `state` and, when the list has one, `choice`
  Skipped,       // the time never happened there: `message`
  Repeated,      // the time came twice and nobody said which: `message`
  UnknownZone,   // the database lacks the place's zone: `message`
  Contradicted,  // what was said disagrees with the clock in force, `state`: `message`
};

struct ZoneOutcome {
  ZoneFinding finding = ZoneFinding::Found;
  // The state in force; for a repeated time nobody said which of, the
  // first time round, and `other` the second.
  ZoneState state;
  ZoneState other;
  std::optional<ZoneEntryChoice> choice;
  std::string message;
};

// The offset in force at `place` at clock time `time`, and the zone entry and
// box that give it. Where the zone data says local mean time was in force it
// is the place's own (PlaceClocks), from `place.longitude`. A repeated time takes the summer time
// for DaylightSaid::Daylight and the standard time for DaylightSaid::Standard; at other times what
// was said must agree with the clock in force (summer time or not), else the finding is
// Contradicted and the message says what the clock was.
ZoneOutcome Place_Zone(const ZoneHistory& zones, const Place& place, const LocalTime& time,
                       DaylightSaid said);

// "local mean time at 39°11′E": the clock of `place` before its zone kept
// standard time, the mean Sun's at its longitude.
std::string Local_Mean_Time_Text(const Place& place);

// A clock as a repeated time's question names it: its offset and its name,
// or its abbreviation where it has no name ("+4:00 (MSK)", "+3:00 (Moscow
// Standard Time)"); the offset alone where it has neither.
std::string Clock_Label(const ZoneState& state);

// "15 July 1990"
std::string Date_Text(const LocalTime& time);

// "Asia/Kolkata: India Standard Time, +5:30 on 15 July 1990". Where the zone
// entry chosen for the state carries the database's own abbreviation, its
// name is the one said ("British Double Summer Time", which the database's
// long names call plain summer time).
std::string Zone_Found_Text(const Place& place, const ZoneState& state, const LocalTime& time,
                            const std::optional<ZoneEntryChoice>& choice = std::nullopt);

// "the zone list has no entry for +5:45 (Asia/Kathmandu: ..., +5:45 on 15
// July 1990), so the classic sky cannot give a right reading": the start of
// the refusal of such a place with the classic sky; the caller adds the ways
// out in its own words.
std::string No_Zone_Entry_Text(const Place& place, const ZoneState& state, const LocalTime& time);

// Where the zone entry is the standard time and the box adds the summer hour:
// "the classic planets ignore the Daylight Saving Time box and run one hour
// off at -2:30 (...)".
std::string Hour_Off_Text(const Place& place, const ZoneState& state, const LocalTime& time,
                          const std::optional<ZoneEntryChoice>& choice);

// What the main form's zone line says about a place's clock, in rows short
// enough for it; `warning` when the person must not miss it.
struct ZoneLine {
  std::string text;
  bool warning = false;
};

// The line for a found clock. `preciseChosen`: the precise sky is chosen and
// takes the offset itself.
ZoneLine Zone_Line(const Place& place, const ZoneOutcome& outcome, const LocalTime& time,
                   bool preciseChosen);

}  // namespace halvarin
