#include "request/place_searches.h"

#include <mutex>

namespace halvarin {

PlaceSearches::PlaceSearches(const Atlas& atlas, std::size_t most) : atlas_(atlas), most_(most) {}

std::shared_ptr<const PlaceAnswer> PlaceSearches::Find(std::string_view query) {
  {
    const std::shared_lock lock(guard_);
    if (const auto found = kept_.find(query); found != kept_.end()) return found->second;
  }
  // Searched outside the lock: two threads meeting a new cell at once may
  // both search it, and both find the same.
  auto answer = std::make_shared<PlaceAnswer>(PlaceAnswer{Find_Request_Place(atlas_, query), {}});
  if (answer->found) answer->label = Place_Label(answer->found->place);
  const std::unique_lock lock(guard_);
  ++searches_;
  if (query.size() <= kLongestKept && most_ > 0) {
    if (kept_.size() >= most_) kept_.clear();
    kept_.emplace(std::string(query), answer);
  }
  return answer;
}

std::size_t PlaceSearches::Searches() const {
  const std::shared_lock lock(guard_);
  return searches_;
}

std::size_t PlaceSearches::Kept() const {
  const std::shared_lock lock(guard_);
  return kept_.size();
}

}  // namespace halvarin
