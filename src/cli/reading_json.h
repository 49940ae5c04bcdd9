// A reading as JSON, shared by the reading command (one object spread over
// lines) and the batch command (one object a line).
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "birth/check_entries.h"
#include "cli/json_writer.h"
#include "reading/chart_points.h"
#include "reading/reading.h"
#include "request/request.h"
#include "sabian/sabian_table.h"

namespace halvarin {

enum class JsonLayout { Lines, OneLine };

// The array of the three positions shown for a starting degree: each with its
// caption, degree number, name, symbol and interpretation.
void Append_Positions_Json(std::string& out, SymbolNumber start, const SabianTable& table,
                           JsonLayout layout);

// One body: its name, longitude, degree number and `positionsJson`, the text
// Append_Positions_Json gives for that degree number.
void Append_Body_Json(std::string& out, int body, const Reading& reading,
                      std::string_view positionsJson);

// With houses, a point's motion and place after its degree number:
// "speed" (degrees a day), "retrograde" and "house".
void Append_Motion_Json(std::string& out, const ReadingPoint& point);
// One of the points the houses bring, as a body: its name, longitude,
// degree number, motion, degrees in the window and positions.
void Append_Added_Point_Json(std::string& out, const ReadingPoint& point, const Reading& reading,
                             std::string_view positionsJson);
// One cusp of "houses": its house, longitude, degree number, name and
// positions (with a window, the degrees it reaches in it).
void Append_Cusp_Json(std::string& out, const ReadingPoint& cusp, const Reading& reading,
                      std::string_view positionsJson);
// "aspects", with a leading separator: each pair, the aspect, its orb in
// degrees and whether it is applying.
void Append_Aspects_Json(std::string& out, const Reading& reading, JsonLayout layout);

// The members after the name: "zoneCorrection" (null when no zone entry was
// selected) and "bodies", with a leading
// separator; with `describe`, first "sky", "numbering" and, for the precise
// sky, "ephemeris". `positionsJson(n)` gives the positions array for degree
// number n. The bodies come in `order` (Body indexes, each body once) when
// it gives them all, in the reading's order when not.
template <typename PositionsJson>
void Append_Reading_Members_Json(std::string& out, const Reading& reading, JsonLayout layout,
                                 bool describe, PositionsJson&& positionsJson,
                                 std::span<const int> order = {});

// "sky", "numbering", for the precise sky "ephemeris", and for the whole
// chart "node", each with a leading separator.
void Append_Reading_Method_Json(std::string& out, const Reading& reading, JsonLayout layout);

// The members after the name that say which zone entry and box the reading
// took: "zone" (the list position) and "dst"; with a place from the atlas
// also "place" (name, region, country), "timeZone", "utcOffsetMinutes" and "summerTime".
// Each with a leading separator.
void Append_Zone_Members_Json(std::string& out, const Entries& entries, const PlaceReading* place,
                              JsonLayout layout);

// The reading command's object: name, zone entry, zone correction and the
// seven bodies, over several lines, ending with a line break; with `describe`,
// the sky and the numbering after the name; the bodies in `order` when it is
// given.
std::string Reading_Json(const Entries& entries, const Reading& reading, const SabianTable& table,
                         bool describe = false, const PlaceReading* place = nullptr,
                         std::span<const int> order = {});

// The zone correction as a JSON object.
void Append_Zone_Correction_Json(std::string& out, const ZoneCorrection& zone);

template <typename PositionsJson>
void Append_Reading_Members_Json(std::string& out, const Reading& reading, JsonLayout layout,
                                 bool describe, PositionsJson&& positionsJson,
                                 std::span<const int> order) {
  const bool lines = layout == JsonLayout::Lines;
  if (describe) Append_Reading_Method_Json(out, reading, layout);
  out += lines ? ",\n \"zoneCorrection\": " : ", \"zoneCorrection\": ";
  if (reading.zoneEntry) {
    Append_Zone_Correction_Json(out, reading.zone);
  } else {
    out += "null";
  }
  out += lines ? ",\n \"bodies\": [" : ", \"bodies\": [";
  // An order that does not give every body is not taken.
  const bool ordered = order.size() == static_cast<std::size_t>(reading.pointCount);
  for (int i = 0; i < reading.pointCount; ++i) {
    if (lines) {
      out += i == 0 ? "\n  " : ",\n  ";
    } else if (i != 0) {
      out += ", ";
    }
    const int k = ordered ? order[static_cast<std::size_t>(i)] : i;
    Append_Body_Json(out, k, reading, positionsJson(reading.symbols[static_cast<std::size_t>(k)]));
  }
  if (!reading.houses) {
    out += "]";
    return;
  }
  // The points the houses bring follow the bodies; then the cusps and the
  // aspects.
  for (const ReadingPoint& point : Reading_Points(reading)) {
    if (point.kind != PointKind::Added) continue;
    out += lines ? ",\n  " : ", ";
    Append_Added_Point_Json(out, point, reading, positionsJson(point.degree));
  }
  out += "]";
  out += lines ? ",\n \"houses\": {\"system\": " : ", \"houses\": {\"system\": ";
  out += Json_String(House_System_Name(reading.houses->used));
  if (reading.houses->Fell_Back()) {
    out += ", \"asked\": ";
    out += Json_String(House_System_Name(reading.houses->asked));
  }
  out += ", \"cusps\": [";
  bool first = true;
  for (const ReadingPoint& cusp : Cusp_Points(reading)) {
    if (lines) {
      out += first ? "\n  " : ",\n  ";
    } else if (!first) {
      out += ", ";
    }
    first = false;
    Append_Cusp_Json(out, cusp, reading, positionsJson(cusp.degree));
  }
  out += ']';
  if (reading.houses->chironMissing) {
    out += ", \"chironMissing\": ";
    out += Json_String(*reading.houses->chironMissing);
  }
  out += '}';
  Append_Aspects_Json(out, reading, layout);
}

}  // namespace halvarin
