// One reading from the entries, without a place: the checks, the zone
// correction from the selected list position, then the engines. The tests'
// short way to a reading of typed entries; the program's own road is the
// request (request/request.h), which adds the place's clock.
#pragma once

#include <optional>

#include "birth/check_entries.h"
#include "birth/zone_table.h"
#include "reading/reading.h"

namespace halvarin {

// What such a reading ends in: the first failing check, or the reading.
struct ReadingOutcome {
  std::optional<EntryFailure> failure;
  std::optional<Reading> reading;
};

// The checks, then the zone correction from the selected list position
// (`previous` stays when none is selected), then the reading. A failed check
// computes nothing.
inline ReadingOutcome Run_Reading(const Entries& entries, const ZoneCorrection& previous = {},
                                  const ReadingChoice& choice = {}) {
  if (const auto checked = Check_Entries(entries); !checked) return {checked.error(), std::nullopt};
  const ZoneCorrection zone = Zone_Calculation(entries.zonePosition, previous);
  Reading reading = Compute_Reading(Fill_Birth_Data(entries, zone), zone, choice);
  reading.zoneEntry = entries.zonePosition >= 0 && entries.zonePosition < kZoneCount;
  return {std::nullopt, std::move(reading)};
}

}  // namespace halvarin
