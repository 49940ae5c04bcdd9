#include "atlas/place_fill.h"

#include <cmath>

#include "birth/date_text.h"

namespace halvarin {

namespace {

// Degrees and minutes of a magnitude, rounded to the minute, not beyond
// `largestDegrees`:59.
std::pair<int, int> Degrees_Minutes(double magnitude, int largestDegrees) {
  const long total = std::lround(magnitude * 60.0);
  int degrees = static_cast<int>(total / 60);
  int minutes = static_cast<int>(total % 60);
  if (degrees > largestDegrees) {
    degrees = largestDegrees;
    minutes = 59;
  }
  return {degrees, minutes};
}

// "summer time (Eastern Daylight Time, -4:00)", "standard time (India
// Standard Time, +5:30)", "local mean time (+5:41:16)".
std::string Clock_Name(const ZoneState& state) {
  const std::string offset = Offset_Text(state.offsetSeconds);
  if (state.abbreviation == "LMT" || state.offsetSeconds % 60 != 0) {
    return "local mean time (" + offset + ")";
  }
  std::string text = state.daylight ? "summer time (" : "standard time (";
  if (!state.name.empty()) {
    text += state.name + ", ";
  } else if (!state.abbreviation.empty() && state.abbreviation.front() != '+' &&
             state.abbreviation.front() != '-') {
    text += state.abbreviation + ", ";
  }
  return text + offset + ")";
}

}  // namespace

void Fill_Coordinates(const Place& place, Entries& entries) {
  const auto [latDegrees, latMinutes] = Degrees_Minutes(std::fabs(place.latitude), 89);
  const auto [lonDegrees, lonMinutes] = Degrees_Minutes(std::fabs(place.longitude), 179);
  entries.latDegrees = std::to_string(latDegrees);
  entries.latMinutes = std::to_string(latMinutes);
  entries.isSouth = place.latitude < 0;
  entries.lonDegrees = std::to_string(lonDegrees);
  entries.lonMinutes = std::to_string(lonMinutes);
  entries.isEast = place.longitude >= 0;
}

std::optional<PlaceMatch> Find_Place(const Atlas& atlas, std::string_view query) {
  std::vector<PlaceMatch> matches = atlas.Find_Places(query, 1);
  if (matches.empty()) return std::nullopt;
  return matches.front();
}

std::string Unknown_Place_Message(const Atlas& atlas, std::string_view query) {
  std::string message = "no place in the atlas matches '" + std::string(query) + "'";
  std::string_view name = query.substr(0, query.find(','));
  std::vector<PlaceMatch> closest;
  if (name.size() != query.size()) closest = atlas.Find_Places(name, 5);
  // Ever shorter beginnings of the name, down to three letters.
  std::string shorter = atlas.Fold(name);
  while (closest.empty() && shorter.size() > 3) {
    shorter.pop_back();
    closest = atlas.Find_Places(shorter, 5);
  }
  if (closest.empty()) return message;
  message += "; the closest: ";
  for (std::size_t i = 0; i < closest.size(); ++i) {
    if (i != 0) message += "; ";
    message += Place_Label(closest[i].place);
  }
  return message;
}

std::string Date_Text(const LocalTime& time) { return Date_Text(time.day, time.month, time.year); }

ZoneOutcome Place_Zone(const ZoneHistory& zones, const Place& place, const LocalTime& time,
                       DaylightSaid said) {
  ZoneOutcome outcome;
  const OffsetAt offset = Offset_At(zones, place.timeZone, time);
  const std::string where = std::string(place.name) + " on " + Date_Text(time);
  switch (offset.kind) {
    case ClockKind::UnknownZone:
      outcome.finding = ZoneFinding::UnknownZone;
      outcome.message = "the time zone database has no zone " + std::string(place.timeZone);
      return outcome;
    case ClockKind::Skipped:
      outcome.finding = ZoneFinding::Skipped;
      outcome.message = Skipped_Time_Message(offset, time);
      return outcome;
    case ClockKind::Repeated:
      if (said == DaylightSaid::Nothing) {
        outcome.finding = ZoneFinding::Repeated;
        outcome.message = Clock_Text(time.hour, time.minute) + " came twice at " + where +
                          ": the clocks went back from " + Offset_Text(offset.state.offsetSeconds) +
                          " to " + Offset_Text(offset.other.offsetSeconds) +
                          " that night; say whether summer time was still in force";
        return outcome;
      }
      outcome.state = said == DaylightSaid::Daylight ? offset.state : offset.other;
      break;
    case ClockKind::Unique:
      outcome.state = offset.state;
      if (said != DaylightSaid::Nothing &&
          (said == DaylightSaid::Daylight) != outcome.state.daylight) {
        // The clock is known: a word about summer time cannot move it. Only
        // a clock set by hand (a zone entry) reads the time otherwise.
        outcome.finding = ZoneFinding::Contradicted;
        outcome.message = "at " + where + " the clocks showed " + Clock_Name(outcome.state) +
                          (outcome.state.daylight ? "" : ", not summer time");
        return outcome;
      }
      break;
  }
  outcome.choice =
      Choose_Zone_Entry(outcome.state.offsetSeconds, outcome.state.standardOffsetSeconds,
                        outcome.state.daylight, outcome.state.abbreviation);
  return outcome;
}

std::string Zone_Found_Text(const Place& place, const ZoneState& state, const LocalTime& time) {
  std::string text(place.timeZone);
  text += ": ";
  if (state.abbreviation == "LMT" || state.offsetSeconds % 60 != 0) {
    // Before the zone kept a standard time the clock followed the Sun there.
    text += "local mean time";
  } else if (!state.name.empty()) {
    text += state.name;
  } else if (!state.abbreviation.empty()) {
    text += state.abbreviation;
  } else {
    text += state.daylight ? "summer time" : "standard time";
  }
  text += ", " + Offset_Text(state.offsetSeconds) + " on " + Date_Text(time);
  return text;
}

}  // namespace halvarin
