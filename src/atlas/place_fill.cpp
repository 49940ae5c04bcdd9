#include "atlas/place_fill.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "birth/date_text.h"

namespace halvarin {

namespace {

// Degrees and minutes of a magnitude, rounded to the minute, not beyond
// `largestDegrees`:59.
std::pair<int, int> Degrees_Minutes(double magnitude, int largestDegrees) {
  // Rounding the total first lets minutes carry into degrees: 12.9999 gives 779.994, rounds to 780
  // and becomes 13 and 0, where rounding the minutes alone would give 12 and 60.
  const long total = std::lround(magnitude * 60.0);
  int degrees = static_cast<int>(total / 60);
  int minutes = static_cast<int>(total % 60);
  // A magnitude of 90 with a largest of 89 becomes 89 and 59, the nearest pair still in range.
  if (degrees > largestDegrees) {
    degrees = largestDegrees;
    minutes = 59;
  }
  return {degrees, minutes};
}

// What the zone calls the clock: its name, else its abbreviation unless
// that is only the offset again ("+05"); empty when it has neither.
std::string Clock_Word(const ZoneState& state) {
  if (!state.name.empty()) return state.name;
  if (!state.abbreviation.empty() && state.abbreviation.front() != '+' &&
      state.abbreviation.front() != '-') {
    return state.abbreviation;
  }
  return {};
}

// "summer time (Eastern Daylight Time, -4:00)", "standard time (India
// Standard Time, +5:30)", "local mean time at 77°13′E (+5:08:52)".
std::string Clock_Name(const Place& place, const ZoneState& state) {
  const std::string offset = Offset_Text(state.offsetSeconds);
  if (Is_Local_Mean_Time(state)) return Local_Mean_Time_Text(place) + " (" + offset + ")";
  if (state.offsetSeconds % 60 != 0) return "local mean time (" + offset + ")";
  std::string text = state.daylight ? "summer time (" : "standard time (";
  if (const std::string word = Clock_Word(state); !word.empty()) text += word + ", ";
  return text + offset + ")";
}

}  // namespace

void Fill_Coordinates(const Place& place, Entries& entries) {
  // A batch fills a few places' coordinates row after row: the texts of the
  // last few places are kept.
  struct KeptPlace {
    double latitude = 0;
    double longitude = 0;
    std::string latDegrees, latMinutes, lonDegrees, lonMinutes;
  };
  constexpr std::size_t kMostKept = 32;
  thread_local std::vector<KeptPlace> kept;
  const KeptPlace* found = nullptr;
  for (const KeptPlace& k : kept) {
    if (k.latitude == place.latitude && k.longitude == place.longitude) {
      found = &k;
      break;
    }
  }
  if (!found) {
    if (kept.size() >= kMostKept) kept.clear();
    KeptPlace& k = kept.emplace_back();
    const auto [latDegrees, latMinutes] = Degrees_Minutes(std::fabs(place.latitude), 89);
    const auto [lonDegrees, lonMinutes] = Degrees_Minutes(std::fabs(place.longitude), 179);
    k.latDegrees = std::to_string(latDegrees);
    k.latMinutes = std::to_string(latMinutes);
    k.lonDegrees = std::to_string(lonDegrees);
    k.lonMinutes = std::to_string(lonMinutes);
    k.latitude = place.latitude;
    k.longitude = place.longitude;
    found = &k;
  }
  entries.latDegrees = found->latDegrees;
  entries.latMinutes = found->latMinutes;
  entries.isSouth = place.latitude < 0;
  entries.lonDegrees = found->lonDegrees;
  entries.lonMinutes = found->lonMinutes;
  entries.isEast = place.longitude >= 0;
}

std::optional<PlaceMatch> Find_Place(const Atlas& atlas, std::string_view query) {
  std::vector<PlaceMatch> matches = atlas.Find_Places(query, 1);
  // A suggestion is offered, never taken.
  if (matches.empty() || matches.front().quality == MatchQuality::Suggestion) return std::nullopt;
  return matches.front();
}

std::vector<PlaceMatch> Close_Namesakes(const std::vector<PlaceMatch>& matches, std::size_t taken) {
  constexpr std::size_t kMostSaid = 3;
  std::vector<PlaceMatch> namesakes;
  if (taken >= matches.size()) return namesakes;
  const PlaceMatch& place = matches[taken];
  if (Match_Rank(place.quality) != 0) return namesakes;
  bool otherClock = false;
  for (std::size_t i = 0; i < matches.size() && namesakes.size() < kMostSaid; ++i) {
    const PlaceMatch& other = matches[i];
    if (i == taken || Match_Rank(other.quality) != 0) continue;
    // Twice as many people or more before it: the taken place is the one
    // that needs naming, and the other is said as well.
    if (std::uint64_t{other.place.population} * 2 < place.place.population) continue;
    namesakes.push_back(other);
    if (other.place.timeZone != place.place.timeZone) otherClock = true;
  }
  if (!otherClock) namesakes.clear();
  return namesakes;
}

namespace {

// The namesakes' labels, each without its country where it is the taken
// place's: "Springfield, Massachusetts; Springfield, Illinois".
std::string Namesake_Labels(const Place& taken, const std::vector<PlaceMatch>& namesakes) {
  std::string labels;
  for (std::size_t i = 0; i < namesakes.size(); ++i) {
    if (i != 0) labels += "; ";
    std::string label = Place_Label(namesakes[i].place);
    const std::string country = ", " + std::string(namesakes[i].place.country);
    if (namesakes[i].place.country == taken.country && label.size() > country.size() &&
        label.compare(label.size() - country.size(), country.size(), country) == 0) {
      label.resize(label.size() - country.size());
    }
    labels += label;
  }
  return labels;
}

// A note's start: the query as typed, without the spaces around it, and the
// place it was taken as ("Springfield: taken as Springfield, Illinois, ...").
std::string Taken_As(std::string_view query, const Place& taken) {
  while (!query.empty() && query.front() == ' ') query.remove_prefix(1);
  while (!query.empty() && query.back() == ' ') query.remove_suffix(1);
  return std::string(query) + ": taken as " + Place_Label(taken);
}

}  // namespace

std::string Namesakes_Note(std::string_view query, const Place& taken,
                           const std::vector<PlaceMatch>& namesakes) {
  return Taken_As(query, taken) + "; also " + Namesake_Labels(taken, namesakes) +
         " \u2014 name the region to choose";
}

std::string Slip_Note(std::string_view query, const Place& taken, const Place& slip) {
  return Taken_As(query, taken) + "; a typing slip away: " + Place_Label(slip);
}

std::string Namesakes_Line(const Place& taken, const std::vector<PlaceMatch>& namesakes) {
  return "Also " + Namesake_Labels(taken, namesakes) + " (other clocks)";
}

std::vector<PlaceMatch> Closest_Places(const Atlas& atlas, std::string_view query) {
  if (!Atlas::Check_Query(query)) return {};
  const std::string_view name = query.substr(0, query.find(','));
  // Names a typing slip away, then the name without its narrowing parts.
  std::vector<PlaceMatch> closest = atlas.Find_Places(query, 5);
  if (closest.empty() && name.size() != query.size()) closest = atlas.Find_Places(name, 5);
  // Ever shorter beginnings of the name, down to three letters.
  std::string shorter = atlas.Fold(name);
  while (closest.empty() && shorter.size() > 3) {
    shorter.pop_back();
    closest = atlas.Find_Places(shorter, 5);
  }
  // None of them is what was asked: each is a suggestion.
  for (PlaceMatch& match : closest) match.quality = MatchQuality::Suggestion;
  return closest;
}

std::string Unknown_Place_Message(const Atlas& atlas, std::string_view query) {
  if (const Check searched = Atlas::Check_Query(query); !searched) return searched.error().message;
  std::string message = "no place in the atlas matches '" + std::string(query) + "'";
  const std::vector<PlaceMatch> closest = Closest_Places(atlas, query);
  if (closest.empty()) return message;
  message += "; the closest: ";
  for (std::size_t i = 0; i < closest.size(); ++i) {
    if (i != 0) message += "; ";
    message += Place_Label(closest[i].place);
  }
  return message;
}

std::string Clock_Label(const ZoneState& state) {
  const std::string label = Offset_Text(state.offsetSeconds);
  const std::string word = Clock_Word(state);
  return word.empty() ? label : label + " (" + word + ")";
}

std::string Local_Mean_Time_Text(const Place& place) {
  return "local mean time at " + Longitude_Text(place.longitude);
}

std::string Date_Text(const LocalTime& time) { return Date_Text(time.day, time.month, time.year); }

ZoneOutcome Place_Zone(const ZoneHistory& zones, const Place& place, const LocalTime& time,
                       DaylightSaid said) {
  ZoneOutcome outcome;
  // Before standard time the place kept its own local mean time.
  const PlaceClocks clocks(zones, place.longitude);
  OffsetAt offset = Offset_At(clocks, place.timeZone, time);
  // Made only for a message: most rows find their clock and say nothing.
  const auto where = [&place, &time] { return std::string(place.name) + " on " + Date_Text(time); };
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
        outcome.state = offset.state;
        outcome.other = offset.other;
        if (!offset.state.daylight && !offset.other.daylight) {
          // Neither clock was summer time (a zone moving its standard time,
          // a winter or Ramadan time): the question names the two clocks.
          outcome.message = Clock_Text(time.hour, time.minute) + " came twice at " + where() +
                            ": the clocks went back from " + Clock_Label(offset.state) + " to " +
                            Clock_Label(offset.other) +
                            " that night, neither of them summer time; say which clock it was";
          return outcome;
        }
        outcome.message = Clock_Text(time.hour, time.minute) + " came twice at " + where() +
                          ": the clocks went back from " + Offset_Text(offset.state.offsetSeconds) +
                          " to " + Offset_Text(offset.other.offsetSeconds) +
                          " that night; say whether summer time was still in force";
        return outcome;
      }
      outcome.state = std::move(said == DaylightSaid::Daylight ? offset.state : offset.other);
      break;
    case ClockKind::Unique:
      outcome.state = std::move(offset.state);
      if (said != DaylightSaid::Nothing &&
          (said == DaylightSaid::Daylight) != outcome.state.daylight) {
        // The clock is known: a word about summer time cannot move it. Only
        // a clock set by hand (a zone entry) reads the time otherwise.
        outcome.finding = ZoneFinding::Contradicted;
        outcome.message = "at " + where() + " the clocks showed " +
                          Clock_Name(place, outcome.state) +
                          (outcome.state.daylight ? "" : ", not summer time");
        return outcome;
      }
      break;
  }
  ZoneEntryQuery query;
  query.offsetSeconds = outcome.state.offsetSeconds;
  query.standardOffsetSeconds = outcome.state.standardOffsetSeconds;
  query.daylight = outcome.state.daylight;
  query.abbreviation = outcome.state.abbreviation;
  query.country = place.country;
  query.region = place.region;
  query.year = time.year;
  outcome.choice = Choose_Zone_Entry(query);
  return outcome;
}

std::string Zone_Found_Text(const Place& place, const ZoneState& state, const LocalTime& time,
                            const std::optional<ZoneEntryChoice>& choice) {
  std::string text(place.timeZone);
  text += ": ";
  if (Is_Local_Mean_Time(state)) {
    // Before the zone kept a standard time the clock followed the Sun there.
    text += Local_Mean_Time_Text(place);
  } else if (state.offsetSeconds % 60 != 0) {
    // A city's mean time kept as the zone's (Amsterdam's +0:19:32).
    text += "local mean time";
  } else if (choice && choice->wholeOffset && !state.abbreviation.empty() &&
             Zone_Entry_Abbreviation(choice->position) == state.abbreviation) {
    text += Zone_Entry_Name(choice->position);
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

std::string No_Zone_Entry_Text(const Place& place, const ZoneState& state, const LocalTime& time) {
  return "the zone list has no entry for " + Offset_Text(state.offsetSeconds) + " (" +
         Zone_Found_Text(place, state, time) + "), so the classic sky cannot give a right reading";
}

// The wording fits only a choice whose `wholeOffset` is false, which the caller must have checked;
// the clock is then named from the state, not from the entry.
std::string Hour_Off_Text(const Place& place, const ZoneState& state, const LocalTime& time,
                          const std::optional<ZoneEntryChoice>& choice) {
  return "the zone list has no entry for " + Offset_Text(state.offsetSeconds) + " (" +
         Zone_Found_Text(place, state, time, choice) +
         "): with the standard-time entry and the Daylight Saving Time box, the classic "
         "planets, which ignore the box, run one hour off";
}

ZoneLine Zone_Line(const Place& place, const ZoneOutcome& outcome, const LocalTime& time,
                   bool preciseChosen) {
  ZoneLine line;
  // Every finding but Found returns inside the switch, so the lines after it can rely on a known
  // state.
  switch (outcome.finding) {
    case ZoneFinding::Found:
      break;
    case ZoneFinding::Skipped:
      // Said before the reading is asked for, which refuses it.
      line.text = std::string(place.timeZone) + ": " + outcome.message;
      line.warning = true;
      return line;
    case ZoneFinding::Repeated:
      // Asked once, when the reading is asked for: never while the person
      // is still stepping through the hours.
      line.text = std::string(place.timeZone) + ": " + Clock_Text(time.hour, time.minute) +
                  " came twice on " + Date_Text(time) +
                  " (the clocks went back); the reading will ask which time round it was.";
      line.warning = true;
      return line;
    case ZoneFinding::UnknownZone:
      line.text = outcome.message;
      return line;
    case ZoneFinding::Contradicted:
      // Only a word about summer time contradicts the clock; the form asks
      // with none, but should one come, it is said as it is.
      line.text = std::string(place.timeZone) + ": " + outcome.message;
      line.warning = true;
      return line;
  }
  line.text = Zone_Found_Text(place, outcome.state, time, outcome.choice);
  const std::string offset = Offset_Text(outcome.state.offsetSeconds);
  // Two cases add a second row: no entry at all, or an entry that does not give the whole offset.
  // Otherwise the line returns with one row and no warning.
  if (!outcome.choice) {
    line.text += preciseChosen ? "\nNo zone entry has " + offset + "; the precise sky can take it."
                               : "\nPrecise sky only: no zone entry has " + offset + ".";
  } else if (!outcome.choice->wholeOffset) {
    line.text += preciseChosen ? "\nThe precise sky takes " + offset +
                                     " itself; the classic planets could not."
                               : "\nPrecise sky only: the classic planets run one hour off.";
  } else {
    return line;
  }
  // The precise sky takes the offset itself, so choosing it removes the warning but keeps the
  // second row.
  line.warning = !preciseChosen;
  return line;
}

}  // namespace halvarin
