// Districts and neighbourhoods of large cities that people write as their
// birth place ("Bandra", "Shinjuku", "Montmartre", "Greenwich Village") and
// that GeoNames' table of populated places does not hold as places of their
// own: each is found as its city, and the label says so ("Bandra, a district
// of Mumbai, Maharashtra, India"). A district the table does hold near its
// city is found as itself, and the build leaves its row aside.
#pragma once

#include <span>

namespace halvarin::atlas_tool {

struct CityDistrict {
  // The district's names as people write them, '|' between, each of ASCII
  // words whose first letters a label shows as capitals.
  const char* names;
  // The city as the atlas names it, and its country's two-letter code.
  const char* city;
  const char* country;
};

std::span<const CityDistrict> City_Districts();

}  // namespace halvarin::atlas_tool
