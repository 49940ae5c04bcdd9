/*
 * Turns a reading into flat lists of points of one shape, so that bodies, added points and house
 * cusps can be handled alike. Reading_Points gives the bodies and added points, Cusp_Points the
 * cusps, and All_Points joins the two. Reading_Aspects starts from Reading_Points, classes each
 * point with Orb_Class_Of and turns the index pairs from Find_Aspects into named aspects. Without
 * houses only the bodies remain: no speeds, cusps or aspects.
 */
#include "reading/chart_points.h"

namespace halvarin {

std::string Cusp_Name(int house) { return "House " + std::to_string(house); }

std::vector<ReadingPoint> Reading_Points(const Reading& reading) {
  std::vector<ReadingPoint> points;
  const HouseChart* houses = reading.houses ? &*reading.houses : nullptr;
  for (int k = 0; k < reading.pointCount; ++k) {
    const auto i = static_cast<std::size_t>(k);
    ReadingPoint point;
    point.kind = PointKind::Body;
    point.index = k;
    point.name = kBodyNames[i];
    point.longitude = reading.positions.longitudes[i];
    point.degree = reading.symbols[i];
    // Speeds come from the house chart, so without one the speed, retrograde and house fields keep
    // their defaults.
    if (houses) {
      point.hasSpeed = true;
      point.degreesPerDay = houses->speeds[i];
      point.retrograde = Marked_Retrograde(k, point.degreesPerDay);
      point.house = House_Of(*houses, point.longitude);
    }
    points.push_back(std::move(point));
  }
  if (!houses) return points;
  for (int e = 0; e < kExtraPointCount; ++e) {
    const auto added = static_cast<ExtraPoint>(e);
    // A skipped point leaves no gap in the list, so a point's place in it can differ from its
    // index; look tables up by index.
    if (!houses->Has(added)) continue;
    const auto i = static_cast<std::size_t>(e);
    ReadingPoint point;
    point.kind = PointKind::Added;
    point.index = e;
    point.name = kExtraPointNames[i];
    point.longitude = houses->extras[i];
    point.degree = reading.extraSymbols[i];
    point.hasSpeed = true;
    point.degreesPerDay = houses->extraSpeeds[i];
    point.retrograde = Marked_Retrograde(added, point.degreesPerDay);
    point.house = House_Of(*houses, point.longitude);
    points.push_back(std::move(point));
  }
  return points;
}

std::vector<ReadingPoint> Cusp_Points(const Reading& reading) {
  std::vector<ReadingPoint> cusps;
  if (!reading.houses) return cusps;
  // The arrays count from 0 but names and house numbers from 1: h = 0 gives "House 1" in house 1.
  for (int h = 0; h < kHouseCount; ++h) {
    const auto i = static_cast<std::size_t>(h);
    ReadingPoint point;
    point.kind = PointKind::Cusp;
    point.index = h;
    point.name = Cusp_Name(h + 1);
    point.longitude = reading.houses->cusps[i];
    point.degree = reading.cuspSymbols[i];
    point.hasSpeed = true;
    point.degreesPerDay = reading.houses->cuspSpeeds[i];
    point.house = h + 1;
    cusps.push_back(std::move(point));
  }
  return cusps;
}

std::vector<ReadingPoint> All_Points(const Reading& reading) {
  std::vector<ReadingPoint> points = Reading_Points(reading);
  std::vector<ReadingPoint> cusps = Cusp_Points(reading);
  points.insert(points.end(), cusps.begin(), cusps.end());
  return points;
}

OrbClass Orb_Class_Of(const ReadingPoint& point) {
  // The kind must be tested first, since the same index means one thing as a Body and another as
  // an ExtraPoint. Cusps match neither branch and end as Angle.
  if (point.kind == PointKind::Body) {
    switch (static_cast<Body>(point.index)) {
      case Body::Sun:
      case Body::Moon:
        return OrbClass::Luminary;
      case Body::NorthNode:
        return OrbClass::Sensitive;
      case Body::Ascendant:
      case Body::Midheaven:
        return OrbClass::Angle;
      default:
        return OrbClass::Planet;
    }
  }
  if (point.kind == PointKind::Added) {
    switch (static_cast<ExtraPoint>(point.index)) {
      case ExtraPoint::Chiron:
        return OrbClass::Chiron;
      case ExtraPoint::Descendant:
      case ExtraPoint::ImumCoeli:
        return OrbClass::Angle;
      default:
        return OrbClass::Sensitive;
    }
  }
  return OrbClass::Angle;
}

std::vector<ReadingAspect> Reading_Aspects(const Reading& reading) {
  std::vector<ReadingAspect> aspects;
  if (!reading.houses) return aspects;
  std::vector<ReadingPoint> points = Reading_Points(reading);
  // These three lie opposite the Ascendant, Midheaven and North Node, so they would only mirror
  // aspects already found: a body 120 degrees from the Ascendant is 60 from the Descendant.
  std::erase_if(points, [](const ReadingPoint& p) {
    return p.kind == PointKind::Added && (p.index == ExtraIndex(ExtraPoint::Descendant) ||
                                          p.index == ExtraIndex(ExtraPoint::ImumCoeli) ||
                                          p.index == ExtraIndex(ExtraPoint::SouthNode));
  });
  std::vector<AspectPoint> seen;
  seen.reserve(points.size());
  // Keeps the order of points, because a.first and a.second below index that list too; filter or
  // sort before this loop, not after.
  for (const ReadingPoint& p : points) {
    seen.push_back({p.longitude, p.degreesPerDay, Orb_Class_Of(p)});
  }
  // The names live in the static tables, so the aspects can keep views.
  const auto name_of = [](const ReadingPoint& p) -> std::string_view {
    // Anything but a Body is looked up as an added point, which holds because Reading_Points
    // yields no cusps.
    return p.kind == PointKind::Body ? kBodyNames[static_cast<std::size_t>(p.index)]
                                     : kExtraPointNames[static_cast<std::size_t>(p.index)];
  };
  for (const Aspect& a : Find_Aspects(seen)) {
    aspects.push_back({name_of(points[static_cast<std::size_t>(a.first)]),
                       name_of(points[static_cast<std::size_t>(a.second)]), a.kind, a.orb,
                       a.applying});
  }
  return aspects;
}

std::string_view Retrograde_Mark(const ReadingPoint& point) {
  return point.retrograde ? "\u211E" : "";
}

}  // namespace halvarin
