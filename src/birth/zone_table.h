// The fixed list of 71 time zones and the correction each one stands for.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "birth/records.h"

namespace halvarin {

struct ZoneRow {
  // The entry as the list shows it. For display only: nothing parses it.
  std::string_view text;
  std::int16_t correctionHours;
  std::int16_t correctionMinutes;
};

inline constexpr int kZoneCount = 71;

// The list position selected when the form loads: "Greenwich Mean Time,GMT,0.0".
inline constexpr int kDefaultZonePosition = 29;

extern const std::array<ZoneRow, kZoneCount> ZoneTable;

// The correction for the entry at list position `position`. With no entry
// selected (a position outside 0 to 70) the correction stays `current`.
ZoneCorrection Zone_Calculation(int position, ZoneCorrection current);

// The list position of the entry whose text is exactly `text`, if any.
// Some texts stand twice in the list; the first position is returned.
std::optional<int> Zone_Position(std::string_view text);

}  // namespace halvarin
