// The atlas file and the time zone database as the program reaches them: the
// file opened on first use and read a piece at a time, and the zones through
// QTimeZone over the system's tzdata.
#pragma once

#include <string>

#include "atlas/atlas.h"
#include "atlas/offset.h"

namespace halvarin {

// The zone history of the system's time zone database. Each zone's periods
// from 1800 to 2037 (its offsets, summer time, abbreviations and names) are
// read once, the first time the zone is asked for, and kept for the whole
// program, shared by every thread: a batch of many rows in a few zones reads
// each zone once instead of once a row.
class QtZoneHistory : public ZoneHistory {
 public:
  std::optional<ZoneState> State_At(std::string_view zoneId,
                                    std::int64_t utcSeconds) const override;

  // The same, read from the database afresh on every call.
  static std::optional<ZoneState> Read_Directly(std::string_view zoneId, std::int64_t utcSeconds);
};

// Where the atlas file is looked for: the file named by HALVARIN_ATLAS when
// that is set; otherwise atlas.bin beside the program (a build tree), then
// ../share/halvarin/atlas.bin from the program's folder, then the installed
// data folder.
std::string Atlas_Path();

// Where the record of the atlas files found sound is kept, so that a file
// that stands as it was then is not checked whole again: the file named by
// HALVARIN_ATLAS_CHECKED when that is set; otherwise atlas-checked in the
// user's cache folder ($XDG_CACHE_HOME/halvarin, else ~/.cache/halvarin);
// empty when there is none.
std::string Atlas_Checked_Record_Path();

// Whether a file that stood as `state` when a check started at
// `checkStarted` may be recorded as found sound: its last change is old
// enough that no write after it could have left its change time as it was.
bool Settled_Before(const FileState& state, std::int64_t checkStarted);

// The atlas, opened the first time it is asked for (its pieces are read as
// searches reach them), never a null pointer; refused, saying why, when the
// file is missing or damaged. Safe to call from several threads; the atlas
// lives until the program ends.
Outcome<const Atlas*> Shared_Atlas();

}  // namespace halvarin
