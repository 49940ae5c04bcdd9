/*
 * Builds a reading's JSON by appending text straight to a string the caller owns, so no document
 * tree exists to check the nesting or the commas. Some functions write a whole object or array;
 * others write only members, each led by its own comma, and need an open object that already holds
 * a member. Reading_Json writes the name, zone, place and coordinates, then hands the rest to
 * Append_Reading_Members_Json with a callback that renders one degree's positions. The body, added
 * point and cusp functions take those positions as finished JSON and insert them unescaped.
 */
#include "cli/reading_json.h"

#include "birth/zone_table.h"
#include "cli/json_writer.h"
#include "reading/positions.h"

namespace halvarin {

// Writes a complete array with no key before it. Each caption is looked up by the index of its
// position, so kPositionCaptions and the result of Body_Positions must keep the same order and
// length.
void Append_Positions_Json(std::string& out, SymbolNumber start, const SabianTable& table,
                           JsonLayout layout) {
  const BodyPositions positions = Body_Positions(start, table);
  out += '[';
  for (std::size_t i = 0; i < positions.size(); ++i) {
    if (layout == JsonLayout::Lines) {
      // The comma goes before every element but the first, so none trails before the closing
      // bracket.
      out += i == 0 ? "\n    " : ",\n    ";
    } else if (i != 0) {
      out += ", ";
    }
    const PositionTexts& p = positions[i];
    out += "{\"position\": ";
    out += Json_String(kPositionCaptions[i]);
    out += ", \"degree\": ";
    out += std::to_string(p.degree);
    out += ", \"name\": ";
    out += Json_String(p.name);
    out += ", \"symbol\": ";
    out += Json_String(p.symbol);
    out += ", \"interpretation\": ";
    out += Json_String(p.interpretation);
    out += '}';
  }
  out += ']';
}

namespace {

// Starts with a comma, so a member must already stand before it. An empty list still writes the
// key with [], whereas Append_Clock_Degrees_Json leaves its key out.
void Append_Window_Degrees_Json(std::string& out, const std::vector<SymbolNumber>& degrees) {
  out += ", \"degreesInWindow\": [";
  for (std::size_t i = 0; i < degrees.size(); ++i) {
    if (i != 0) out += ", ";
    out += std::to_string(degrees[i]);
  }
  out += ']';
}

// A point's degrees by the clock: each and the clock minutes it holds from
// and to, in time order. Nothing for a point without them.
void Append_Clock_Degrees_Json(std::string& out, const std::vector<WindowDegree>& held) {
  if (held.empty()) return;
  out += ", \"windowDegrees\": [";
  for (std::size_t i = 0; i < held.size(); ++i) {
    if (i != 0) out += ", ";
    out += "{\"degree\": " + std::to_string(held[i].degree) +
           ", \"from\": " + Json_String(held[i].from) + ", \"to\": " + Json_String(held[i].to) +
           "}";
  }
  out += ']';
}

}  // namespace

// `body` indexes the names, longitudes, symbols and both window lists alike, so it must be in
// range for all of them; a negative one would turn into a huge index in the cast. `positionsJson`
// must be one complete JSON value.
void Append_Body_Json(std::string& out, int body, const Reading& reading,
                      std::string_view positionsJson) {
  const auto k = static_cast<std::size_t>(body);
  out += "{\"body\": ";
  out += Json_String(kBodyNames[k]);
  out += ", \"longitude\": ";
  out += Json_Number(reading.positions.longitudes[k]);
  out += ", \"degree\": ";
  out += std::to_string(reading.symbols[k]);
  // The points are indexed by the body's own number, so Reading_Points must list the bodies first
  // and in the order of kBodyNames.
  if (reading.houses) {
    // Only with houses: without them the whole chart stays as it was.
    Append_Motion_Json(out, Reading_Points(reading)[k]);
  }
  if (reading.window) {
    // Only when a window was asked for: without one the output stays as it was.
    Append_Window_Degrees_Json(out, reading.degreesInWindow[k]);
    // The angles by the clock.
    Append_Clock_Degrees_Json(out, reading.windowDegrees[k]);
  }
  out += ", \"positions\": ";
  out += positionsJson;
  out += '}';
}

// Writes members only, starting with a comma. The house number goes out as the point holds it,
// with nothing added, unlike a cusp's index.
void Append_Motion_Json(std::string& out, const ReadingPoint& point) {
  out += ", \"speed\": ";
  out += Json_Number(point.degreesPerDay);
  out += ", \"retrograde\": ";
  out += point.retrograde ? "true" : "false";
  out += ", \"house\": ";
  out += std::to_string(point.house);
}

// Motion is written here without the test for houses that Append_Body_Json makes. The point's
// index must count within extraDegreesInWindow, which holds the added points' lists apart from the
// bodies' own.
void Append_Added_Point_Json(std::string& out, const ReadingPoint& point, const Reading& reading,
                             std::string_view positionsJson) {
  out += "{\"body\": ";
  out += Json_String(point.name);
  out += ", \"longitude\": ";
  out += Json_Number(point.longitude);
  out += ", \"degree\": ";
  out += std::to_string(point.degree);
  Append_Motion_Json(out, point);
  if (reading.window) {
    Append_Window_Degrees_Json(out,
                               reading.extraDegreesInWindow[static_cast<std::size_t>(point.index)]);
  }
  out += ", \"positions\": ";
  out += positionsJson;
  out += '}';
}

void Append_Cusp_Json(std::string& out, const ReadingPoint& cusp, const Reading& reading,
                      std::string_view positionsJson) {
  out += "{\"house\": ";
  // The index counts from 0 and houses from 1, so index 0 is written as house 1. The window lists
  // below take the index unshifted.
  out += std::to_string(cusp.index + 1);
  out += ", \"longitude\": ";
  out += Json_Number(cusp.longitude);
  out += ", \"degree\": ";
  out += std::to_string(cusp.degree);
  out += ", \"name\": ";
  out += Json_String(cusp.name);
  if (reading.window) {
    const auto h = static_cast<std::size_t>(cusp.index);
    Append_Window_Degrees_Json(out, reading.cuspDegreesInWindow[h]);
    Append_Clock_Degrees_Json(out, reading.cuspWindowDegrees[h]);
  }
  out += ", \"positions\": ";
  out += positionsJson;
  out += '}';
}

// Starts with a comma, so it has to follow another member. A reading without aspects still gets
// the key, with an empty array.
void Append_Aspects_Json(std::string& out, const Reading& reading, JsonLayout layout) {
  const bool lines = layout == JsonLayout::Lines;
  out += lines ? ",\n \"aspects\": [" : ", \"aspects\": [";
  for (std::size_t i = 0; i < reading.aspects.size(); ++i) {
    const ReadingAspect& a = reading.aspects[i];
    if (lines) {
      out += i == 0 ? "\n  " : ",\n  ";
    } else if (i != 0) {
      out += ", ";
    }
    out += "{\"first\": ";
    out += Json_String(a.first);
    out += ", \"second\": ";
    out += Json_String(a.second);
    out += ", \"aspect\": ";
    out += Json_String(Aspect_Name(a.kind));
    out += ", \"orb\": ";
    out += Json_Number(a.orb);
    out += ", \"applying\": ";
    out += a.applying ? "true" : "false";
    out += '}';
  }
  out += ']';
}

// Writes a bare object with no comma or key, so the caller must write both first.
void Append_Zone_Correction_Json(std::string& out, const ZoneCorrection& zone) {
  out += "{\"hours\": ";
  out += std::to_string(zone.CorrectionHours);
  out += ", \"minutes\": ";
  out += std::to_string(zone.CorrectionMinutes);
  out += '}';
}

void Append_Reading_Method_Json(std::string& out, const Reading& reading, JsonLayout layout) {
  const std::string_view separator = layout == JsonLayout::Lines ? ",\n " : ", ";
  out += separator;
  out += "\"sky\": ";
  out += Json_String(Sky_Name(reading.positions.sky));
  out += separator;
  out += "\"numbering\": ";
  out += Json_String(Numbering_Name(reading.numbering));
  // The ephemeris and the node are left out altogether when there is none, rather than written as
  // empty or null.
  if (const std::string ephemeris = Ephemeris_Text(reading.positions); !ephemeris.empty()) {
    out += separator;
    out += "\"ephemeris\": ";
    out += Json_String(ephemeris);
  }
  if (reading.node) {
    out += separator;
    out += "\"node\": ";
    out += Json_String(Node_Name(*reading.node));
  }
}

// The zone is written as its position in the zone list, counted from 0. Fill_From_Place sets -1
// when the list has no entry for an exact offset, and that comes out as null.
void Append_Zone_Members_Json(std::string& out, const Entries& entries, const PlaceReading* place,
                              JsonLayout layout) {
  const char* separator = layout == JsonLayout::Lines ? ",\n " : ", ";
  out += separator;
  out += "\"zone\": ";
  // No entry stands for an offset the list lacks (the precise sky's place).
  out += entries.zonePosition >= 0 && entries.zonePosition < kZoneCount
             ? std::to_string(entries.zonePosition)
             : std::string("null");
  out += separator;
  out += "\"dst\": ";
  out += entries.isDaylightSaving ? "true" : "false";
  // Without a place the members below are absent, not null.
  if (!place) return;
  out += separator;
  out += "\"place\": {\"name\": ";
  out += Json_String(place->place.name);
  out += ", \"region\": ";
  out += Json_String(place->place.region);
  out += ", \"country\": ";
  out += Json_String(place->place.country);
  out += "}";
  out += separator;
  out += "\"timeZone\": ";
  out += Json_String(place->place.timeZone);
  out += separator;
  // An offset of 19800 seconds divides evenly and gives 330; 19815 leaves a remainder and gives
  // 330.25. Testing the remainder first keeps the integer division from dropping seconds.
  out += "\"utcOffsetMinutes\": ";
  // Whole minutes but for local mean time, which runs to the second.
  out += place->offsetSeconds % 60 == 0 ? std::to_string(place->offsetSeconds / 60)
                                        : Json_Number(place->offsetSeconds / 60.0);
  out += separator;
  out += "\"summerTime\": ";
  out += place->summerTime ? "true" : "false";
  if (!place->localMeanTime.empty()) {
    // The birth place's own mean time, not the zone city's.
    out += separator;
    out += "\"clock\": ";
    out += Json_String(place->localMeanTime);
  }
}

namespace {

// "25:05N", as the documents write a coordinate: the degrees without leading
// zeros ("077" is 77), the minutes in two digits ("5" and "005" are 05).
std::string Coordinate_Text(const std::string& degrees, const std::string& minutes,
                            char hemisphere) {
  const auto without_zeros = [](const std::string& digits) {
    const std::size_t first = digits.find_first_not_of('0');
    // Text that is empty or all zeros has no other digit to start from, so it becomes a single
    // "0".
    return first == std::string::npos ? std::string("0") : digits.substr(first);
  };
  std::string text = without_zeros(degrees);
  text += ':';
  const std::string shortMinutes = without_zeros(minutes);
  // Zeros are stripped before padding, so the minutes "00" shrink to "0" and come back as "00".
  if (shortMinutes.size() < 2) text += '0';
  text += shortMinutes;
  text += hemisphere;
  return text;
}

}  // namespace

std::string Reading_Json(const Entries& entries, const Reading& reading, const SabianTable& table,
                         bool describe, const PlaceReading* place, std::span<const int> order) {
  std::string out = "{\"name\": ";
  // The name is the one member written without a leading comma; it is always present, so
  // everything after it can start with one.
  out += Json_String(entries.name);
  Append_Zone_Members_Json(out, entries, place, JsonLayout::Lines);
  if (!entries.birthPlace.empty()) {
    out += ",\n \"birthPlace\": ";
    out += Json_String(entries.birthPlace);
  }
  // The coordinates as the reading took them, in the form --lon and --lat take.
  out += ",\n \"lon\": ";
  out += Json_String(
      Coordinate_Text(entries.lonDegrees, entries.lonMinutes, entries.isEast ? 'E' : 'W'));
  out += ",\n \"lat\": ";
  out += Json_String(
      Coordinate_Text(entries.latDegrees, entries.latMinutes, entries.isSouth ? 'S' : 'N'));
  // The callback holds `table` by reference, so it must not be kept beyond this call. It returns a
  // fresh string for each degree, laid out in lines like the rest of the document.
  Append_Reading_Members_Json(
      out, reading, JsonLayout::Lines, describe,
      [&table](SymbolNumber n) {
        std::string positions;
        Append_Positions_Json(positions, n, table, JsonLayout::Lines);
        return positions;
      },
      order);
  out += "}\n";
  return out;
}

}  // namespace halvarin
