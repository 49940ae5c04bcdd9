// One reading from the entries: the checks, the zone correction, BirthData,
// both engines and the degree numbers. The forms and the command line share it.
#pragma once

#include <optional>

#include "entry/check_entries.h"
#include "entry/records.h"

namespace halvarin {

// BirthData from entries that passed Check_Entries and the zone correction
// just taken. Texts become whole numbers, a half going to the even neighbour;
// only the magnitudes of the correction are kept.
BirthData Fill_Birth_Data(const Entries& entries, const ZoneCorrection& zone);

struct Reading {
  ZoneCorrection zone;
  BirthData birth;
  BodyLongitudes longitudes;  // degrees, by Body
  PlanetSymbols symbols;      // degree numbers, by Body
};

// Both engines for the birth data: the planets first, then the Moon, each
// with its own time rule.
Reading Compute_Reading(const BirthData& birth, const ZoneCorrection& zone);

// What a reading request ends in: the first failing check, or the reading.
struct ReadingOutcome {
  std::optional<EntryFailure> failure;
  std::optional<Reading> reading;
};

// The checks, then the zone correction from the selected list position
// (`previous` stays when none is selected), then the reading. A failed check
// computes nothing.
ReadingOutcome Run_Reading(const Entries& entries, const ZoneCorrection& previous = {});

}  // namespace halvarin
