// Birth places as people type them (tests/atlas/data/place_queries.tsv, each
// with the place meant, written down before the search was measured on them):
// every one finds its place first, but for the few listed below that the
// atlas's data cannot give, and the share found first does not drop.
#include <gtest/gtest.h>

#include <QLocale>
#include <QString>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "atlas/atlas.h"
#include "atlas/qt_atlas.h"

namespace halvarin {
namespace {

struct Query {
  std::string kind, text, names, region, country;
};

std::vector<Query> Read_Queries() {
  std::ifstream in(HALVARIN_PLACE_QUERIES);
  std::vector<Query> queries;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line.front() == '#') continue;
    std::vector<std::string> fields;
    std::stringstream split(line);
    for (std::string field; std::getline(split, field, '\t');) fields.push_back(field);
    if (fields.size() != 5) {
      ADD_FAILURE() << "a query line without its five fields: " << line;
      continue;
    }
    queries.push_back({fields[0], fields[1], fields[2], fields[3], fields[4]});
  }
  return queries;
}

// Whether `place` is the one meant: one of the names ('|' between them),
// folded; the region when one is given; the country by its code.
bool Is_Meant(const Atlas& atlas, const Query& query, const Place& place) {
  bool named = false;
  std::stringstream names(query.names);
  for (std::string name; std::getline(names, name, '|');) {
    if (atlas.Fold(name) == atlas.Fold(place.name)) named = true;
  }
  if (!named || (query.region != "-" && query.region != place.region)) return false;
  if (query.country == "-") return true;
  const auto territory = QLocale::codeToTerritory(QString::fromStdString(query.country));
  return QLocale::territoryToString(territory).toStdString() == place.country;
}

// The queries the atlas cannot answer first, and why.
const std::set<std::string> kBeyondTheData = {
    "East Berlin, East Germany",
    "Ste-Foy, Quebec",
    // Several places answer as well: the most populous comes first.
    "Ste. Marie",
    "Valencia",
    "Halle, Germany",
};
// 537 of the 542 queries first, 540 in the first five, when this was written
// (443 of the first 460 before the British counties, the codes of two
// meanings, three slips and the districts of large cities were known).
constexpr std::size_t kFoundFirst = 537;

TEST(PlaceQueries, FindTheirPlaceFirst) {
  const Outcome<const Atlas*> shared = Shared_Atlas();
  ASSERT_TRUE(shared) << shared.error().message;
  const Atlas* atlas = *shared;
  const std::vector<Query> queries = Read_Queries();
  ASSERT_GE(queries.size(), 400u);
  std::map<std::string, std::pair<std::size_t, std::size_t>> byKind;  // first, all
  std::size_t first = 0, inFive = 0;
  for (const Query& query : queries) {
    const std::vector<PlaceMatch> found = atlas->Find_Places(query.text, 5);
    constexpr std::size_t kNotFound = 5;
    std::size_t at = kNotFound;
    for (std::size_t i = 0; i < found.size(); ++i) {
      if (Is_Meant(*atlas, query, found[i].place)) {
        at = i;
        break;
      }
    }
    ++byKind[query.kind].second;
    if (at == 0) ++first, ++byKind[query.kind].first;
    if (at != kNotFound) ++inFive;
    if (kBeyondTheData.count(query.text) == 0) {
      EXPECT_EQ(at, 0u) << query.kind << ": " << query.text << " finds "
                        << (found.empty() ? std::string("nothing")
                                          : Place_Label(found.front().place));
    }
  }
  for (const auto& [kind, counts] : byKind) {
    std::printf("%-15s %zu of %zu first\n", kind.c_str(), counts.first, counts.second);
  }
  std::printf("all: %zu of %zu first, %zu in the first five\n", first, queries.size(), inFive);
  EXPECT_GE(first, kFoundFirst);
}

}  // namespace
}  // namespace halvarin
