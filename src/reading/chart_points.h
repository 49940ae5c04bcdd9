// A reading's points as one list of rows: the bodies (the seven, or the
// whole chart's thirteen), then, with houses, the points the houses bring
// (Descendant, Imum Coeli, South Node, Part of Fortune, Vertex, Chiron when
// its file is there) and the twelve cusps. The Points view, the documents,
// JSON and the wheel's table read this list; adding a point is adding a row.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "astro/angles_between.h"
#include "reading/reading.h"

namespace halvarin {

enum class PointKind { Body, Added, Cusp };

struct ReadingPoint {
  PointKind kind = PointKind::Body;
  // The Body index, the ExtraPoint index, or the house less one.
  int index = 0;
  std::string name;  // "Sun", "Part of Fortune", "House 1"
  double longitude = 0;
  SymbolNumber degree = 0;
  // The speed in degrees a day, known with houses; a cusp's too.
  bool hasSpeed = false;
  double degreesPerDay = 0;
  bool retrograde = false;
  // The house the point stands in, 1 to 12; 0 without houses.
  int house = 0;
};

// "House 1" to "House 12".
std::string Cusp_Name(int house);

// The bodies, then the added points, in that order; no cusps.
std::vector<ReadingPoint> Reading_Points(const Reading& reading);
// The twelve cusps, house 1 first; none without houses.
std::vector<ReadingPoint> Cusp_Points(const Reading& reading);
// Both: the points, then the cusps.
std::vector<ReadingPoint> All_Points(const Reading& reading);

// The orb class of a point of the list.
OrbClass Orb_Class_Of(const ReadingPoint& point);

// The aspects between the reading's points: the bodies and the added points
// but for the Descendant, the Imum Coeli and the South Node, whose aspects
// are their opposite points' (a trine to the Ascendant is a sextile to the
// Descendant); no cusps. Empty without houses.
std::vector<ReadingAspect> Reading_Aspects(const Reading& reading);

// "℞" (U+211E) for a retrograde point, otherwise empty.
std::string_view Retrograde_Mark(const ReadingPoint& point);

}  // namespace halvarin
