/*
 * Converts between a birth kept as short texts and the reading request it stands for. The
 * Saved_..._Text functions check a value and bring it to the form that is stored,
 * Saved_Birth_Request parses the stored texts into a request, and Saved_Birth_Of writes a request
 * back as texts. An empty text carries meaning throughout: beside a place, an empty zone or
 * coordinate says that the place supplies it, and an empty window means none. The two directions
 * have to agree on these conventions, or a birth would change when it is saved and opened again.
 */
#include "request/saved_birth.h"

#include <utility>

#include "atlas/place_fill.h"
#include "birth/zone_table.h"

namespace halvarin {

namespace {

// Adds a zero below ten and cuts nothing: 7 gives "07", 12 gives "12".
std::string Two_Digits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// One coordinate of the entries as DEG:MIN and its hemisphere's letter.
std::string Coordinate_Text(const std::string& degrees, const std::string& minutes, char letter) {
  // Strips spaces from both ends, so " 12" and "30 " with E give "12:30E". A text of nothing but
  // spaces becomes empty, and the colon and letter are still written.
  const auto trimmed = [](const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return std::string();
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
  };
  return trimmed(degrees) + ":" + trimmed(minutes) + letter;
}

// True when the entries' coordinate is the place's own, as the request
// compares them.
bool Same_Coordinate(const std::string& degrees, const std::string& minutes, bool flag,
                     const std::string& placeDegrees, const std::string& placeMinutes,
                     bool placeFlag) {
  // The hemisphere flag has to match too, as 10 degrees east and 10 degrees west share their
  // numbers.
  return Whole_Number_Text(degrees) == Whole_Number_Text(placeDegrees) &&
         Number_Text(minutes) == Number_Text(placeMinutes) && flag == placeFlag;
}

// The refusal names no entry field, because the fault lies in a stored value; the message has to
// say which one.
Refused<RequestRefusal> Birth_Refusal(std::string message) {
  return {RequestRefusal{RequestField::None, std::move(message), MessageIcon::Critical}};
}

}  // namespace

Outcome<std::string> Saved_Window_Text(std::string_view text, std::string_view what) {
  // The result has two layers: a refusal when the text is bad, and an empty value when it is good
  // but asks for no window. The second is stored as an empty text.
  const auto parsed = Parse_Window_Value(text, what, false);
  if (!parsed) return Refused{parsed.error()};
  if (!*parsed) return std::string();
  return std::to_string((*parsed)->minutes);
}

Outcome<std::string> Saved_Node_Text(std::string_view text, bool wholeChart,
                                     std::string_view what) {
  // With the whole chart an unnamed node is stored as the mean one, so the stored text states the
  // choice; without it the node stays empty.
  if (text.empty()) return wholeChart ? std::string(saved_text::kMeanNode) : std::string();
  if (!wholeChart) {
    return Refuse(std::string(what) + " goes with the whole chart; got " + Quoted(text));
  }
  if (text != saved_text::kMeanNode && text != saved_text::kTrueNode) {
    return Refuse(std::string(what) + " takes mean or true; got " + Quoted(text));
  }
  return std::string(text);
}

Outcome<std::string> Saved_Houses_Text(std::string_view text, bool wholeChart,
                                       std::string_view what) {
  if (text.empty()) return std::string();
  if (!wholeChart) {
    return Refuse(std::string(what) + " goes with the whole chart; got " + Quoted(text));
  }
  const std::optional<HouseSystem> system = House_System_Named(text);
  if (!system) {
    return Refuse(std::string(what) + " takes " + House_System_Choices() + "; got " + Quoted(text));
  }
  // Stores the system's own name rather than the text as typed, the same name that Saved_Birth_Of
  // writes.
  return std::string(House_System_Name(*system));
}

// With a place, an empty value leaves daylight saving to the place's clock, so a stated standard
// time needs its own wording. Without a place both come to a plain "no".
std::string Saved_Daylight_Words(const SavedBirth& b) {
  if (b.dst == saved_text::kDaylight) return "yes";
  if (b.dst == saved_text::kStandard) return b.place.empty() ? "no" : "no (said)";
  return b.place.empty() ? "no" : "as the place's clock";
}

// Stops at the first value that fails. The atlas is opened through the callback and only for a
// birth with a place, so other births do not depend on it. The caller owns the precise sky and
// must keep it as long as the request, which points into it.
Outcome<SavedBirthRequest, RequestRefusal> Saved_Birth_Request(
    const SavedBirth& birth, const std::function<Outcome<const Atlas*>()>& atlas,
    std::optional<PreciseSky>& precise) {
  SavedBirthRequest made;
  ReadingRequest& request = made.request;
  Entries& entries = request.entries;
  const bool hasPlace = !birth.place.empty();
  // The texts were checked when the birth was saved; a library changed by
  // other hands is refused with the value's own message, naming the birth.
  // A birth not saved yet (a row of an import) has no number to name.
  const std::string named =
      birth.id != 0 ? "saved birth " + std::to_string(birth.id) : std::string("the birth");
  const auto about = [&](const std::string& message) {
    return birth.id != 0 ? named + ": " + message : message;
  };
  using Read = Outcome<void, RequestRefusal>;
  // Turns a parser's check into this function's kind of refusal, adding the birth's number when it
  // has one.
  const auto read = [&](const Check& taken) -> Read {
    if (taken) return {};
    return Birth_Refusal(about(taken.error().message));
  };
  if (Read r = read(Parse_Name_Value(birth.name, "the name", entries)); !r)
    return Refused{r.error()};
  if (Read r = read(Parse_Date_Value(birth.date, "the date", entries)); !r)
    return Refused{r.error()};
  ReadingChoice& choice = request.choice;
  if (birth.timeUnknown) {
    // The reading of an unknown time is made for 12:00.
    entries.hour = 12;
    // Sets the unknown-time mark with a width of 0 minutes. A stored time or window is not looked
    // at in this case.
    choice.window = TimeWindow{true, 0};
  } else {
    if (Read r = read(Parse_Time_Value(birth.time, "the time", entries)); !r) {
      return Refused{r.error()};
    }
    if (!birth.window.empty()) {
      const auto window = Parse_Window_Value(birth.window, "the window", false);
      if (!window) return Birth_Refusal(about(window.error().message));
      choice.window = *window;
    }
  }
  // A given zone is parsed even beside a place and then overrides its clock; an empty one is
  // accepted only when there is a place to supply it.
  if (!birth.zone.empty()) {
    if (Read r = read(Parse_Zone_Value(birth.zone, "the zone", entries)); !r) {
      return Refused{r.error()};
    }
  } else if (!hasPlace) {
    return Birth_Refusal(named + " has neither a zone nor a place");
  }
  // The box holds yes or no, so a stated standard time and nothing stated look alike here; beside
  // a place, the request's said value keeps them apart.
  entries.isDaylightSaving = birth.dst == saved_text::kDaylight;
  // An empty coordinate passes only beside a place. The flags set at the end then mark it as the
  // place's own.
  const auto coordinate = [&](const std::string& text, bool longitude) -> Read {
    if (text.empty()) {
      if (!hasPlace) {
        return Birth_Refusal(named + " has no " + (longitude ? "longitude" : "latitude") +
                             " and no place");
      }
      return {};
    }
    return read(longitude ? Parse_Longitude_Value(text, "the longitude", entries)
                          : Parse_Latitude_Value(text, "the latitude", entries));
  };
  if (Read r = coordinate(birth.lon, true); !r) return Refused{r.error()};
  if (Read r = coordinate(birth.lat, false); !r) return Refused{r.error()};
  if (birth.sky == saved_text::kPrecise) {
    // Built on first need and reused by later calls with the same optional. Building it again
    // would destroy a sky that earlier requests may still point to.
    if (!precise) precise.emplace();
    choice.sky = &*precise;
  } else if (birth.sky != saved_text::kClassic) {
    return Birth_Refusal(about("the sky is classic or precise; got " + Quoted(birth.sky)));
  }
  if (birth.numbering == saved_text::kTraditional) {
    choice.numbering = Numbering::Traditional;
  } else if (birth.numbering != saved_text::kClassic) {
    return Birth_Refusal(
        about("the numbering is classic or traditional; got " + Quoted(birth.numbering)));
  }
  if (birth.wholeChart) {
    choice.chart.wholeChart = true;
    // Any node text other than the true one, an empty one included, is read as the mean node.
    choice.chart.node = birth.node == saved_text::kTrueNode ? NodeKind::True : NodeKind::Mean;
  }
  if (!birth.houses.empty()) {
    choice.houses = House_System_Named(birth.houses);
    // One refusal covers both an unknown system and houses kept without the whole chart.
    if (!choice.houses || !birth.wholeChart) {
      return Birth_Refusal(about("the houses are " + House_System_Choices() +
                                 " beside the whole chart; got " + Quoted(birth.houses)));
    }
  }
  // Set for a sky or numbering other than the classic; the whole chart and houses alone do not set
  // it. It comes before the early return so that births without a place get it too.
  made.namesMethod = birth.sky != saved_text::kClassic || birth.numbering != saved_text::kClassic;
  if (!hasPlace) return made;

  const Outcome<const Atlas*> opened = atlas();
  if (!opened) return Birth_Refusal("the place atlas is unavailable: " + opened.error().message);
  auto found = Find_Request_Place(**opened, birth.place);
  if (!found) return Refused{std::move(found).error()};
  FoundPlace& taken = *found;
  // The found place is a local result, so its list of namesakes is moved into the request rather
  // than copied.
  request.place = taken.place;
  request.namesakes = std::move(taken.namesakes);
  // What the stored texts leave empty is taken from the place, and what they fill counts as set by
  // hand. Saved_Birth_Of reads these same flags to decide what to write.
  request.zoneSetByHand = !birth.zone.empty();
  request.lonFromPlace = birth.lon.empty();
  request.latFromPlace = birth.lat.empty();
  request.said = birth.dst == saved_text::kDaylight   ? DaylightSaid::Daylight
                 : birth.dst == saved_text::kStandard ? DaylightSaid::Standard
                                                      : DaylightSaid::Nothing;
  return made;
}

// The id is left at its default, since a request does not know under which number it is saved.
SavedBirth Saved_Birth_Of(const ReadingRequest& request) {
  const Entries& e = request.entries;
  const ReadingChoice& choice = request.choice;
  SavedBirth b;
  b.name = e.name;
  // The month is held from zero, so position 2 and day 5 of 1990 give "1990-03-05".
  b.date = std::to_string(e.year) + "-" + Two_Digits(e.monthPosition + 1) + "-" + Two_Digits(e.day);
  b.timeUnknown = choice.window && choice.window->unknownTime;
  if (!b.timeUnknown) {
    b.time = Two_Digits(e.hour) + ":" + Two_Digits(e.minute);
    // Seconds are written only when there are some: 14:05:00 is kept as "14:05", and 14:05:09 in
    // full.
    if (e.second != 0) b.time += ":" + Two_Digits(e.second);
    if (choice.window) b.window = std::to_string(choice.window->minutes);
  }
  // A position outside the table, such as a negative one for no zone, gives an empty text instead
  // of reading past the table's ends.
  const auto zone_text = [&] {
    return e.zonePosition >= 0 && e.zonePosition < static_cast<int>(ZoneTable.size())
               ? std::string(ZoneTable[static_cast<std::size_t>(e.zonePosition)].text)
               : std::string();
  };
  const std::string lon = Coordinate_Text(e.lonDegrees, e.lonMinutes, e.isEast ? 'E' : 'W');
  const std::string lat = Coordinate_Text(e.latDegrees, e.latMinutes, e.isSouth ? 'S' : 'N');
  if (request.place) {
    // The place keeps its clock and its coordinates: only what was set by
    // hand beside it is kept beside it.
    b.place = Place_Label(*request.place);
    // Fills blank entries with the place's coordinates, the way a request would hold them, to
    // compare with the ones in use.
    Entries own;
    Fill_Coordinates(*request.place, own);
    // A longitude marked as set by hand but equal to the place's is still left empty, so on
    // reading it back it counts as the place's own.
    if (!request.lonFromPlace && !Same_Coordinate(e.lonDegrees, e.lonMinutes, e.isEast,
                                                  own.lonDegrees, own.lonMinutes, own.isEast)) {
      b.lon = lon;
    }
    if (!request.latFromPlace && !Same_Coordinate(e.latDegrees, e.latMinutes, e.isSouth,
                                                  own.latDegrees, own.latMinutes, own.isSouth)) {
      b.lat = lat;
    }
    // With a zone set by hand the ticked box decides the daylight value; otherwise what was said
    // about the place's clock does, and nothing said leaves it empty.
    if (request.zoneSetByHand) {
      b.zone = zone_text();
      if (e.isDaylightSaving) b.dst = saved_text::kDaylight;
    } else if (request.said == DaylightSaid::Daylight) {
      b.dst = saved_text::kDaylight;
    } else if (request.said == DaylightSaid::Standard) {
      b.dst = saved_text::kStandard;
    }
  } else {
    b.zone = zone_text();
    if (e.isDaylightSaving) b.dst = saved_text::kDaylight;
    b.lon = lon;
    b.lat = lat;
  }
  // The sky is recognised by its address: any object other than the shared classic one is stored
  // as precise.
  b.sky = choice.sky == &Classic_Sky() ? saved_text::kClassic : saved_text::kPrecise;
  b.numbering =
      choice.numbering == Numbering::Traditional ? saved_text::kTraditional : saved_text::kClassic;
  // Node and houses are written only with the whole chart, because Saved_Birth_Request refuses
  // houses without it.
  if (choice.chart.wholeChart) {
    b.wholeChart = true;
    b.node = choice.chart.node == NodeKind::True ? saved_text::kTrueNode : saved_text::kMeanNode;
    if (choice.houses) b.houses = House_System_Name(*choice.houses);
  }
  return b;
}

}  // namespace halvarin
