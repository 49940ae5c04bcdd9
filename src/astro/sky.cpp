#include "astro/sky.h"

#include <cmath>
#include <stdexcept>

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
