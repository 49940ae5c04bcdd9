#include "atlas/zone_choice.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include "atlas/offset.h"
#include "birth/zone_table.h"

namespace halvarin {

namespace {

// The parts of an entry's text: "Eastern Daylight Time,EDT,-4.0".
std::string_view Text_Part(std::string_view text, int part) {
  // Each turn drops one part with its comma: for part 1 the example becomes "EDT,-4.0", which the
  // cut below shortens to "EDT". A text with too few commas gives an empty part.
  for (int i = 0; i < part; ++i) {
    const auto comma = text.find(',');
    if (comma == std::string_view::npos) return {};
    text.remove_prefix(comma + 1);
  }
  // For the last part find gives npos, which substr takes as "to the end".
  text = text.substr(0, text.find(','));
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

bool Names_Summer_Time(std::string_view name) {
  return Contains(name, "Daylight") || Contains(name, "Summer");
}

bool Names_War_Time(std::string_view name) { return Contains(name, "War Time"); }

// The database calls the American war time "EWT", "CWT", ... and the months
// after the war, on the same clocks, "EPT", "CPT", ...
bool Is_War_Time_Abbreviation(std::string_view abbreviation) {
  // Without this test the subtraction below would wrap round for a text under two characters, and
  // substr would throw.
  if (abbreviation.size() < 3) return false;
  const std::string_view end = abbreviation.substr(abbreviation.size() - 2);
  return end == "WT" || end == "PT";
}

// Counts the leading characters two texts share: "CED" and "CEST" give 2.
std::size_t Common_Start(std::string_view a, std::string_view b) {
  std::size_t n = 0;
  while (n < a.size() && n < b.size() && a[n] == b[n]) ++n;
  return n;
}

// The entries that belong to a country, or to a state of it: the clocks of
// those places went by these names.
struct RegionEntries {
  std::string_view country;
  std::string_view region;  // empty: the whole country
  // The list only refers to its numbers; they last because the table below has static storage.
  std::initializer_list<int> positions;
  int beforeYear = 0;  // non-zero: only for births before that year
};

// The Soviet Union's republics kept the USSR zones until it ended.
constexpr int kSovietEnd = 1992;

// The numbers are positions in ZoneTable, so reordering that table means renumbering here.
// Countries and regions must match the query's spelling exactly.
const RegionEntries kRegionEntries[] = {
    {"Brazil", {}, {14}},
    {"China", {}, {23}},
    {"Hong Kong", {}, {23}},
    {"Macao", {}, {23}},
    {"Taiwan", {}, {23}},
    {"Japan", {}, {38}},
    {"India", {}, {34}},
    {"Iran", {}, {37}},
    {"Australia", "Western Australia", {9, 10}},
    {"Australia", "South Australia", {56, 57, 58, 59}},
    {"Australia", "Northern Territory", {5, 6}},
    {"Australia", "New South Wales", {7, 8}},
    {"Australia", "Victoria", {7, 8}},
    {"Australia", "Queensland", {7, 8}},
    {"Australia", "Tasmania", {7, 8}},
    {"Australia", "Australian Capital Territory", {7, 8}},
    {"New Zealand", {}, {46, 47, 48, 49}},
    {"Russia", {}, {62, 63, 64, 65, 66}},
    {"Ukraine", {}, {62, 63, 64, 65, 66}, kSovietEnd},
    {"Belarus", {}, {62, 63, 64, 65, 66}, kSovietEnd},
    {"Kazakhstan", {}, {62, 63, 64, 65, 66}, kSovietEnd},
    {"Uzbekistan", {}, {62, 63, 64, 65, 66}, kSovietEnd},
    {"Turkmenistan", {}, {62, 63, 64, 65, 66}, kSovietEnd},
    {"Kyrgyzstan", {}, {62, 63, 64, 65, 66}, kSovietEnd},
    {"Tajikistan", {}, {62, 63, 64, 65, 66}, kSovietEnd},
    {"Georgia", {}, {62, 63, 64, 65, 66}, kSovietEnd},
    {"Armenia", {}, {62, 63, 64, 65, 66}, kSovietEnd},
    {"Azerbaijan", {}, {62, 63, 64, 65, 66}, kSovietEnd},
    {"Moldova", {}, {62, 63, 64, 65, 66}, kSovietEnd},
    {"Lithuania", {}, {62, 63, 64, 65, 66}, kSovietEnd},
    {"Latvia", {}, {62, 63, 64, 65, 66}, kSovietEnd},
    {"Estonia", {}, {62, 63, 64, 65, 66}, kSovietEnd},
    {"Indonesia", {}, {39, 42, 52, 60}},
    {"Cabo Verde", {}, {67}},
    {"Senegal", {}, {67}},
    {"Gambia", {}, {67}},
    {"Guinea-Bissau", {}, {67}},
    {"Mauritania", {}, {67}},
    {"United Kingdom", {}, {15, 16, 17, 29}},
    // Dublin kept London's clocks for most of the last century.
    {"Ireland", {}, {15, 16, 17, 29}},
};

bool Belongs_To_Place(int position, const ZoneEntryQuery& query) {
  if (query.country.empty()) return false;
  for (const RegionEntries& entries : kRegionEntries) {
    if (entries.country != query.country) continue;
    if (!entries.region.empty() && entries.region != query.region) continue;
    // An unknown year, 0, passes as an early one: with the limit 1992, births in 1991 and in year
    // 0 match, and 1992 does not.
    if (entries.beforeYear != 0 && query.year >= entries.beforeYear) continue;
    if (std::find(entries.positions.begin(), entries.positions.end(), position) !=
        entries.positions.end()) {
      return true;
    }
  }
  return false;
}

// The best entry for `offsetMinutes`, or nothing, by the order of
// Choose_Zone_Entry.
std::optional<int> Entry_For(int offsetMinutes, const ZoneEntryQuery& query,
                             std::string_view abbreviation) {
  const bool warTime = Is_War_Time_Abbreviation(abbreviation);
  std::optional<int> best;
  // Below the lowest score, so that an entry scoring 0, such as another place's summer time, is
  // still taken when nothing better has the offset.
  int bestScore = -1;
  for (int p = 0; p < kZoneCount; ++p) {
    if (Zone_Entry_Offset_Minutes(p) != offsetMinutes) continue;
    const std::string_view name = Zone_Entry_Name(p);
    const std::string_view entryAbbreviation = Zone_Entry_Abbreviation(p);
    if (Names_War_Time(name) && !warTime) continue;
    int score = 0;
    // The weights rank the reasons: a full abbreviation match outweighs a shared start (20000 for
    // two letters, 30000 for three), that outweighs the place, and the place outweighs plain
    // standard time. One shared letter counts for nothing, as "EDT" and "EST" would share it.
    if (!abbreviation.empty() && entryAbbreviation == abbreviation) {
      score += 100000;
    } else if (const std::size_t common = Common_Start(entryAbbreviation, abbreviation);
               common >= 2) {
      score += 10000 * static_cast<int>(common);
    }
    if (Belongs_To_Place(p, query)) score += 1000;
    // Then a plain standard time: one named for summer time is another
    // place's summer, whose name would mislead.
    if (!Names_Summer_Time(name) && !Names_War_Time(name)) score += 1;
    // Strictly greater, so the earlier entry in the list wins a tie.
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
  // The table holds what is added to local time to reach universal time, the opposite of an offset
  // east: a correction of 4 hours gives -240.
  return -(row.correctionHours * 60 + row.correctionMinutes);
}

bool Is_Summer_Time_Entry(int position) {
  if (position < 0 || position >= kZoneCount) return false;
  const std::string_view name = Zone_Entry_Name(position);
  return name.find("Summer") != std::string_view::npos ||
         name.find("Daylight") != std::string_view::npos;
}

std::string Summer_Entry_Note(int position, bool daylightSaving) {
  if (!daylightSaving || !Is_Summer_Time_Entry(position)) return {};
  return std::string(Zone_Entry_Name(position)) +
         " is summer time already: with the Daylight Saving box ticked too, the reading takes " +
         Offset_Text(60 * Zone_Entry_Offset_Minutes(position) + 3600) + ".";
}

std::string By_Hand_Zone_Line(int position, bool daylightSaving, int atlasOffsetSeconds) {
  const std::string found = "(the atlas found " + Offset_Text(atlasOffsetSeconds) + ").";
  if (Summer_Entry_Note(position, daylightSaving).empty()) {
    return "Zone set by hand: the readings take the zone list and the box as they stand " + found;
  }
  return "Zone set by hand: " + std::string(Zone_Entry_Name(position)) +
         " is summer time already, and with the box ticked too the readings take " +
         Offset_Text(60 * Zone_Entry_Offset_Minutes(position) + 3600) + " " + found;
}

std::string_view Zone_Entry_Name(int position) {
  return Text_Part(ZoneTable[static_cast<std::size_t>(position)].text, 0);
}

std::string_view Zone_Entry_Abbreviation(int position) {
  return Text_Part(ZoneTable[static_cast<std::size_t>(position)].text, 1);
}

namespace {

std::optional<ZoneEntryChoice> Choose_Zone_Entry_Anew(const ZoneEntryQuery& query) {
  if (query.offsetSeconds % 60 != 0) return std::nullopt;
  if (const auto p = Entry_For(query.offsetSeconds / 60, query, query.abbreviation)) {
    return ZoneEntryChoice{*p, false, true};
  }
  if (query.daylight && query.standardOffsetSeconds % 60 == 0 &&
      query.offsetSeconds - query.standardOffsetSeconds == 3600) {
    if (const auto p = Entry_For(query.standardOffsetSeconds / 60, query, {})) {
      return ZoneEntryChoice{*p, true, false};
    }
  }
  return std::nullopt;
}

// The years at which an entry stops belonging to its country (kRegionEntries'
// beforeYear): between two of them every year gets the same entries, so a
// query's year matters only as the span it falls in.
constexpr int kBelongingEnds[] = {kSovietEnd};

int Belonging_Span(int year) {
  int span = 0;
  for (const int end : kBelongingEnds) span += year >= end ? 1 : 0;
  return span;
}

// A query asked before and its answer, kept (with its own copies of the texts).
struct KeptZoneEntry {
  std::size_t hash = 0;
  int offsetSeconds = 0;
  int standardOffsetSeconds = 0;
  bool daylight = false;
  int span = 0;  // Belonging_Span of the year
  std::string abbreviation;
  std::string country;
  std::string region;
  std::optional<ZoneEntryChoice> choice;

  bool Is(std::size_t qHash, const ZoneEntryQuery& q, int qSpan) const {
    return hash == qHash && offsetSeconds == q.offsetSeconds &&
           standardOffsetSeconds == q.standardOffsetSeconds && daylight == q.daylight &&
           span == qSpan && abbreviation == q.abbreviation && country == q.country &&
           region == q.region;
  }
};

std::size_t Query_Hash(const ZoneEntryQuery& q, int span) {
  const std::hash<std::string_view> text;
  std::size_t hash = text(q.abbreviation);
  for (const std::size_t part :
       {text(q.country), text(q.region), static_cast<std::size_t>(q.offsetSeconds),
        static_cast<std::size_t>(q.standardOffsetSeconds),
        static_cast<std::size_t>(q.daylight ? 1 : 0), static_cast<std::size_t>(span)}) {
    hash = hash * 1000003u ^ part;
  }
  return hash;
}

}  // namespace

std::optional<ZoneEntryChoice> Choose_Zone_Entry(const ZoneEntryQuery& query) {
  // Kept answers stand only while every year an entry's belonging turns on
  // is one of the spans' ends.
  static const bool spansHold = std::all_of(
      std::begin(kRegionEntries), std::end(kRegionEntries), [](const RegionEntries& entries) {
        return entries.beforeYear == 0 ||
               std::find(std::begin(kBelongingEnds), std::end(kBelongingEnds),
                         entries.beforeYear) != std::end(kBelongingEnds);
      });
  if (!spansHold) return Choose_Zone_Entry_Anew(query);
  // A batch asks for a few places' clocks row after row, in every year: the
  // answer depends on the query alone (its year only as the span it falls
  // in), so the answers of the last few queries are kept.
  constexpr std::size_t kMostKept = 256;
  thread_local std::vector<KeptZoneEntry> kept;
  const int span = Belonging_Span(query.year);
  const std::size_t hash = Query_Hash(query, span);
  for (const KeptZoneEntry& entry : kept) {
    if (entry.Is(hash, query, span)) return entry.choice;
  }
  if (kept.size() >= kMostKept) kept.clear();
  KeptZoneEntry& entry = kept.emplace_back();
  entry.hash = hash;
  entry.choice = Choose_Zone_Entry_Anew(query);
  entry.offsetSeconds = query.offsetSeconds;
  entry.standardOffsetSeconds = query.standardOffsetSeconds;
  entry.daylight = query.daylight;
  entry.span = span;
  entry.abbreviation.assign(query.abbreviation);
  entry.country.assign(query.country);
  entry.region.assign(query.region);
  return entry.choice;
}

std::optional<ZoneEntryChoice> Choose_Zone_Entry(int offsetSeconds, int standardOffsetSeconds,
                                                 bool daylight, std::string_view abbreviation) {
  ZoneEntryQuery query;
  query.offsetSeconds = offsetSeconds;
  query.standardOffsetSeconds = standardOffsetSeconds;
  query.daylight = daylight;
  query.abbreviation = abbreviation;
  return Choose_Zone_Entry(query);
}

}  // namespace halvarin
