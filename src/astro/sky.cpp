#include "astro/sky.h"

#include <bit>
#include <cmath>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <utility>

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

SkyPositions ClassicSky::Points_After(const BirthData& birth, const ZoneCorrection& zone,
                                      ExactOffset /*offset*/, const ChartPoints& chart,
                                      PointMask which, double days) const {
  if (chart.wholeChart) throw std::logic_error("this sky gives only the seven bodies");
  SkyPositions positions;
  positions.sky = "classic";
  // Each engine only when one of its bodies is asked for: a search that
  // follows the Moon alone asks for it alone most of the time.
  const PointMask moon = PointMask{1} << BodyIndex(Body::Moon);
  if ((which & ~moon) != 0) {
    positions.longitudes = Planet_Longitudes_At(Planet_Day_Number(birth, zone) + days);
  }
  if ((which & moon) != 0) {
    positions.longitudes[static_cast<std::size_t>(BodyIndex(Body::Moon))] =
        Moon_Longitude_At(Moon_Centuries(birth) + days / 36525);
  }
  return positions;
}

SkyPositions SkyEngine::Points_After(const BirthData& /*birth*/, const ZoneCorrection& /*zone*/,
                                     ExactOffset /*offset*/, const ChartPoints& /*chart*/,
                                     PointMask /*which*/, double /*days*/) const {
  throw std::logic_error("this sky cannot move its moment");
}

std::string_view Node_Name(NodeKind node) { return node == NodeKind::Mean ? "mean" : "true"; }

SkyPositions SkyEngine::Points(const BirthData& birth, const ZoneCorrection& zone,
                               ExactOffset offset, const ChartPoints& chart,
                               PointMask /*which*/) const {
  if (chart.wholeChart) throw std::logic_error("this sky gives only the seven bodies");
  return Longitudes(birth, zone, offset);
}

const SkyEngine& Classic_Sky() {
  static const ClassicSky sky;
  return sky;
}

std::string Body_List_Text(std::uint32_t bodies) {
  std::string text;
  int left = std::popcount(bodies);
  for (int k = 0; k < kPointCount; ++k) {
    if ((bodies >> k & 1u) == 0) continue;
    if (!text.empty()) text += left == 1 ? " and " : ", ";
    --left;
    // The lights, the node and the angles are one of a kind; the planets are
    // named bare.
    if (k <= BodyIndex(Body::Moon) || k >= BodyIndex(Body::NorthNode)) text += "the ";
    text += kBodyNames[static_cast<std::size_t>(k)];
  }
  return text;
}

namespace {

// `source`, then the points another source gave: "files, analytic for the
// Moon". A mixed answer comes only from a damaged installation or a point
// the almanac does not hold; each text is made once and kept, so that the
// answer's view stays valid.
std::string_view Mixed_Ephemeris_Name(std::string_view source, std::string_view other,
                                      std::uint32_t otherPoints) {
  static std::mutex mutex;
  // By source (one of the literals below, which outlive the map) and points.
  static std::map<std::pair<std::string_view, std::uint32_t>, std::string> names;
  const std::lock_guard lock(mutex);
  auto [at, made] = names.try_emplace({source, otherPoints});
  if (made) {
    at->second.append(source).append(", ").append(other).append(" for ");
    at->second += Body_List_Text(otherPoints);
  }
  return at->second;
}

}  // namespace

std::string_view Library_Ephemeris_Name(std::uint32_t analyticBodies, std::uint32_t asked) {
  analyticBodies &= asked;
  if (analyticBodies == 0) return "files";
  if (analyticBodies == asked) return "analytic";
  return Mixed_Ephemeris_Name("files", "analytic", analyticBodies);
}

std::string_view Almanac_Ephemeris_Name(std::uint32_t filesPoints) {
  if (filesPoints == 0) return "almanac";
  return Mixed_Ephemeris_Name("almanac", "files", filesPoints);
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
