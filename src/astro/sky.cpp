#include "astro/sky.h"

#include <bit>
#include <cmath>
#include <map>
#include <mutex>
#include <string>

#include "astro/ephemeris.h"
#include "astro/planet_position.h"

namespace halvarin {

SkyPositions ClassicSky::Longitudes(const BirthData& birth, const ZoneCorrection& zone,
                                    ExactOffset /*offset*/) const {
  SkyPositions positions;
  positions.sky = "classic";
  positions.longitudes = Planet_Longitudes(birth, zone);
  positions.longitudes[static_cast<std::size_t>(BodyIndex(Body::Moon))] = Moon_Longitude(birth);
  return positions;
}

const SkyEngine& Classic_Sky() {
  static const ClassicSky sky;
  return sky;
}

std::string Body_List_Text(std::uint32_t bodies) {
  std::string text;
  int left = std::popcount(bodies);
  for (int k = 0; k < kBodyCount; ++k) {
    if ((bodies >> k & 1u) == 0) continue;
    if (!text.empty()) text += left == 1 ? " and " : ", ";
    --left;
    if (k == BodyIndex(Body::Sun) || k == BodyIndex(Body::Moon)) text += "the ";
    text += kBodyNames[static_cast<std::size_t>(k)];
  }
  return text;
}

std::string_view Library_Ephemeris_Name(std::uint32_t analyticBodies) {
  constexpr std::uint32_t kAll = (1u << kBodyCount) - 1;
  analyticBodies &= kAll;
  if (analyticBodies == 0) return "files";
  if (analyticBodies == kAll) return "analytic";
  // A mixed answer comes only from a damaged installation; each text is made
  // once and kept, so that the answer's view stays valid.
  static std::mutex mutex;
  static std::map<std::uint32_t, std::string> names;
  const std::lock_guard lock(mutex);
  auto [at, made] = names.try_emplace(analyticBodies);
  if (made) at->second = "files, analytic for " + Body_List_Text(analyticBodies);
  return at->second;
}

SymbolNumber Degree_Number(double lambda, Numbering numbering) {
  if (numbering == Numbering::Classic) return Degree_Number(lambda);
  // The degree being travelled: after 360 comes 1, so a full circle (360
  // exactly) is the first degree again.
  const double whole = std::floor(lambda);
  const auto passed = static_cast<SymbolNumber>(whole - 360 * std::floor(whole / 360));
  return passed + 1;
}

std::string_view Numbering_Name(Numbering numbering) {
  return numbering == Numbering::Classic ? "classic" : "traditional";
}

}  // namespace halvarin
