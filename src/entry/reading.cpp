/*
 * Takes typed entries through the checks, the zone correction and the conversion to numbers, and
 * on to longitudes and degree numbers. Run_Reading stops at the first failed check, so the later
 * steps work on entries that passed. The signed correction travels beside the birth record, which
 * holds its magnitudes.
 */
#include "entry/reading.h"

#include <cstdlib>

#include "astro/ephemeris.h"
#include "astro/planet_position.h"
#include "entry/zone_table.h"

namespace halvarin {

namespace {

// A text that gives no number counts as 0; 2.5 becomes 2 and 3.5 becomes 4.
std::int16_t Entry_Number(const std::string& text) {
  const std::optional<double> value = Number_Text(text);
  return static_cast<std::int16_t>(value ? Round_Half_Even(*value) : 0);
}

std::int16_t Small(int value) { return static_cast<std::int16_t>(value); }

}  // namespace

BirthData Fill_Birth_Data(const Entries& entries, const ZoneCorrection& zone) {
  BirthData birth;
  // List positions count from 0, months from 1.
  birth.BirthMonth = Small(entries.monthPosition + 1);
  birth.BirthDay = Small(entries.day);
  birth.BirthYear = Small(entries.year);
  birth.BirthHour = Small(entries.hour);
  birth.BirthMinute = Small(entries.minute);
  birth.ZoneHours = Small(std::abs(zone.CorrectionHours));
  birth.ZoneMinutes = Small(std::abs(zone.CorrectionMinutes));
  birth.LonDegrees = Entry_Number(entries.lonDegrees);
  birth.LonMinutes = Entry_Number(entries.lonMinutes);
  birth.LatDegrees = Entry_Number(entries.latDegrees);
  birth.LatMinutes = Entry_Number(entries.latMinutes);
  birth.IsEast = entries.isEast;
  birth.IsSouth = entries.isSouth;
  birth.IsDaylightSaving = entries.isDaylightSaving;
  return birth;
}

Reading Compute_Reading(const BirthData& birth, const ZoneCorrection& zone) {
  Reading reading{zone, birth, {}, {}};
  reading.longitudes = Planet_Longitudes(birth, zone);
  const auto moon = static_cast<std::size_t>(BodyIndex(Body::Moon));
  // Planet_Longitudes assigns the whole array, so the Moon's value must be written after it or it
  // would be lost.
  reading.longitudes[moon] = Moon_Longitude(birth);
  for (std::size_t k = 0; k < reading.longitudes.size(); ++k) {
    reading.symbols[k] = Degree_Number(reading.longitudes[k]);
  }
  return reading;
}

ReadingOutcome Run_Reading(const Entries& entries, const ZoneCorrection& previous) {
  if (auto failure = Check_Entries(entries)) return {failure, std::nullopt};
  const ZoneCorrection zone = Zone_Calculation(entries.zonePosition, previous);
  return {std::nullopt, Compute_Reading(Fill_Birth_Data(entries, zone), zone)};
}

}  // namespace halvarin
