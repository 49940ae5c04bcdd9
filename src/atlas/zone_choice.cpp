#include "atlas/zone_choice.h"

#include "birth/zone_table.h"

namespace halvarin {

namespace {

// The parts of an entry's text: "Eastern Daylight Time,EDT,-4.0".
std::string_view Text_Part(std::string_view text, int part) {
  for (int i = 0; i < part; ++i) {
    const auto comma = text.find(',');
    if (comma == std::string_view::npos) return {};
    text.remove_prefix(comma + 1);
  }
  text = text.substr(0, text.find(','));
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

bool Names_Summer_Time(std::string_view name) {
  return name.find("Daylight") != std::string_view::npos ||
         name.find("Summer") != std::string_view::npos;
}

std::size_t Common_Start(std::string_view a, std::string_view b) {
  std::size_t n = 0;
  while (n < a.size() && n < b.size() && a[n] == b[n]) ++n;
  return n;
}

// The best entry for `offsetMinutes`, or nothing: the zone's own
// abbreviation first, then one that begins as the zone's does ("CED" for
// "CEST"), then one named for summer or standard time as the case is, then
// the first in the list.
std::optional<int> Entry_For(int offsetMinutes, bool daylight, std::string_view abbreviation) {
  std::optional<int> best;
  int bestScore = -1;
  for (int p = 0; p < kZoneCount; ++p) {
    if (Zone_Entry_Offset_Minutes(p) != offsetMinutes) continue;
    const std::string_view text = ZoneTable[static_cast<std::size_t>(p)].text;
    const std::string_view entryAbbreviation = Text_Part(text, 1);
    int score = 0;
    if (!abbreviation.empty() && entryAbbreviation == abbreviation) {
      score = 1000;
    } else if (const std::size_t common = Common_Start(entryAbbreviation, abbreviation);
               common >= 2) {
      score = 10 * static_cast<int>(common);
    }
    if (Names_Summer_Time(Text_Part(text, 0)) == daylight) score += 1;
    if (score > bestScore) {
      best = p;
      bestScore = score;
    }
  }
  return best;
}

}  // namespace

int Zone_Entry_Offset_Minutes(int position) {
  const ZoneRow& row = ZoneTable[static_cast<std::size_t>(position)];
  return -(row.correctionHours * 60 + row.correctionMinutes);
}

std::optional<ZoneEntryChoice> Choose_Zone_Entry(int offsetSeconds, int standardOffsetSeconds,
                                                 bool daylight, std::string_view abbreviation) {
  if (offsetSeconds % 60 != 0) return std::nullopt;
  if (const auto p = Entry_For(offsetSeconds / 60, daylight, abbreviation)) {
    return ZoneEntryChoice{*p, false, true};
  }
  if (daylight && standardOffsetSeconds % 60 == 0 &&
      offsetSeconds - standardOffsetSeconds == 3600) {
    if (const auto p = Entry_For(standardOffsetSeconds / 60, false, {})) {
      return ZoneEntryChoice{*p, true, false};
    }
  }
  return std::nullopt;
}

}  // namespace halvarin
