#include "atlas/atlas.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

#include "atlas/atlas_format.h"

namespace halvarin {

namespace fmt = atlas_format;

class Atlas::Folds : public FoldLookup {
 public:
  explicit Folds(const Atlas& atlas) : atlas_(atlas) {}
  std::optional<std::string_view> Fold_Of(char32_t codePoint) const override {
    std::uint32_t low = 0, high = atlas_.folds_.count;
    while (low < high) {
      const std::uint32_t middle = low + (high - low) / 2;
      const auto row = atlas_.Row<fmt::FoldRecord>(atlas_.folds_, middle);
      if (row.codePoint == codePoint) return atlas_.Text(row.folded);
      if (row.codePoint < codePoint) {
        low = middle + 1;
      } else {
        high = middle;
      }
    }
    return std::nullopt;
  }

 private:
  const Atlas& atlas_;
};

template <typename Record>
Record Atlas::Row(const Section& section, std::uint32_t i) const {
  Record record;
  std::memcpy(&record, section.data + static_cast<std::size_t>(i) * sizeof(Record), sizeof(Record));
  return record;
}

std::string_view Atlas::Text(std::uint32_t offset) const {
  // Every offset was checked on opening, and the pool ends with a zero byte.
  return std::string_view(strings_.data() + offset);
}

std::optional<Atlas> Atlas::From_Bytes(std::span<const std::byte> bytes, std::string& error) {
  fmt::Header header;
  if (bytes.size() < sizeof header) {
    error = "the atlas file is too short";
    return std::nullopt;
  }
  std::memcpy(&header, bytes.data(), sizeof header);
  if (std::memcmp(header.magic, fmt::kMagic, sizeof header.magic) != 0) {
    error = "the file is not a Halvarin atlas";
    return std::nullopt;
  }
  if (header.version != fmt::kVersion || header.sectionCount != fmt::kSectionCount) {
    error = "the atlas file is of another version (" + std::to_string(header.version) + ")";
    return std::nullopt;
  }
  static constexpr std::size_t kRecordSizes[] = {1,
                                                 sizeof(fmt::PlaceRecord),
                                                 sizeof(fmt::KeyRecord),
                                                 sizeof(fmt::RegionRecord),
                                                 sizeof(fmt::CountryRecord),
                                                 sizeof(fmt::ZoneRecord),
                                                 sizeof(fmt::FoldRecord)};
  Atlas atlas;
  Section* sections[] = {nullptr,           &atlas.places_, &atlas.keys_, &atlas.regions_,
                         &atlas.countries_, &atlas.zones_,  &atlas.folds_};
  for (std::uint32_t s = 0; s < fmt::kSectionCount; ++s) {
    const fmt::SectionEntry entry = header.sections[s];
    const std::uint64_t end =
        static_cast<std::uint64_t>(entry.offset) + std::uint64_t{entry.count} * kRecordSizes[s];
    if (entry.offset < sizeof header || end > bytes.size()) {
      error = "the atlas file is damaged: a section lies outside it";
      return std::nullopt;
    }
    if (s == fmt::kStrings) {
      atlas.strings_ =
          std::string_view(reinterpret_cast<const char*>(bytes.data()) + entry.offset, entry.count);
    } else {
      *sections[s] = {bytes.data() + entry.offset, entry.count};
    }
  }
  if (atlas.strings_.empty() || atlas.strings_.back() != '\0') {
    error = "the atlas file is damaged: its texts are not ended";
    return std::nullopt;
  }
  // Every offset and index is checked once here, so that reading never
  // leaves the file however it was damaged.
  const auto size = static_cast<std::uint32_t>(atlas.strings_.size());
  bool sound = true;
  for (std::uint32_t i = 0; sound && i < atlas.places_.count; ++i) {
    const auto p = atlas.Row<fmt::PlaceRecord>(atlas.places_, i);
    sound = p.name < size && (p.region == fmt::kNoRegion || p.region < atlas.regions_.count) &&
            p.country < atlas.countries_.count && p.zone < atlas.zones_.count;
  }
  for (std::uint32_t i = 0; sound && i < atlas.keys_.count; ++i) {
    const auto k = atlas.Row<fmt::KeyRecord>(atlas.keys_, i);
    sound = k.key < size && (k.place & ~fmt::kAlternateBit) < atlas.places_.count;
  }
  for (std::uint32_t i = 0; sound && i < atlas.regions_.count; ++i) {
    const auto r = atlas.Row<fmt::RegionRecord>(atlas.regions_, i);
    sound = r.name < size && r.folded < size;
  }
  for (std::uint32_t i = 0; sound && i < atlas.countries_.count; ++i) {
    const auto c = atlas.Row<fmt::CountryRecord>(atlas.countries_, i);
    sound = c.name < size && c.folded < size && c.code < size;
  }
  for (std::uint32_t i = 0; sound && i < atlas.zones_.count; ++i) {
    sound = atlas.Row<fmt::ZoneRecord>(atlas.zones_, i).name < size;
  }
  for (std::uint32_t i = 0; sound && i < atlas.folds_.count; ++i) {
    sound = atlas.Row<fmt::FoldRecord>(atlas.folds_, i).folded < size;
  }
  if (!sound) {
    error = "the atlas file is damaged: a record points outside it";
    return std::nullopt;
  }
  return atlas;
}

Place Atlas::Place_At(std::uint32_t index) const {
  const auto row = Row<fmt::PlaceRecord>(places_, index);
  Place place;
  place.name = Text(row.name);
  if (row.region != fmt::kNoRegion) {
    place.region = Text(Row<fmt::RegionRecord>(regions_, row.region).name);
  }
  place.country = Text(Row<fmt::CountryRecord>(countries_, row.country).name);
  place.latitude = row.latitudeE5 / 100000.0;
  place.longitude = row.longitudeE5 / 100000.0;
  place.population = row.population;
  place.timeZone = Text(Row<fmt::ZoneRecord>(zones_, row.zone).name);
  return place;
}

std::string Atlas::Fold(std::string_view text) const { return Fold_Text(text, Folds(*this)); }

namespace {

// True when `words` (folded, blank-separated) has a word that begins with
// `start` (folded; it may span several words).
bool Has_Word_Starting(std::string_view words, std::string_view start) {
  for (std::size_t at = 0; at + start.size() <= words.size();) {
    if (words.compare(at, start.size(), start) == 0) return true;
    const std::size_t blank = words.find(' ', at);
    if (blank == std::string_view::npos) break;
    at = blank + 1;
  }
  return false;
}

}  // namespace

bool Atlas::Qualifier_Matches(std::uint32_t placeIndex, std::string_view qualifier) const {
  const auto row = Row<fmt::PlaceRecord>(places_, placeIndex);
  if (row.region != fmt::kNoRegion &&
      Has_Word_Starting(Text(Row<fmt::RegionRecord>(regions_, row.region).folded), qualifier)) {
    return true;
  }
  const auto country = Row<fmt::CountryRecord>(countries_, row.country);
  return Text(country.code) == qualifier || Has_Word_Starting(Text(country.folded), qualifier);
}

std::vector<PlaceMatch> Atlas::Find_Places(std::string_view query, std::size_t limit) const {
  std::vector<PlaceMatch> matches;
  if (limit == 0 || keys_.count == 0) return matches;
  // The name, then the parts that narrow it.
  std::vector<std::string> parts;
  for (std::size_t start = 0;;) {
    const std::size_t comma = query.find(',', start);
    std::string part = Fold(query.substr(
        start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    if (parts.empty() || !part.empty()) parts.push_back(std::move(part));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  const std::string_view name = parts.front();
  if (name.empty()) return matches;

  // The names beginning with `name` form one run of the sorted keys.
  std::uint32_t low = 0, high = keys_.count;
  while (low < high) {
    const std::uint32_t middle = low + (high - low) / 2;
    if (Text(Row<fmt::KeyRecord>(keys_, middle).key) < name) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  // The best quality each place reached.
  std::unordered_map<std::uint32_t, MatchQuality> best;
  for (std::uint32_t i = low; i < keys_.count; ++i) {
    const auto key = Row<fmt::KeyRecord>(keys_, i);
    const std::string_view text = Text(key.key);
    if (text.substr(0, name.size()) != name) break;
    const std::uint32_t place = key.place & ~fmt::kAlternateBit;
    const bool alternate = (key.place & fmt::kAlternateBit) != 0;
    const bool exact = text.size() == name.size();
    const MatchQuality quality =
        exact ? (alternate ? MatchQuality::AlternateName : MatchQuality::Name)
              : (alternate ? MatchQuality::AlternateStart : MatchQuality::NameStart);
    const auto [at, added] = best.emplace(place, quality);
    if (!added && quality < at->second) at->second = quality;
  }
  std::vector<std::pair<MatchQuality, std::uint32_t>> ranked;
  ranked.reserve(best.size());
  for (const auto& [place, quality] : best) {
    bool kept = true;
    for (std::size_t p = 1; kept && p < parts.size(); ++p)
      kept = Qualifier_Matches(place, parts[p]);
    if (kept) ranked.emplace_back(quality, place);
  }
  // Places are stored by population, largest first: a smaller index is a
  // larger place.
  const std::size_t count = std::min(limit, ranked.size());
  std::partial_sort(ranked.begin(), ranked.begin() + static_cast<std::ptrdiff_t>(count),
                    ranked.end());
  matches.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    matches.push_back({ranked[i].second, ranked[i].first, Place_At(ranked[i].second)});
  }
  return matches;
}

std::string Place_Label(const Place& place) {
  std::string label(place.name);
  if (!place.region.empty() && place.region != place.name) {
    label += ", ";
    label += place.region;
  }
  label += ", ";
  label += place.country;
  return label;
}

}  // namespace halvarin
