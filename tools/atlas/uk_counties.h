// The counties people name in a British birth place ("Bolton, Lancashire",
// "Leeds, West Yorkshire", "Cardiff, South Glamorgan", "Perth, Perthshire",
// "Bangor, County Down"), and the second regions of the atlas each covers.
// The atlas's second regions in the United Kingdom are today's unitary
// authorities, metropolitan boroughs, shire counties and council areas; people
// write the ceremonial counties, the historic ones, the metropolitan counties
// of 1974, the Scottish regions and Welsh counties of 1974 to 1996, and the
// old counties of Scotland, Wales and Northern Ireland. A county that covered
// only part of a second region still counts it: the county then helps find
// that region's towns, and a town's own name still decides among them.
#pragma once

#include <span>

namespace halvarin::atlas_tool {

struct UkCounty {
  // The county's names as people write them, '|' between: the name, then
  // short forms ("Lancashire|Lancs"). "County X" and "Co. X" are found too.
  const char* names;
  // The nation: "ENG", "SCT", "WLS" or "NIR", as the atlas's regions are
  // coded.
  const char* nation;
  // The atlas's second regions the county covers, by their names in the
  // atlas, '|' between.
  const char* covers;
};

std::span<const UkCounty> Uk_Counties();

}  // namespace halvarin::atlas_tool
