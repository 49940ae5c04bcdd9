#include "atlas/atlas.h"

// xxHash compiled into this file, so that the hashing state can live on the
// stack with the layout its own code expects.
#define XXH_INLINE_ALL
#include <xxhash.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstring>
#include <tuple>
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
  Record record{};
  if (i >= section.count) return record;
  const std::byte* at = section.data + static_cast<std::size_t>(i) * sizeof(Record);
  if (file_) file_->Ready(static_cast<std::uint64_t>(at - file_->Bytes()), sizeof(Record));
  std::memcpy(&record, at, sizeof(Record));
  return record;
}

std::uint32_t Atlas::First_Key_From(std::string_view text) const {
  std::uint32_t low = 0, high = keys_.count;
  while (low < high) {
    const std::uint32_t middle = low + (high - low) / 2;
    if (Text(Row<fmt::KeyRecord>(keys_, middle).key) < text) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  return low;
}

std::string Atlas::Length_Refusal(std::uint64_t actual, std::uint64_t said) {
  return "the atlas file is " +
         std::string(actual < said ? "cut short" : "damaged: longer than its header says") + " (" +
         std::to_string(actual) + " bytes, where its header says " + std::to_string(said) + ")";
}

std::string_view Atlas::Text(std::uint32_t offset) const {
  if (offset >= strings_.size()) return {};
  const char* start = strings_.data() + offset;
  // In memory every offset was checked on opening, and the pool ends with a
  // zero byte.
  if (!file_) return std::string_view(start);
  // From the file, the text's pieces are read until its zero byte, never
  // beyond the pool.
  const std::size_t most = strings_.size() - offset;
  const auto from =
      static_cast<std::uint64_t>(reinterpret_cast<const std::byte*>(start) - file_->Bytes());
  std::size_t length = 0;
  while (length < most) {
    const std::size_t ready = static_cast<std::size_t>(
        std::min<std::uint64_t>(file_->Ready_To_Piece_End(from + length), most - length));
    if (ready == 0) break;
    if (const void* end = std::memchr(start + length, 0, ready)) {
      return std::string_view(start,
                              static_cast<std::size_t>(static_cast<const char*>(end) - start));
    }
    length += ready;
  }
  return std::string_view(start, length);
}

Check Atlas::Still_Sound() const {
  if (!file_) return {};
  return file_->Still_Sound();
}

std::uint64_t Atlas_Checksum(std::span<const std::byte> file) {
  fmt::Header header{};
  std::memcpy(&header, file.data(), std::min(sizeof header, file.size()));
  header.checksum = 0;
  const std::span<const std::byte> rest = file.subspan(std::min(sizeof header, file.size()));
  return XXH3_64bits_withSeed(rest.data(), rest.size(), XXH3_64bits(&header, sizeof header));
}

Outcome<std::uint64_t> Atlas::Length_From_Header(std::span<const std::byte> head) {
  fmt::Header header;
  if (head.empty()) return Refuse("the atlas file is empty");
  if (head.size() >= sizeof header.magic &&
      std::memcmp(head.data(), fmt::kMagic, sizeof header.magic) != 0) {
    return Refuse("the file is not a Halvarin atlas");
  }
  if (head.size() < sizeof header) return Refuse("the atlas file is too short to be an atlas");
  std::memcpy(&header, head.data(), sizeof header);
  if (header.version != fmt::kVersion || header.sectionCount != fmt::kSectionCount) {
    return Refuse("the atlas file is of another version (" + std::to_string(header.version) + ")");
  }
  return header.length;
}

Check Atlas::Lay_Out_Sections(const fmt::Header& header, const std::byte* base,
                              std::uint64_t size) {
  static constexpr std::size_t kRecordSizes[] = {1,
                                                 sizeof(fmt::PlaceRecord),
                                                 sizeof(fmt::KeyRecord),
                                                 sizeof(fmt::RegionRecord),
                                                 sizeof(fmt::CountryRecord),
                                                 sizeof(fmt::ZoneRecord),
                                                 sizeof(fmt::FoldRecord)};
  Section* sections[] = {nullptr, &places_, &keys_, &regions_, &countries_, &zones_, &folds_};
  for (std::uint32_t s = 0; s < fmt::kSectionCount; ++s) {
    const fmt::SectionEntry entry = header.sections[s];
    const std::uint64_t end =
        static_cast<std::uint64_t>(entry.offset) + std::uint64_t{entry.count} * kRecordSizes[s];
    if (entry.offset < sizeof header || end > size) {
      return Refuse("the atlas file is damaged: a section lies outside it");
    }
    if (s == fmt::kStrings) {
      strings_ = std::string_view(reinterpret_cast<const char*>(base) + entry.offset, entry.count);
    } else {
      *sections[s] = {base + entry.offset, entry.count};
    }
  }
  return {};
}

Outcome<Atlas> Atlas::From_Bytes(std::span<const std::byte> bytes) {
  const Outcome<std::uint64_t> length = Length_From_Header(bytes);
  if (!length) return Refused{length.error()};
  if (*length != bytes.size()) return Refuse(Length_Refusal(bytes.size(), *length));
  fmt::Header header;
  std::memcpy(&header, bytes.data(), sizeof header);
  if (Atlas_Checksum(bytes) != header.checksum) {
    return Refuse("the atlas file is damaged: its checksum does not match");
  }
  Atlas atlas;
  if (Check laid = atlas.Lay_Out_Sections(header, bytes.data(), bytes.size()); !laid) {
    return Refused{std::move(laid).error()};
  }
  if (atlas.strings_.empty() || atlas.strings_.back() != '\0') {
    return Refuse("the atlas file is damaged: its texts are not ended");
  }
  // Every offset and index is checked once here, so that reading never
  // leaves the file however it was damaged.
  if (!atlas.Records_Sound())
    return Refuse("the atlas file is damaged: a record points outside it");
  atlas.Index_Country_Names();
  return atlas;
}

bool Atlas::Records_Sound() const {
  const auto size = static_cast<std::uint32_t>(strings_.size());
  bool sound = true;
  for (std::uint32_t i = 0; sound && i < places_.count; ++i) {
    const auto p = Row<fmt::PlaceRecord>(places_, i);
    sound = p.name < size && (p.region == fmt::kNoRegion || p.region < regions_.count) &&
            p.subregion <= regions_.count && p.country < countries_.count && p.zone < zones_.count;
  }
  for (std::uint32_t i = 0; sound && i < keys_.count; ++i) {
    const auto k = Row<fmt::KeyRecord>(keys_, i);
    sound = k.key < size && (k.place & fmt::kKeyPlaceMask) < places_.count &&
            ((k.place & fmt::kDistrictBit) == 0 || (k.place & fmt::kAlternateBit) != 0);
  }
  for (std::uint32_t i = 0; sound && i < regions_.count; ++i) {
    const auto r = Row<fmt::RegionRecord>(regions_, i);
    sound = r.name < size && r.folded < size && r.code < size;
  }
  for (std::uint32_t i = 0; sound && i < countries_.count; ++i) {
    const auto c = Row<fmt::CountryRecord>(countries_, i);
    sound = c.name < size && c.folded < size && c.code < size && c.former < size;
  }
  for (std::uint32_t i = 0; sound && i < zones_.count; ++i) {
    sound = Row<fmt::ZoneRecord>(zones_, i).name < size;
  }
  for (std::uint32_t i = 0; sound && i < folds_.count; ++i) {
    sound = Row<fmt::FoldRecord>(folds_, i).folded < size;
  }
  return sound;
}

Outcome<Atlas> Atlas::From_File(std::shared_ptr<const AtlasFile> file, bool foundSound) {
  const std::size_t headSize =
      static_cast<std::size_t>(std::min<std::uint64_t>(sizeof(fmt::Header), file->Size()));
  file->Ready(0, headSize);
  const Outcome<std::uint64_t> length = Length_From_Header(std::span(file->Bytes(), headSize));
  if (!length) return Refused{length.error()};
  if (*length != file->Size()) return Refuse(Length_Refusal(file->Size(), *length));
  fmt::Header header;
  std::memcpy(&header, file->Bytes(), sizeof header);
  if (!foundSound) {
    // The checksum over the whole file, read through once and kept nowhere.
    fmt::Header zeroed = header;
    zeroed.checksum = 0;
    XXH3_state_t state;
    XXH3_INITSTATE(&state);
    XXH3_64bits_reset_withSeed(&state, XXH3_64bits(&zeroed, sizeof zeroed));
    std::uint64_t at = 0;
    Check read = file->Read_Through([&](const std::byte* bytes, std::size_t count) {
      // The header is hashed apart, its checksum taken as zero.
      const std::uint64_t skip =
          at < sizeof header ? std::min<std::uint64_t>(sizeof header - at, count) : 0;
      XXH3_64bits_update(&state, bytes + skip, count - skip);
      at += count;
    });
    if (!read) return Refused{std::move(read).error()};
    if (XXH3_64bits_digest(&state) != header.checksum) {
      return Refuse("the atlas file is damaged: its checksum does not match");
    }
  }
  Atlas atlas;
  atlas.file_ = file;
  if (Check laid = atlas.Lay_Out_Sections(header, file->Bytes(), file->Size()); !laid) {
    return Refused{std::move(laid).error()};
  }
  if (!atlas.strings_.empty())
    file->Ready(header.sections[fmt::kStrings].offset + atlas.strings_.size() - 1, 1);
  if (atlas.strings_.empty() || atlas.strings_.back() != '\0') {
    return Refuse("the atlas file is damaged: its texts are not ended");
  }
  if (!foundSound) {
    const bool sound = atlas.Records_Sound();
    // What the check read goes back: a search reads again what it needs.
    file->Forget();
    if (!sound) return Refuse("the atlas file is damaged: a record points outside it");
  }
  if (Check sound = file->Still_Sound(); !sound) return Refused{std::move(sound).error()};
  atlas.Index_Country_Names();
  return atlas;
}

void Atlas::Index_Country_Names() {
  countryNames_.clear();
  const auto add = [this](std::string_view name, std::uint32_t country) {
    std::vector<std::uint32_t>& named = countryNames_[name];
    if (named.empty() || named.back() != country) named.push_back(country);
  };
  for (std::uint32_t c = 0; c < countries_.count; ++c) {
    const auto country = Row<fmt::CountryRecord>(countries_, c);
    add(Text(country.code), c);
    const std::string_view names = Text(country.folded);
    for (std::size_t start = 0; start <= names.size();) {
      const std::size_t bar = std::min(names.find('|', start), names.size());
      add(names.substr(start, bar - start), c);
      start = bar + 1;
    }
  }
}

const std::vector<std::uint32_t>* Atlas::Countries_Named(std::string_view text) const {
  const auto found = countryNames_.find(text);
  return found == countryNames_.end() ? nullptr : &found->second;
}

Place Atlas::Place_At(std::uint32_t index) const {
  const auto row = Row<fmt::PlaceRecord>(places_, index);
  Place place;
  place.name = Text(row.name);
  if (row.region != fmt::kNoRegion) {
    place.region = Text(Row<fmt::RegionRecord>(regions_, row.region).name);
  }
  if (row.subregion != 0) {
    const auto subregion = Row<fmt::RegionRecord>(regions_, row.subregion - 1u);
    place.subregion = Text(subregion.name);
    place.subregionInLabel = (subregion.label & fmt::kLabelShowsRegion) != 0;
    place.mark = subregion.label >> fmt::kLabelMarkShift;
  }
  place.country = Text(Row<fmt::CountryRecord>(countries_, row.country).name);
  place.latitude = row.latitudeE5 / 100000.0;
  place.longitude = row.longitudeE5 / 100000.0;
  place.population = row.population;
  place.timeZone = Text(Row<fmt::ZoneRecord>(zones_, row.zone).name);
  return place;
}

std::string Atlas::Fold(std::string_view text) const { return Fold_Text(text, Folds(*this)); }

int Match_Rank(MatchQuality quality) {
  switch (quality) {
    case MatchQuality::Name:
    case MatchQuality::AlternateName:
      return 0;
    case MatchQuality::NameStart:
      return 1;
    case MatchQuality::AlternateStart:
      return 2;
    case MatchQuality::Suggestion:
      break;
  }
  return 3;
}

namespace {

// A postal code ("10001", "SW1A 1AA", "H3Z 2Y7", "75008"): one or two words,
// each holding a digit, two digits or more in all. Places whose names hold a
// digit ("Tollarp1", "7LC") have one.
bool Is_Postal_Code(std::string_view text) {
  std::size_t words = 0, digits = 0;
  bool inWord = false, wordHasDigit = false;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    const unsigned char c = i < text.size() ? static_cast<unsigned char>(text[i]) : ' ';
    const bool wordCharacter = std::isalnum(c) != 0 || c >= 0x80;
    if (wordCharacter) {
      if (!inWord) inWord = true, wordHasDigit = false, ++words;
      if (std::isdigit(c) != 0) wordHasDigit = true, ++digits;
    } else if (inWord) {
      if (!wordHasDigit) return false;
      inWord = false;
    }
  }
  return words >= 1 && words <= 2 && digits >= 2;
}

}  // namespace

Check Atlas::Check_Query(std::string_view query) {
  // Characters, as a person counts them: every byte but UTF-8's continuing
  // ones starts one.
  const auto characters = static_cast<std::size_t>(
      std::count_if(query.begin(), query.end(), [](char c) { return (c & 0xC0) != 0x80; }));
  if (characters > fmt::kLongestQuery) {
    return Refuse("the place is " + std::to_string(characters) +
                  " characters long, longer than any place's name, region and country together (at "
                  "most " +
                  std::to_string(fmt::kLongestQuery) + ")");
  }
  const auto parts = static_cast<std::size_t>(std::count(query.begin(), query.end(), ',')) + 1;
  if (parts > fmt::kMostQueryParts) {
    return Refuse("the place has " + std::to_string(parts) +
                  " parts set off by commas; a place is named by its name, region and country (at "
                  "most " +
                  std::to_string(fmt::kMostQueryParts) + " parts)");
  }
  if (Is_Postal_Code(query.substr(0, std::min(query.find(','), query.size())))) {
    return Refuse("'" + std::string(query) +
                  "' is a postal code: postal codes are not in the atlas; type the town");
  }
  return {};
}

// One word of a folded query, and which of its parts (set off by commas) it
// stands in.
struct Atlas::Word {
  std::string text;
  std::size_t part = 0;
};

namespace {

// The most words a region or country may take in a query after the name,
// and in one of them: more than any region's and country's names have.
constexpr std::size_t kMostQualifierWords = 16;
constexpr std::size_t kMostWordsOfOneQualifier = 8;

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

// How `chunk` names one of the texts: 0 wholly, 1 by the beginning of a word
// (when `partial` is allowed), -1 not at all. `names` holds several, each
// after a '|'.
int Names(std::string_view names, std::string_view chunk, bool partial) {
  int best = -1;
  for (std::size_t start = 0; start <= names.size();) {
    const std::size_t bar = std::min(names.find('|', start), names.size());
    const std::string_view name = names.substr(start, bar - start);
    if (name == chunk) return 0;
    if (partial && Has_Word_Starting(name, chunk)) best = 1;
    start = bar + 1;
  }
  return best;
}

// The number of edits (a letter added, dropped, changed, or two neighbours
// swapped) between `a` and `b`, or `most` + 1 when there are more than `most`.
std::size_t Edits_Within(std::string_view a, std::string_view b, std::size_t most) {
  const std::size_t n = a.size(), m = b.size();
  if ((n > m ? n - m : m - n) > most) return most + 1;
  const std::size_t none = most + 1;
  // Three rows of the table: two back (for swaps), the last, and this one.
  std::vector<std::size_t> before(m + 1, none), last(m + 1), row(m + 1);
  for (std::size_t j = 0; j <= m; ++j) last[j] = std::min(j, none);
  for (std::size_t i = 1; i <= n; ++i) {
    std::fill(row.begin(), row.end(), none);
    row[0] = std::min(i, none);
    const std::size_t from = i > most ? i - most : 1;
    const std::size_t to = std::min(m, i + most);
    std::size_t rowBest = row[0];
    for (std::size_t j = from; j <= to; ++j) {
      const std::size_t change = a[i - 1] == b[j - 1] ? 0 : 1;
      std::size_t cost = std::min({last[j] + 1, row[j - 1] + 1, last[j - 1] + change});
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
        cost = std::min(cost, before[j - 2] + 1);
      }
      row[j] = std::min(cost, none);
      rowBest = std::min(rowBest, row[j]);
    }
    if (rowBest > most) return none;
    std::swap(before, last);
    std::swap(last, row);
  }
  return last[m];
}

// Where the packed ranking of Find_Places keeps its marks.
constexpr int kOnlyBegunShift = 42, kRankShift = 40, kOutsideShift = 39, kHowNamedShift = 37;

// A place named by a larger one it lies by is within this distance of it, and
// that one has at least this many people; the largest few of that name count.
constexpr double kNearbyKilometres = 40.0;
constexpr std::uint32_t kSmallestNearbyPlace = 1000;
constexpr std::size_t kMostNearbyPlaces = 32;

// How much a place's population counts when the query is its own name, and
// when it is one of its other names, by how a person would use it.
constexpr std::int64_t kOwnNameWeight = 30;
constexpr std::int64_t kShortFormWeight = 60;
constexpr std::int64_t kSpellingWeight = 8;
constexpr std::int64_t kUnlikeNameWeight = 1;

double Kilometres_Between(const fmt::PlaceRecord& a, const fmt::PlaceRecord& b) {
  constexpr double kRadians = 3.14159265358979323846 / 180.0 / 100000.0;
  const double latitudeA = a.latitudeE5 * kRadians, latitudeB = b.latitudeE5 * kRadians;
  const double dLatitude = latitudeB - latitudeA;
  const double dLongitude = (b.longitudeE5 - a.longitudeE5) * kRadians;
  const double h = std::sin(dLatitude / 2) * std::sin(dLatitude / 2) +
                   std::cos(latitudeA) * std::cos(latitudeB) * std::sin(dLongitude / 2) *
                       std::sin(dLongitude / 2);
  return 2 * 6371.0 * std::asin(std::min(1.0, std::sqrt(h)));
}

}  // namespace

bool Atlas::Lies_By_A_Larger(std::uint32_t place, const std::vector<std::uint32_t>& nearby) const {
  const auto row = Row<fmt::PlaceRecord>(places_, place);
  for (const std::uint32_t other : nearby) {
    // A smaller index is a larger place.
    if (other >= place) break;
    if (Kilometres_Between(row, Row<fmt::PlaceRecord>(places_, other)) <= kNearbyKilometres) {
      return true;
    }
  }
  return false;
}

std::int64_t Atlas::Other_Name_Weight(const fmt::PlaceRecord& row, std::string_view other) const {
  const std::string own = Fold(Text(row.name));
  if (own.size() > other.size() && own.compare(0, other.size(), other) == 0 &&
      own[other.size()] == ' ') {
    return kShortFormWeight;
  }
  // The same first letters, or a slip or two apart: "Bucuresti" for
  // Bucharest, "Harlem" for Haarlem.
  constexpr std::size_t kSameStart = 3;
  if ((own.size() >= kSameStart && other.size() >= kSameStart &&
       own.compare(0, kSameStart, other, 0, kSameStart) == 0) ||
      Edits_Within(own, other, 2) <= 2) {
    return kSpellingWeight;
  }
  return kUnlikeNameWeight;
}

int Atlas::Qualifiers_Match(std::uint32_t placeIndex, const std::vector<Word>& words,
                            std::size_t from, std::size_t nameEnd, bool withSubregion) const {
  const auto row = Row<fmt::PlaceRecord>(places_, placeIndex);
  std::optional<fmt::RegionRecord> region, subregion;
  if (row.region != fmt::kNoRegion) region = Row<fmt::RegionRecord>(regions_, row.region);
  if (withSubregion && row.subregion != 0) {
    subregion = Row<fmt::RegionRecord>(regions_, row.subregion - 1u);
  }
  if (from == words.size()) return 0;
  if (words.size() - from > kMostQualifierWords) return -1;
  const auto country = Row<fmt::CountryRecord>(countries_, row.country);
  const std::size_t namePart = words[nameEnd - 1].part;
  // reached[j][named]: how the words from `from` up to j are named, each run
  // of them naming the second region, the region or the country, each at most
  // once (`named` has 1 for the region, 2 for the country, 4 for the second
  // region): 0 all wholly, 1 some by a beginning or by a former country, -1
  // not at all.
  constexpr int kRegion = 1, kCountry = 2, kSubregion = 4, kStates = 8;
  std::vector<std::array<int, kStates>> reached(words.size() + 1);
  for (auto& states : reached) states.fill(-1);
  reached[from][0] = 0;
  for (std::size_t i = from; i < words.size(); ++i) {
    // Within the name's own part ("Portland Oregon") only a whole name
    // counts, so that typing a longer name is not taken for a region.
    const bool partial = words[i].part != namePart;
    std::string chunk;
    for (std::size_t j = i; j < words.size() && j < i + kMostWordsOfOneQualifier; ++j) {
      if (words[j].part != words[i].part) break;
      if (j > i) chunk += ' ';
      chunk += words[j].text;
      int byRegion = -1, bySubregion = -1;
      if (region) {
        byRegion = Names(Text(region->folded), chunk, partial);
        if (Names(Text(region->code), chunk, false) == 0) byRegion = 0;
      }
      if (subregion) {
        bySubregion = Names(Text(subregion->folded), chunk, partial);
        // A county that covers it (its code: "lancashire" for Bolton) names
        // it less surely than its own name, as a beginning does.
        if (bySubregion != 0 && Names(Text(subregion->code), chunk, partial) >= 0) bySubregion = 1;
      }
      int byCountry = Names(Text(country.folded), chunk, partial);
      if (chunk == Text(country.code)) byCountry = 0;
      if (byCountry != 0 && Names(Text(country.former), chunk, false) == 0) byCountry = 1;
      for (int named = 0; named < kStates; ++named) {
        if (reached[i][static_cast<std::size_t>(named)] < 0) continue;
        for (const auto& [what, how] :
             {std::pair(kRegion, byRegion), std::pair(kCountry, byCountry),
              std::pair(kSubregion, bySubregion)}) {
          if (how < 0 || (named & what) != 0) continue;
          const int through = std::max(reached[i][static_cast<std::size_t>(named)], how);
          int& at = reached[j + 1][static_cast<std::size_t>(named | what)];
          if (at < 0 || through < at) at = through;
        }
      }
    }
  }
  // Scored 0 to 3, best first: whether every part was named wholly, then
  // whether the region was named where the place's label shows one (a
  // query that leaves it out more likely means a place whose label does).
  const bool labelShowsRegion = region && Text(region->name) != Text(row.name);
  int score = -1;
  for (int named = 0; named < kStates; ++named) {
    const int how = reached[words.size()][static_cast<std::size_t>(named)];
    if (how < 0) continue;
    const int scored = how * 2 + (labelShowsRegion && (named & kRegion) == 0 ? 1 : 0);
    if (score < 0 || scored < score) score = scored;
  }
  return score;
}

std::uint64_t Atlas::Qualifier_Key(const fmt::PlaceRecord& row) const {
  // How the rest of a query names a place depends on its region and country
  // alone, and on whether its label shows the region.
  const bool regionIsName =
      row.region != fmt::kNoRegion &&
      Text(Row<fmt::RegionRecord>(regions_, row.region).name) == Text(row.name);
  return (std::uint64_t{row.region} << 32) | (std::uint64_t{row.country} << 1) |
         (regionIsName ? 1 : 0);
}

int Atlas::Qualifiers_Met(std::uint32_t place, const fmt::PlaceRecord& row,
                          const std::vector<Word>& words, std::size_t from,
                          std::unordered_map<std::uint64_t, int>& named,
                          std::vector<std::int8_t>& begun) const {
  // First by the region and country alone, which many places share; then,
  // when that is not a whole answer, with the second region, but only where
  // a word of the rest begins one of its words.
  const std::uint64_t key = Qualifier_Key(row);
  auto [how, added] = named.emplace(key, 0);
  if (added) how->second = Qualifiers_Match(place, words, from, from, false);
  if (how->second == 0 || row.subregion == 0) return how->second;
  if (begun.empty()) begun.assign(regions_.count, -1);
  std::int8_t& seen = begun[row.subregion - 1u];
  if (seen < 0) {
    const auto subregion = Row<fmt::RegionRecord>(regions_, row.subregion - 1u);
    seen = 0;
    for (std::size_t i = from; i < words.size() && seen == 0; ++i) {
      // The counties that cover it are names each after a '|'.
      seen = Has_Word_Starting(Text(subregion.folded), words[i].text) ||
                     Names(Text(subregion.code), words[i].text, true) >= 0
                 ? 1
                 : 0;
    }
  }
  if (seen == 0) return how->second;
  const std::uint64_t withSubregion = (std::uint64_t{1} << 63) | (key << 16) | row.subregion;
  auto [with, first] = named.emplace(withSubregion, 0);
  if (first) with->second = Qualifiers_Match(place, words, from, from, true);
  return with->second;
}

std::vector<PlaceMatch> Atlas::Find_Places(std::string_view query, std::size_t limit) const {
  return Search_Places(query, limit).matches;
}

Atlas::PlaceSearch Atlas::Search_Places(std::string_view query, std::size_t limit) const {
  PlaceSearch search;
  std::vector<PlaceMatch>& matches = search.matches;
  if (limit == 0 || keys_.count == 0 || !Check_Query(query)) return search;
  // The query's words, each with its part.
  std::vector<Word> words;
  std::vector<std::size_t> partEnds;  // where each part ends in the query
  std::size_t part = 0;
  for (std::size_t start = 0;;) {
    const std::size_t comma = query.find(',', start);
    const std::string folded = Fold(query.substr(
        start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    if (part == 0 && folded.empty()) return search;
    if (!folded.empty()) {
      partEnds.push_back(comma == std::string_view::npos ? query.size() : comma);
      for (std::size_t at = 0; at <= folded.size();) {
        const std::size_t blank = std::min(folded.find(' ', at), folded.size());
        words.push_back({folded.substr(at, blank - at), part});
        at = blank + 1;
      }
      ++part;
    }
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }

  // The countries a part after a comma names wholly, by code or by one of
  // their names ("Paris, FR", "London, CA"): places in them are taken first,
  // as they would be if the part were only the country.
  std::vector<std::uint32_t> namedCountries;
  for (std::size_t p = 1, w = 0; p < part; ++p) {
    std::string text;
    for (; w < words.size() && words[w].part <= p; ++w) {
      if (words[w].part < p) continue;
      if (!text.empty()) text += ' ';
      text += words[w].text;
    }
    if (const std::vector<std::uint32_t>* named = Countries_Named(text)) {
      namedCountries.insert(namedCountries.end(), named->begin(), named->end());
    }
  }

  // How well each place met the query, packed into one number, smaller
  // better (a one-letter query meets a hundred thousand places): from the
  // top, whether its region or country was named only by a beginning where a
  // part names a country wholly (1 bit), the match's rank (2 bits), whether
  // it lies outside the countries a part names wholly (1), how its region and
  // country were named (2), whether another's other name where the place's
  // own counts first (1), whether not the own name as typed (1), the
  // population weighed by how the name is the place's, subtracted from the
  // largest (32), the quality (3).
  const auto pack = [](int onlyBegun, int rank, int outside, int partial, int other, int unlike,
                       std::int64_t weight, MatchQuality quality) {
    const auto clamped =
        static_cast<std::uint64_t>(std::clamp<std::int64_t>(weight, 0, 0xFFFFFFFF));
    return (std::uint64_t(onlyBegun) << kOnlyBegunShift) | (std::uint64_t(rank) << kRankShift) |
           (std::uint64_t(outside) << kOutsideShift) | (std::uint64_t(partial) << kHowNamedShift) |
           (std::uint64_t(other) << 36) | (std::uint64_t(unlike) << 35) |
           ((0xFFFFFFFFu - clamped) << 3) | static_cast<std::uint64_t>(quality);
  };
  const auto quality_of = [](std::uint64_t packed) {
    return static_cast<MatchQuality>(packed & 7);
  };
  // By place: how well it met the query, and the key (its name or other
  // name) that met it so.
  std::unordered_map<std::uint32_t, Met> best;
  // A district or suburb may be named with the larger place it lies by
  // ("Soho, London", "Bronx, New York City"): the places of the second part's
  // name, the largest first, and where the parts after it start.
  std::vector<std::uint32_t> nearby;
  std::size_t afterNearby = words.size();
  if (!words.empty() && words.back().part >= 1) {
    std::string second;
    std::size_t w = 0;
    while (w < words.size() && words[w].part == 0) ++w;
    for (; w < words.size() && words[w].part == 1; ++w) {
      if (!second.empty()) second += ' ';
      second += words[w].text;
    }
    afterNearby = w;
    for (std::uint32_t i = First_Key_From(second); i < keys_.count; ++i) {
      const auto key = Row<fmt::KeyRecord>(keys_, i);
      if (Text(key.key) != second) break;
      const std::uint32_t place = key.place & fmt::kKeyPlaceMask;
      if (Row<fmt::PlaceRecord>(places_, place).population >= kSmallestNearbyPlace) {
        nearby.push_back(place);
      }
    }
    std::sort(nearby.begin(), nearby.end());
    nearby.erase(std::unique(nearby.begin(), nearby.end()), nearby.end());
    if (nearby.size() > kMostNearbyPlaces) nearby.resize(kMostNearbyPlaces);
  }
  // How the rest of the query names a place's region and country, for each
  // pair of them met.
  std::unordered_map<std::uint64_t, int> named;
  // Whether a word of the rest begins a word of each second region met.
  std::vector<std::int8_t> begun;
  std::string name;
  for (std::size_t k = 1; k <= std::min(words.size(), fmt::kMostNameWords); ++k) {
    // The name is the first k words; the rest names its region or country.
    if (k > 1) name += ' ';
    name += words[k - 1].text;
    if (words.size() - k > kMostQualifierWords) continue;
    // The rest names a second region, a region and a country at most: three
    // parts.
    if (k < words.size() && words.back().part - words[k].part + 1 > 3) continue;
    const bool qualified = k < words.size();
    const bool endsPart = k == words.size() || words[k].part != words[k - 1].part;
    const std::size_t commasInName = words[k - 1].part;
    // The name as typed, for names that differ only in their accents.
    std::string_view typed;
    if (endsPart) {
      typed = query.substr(0, partEnds[words[k - 1].part]);
      while (!typed.empty() && typed.front() == ' ') typed.remove_prefix(1);
      while (!typed.empty() && typed.back() == ' ') typed.remove_suffix(1);
    }
    named.clear();
    begun.clear();
    // The names equal to `name`, then those beginning with it, form one run
    // of the sorted keys.
    const std::uint32_t low = First_Key_From(name);
    for (std::uint32_t i = low; i < keys_.count; ++i) {
      const auto key = Row<fmt::KeyRecord>(keys_, i);
      const std::string_view text = Text(key.key);
      if (text.substr(0, name.size()) != name) break;
      const bool exact = text.size() == name.size();
      // A longer name is only for a name that ends a part.
      if (!exact && !endsPart) break;
      const std::uint32_t place = key.place & fmt::kKeyPlaceMask;
      const bool alternate = (key.place & fmt::kAlternateBit) != 0;
      const auto row = Row<fmt::PlaceRecord>(places_, place);
      if (commasInName > 0) {
        // A name across commas is the place's own name, with as many.
        const std::string_view own = Text(row.name);
        if (alternate ||
            static_cast<std::size_t>(std::count(own.begin(), own.end(), ',')) != commasInName) {
          continue;
        }
      }
      int score = 0;
      if (qualified) {
        score = Qualifiers_Met(place, row, words, k, named, begun);
        // A district is named by its own city too ("Bandra, Mumbai").
        const bool byItsCity = (key.place & fmt::kDistrictBit) != 0 &&
                               std::binary_search(nearby.begin(), nearby.end(), place);
        if (score < 0 && exact && words[k - 1].part == 0 && words[k].part == 1 &&
            (byItsCity || Lies_By_A_Larger(place, nearby))) {
          // Named by the larger place it lies by, and perhaps its region or
          // country after that: ranked after places named by their regions.
          const int rest = Qualifiers_Match(place, words, afterNearby, k, true);
          if (rest >= 0) score = 2 + (rest > 1 ? 1 : 0);
        }
        if (score < 0) continue;
      }
      const MatchQuality quality =
          exact ? (alternate ? MatchQuality::AlternateName : MatchQuality::Name)
                : (alternate ? MatchQuality::AlternateStart : MatchQuality::NameStart);
      // Among exact names a place whose own name it is counts by its
      // population; another's other name counts twice as much when it is the
      // short form people write ("Newcastle" for Newcastle upon Tyne), a
      // quarter when it is a spelling of the own name ("Geneva", "Odessa"),
      // and hardly at all when it is unlike it (a former or foreign name of a
      // small place: "Braunau" for Broumov).
      const std::int64_t nameWeight =
          exact && alternate ? Other_Name_Weight(row, text) : kOwnNameWeight;
      const std::int64_t weight = std::int64_t{row.population} * nameWeight;
      // A name given with its region or country (as a place's label gives
      // it) is more likely the place's own than another's other name unlike
      // it ("Manhattan, New York" is not New York City).
      const int other = exact && alternate && qualified && nameWeight == kUnlikeNameWeight ? 1 : 0;
      const int unlike = !qualified || (!alternate && exact && Text(row.name) == typed) ? 0 : 1;
      // Where a part names a country wholly, a place met only through the
      // beginning of a region's word ("FR" for Free State) comes after every
      // place met wholly, its name's rank notwithstanding.
      const int onlyBegun = !namedCountries.empty() && score >= 2 ? 1 : 0;
      // And among names of one rank, a place in such a country first, before
      // one whose region has the same code: "London, CA" is London, Ontario,
      // before London, California.
      const int outside =
          !namedCountries.empty() && std::find(namedCountries.begin(), namedCountries.end(),
                                               row.country) == namedCountries.end()
              ? 1
              : 0;
      const std::uint64_t candidate =
          pack(onlyBegun, Match_Rank(quality), outside, score, other, unlike, weight, quality);
      const auto [at, first] = best.emplace(place, Met{candidate, i});
      if (!first && candidate < at->second.packed) at->second = {candidate, i};
    }
  }
  if (!namedCountries.empty()) Take_The_Better_Reading(best);
  search.met = best.size();
  const auto met_shown = [&] {
    search.metShown = static_cast<std::size_t>(
        std::count_if(matches.begin(), matches.end(),
                      [&](const PlaceMatch& m) { return best.contains(m.index); }));
  };
  // A name a slip from the query is likelier meant than another's other name
  // that only begins with it ("Tornto" is not the beginning of one of
  // Thornton's names): suggestions come first when that is all there is.
  const bool onlyOtherStarts = std::all_of(best.begin(), best.end(), [&](const auto& entry) {
    return quality_of(entry.second.packed) == MatchQuality::AlternateStart;
  });
  if (onlyOtherStarts) {
    Suggest(words, limit, matches);
    if (best.empty() || matches.size() == limit) {
      met_shown();
      return search;
    }
  }
  // Places are stored by population, largest first: a smaller index is a
  // larger place, which decides last.
  std::vector<std::pair<std::uint64_t, std::uint32_t>> ranked;
  ranked.reserve(best.size());
  for (const auto& [place, met] : best) ranked.emplace_back(met.packed, place);
  const std::size_t count = std::min(limit, ranked.size());
  std::partial_sort(ranked.begin(), ranked.begin() + static_cast<std::ptrdiff_t>(count),
                    ranked.end());
  matches.reserve(matches.size() + count);
  for (std::size_t i = 0; i < count && matches.size() < limit; ++i) {
    const std::uint64_t packed = ranked[i].first;
    const std::uint32_t place = ranked[i].second;
    if (std::any_of(matches.begin(), matches.end(),
                    [place](const PlaceMatch& m) { return m.index == place; })) {
      continue;
    }
    PlaceMatch match{place, quality_of(packed), Place_At(place), {}};
    if (match.quality == MatchQuality::AlternateName ||
        match.quality == MatchQuality::AlternateStart) {
      const auto key = Row<fmt::KeyRecord>(keys_, best[place].key);
      match.otherName = Text(key.key);
      // Met as one of its districts: the label names the district.
      if ((key.place & fmt::kDistrictBit) != 0) match.place.district = match.otherName;
    }
    matches.push_back(match);
  }
  if (matches.size() >= 2 && Match_Rank(matches.front().quality) == 0) {
    Offer_A_Far_Larger_Slip(words, limit, matches);
  }
  met_shown();
  return search;
}

void Atlas::Offer_A_Far_Larger_Slip(const std::vector<Word>& words, std::size_t limit,
                                    std::vector<PlaceMatch>& matches) const {
  // A long name that is exactly a village's may be a slip for a city's
  // ("Johannesberg", a village in Bavaria, for Johannesburg): the city, one
  // edit away and a hundred times as large, is offered beside it, as a
  // suggestion, second. Only for a small first place: a city's own name is
  // seldom a slip.
  constexpr std::uint32_t kSmallestCity = 100000;
  constexpr std::uint32_t kLargestVillage = kSmallestCity / 10;
  constexpr std::uint64_t kTimesAsLarge = 100;
  constexpr std::size_t kLongName = 8;
  const std::uint32_t village = matches.front().place.population;
  if (village >= kLargestVillage || words.empty() || words.front().text.size() < kLongName) return;
  std::vector<PlaceMatch> slips;
  Suggest(words, 3, slips, 1);
  for (const PlaceMatch& slip : slips) {
    if (slip.place.population < kSmallestCity ||
        std::uint64_t{slip.place.population} <
            kTimesAsLarge * std::max<std::uint32_t>(village, 1)) {
      continue;
    }
    if (std::any_of(matches.begin(), matches.end(),
                    [&](const PlaceMatch& m) { return m.index == slip.index; })) {
      return;
    }
    matches.insert(matches.begin() + 1, slip);
    if (matches.size() > limit) matches.pop_back();
    return;
  }
}

namespace {

// A code after a town's name is far more often its state's or province's
// than its country's: people write a town abroad with its country's name. So
// the region's reading of a code that is both ("CA": California and Canada)
// is taken unless the country's reading gives a place more than this many
// times larger (London, Ontario before the hamlet of London, California;
// Windsor, California before Windsor, Ontario).
constexpr std::uint64_t kRegionReadingWeight = 20;

}  // namespace

void Atlas::Take_The_Better_Reading(std::unordered_map<std::uint32_t, Met>& best) const {
  // The largest place of the name typed (exact, own or other) in each
  // reading: in the country the part names, or elsewhere with the part
  // naming its region (or second region) wholly.
  std::uint64_t inCountry = 0, byRegion = 0;
  bool regionReading = false;
  for (const auto& [place, met] : best) {
    const std::uint64_t packed = met.packed;
    if (((packed >> kRankShift) & 3) != 0 || ((packed >> kOnlyBegunShift) & 1) != 0) continue;
    const std::uint64_t population = Row<fmt::PlaceRecord>(places_, place).population;
    if (((packed >> kOutsideShift) & 1) == 0) {
      inCountry = std::max(inCountry, population);
    } else if (((packed >> kHowNamedShift) & 3) < 2) {
      regionReading = true;
      byRegion = std::max(byRegion, population);
    }
  }
  if (!regionReading || byRegion * kRegionReadingWeight <= inCountry) return;
  // The region's reading is the better: its places come first among names
  // of one rank, as the country's would have.
  for (auto& [place, met] : best) met.packed ^= std::uint64_t{1} << kOutsideShift;
}

void Atlas::Suggest(const std::vector<Word>& words, std::size_t limit,
                    std::vector<PlaceMatch>& matches, std::size_t mostEdits) const {
  // The first part is the name; the later parts narrow as they do a search.
  std::string name;
  std::size_t nameEnd = 0;
  while (nameEnd < words.size() && words[nameEnd].part == 0) {
    if (nameEnd > 0) name += ' ';
    name += words[nameEnd++].text;
  }
  // A slip in a short name makes another name: one edit from five letters,
  // two from eight, three from eleven ("Edinborough" for Edinburgh).
  const std::size_t byLength = name.size() >= 11  ? 3
                               : name.size() >= 8 ? 2
                               : name.size() >= 5 ? 1
                                                  : 0;
  const std::size_t most = std::min(mostEdits, byLength);
  if (most == 0) return;
  // Names that begin with the same letter: a slip is seldom in the first.
  const std::string first = name.substr(0, 1);
  const std::uint32_t low = First_Key_From(first);
  std::unordered_map<std::uint32_t, std::pair<std::size_t, std::int64_t>> closest;
  std::unordered_map<std::uint64_t, int> named;
  std::vector<std::int8_t> begun;
  for (std::uint32_t i = low; i < keys_.count; ++i) {
    const auto key = Row<fmt::KeyRecord>(keys_, i);
    const std::string_view text = Text(key.key);
    if (text.empty() || text[0] != name[0]) break;
    const std::size_t edits = Edits_Within(text, name, most);
    if (edits > most) continue;
    const std::uint32_t place = key.place & fmt::kKeyPlaceMask;
    const auto row = Row<fmt::PlaceRecord>(places_, place);
    if (Qualifiers_Met(place, row, words, nameEnd, named, begun) < 0) continue;
    // At as many edits, the larger place, a place's own name counting four
    // times another's other name (Philadelphia, Mississippi before Amman,
    // once Philadelphia).
    const std::int64_t weight =
        std::int64_t{row.population} * ((key.place & fmt::kAlternateBit) != 0 ? 1 : 4);
    const auto [at, firstSeen] = closest.emplace(place, std::pair(edits, -weight));
    if (!firstSeen) at->second = std::min(at->second, std::pair(edits, -weight));
  }
  std::vector<std::tuple<std::size_t, std::int64_t, std::uint32_t>> ranked;
  ranked.reserve(closest.size());
  for (const auto& [place, rank] : closest) ranked.emplace_back(rank.first, rank.second, place);
  const std::size_t count = std::min(limit, ranked.size());
  std::partial_sort(ranked.begin(), ranked.begin() + static_cast<std::ptrdiff_t>(count),
                    ranked.end());
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint32_t place = std::get<2>(ranked[i]);
    matches.push_back({place, MatchQuality::Suggestion, Place_At(place), {}});
  }
}

std::string Place_Label(const Place& place) {
  std::string label;
  if (!place.district.empty()) {
    // "Bandra, a district of Mumbai, ...": the district's folded name with
    // each word's first letter a capital (the district table's names are
    // ASCII).
    for (std::size_t i = 0; i < place.district.size(); ++i) {
      const char c = place.district[i];
      label += (i == 0 || place.district[i - 1] == ' ') && c >= 'a' && c <= 'z'
                   ? static_cast<char>(c - 'a' + 'A')
                   : c;
    }
    label += ", a district of ";
  }
  label += place.name;
  if (place.mark != 0) label += " (" + std::to_string(place.mark) + ")";
  if (place.subregionInLabel && !place.subregion.empty()) {
    label += ", ";
    label += place.subregion;
  }
  if (!place.region.empty() && place.region != place.name) {
    label += ", ";
    label += place.region;
  }
  label += ", ";
  label += place.country;
  return label;
}

}  // namespace halvarin
