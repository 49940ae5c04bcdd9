// A reading as JSON, shared by the reading command (one object spread over
// lines) and the batch command (one object a line).
#pragma once

#include <string>
#include <string_view>

#include "birth/check_entries.h"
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

// The members after the name: "zoneCorrection" (null when no zone entry was
// selected) and "bodies", with a leading
// separator; with `describe`, first "sky", "numbering" and, for the precise
// sky, "ephemeris". `positionsJson(n)` gives the positions array for degree
// number n.
template <typename PositionsJson>
void Append_Reading_Members_Json(std::string& out, const Reading& reading, JsonLayout layout,
                                 bool describe, PositionsJson&& positionsJson);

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
// the sky and the numbering after the name.
std::string Reading_Json(const Entries& entries, const Reading& reading, const SabianTable& table,
                         bool describe = false, const PlaceReading* place = nullptr);

// The zone correction as a JSON object.
void Append_Zone_Correction_Json(std::string& out, const ZoneCorrection& zone);

template <typename PositionsJson>
void Append_Reading_Members_Json(std::string& out, const Reading& reading, JsonLayout layout,
                                 bool describe, PositionsJson&& positionsJson) {
  const bool lines = layout == JsonLayout::Lines;
  if (describe) Append_Reading_Method_Json(out, reading, layout);
  out += lines ? ",\n \"zoneCorrection\": " : ", \"zoneCorrection\": ";
  if (reading.zoneEntry) {
    Append_Zone_Correction_Json(out, reading.zone);
  } else {
    out += "null";
  }
  out += lines ? ",\n \"bodies\": [" : ", \"bodies\": [";
  for (int k = 0; k < reading.pointCount; ++k) {
    if (lines) {
      out += k == 0 ? "\n  " : ",\n  ";
    } else if (k != 0) {
      out += ", ";
    }
    Append_Body_Json(out, k, reading, positionsJson(reading.symbols[static_cast<std::size_t>(k)]));
  }
  out += "]";
}

}  // namespace halvarin
