// The places a run's rows name, each searched once: the answer for a place
// cell (the place, or the refusal that names the closest ones) is kept for
// the next row with the same cell. A batch of many rows in a few places then
// pays for a few searches. The atlas cannot change while the program runs,
// so a kept answer stays right; how many are kept is bounded.
#pragma once

#include <cstddef>
#include <memory>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

#include "atlas/atlas.h"
#include "atlas/atlas_format.h"
#include "request/request.h"

namespace halvarin {

// What a place cell gave: the place, or the refusal that names the closest
// ones; with the place, its label (Place_Label), made once for every row
// that names it.
struct PlaceAnswer {
  Outcome<FoundPlace, RequestRefusal> found;
  std::string label;
};

class PlaceSearches {
 public:
  // At most `most` answers are kept; when that many are, they are let go
  // and keeping starts again.
  static constexpr std::size_t kMostKept = 4096;
  explicit PlaceSearches(const Atlas& atlas, std::size_t most = kMostKept);

  // What Find_Request_Place gives for `query` in the atlas; safe to call
  // from several threads at once. The answer stays good for as long as it
  // is held, whatever is kept.
  std::shared_ptr<const PlaceAnswer> Find(std::string_view query);

  // How many searches were made, how many answers are kept.
  std::size_t Searches() const;
  std::size_t Kept() const;

 private:
  // A cell longer than the longest query the search takes (in bytes: four a
  // character at most) is refused every time rather than kept.
  static constexpr std::size_t kLongestKept = 4 * atlas_format::kLongestQuery;

  struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const {
      return std::hash<std::string_view>{}(text);
    }
  };
  const Atlas& atlas_;
  const std::size_t most_;
  mutable std::shared_mutex guard_;
  std::unordered_map<std::string, std::shared_ptr<const PlaceAnswer>, TextHash, std::equal_to<>>
      kept_;
  std::size_t searches_ = 0;
};

}  // namespace halvarin
