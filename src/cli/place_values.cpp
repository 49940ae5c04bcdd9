#include "cli/place_values.h"

#include "atlas/qt_atlas.h"

namespace halvarin {

ValueError Fill_From_Place(std::string_view query, const BesidePlace& beside, Entries& entries,
                           PlaceReading& found) {
  std::string error;
  const Atlas* atlas = Shared_Atlas(&error);
  if (!atlas) return "the place atlas is unavailable: " + error;
  if (const auto refusal = Atlas::Query_Refusal(query)) return *refusal;
  const std::optional<PlaceMatch> match = Find_Place(*atlas, query);
  if (!match) return Unknown_Place_Message(*atlas, query);
  found.place = match->place;
  entries.birthPlace = Place_Label(match->place);

  Entries fromPlace;
  Fill_Coordinates(match->place, fromPlace);
  if (!beside.lon) {
    entries.lonDegrees = fromPlace.lonDegrees;
    entries.lonMinutes = fromPlace.lonMinutes;
    entries.isEast = fromPlace.isEast;
  }
  if (!beside.lat) {
    entries.latDegrees = fromPlace.latDegrees;
    entries.latMinutes = fromPlace.latMinutes;
    entries.isSouth = fromPlace.isSouth;
  }

  // The birth time to the minute, as the reading takes it.
  const LocalTime time{
      entries.year, entries.monthPosition + 1, entries.day, entries.hour, entries.minute, 0};
  const ZoneOutcome zone = Place_Zone(QtZoneHistory(), match->place, time, beside.said);
  switch (zone.finding) {
    case ZoneFinding::Found:
      break;
    case ZoneFinding::Contradicted:
      // A zone entry given beside the place sets the clock by hand, the box
      // with it: nothing to contradict.
      if (beside.zone) break;
      return Place_Label(match->place) + ": " + zone.message + "; " + std::string(beside.sayClock);
    case ZoneFinding::Repeated:
      return zone.message + " (" + std::string(beside.sayDaylight) + ")";
    case ZoneFinding::Skipped:
    case ZoneFinding::UnknownZone:
      return Place_Label(match->place) + ": " + zone.message;
  }
  found.zoneFromPlace = !beside.zone;
  if (beside.zone) {
    // The reading takes the clock set by hand: the entry's offset, an hour
    // ahead with the box. That is the offset to report, not the place's.
    found.offsetSeconds = 60 * Zone_Entry_Offset_Minutes(entries.zonePosition) +
                          (entries.isDaylightSaving ? 3600 : 0);
    found.summerTime = entries.isDaylightSaving;
    return std::nullopt;
  }
  found.offsetSeconds = zone.state.offsetSeconds;
  found.summerTime = zone.state.daylight;
  if (!zone.choice && beside.exactOffset) {
    // No entry stands for the offset; the sky takes the offset itself.
    entries.zonePosition = -1;
    entries.isDaylightSaving = zone.state.daylight;
    return std::nullopt;
  }
  if (!zone.choice) {
    return No_Zone_Entry_Text(match->place, zone.state, time) + "; " + std::string(beside.sayZone);
  }
  entries.zonePosition = zone.choice->position;
  entries.isDaylightSaving = zone.choice->daylightSaving;
  if (!zone.choice->wholeOffset) {
    found.hourOff = Hour_Off_Text(match->place, zone.state, time, zone.choice);
  }
  return std::nullopt;
}

}  // namespace halvarin
