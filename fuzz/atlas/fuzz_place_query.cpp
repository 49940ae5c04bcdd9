// The place search: any query, in any bytes and of any length, gives at most
// the asked number of matches, ranked, each a place of the atlas, never a
// crash or a hang. scripts/fuzz gives this target long inputs and a short
// time for each, so that a search whose cost grows faster than its query
// fails here.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "atlas/atlas.h"
#include "atlas/qt_atlas.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const halvarin::Outcome<const halvarin::Atlas*> shared = halvarin::Shared_Atlas();
  if (!shared) std::abort();  // the target is built beside its atlas
  const halvarin::Atlas* atlas = *shared;
  const std::string_view query(reinterpret_cast<const char*>(data), size);
  constexpr std::size_t kLimit = 8;
  const auto matches = atlas->Find_Places(query, kLimit);
  if (matches.size() > kLimit) std::abort();
  // Suggestions come first only where all else met is the beginning of
  // another's other name (a name a slip from the query is likelier meant:
  // "Tornto"); after them come only such beginnings.
  std::size_t suggested = 0;
  while (suggested < matches.size() &&
         matches[suggested].quality == halvarin::MatchQuality::Suggestion) {
    ++suggested;
  }
  for (std::size_t i = suggested; i < matches.size(); ++i) {
    if (matches[i].quality == halvarin::MatchQuality::Suggestion ||
        (suggested > 0 && matches[i].quality != halvarin::MatchQuality::AlternateStart)) {
      std::abort();
    }
  }
  // Ranked: the ranks ascend, but where a part after a comma names a
  // country, the places met only through the beginning of a region's word
  // come after all the others, ranked again among themselves: at most one
  // step back, and only for a query with a comma. No place comes twice.
  int stepsBack = 0;
  for (std::size_t i = 0; i < matches.size(); ++i) {
    if (matches[i].index >= atlas->Place_Count()) std::abort();
    for (std::size_t j = 0; j < i; ++j) {
      if (matches[j].index == matches[i].index) std::abort();
    }
    if (i > suggested &&
        halvarin::Match_Rank(matches[i].quality) < halvarin::Match_Rank(matches[i - 1].quality)) {
      ++stepsBack;
    }
  }
  if (stepsBack > (query.find(',') == std::string_view::npos ? 0 : 1)) std::abort();
  // Folding twice changes nothing.
  const std::string folded = atlas->Fold(query);
  if (atlas->Fold(folded) != folded) std::abort();
  return 0;
}
