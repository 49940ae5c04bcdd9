#include "astro/sky.h"

#include <bit>
#include <cmath>
#include <string>
#include <utility>

#include "astro/ephemeris.h"
#include "astro/planet_position.h"
#include "birth/fault.h"

namespace halvarin {

SkyPositions ClassicSky::Longitudes(const BirthData& birth, const ZoneCorrection& zone,
                                    ExactOffset /*offset*/) const {
  SkyPositions positions;
  positions.longitudes = Planet_Longitudes(birth, zone);
  positions.longitudes[static_cast<std::size_t>(BodyIndex(Body::Moon))] = Moon_Longitude(birth);
  return positions;
}

SkyPositions ClassicSky::Points_After(const BirthData& birth, const ZoneCorrection& zone,
                                      ExactOffset /*offset*/, const ChartPoints& chart,
                                      PointMask which, double days) const {
  if (chart.wholeChart) Program_Fault("this sky gives only the seven bodies");
  SkyPositions positions;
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
  Program_Fault("this sky cannot move its moment");
}

std::string_view Node_Name(NodeKind node) { return node == NodeKind::Mean ? "mean" : "true"; }

SkyPositions SkyEngine::Points(const BirthData& birth, const ZoneCorrection& zone,
                               ExactOffset offset, const ChartPoints& chart,
                               PointMask /*which*/) const {
  if (chart.wholeChart) Program_Fault("this sky gives only the seven bodies");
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

std::string_view Sky_Name(SkyKind sky) { return sky == SkyKind::Classic ? "classic" : "precise"; }

std::string Ephemeris_Text(const SkyPositions& positions) {
  // The source, then the points another source gave: "files, analytic for
  // the Moon". A mixed answer comes only from a damaged installation or a
  // point the almanac does not hold.
  const auto mixed = [](std::string text, std::string_view other, std::uint32_t points) {
    if (points != 0) text.append(", ").append(other).append(" for ") += Body_List_Text(points);
    return text;
  };
  switch (positions.source) {
    case SkySource::Formulas:
      return {};
    case SkySource::Almanac:
      return mixed("almanac", "files", positions.filesPoints);
    case SkySource::Files:
      return mixed("files", "analytic", positions.analyticBodies);
    case SkySource::Analytic:
      return "analytic";
  }
  return {};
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
