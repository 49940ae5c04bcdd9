// The layout of the atlas file, shared by the tool that writes it and the
// code that reads it. All numbers are little-endian; every section starts on
// a multiple of 4 bytes. Texts are UTF-8, each ended by a zero byte, in one
// pool addressed by byte offsets.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

namespace halvarin::atlas_format {

// The file is read in place, so it keeps the byte order of the machines it is
// built for and read on.
static_assert(std::endian::native == std::endian::little);

inline constexpr char kMagic[8] = {'H', 'A', 'L', 'V', 'A', 'T', 'L', 'S'};
inline constexpr std::uint32_t kVersion = 4;

// The longest query the search takes, in characters (a label's bytes are at
// most this many, so its characters too), and the most parts (set off
// by commas) it may have: well beyond any place's label (its name, region and
// country), which the tool that builds the atlas checks, so that a query can
// be refused at once instead of searched at a cost that grows with its length.
inline constexpr std::size_t kLongestQuery = 300;
inline constexpr std::size_t kMostQueryParts = 8;
// The most words a place's name (any of them, folded) has, which the tool
// checks too: a longer beginning of a query is never looked up as a name, so
// that the search's cost grows at most linearly with the query's length.
inline constexpr std::size_t kMostNameWords = 32;

// The sections, in the order of the header's table.
enum Section : std::uint32_t {
  kStrings = 0,  // the text pool (bytes)
  kPlaces,       // PlaceRecord, by population, largest first
  kKeys,         // KeyRecord, sorted by their folded text (bytewise)
  kRegions,      // RegionRecord
  kCountries,    // CountryRecord
  kZones,        // ZoneRecord
  kFolds,        // FoldRecord, sorted by code point
  kSectionCount
};

struct SectionEntry {
  std::uint32_t offset;  // from the start of the file
  std::uint32_t count;   // records (bytes for the text pool)
};

struct Header {
  char magic[8];
  std::uint32_t version;
  std::uint32_t sectionCount;
  SectionEntry sections[kSectionCount];
  // The file's length in bytes, and the XXH3 64-bit hash of the whole file
  // with this field zero (Atlas_Checksum): a damaged byte anywhere changes it.
  std::uint64_t length;
  std::uint64_t checksum;
};

inline constexpr std::uint16_t kNoRegion = 0xFFFF;

struct PlaceRecord {
  std::uint32_t name;        // text offset
  std::int32_t latitudeE5;   // degrees times 100000, north positive
  std::int32_t longitudeE5;  // degrees times 100000, east positive
  std::uint32_t population;
  std::uint16_t region;   // index into the regions, or kNoRegion
  std::uint16_t country;  // index into the countries
  std::uint16_t zone;     // index into the zones
  // One more than the index into the regions of the place's second region
  // (county, district) as its label shows it, or 0 (older files) for none.
  std::uint16_t subregion;
};

// A name under which a place is found: the text folded for searching. An
// alternate name may be a district of the place, a city ("bandra" for
// Mumbai): its label then says so.
inline constexpr std::uint32_t kAlternateBit = 0x80000000u;
inline constexpr std::uint32_t kDistrictBit = 0x40000000u;
inline constexpr std::uint32_t kKeyPlaceMask = 0x3FFFFFFFu;
struct KeyRecord {
  std::uint32_t key;    // text offset of the folded name
  std::uint32_t place;  // place index; kAlternateBit set for an alternate name, and
                        // kDistrictBit for a district's
};

// A region (state, province) or a second region (county, district), which
// places name by `subregion`. Several records may hold one second region, each
// as some labels show it.
inline constexpr std::uint32_t kLabelShowsRegion = 1;  // the label names the second region
inline constexpr std::uint32_t kLabelMarkShift = 1;    // the number after the name, or 0
struct RegionRecord {
  std::uint32_t name;    // text offset
  std::uint32_t folded;  // text offset of the folded name
  // Text offset of the folded codes people write ("or", "bc", "nsw", "n s w"),
  // each after a '|', or of "". For a second region, the folded names of the
  // counties that cover it ("lancashire|lancs|county lancashire|..." for
  // the Borough of Bolton).
  std::uint32_t code;
  std::uint32_t label;  // for a second region: kLabelShowsRegion and the mark; else 0
};

struct CountryRecord {
  std::uint32_t name;    // text offset
  std::uint32_t folded;  // folded name, then folded other names, each after a '|'
  std::uint32_t code;    // text offset of the two-letter code, folded
  // Text offset of the folded names of former countries that held its land
  // ("ussr|soviet union"), each after a '|', or of "" (0 in older files).
  std::uint32_t former;
};

struct ZoneRecord {
  std::uint32_t name;  // text offset of the IANA name
};

// How one code point beyond ASCII is folded: its text (possibly empty, or a
// blank for a separator). Code points without a record stand for themselves.
struct FoldRecord {
  std::uint32_t codePoint;
  std::uint32_t folded;  // text offset
};

static_assert(sizeof(Header) == 16 + 8 * kSectionCount + 16);
static_assert(sizeof(PlaceRecord) == 24);
static_assert(sizeof(KeyRecord) == 8);

}  // namespace halvarin::atlas_format
