// A run's place cells, each searched once: what is kept is what a search
// gives, found or refused, and no more is kept than the bound.
#include "request/place_searches.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "atlas/qt_atlas.h"

namespace halvarin {
namespace {

// The place's label and its namesakes, or the refusal's message: what a row
// shows of either.
std::string Said(const Outcome<FoundPlace, RequestRefusal>& found) {
  if (found) return "place: " + Place_Label(found->place) + " / " + found->namesakes.value_or("-");
  const RequestRefusal& refusal = found.error();
  return "refused (" + std::to_string(static_cast<int>(refusal.field)) + "): " + refusal.message;
}

// The same of a kept answer, whose label is the one it made when found.
std::string Said(const std::shared_ptr<const PlaceAnswer>& answer) {
  if (answer->found)
    return "place: " + answer->label + " / " + answer->found->namesakes.value_or("-");
  return Said(answer->found);
}

// A found place with its region, one by a country's code, a slip that names
// the closest, a postal code refused at once, and nothing at all.
const std::vector<std::string> kCells = {
    "Pune, India", "Paris, FR",  "Springfeld, Illinois", "10001",
    "Qqqqzzzx",    "London, CA", "Springfield",
};

TEST(PlaceSearches, EachCellIsSearchedOnceAndAnsweredAsTheSearchDoes) {
  const Outcome<const Atlas*> shared = Shared_Atlas();
  ASSERT_TRUE(shared) << shared.error().message;
  const Atlas* found = *shared;
  const Atlas& atlas = *found;
  PlaceSearches searches(atlas);
  for (int round = 0; round < 3; ++round) {
    for (const std::string& cell : kCells) {
      EXPECT_EQ(Said(searches.Find(cell)), Said(Find_Request_Place(atlas, cell))) << cell;
    }
  }
  EXPECT_EQ(searches.Searches(), kCells.size());
  EXPECT_EQ(searches.Kept(), kCells.size());
  // The first answer of a kind, to be sure the table has both.
  EXPECT_EQ(Said(searches.Find("Pune, India")).rfind("place: Pune, ", 0), 0u);
  EXPECT_NE(Said(searches.Find("Springfeld, Illinois")).find("Springfield, Illinois"),
            std::string::npos);
}

TEST(PlaceSearches, KeepsNoMoreThanItsBoundAndStaysRight) {
  const Outcome<const Atlas*> shared = Shared_Atlas();
  ASSERT_TRUE(shared) << shared.error().message;
  const Atlas* found = *shared;
  const Atlas& atlas = *found;
  PlaceSearches searches(atlas, 2);
  for (int round = 0; round < 2; ++round) {
    for (const std::string& cell : kCells) {
      EXPECT_EQ(Said(searches.Find(cell)), Said(Find_Request_Place(atlas, cell))) << cell;
      EXPECT_LE(searches.Kept(), 2u);
    }
  }
  // More cells than it keeps: some were searched again.
  EXPECT_GT(searches.Searches(), kCells.size());
  // A cell longer than any query is refused every time, never kept.
  PlaceSearches fresh(atlas);
  const std::string longest(5000, 'a');
  EXPECT_EQ(Said(fresh.Find(longest)), Said(Find_Request_Place(atlas, longest)));
  EXPECT_EQ(fresh.Kept(), 0u);
}

TEST(PlaceSearches, ThreadsShareWhatWasFound) {
  const Outcome<const Atlas*> shared = Shared_Atlas();
  ASSERT_TRUE(shared) << shared.error().message;
  const Atlas* found = *shared;
  const Atlas& atlas = *found;
  std::vector<std::string> expected;
  for (const std::string& cell : kCells) expected.push_back(Said(Find_Request_Place(atlas, cell)));
  PlaceSearches searches(atlas);
  std::vector<std::vector<std::string>> seen(4);
  std::vector<std::thread> threads;
  for (std::size_t t = 0; t < seen.size(); ++t) {
    threads.emplace_back([&, t] {
      for (int round = 0; round < 20; ++round) {
        for (const std::string& cell : kCells) seen[t].push_back(Said(searches.Find(cell)));
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (const auto& one : seen) {
    ASSERT_EQ(one.size(), 20 * kCells.size());
    for (std::size_t i = 0; i < one.size(); ++i) EXPECT_EQ(one[i], expected[i % kCells.size()]);
  }
  // Each thread may meet a cell first at most once.
  EXPECT_LE(searches.Searches(), seen.size() * kCells.size());
  EXPECT_EQ(searches.Kept(), kCells.size());
}

}  // namespace
}  // namespace halvarin
