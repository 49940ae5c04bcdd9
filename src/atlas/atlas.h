// The place atlas: populated places with their region, country, coordinates,
// population and time zone, read in place from the bytes of the atlas file,
// and the search that finds them by name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "atlas/fold.h"

namespace halvarin {

struct Place {
  std::string_view name;
  std::string_view region;  // empty when the atlas names none
  std::string_view country;
  double latitude = 0;   // degrees, north positive
  double longitude = 0;  // degrees, east positive
  std::uint32_t population = 0;
  std::string_view timeZone;  // IANA name, as "Asia/Kolkata"
};

// How well a place's names meet the query, best first.
enum class MatchQuality {
  Name = 0,            // the place's own name, exactly
  AlternateName = 1,   // another of its names, exactly
  NameStart = 2,       // its own name begins with the query
  AlternateStart = 3,  // another of its names begins with the query
};

struct PlaceMatch {
  std::uint32_t index = 0;  // the place's index in the atlas
  MatchQuality quality = MatchQuality::Name;
  Place place;
};

// "Springfield, Illinois, United States": the name, the region when there is
// one, and the country.
std::string Place_Label(const Place& place);

class Atlas {
 public:
  // The atlas in `bytes`, which must stay valid and unchanged while it is
  // used; nothing (and `error` says why) when they are not an atlas file or
  // any offset in them points outside.
  static std::optional<Atlas> From_Bytes(std::span<const std::byte> bytes, std::string& error);

  std::size_t Place_Count() const { return places_.count; }
  Place Place_At(std::uint32_t index) const;

  // Places whose name, or one of their other names, begins with the first
  // part of `query` (up to a comma), compared folded: in any case, with or
  // without accents. Each later part after a comma narrows the matches to
  // places whose region or country has a word beginning with it, or whose
  // country code it is ("Springfield, Illinois", "Pune, IN"). Ranked by match
  // quality, then by population, largest first; at most `limit`.
  std::vector<PlaceMatch> Find_Places(std::string_view query, std::size_t limit) const;

  // `text` folded as the atlas folds names.
  std::string Fold(std::string_view text) const;

 private:
  class Folds;
  struct Section {
    const std::byte* data = nullptr;
    std::uint32_t count = 0;
  };

  Atlas() = default;
  std::string_view Text(std::uint32_t offset) const;
  template <typename Record>
  Record Row(const Section& section, std::uint32_t i) const;
  bool Qualifier_Matches(std::uint32_t placeIndex, std::string_view qualifier) const;

  std::string_view strings_;
  Section places_, keys_, regions_, countries_, zones_, folds_;
};

}  // namespace halvarin
