#include "request/request.h"

#include <utility>

#include "astro/precise_sky.h"
#include "atlas/zone_choice.h"
#include "birth/zone_table.h"

namespace halvarin {

RequestField Request_Field_Of(EntryField field) {
  switch (field) {
    case EntryField::Name:
      return RequestField::Name;
    case EntryField::LonDegrees:
      return RequestField::LonDegrees;
    case EntryField::LonMinutes:
      return RequestField::LonMinutes;
    case EntryField::LatDegrees:
      return RequestField::LatDegrees;
    case EntryField::LatMinutes:
      return RequestField::LatMinutes;
    case EntryField::None:
      break;
  }
  // The date checks leave the focus where it is.
  return RequestField::None;
}

namespace {

// One coordinate: the place's where the entries leave it to the place;
// otherwise true when the entries' value is not the place's own.
bool Take_Coordinate(bool fromPlace, std::string& degrees, std::string& minutes, bool& flag,
                     const std::string& placeDegrees, const std::string& placeMinutes,
                     bool placeFlag) {
  // Values taken from the place are by definition not entered by hand, hence false.
  if (fromPlace) {
    degrees = placeDegrees;
    minutes = placeMinutes;
    flag = placeFlag;
    return false;
  }
  // The numbers are compared in their converted text forms, not as typed. The flag counts as well:
  // the same digits with the other hemisphere are a different coordinate.
  return Whole_Number_Text(degrees) != Whole_Number_Text(placeDegrees) ||
         Number_Text(minutes) != Number_Text(placeMinutes) || flag != placeFlag;
}

// With no advice the message stays as it is, without a trailing "; ".
std::string With_Advice(std::string message, std::string_view advice) {
  if (!advice.empty()) {
    message += "; ";
    message += advice;
  }
  return message;
}

// The place whose clock is read: the place itself, at the longitude the
// entries give when it was entered by hand (local mean time is the birth's
// own, at its longitude).
Place Clock_Place(const Place& place, const Entries& entries) {
  Entries fromPlace;
  Fill_Coordinates(place, fromPlace);
  if (Whole_Number_Text(entries.lonDegrees) == Whole_Number_Text(fromPlace.lonDegrees) &&
      Number_Text(entries.lonMinutes) == Number_Text(fromPlace.lonMinutes) &&
      entries.isEast == fromPlace.isEast) {
    return place;
  }
  const std::optional<int> degrees = Whole_Number_Text(entries.lonDegrees);
  const std::optional<double> minutes = Number_Text(entries.lonMinutes);
  if (!degrees || !minutes) return place;  // the checks refuse such a longitude
  Place byHand = place;
  const double longitude = *degrees + *minutes / 60.0;
  byHand.longitude = entries.isEast ? longitude : -longitude;
  return byHand;
}

// The clock time of the entries (12:00 of an unknown time), nothing for a
// day the calendar lacks.
std::optional<LocalTime> Entries_Local_Time(const Entries& e,
                                            const std::optional<TimeWindow>& window) {
  LocalTime time{e.year, e.monthPosition + 1, e.day, e.hour, e.minute, 0};
  // Of an unknown time the reading is made for 12:00.
  if (window && window->unknownTime) {
    time.hour = 12;
    time.minute = 0;
  }
  if (Local_Time_Of(Seconds_Of(time)).day != time.day) return std::nullopt;
  return time;
}

// The place's clock at the birth time decides the zone entry, the box and the
// offset the sky takes, unless the person set the zone by hand. Done when the
// reading may go on; a refusal or a question otherwise.
RequestSteps Apply_Place_Clock(const ReadingRequest& request, const ZoneHistory& zones,
                               Entries& entries, ReadingChoice& choice, PlaceReading& found,
                               std::optional<std::string>& warning) {
  // A longitude taken from the place is the place's own.
  const Place place = request.lonFromPlace ? found.place : Clock_Place(found.place, entries);
  const std::optional<LocalTime> time = Entries_Local_Time(entries, request.choice.window);
  if (!time) return {};  // the checks have refused such a day already
  const ZoneOutcome zone = Place_Zone(zones, place, *time, request.said);
  // The place's name is said only when the reading stops.
  const auto label = [&place] { return Place_Label(place); };
  switch (zone.finding) {
    case ZoneFinding::Found:
      break;
    case ZoneFinding::Skipped:
      return Refused{
          RequestRefusal{RequestField::Time, label() + ": " + zone.message, MessageIcon::Critical}};
    case ZoneFinding::Repeated:
      // A zone entry set by hand says which clock it was.
      if (request.zoneSetByHand) break;
      {
        RequestQuestion question{
            QuestionKind::RepeatedHour, zone.message, std::string(place.timeZone),
            zone.state.offsetSeconds,   {},           {}};
        if (!zone.state.daylight && !zone.other.daylight) {
          question.firstClock = Clock_Label(zone.state);
          question.secondClock = Clock_Label(zone.other);
        }
        return Refused{std::move(question)};
      }
    case ZoneFinding::UnknownZone:
      if (request.zoneSetByHand) break;
      return Refused{
          RequestRefusal{RequestField::Zone, label() + ": " + zone.message, MessageIcon::Critical}};
    case ZoneFinding::Contradicted:
      // A zone entry given beside the place sets the clock by hand, the box
      // with it: nothing to contradict.
      if (request.zoneSetByHand) break;
      return Refused{RequestRefusal{
          RequestField::Daylight,
          With_Advice(label() + ": " + zone.message, request.said == DaylightSaid::Daylight
                                                         ? request.how.sayClockDst
                                                         : request.how.sayClockNoDst),
          MessageIcon::Critical}};
  }
  if (request.zoneSetByHand) {
    // The reading takes the clock set by hand: the entry's offset, an hour
    // ahead with the box. That is the offset to report, not the place's.
    found.zoneFromPlace = false;
    found.offsetSeconds = 60 * Zone_Entry_Offset_Minutes(entries.zonePosition) +
                          (entries.isDaylightSaving ? 3600 : 0);
    found.summerTime = entries.isDaylightSaving;
    return {};
  }
  found.zoneFromPlace = true;
  found.offsetSeconds = zone.state.offsetSeconds;
  found.summerTime = zone.state.daylight;
  if (Is_Local_Mean_Time(zone.state)) found.localMeanTime = Local_Mean_Time_Text(place);
  choice.offset = zone.state.offsetSeconds;
  const bool exact = choice.sky->Takes_Exact_Offset();
  if (!zone.choice) {
    if (!exact) {
      return Refused{RequestQuestion{QuestionKind::OffsetBeyondZoneList,
                                     No_Zone_Entry_Text(place, zone.state, *time),
                                     std::string(place.timeZone),
                                     zone.state.offsetSeconds,
                                     {},
                                     {}}};
    }
    // No entry stands for the offset; the sky takes the offset itself.
    entries.zonePosition = -1;
    entries.isDaylightSaving = zone.state.daylight;
    return {};
  }
  entries.zonePosition = zone.choice->position;
  entries.isDaylightSaving = zone.choice->daylightSaving;
  if (!zone.choice->wholeOffset && !exact) {
    std::string hourOff = Hour_Off_Text(place, zone.state, *time, zone.choice);
    if (!request.hourOffAccepted) {
      return Refused{RequestQuestion{QuestionKind::HourOff,
                                     std::move(hourOff),
                                     std::string(place.timeZone),
                                     zone.state.offsetSeconds,
                                     {},
                                     {}}};
    }
    warning = std::move(hourOff);
  }
  return {};
}

}  // namespace

Outcome<void, RequestRefusal> Check_Year(int year, const SkyEngine& sky) {
  const SkyEngine::Years years = sky.Birth_Years();
  if (years.Hold(year)) return {};
  std::string message = "the year must be from " + std::to_string(years.first) + " to " +
                        std::to_string(years.last) + "; got " + std::to_string(year);
  if (PreciseSky::kFirstYear <= year && year <= PreciseSky::kLastYear) {
    message += " (the precise sky reads " + std::to_string(PreciseSky::kFirstYear) + " to " +
               std::to_string(PreciseSky::kLastYear) + ")";
  }
  return Refused{RequestRefusal{RequestField::Date, std::move(message), MessageIcon::Critical}};
}

std::optional<LocalTime> Request_Local_Time(const ReadingRequest& request) {
  return Entries_Local_Time(request.entries, request.choice.window);
}

namespace {

// Where the entries asked about stand.
enum class EntriesAt { Request, Answer };

RequestSteps Request_Steps(const ReadingRequest& request, const ZoneHistory* zones,
                           RequestAnswer& answer, bool onlyCheck,
                           EntriesAt at = EntriesAt::Request) {
  // The answer's own entries and choice are worked on: assigned, they keep
  // the room their texts had, and nothing is copied again into the answer.
  Entries& entries = answer.entries;
  if (at == EntriesAt::Request) entries = request.entries;
  ReadingChoice& choice = answer.choice;
  choice = request.choice;
  choice.offset = std::nullopt;
  std::optional<PlaceReading>& found = answer.place;
  found.reset();
  answer.warning.reset();
  answer.describe = request.describe;
  answer.namesakes.reset();
  if (request.place) answer.namesakes = request.namesakes;
  if (request.place) {
    found.emplace();
    found->place = *request.place;
    if (entries.birthPlace.empty()) entries.birthPlace = Place_Label(*request.place);
    if (request.lonFromPlace && request.latFromPlace) {
      // Both coordinates are the place's: its texts go straight in.
      Fill_Coordinates(*request.place, entries);
      found->coordinatesByHand = false;
    } else {
      Entries fromPlace;
      Fill_Coordinates(*request.place, fromPlace);
      const bool lonByHand = Take_Coordinate(
          request.lonFromPlace, entries.lonDegrees, entries.lonMinutes, entries.isEast,
          fromPlace.lonDegrees, fromPlace.lonMinutes, fromPlace.isEast);
      const bool latByHand = Take_Coordinate(
          request.latFromPlace, entries.latDegrees, entries.latMinutes, entries.isSouth,
          fromPlace.latDegrees, fromPlace.latMinutes, fromPlace.isSouth);
      found->coordinatesByHand = lonByHand || latByHand;
    }
  }
  if (const auto checked = Check_Entries(entries); !checked) {
    const EntryFailure& failure = checked.error();
    return Refused{RequestRefusal{Request_Field_Of(failure.focus), std::string(failure.message),
                                  failure.icon}};
  }
  if (auto year = Check_Year(entries.year, *choice.sky); !year) {
    return Refused{std::move(year).error()};
  }
  if (found) {
    if (!zones) {
      return Refused{RequestRefusal{RequestField::Place, "the zone history is unavailable",
                                    MessageIcon::Critical}};
    }
    if (RequestSteps clock =
            Apply_Place_Clock(request, *zones, entries, choice, *found, answer.warning);
        !clock) {
      return clock;
    }
    if (found->coordinatesByHand) entries.birthPlace += " (coordinates entered by hand)";
  }
  if (choice.chart.wholeChart && !choice.sky->Gives_Whole_Chart()) {
    return Refused{RequestRefusal{RequestField::Sky, "the whole chart needs the precise sky",
                                  MessageIcon::Critical}};
  }
  if (choice.houses && (!choice.chart.wholeChart || !choice.sky->Gives_Houses())) {
    return Refused{RequestRefusal{RequestField::Sky,
                                  "the houses need the whole chart in the precise sky",
                                  MessageIcon::Critical}};
  }
  // The classic sky's formulas answer every moment the checks let through:
  // a check alone asks it nothing.
  if (onlyCheck && choice.sky == &Classic_Sky()) return {};
  const ZoneCorrection zone = Zone_Calculation(entries.zonePosition, {});
  Compute_Reading_Into(Fill_Birth_Data(entries, zone), zone, choice, answer.reading);
  answer.reading.zoneEntry = entries.zonePosition >= 0 && entries.zonePosition < kZoneCount;
  return {};
}

}  // namespace

RequestSteps Request_Reading_Into(const ReadingRequest& request, const ZoneHistory* zones,
                                  RequestAnswer& answer) {
  return Request_Steps(request, zones, answer, false);
}

RequestSteps Request_Reading_Of_Answer_Entries(const ReadingRequest& request,
                                               const ZoneHistory* zones, RequestAnswer& answer) {
  return Request_Steps(request, zones, answer, false, EntriesAt::Answer);
}

RequestSteps Request_Check(const ReadingRequest& request, const ZoneHistory* zones) {
  // One answer for every check a thread makes: its texts keep their room.
  thread_local RequestAnswer scratch;
  return Request_Steps(request, zones, scratch, true);
}

RequestOutcome Request_Reading(const ReadingRequest& request, const ZoneHistory* zones) {
  RequestAnswer answer;
  if (RequestSteps steps = Request_Reading_Into(request, zones, answer); !steps) {
    RequestStop stop = std::move(steps).error();
    if (auto* refusal = std::get_if<RequestRefusal>(&stop)) return std::move(*refusal);
    return std::get<RequestQuestion>(std::move(stop));
  }
  return answer;
}

RequestRefusal Refusal_For(const RequestQuestion& question, const HowToAnswer& how) {
  switch (question.kind) {
    case QuestionKind::RepeatedHour: {
      std::string say(how.sayDaylight);
      if (!question.firstClock.empty() && !how.sayWhichClock.empty()) {
        say = how.sayWhichClock;
        for (const auto& [mark, clock] :
             {std::pair{std::string_view("%1"), std::string_view(question.firstClock)},
              std::pair{std::string_view("%2"), std::string_view(question.secondClock)}}) {
          if (const auto at = say.find(mark); at != std::string::npos) {
            say.replace(at, mark.size(), clock);
          }
        }
      }
      return {RequestField::Daylight, question.message + " (" + say + ")", MessageIcon::Critical};
    }
    case QuestionKind::OffsetBeyondZoneList:
    case QuestionKind::HourOff:
      break;
  }
  return {RequestField::Zone, With_Advice(question.message, how.sayZone), MessageIcon::Critical};
}

RequestRefusal Stop_Refusal(RequestStop stop, const HowToAnswer& how) {
  if (auto* refusal = std::get_if<RequestRefusal>(&stop)) return std::move(*refusal);
  return Refusal_For(std::get<RequestQuestion>(stop), how);
}

Outcome<FoundPlace, RequestRefusal> Find_Request_Place(const Atlas& atlas, std::string_view query) {
  const auto refused = [](std::string message) {
    return Refused{RequestRefusal{RequestField::Place, std::move(message), MessageIcon::Critical}};
  };
  if (const Check searched = Atlas::Check_Query(query); !searched) {
    return refused(searched.error().message);
  }
  // The first few, so that close namesakes in other clocks can be said.
  constexpr std::size_t kLooked = 6;
  const std::vector<PlaceMatch> matches = atlas.Find_Places(query, kLooked);
  // A suggestion is offered, never taken.
  const bool unknown = matches.empty() || matches.front().quality == MatchQuality::Suggestion;
  std::string why;
  if (unknown) why = Unknown_Place_Message(atlas, query);
  // A file that changed under the search gave no answer.
  if (const Check sound = atlas.Still_Sound(); !sound) {
    return refused("the place atlas is unavailable: " + sound.error().message);
  }
  if (unknown) return refused(why);
  FoundPlace found{matches.front().place, std::nullopt};
  if (const std::vector<PlaceMatch> namesakes = Close_Namesakes(matches); !namesakes.empty()) {
    found.namesakes = Namesakes_Note(query, found.place, namesakes);
  } else if (matches.size() >= 2 && matches[1].quality == MatchQuality::Suggestion) {
    // A far larger place a slip from the name: the one taken may not be meant.
    found.namesakes = Slip_Note(query, found.place, matches[1].place);
  }
  return found;
}

ReadingDocument Request_Document(const RequestAnswer& answer, const SabianTable& table) {
  const BirthFacts facts{answer.entries,
                         answer.reading.window && answer.reading.window->unknownTime};
  ReadingDocument document = answer.describe
                                 ? Described_Reading_Document(facts, answer.reading, table)
                                 : Reading_Document(facts, Symbols_Of(answer.reading), table);
  if (answer.place && !answer.place->localMeanTime.empty() && !answer.reading.zoneEntry) {
    // No entry stands for the place's own mean time: the zone line says it.
    for (auto& [caption, value] : document.birthData) {
      if (caption != "Zone") continue;
      value = answer.place->localMeanTime + " (" + Offset_Text(answer.place->offsetSeconds) + ")";
    }
  }
  Add_Time_Window(document, answer.reading, table);
  Add_Houses(document, answer.reading, table);
  Add_Chart(document, answer.reading, table);
  return document;
}

std::optional<PlaceClockView> Place_Clock_View(const ReadingRequest& request,
                                               const ZoneHistory& zones) {
  if (!request.place) return std::nullopt;
  const std::optional<LocalTime> time = Request_Local_Time(request);
  if (!time) return std::nullopt;
  PlaceClockView view;
  view.time = *time;
  const Place place =
      request.lonFromPlace ? *request.place : Clock_Place(*request.place, request.entries);
  view.zone = Place_Zone(zones, place, *time, request.said);
  view.line = Zone_Line(place, view.zone, *time, request.choice.sky->Takes_Exact_Offset());
  if (view.zone.finding != ZoneFinding::Found) {
    view.note = view.zone.message;
  } else if (!view.zone.choice) {
    view.note = No_Zone_Entry_Text(place, view.zone.state, *time);
  } else if (!view.zone.choice->wholeOffset) {
    view.note = Hour_Off_Text(place, view.zone.state, *time, view.zone.choice);
  }
  return view;
}

}  // namespace halvarin
