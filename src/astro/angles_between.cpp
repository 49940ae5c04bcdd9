#include "astro/angles_between.h"

#include <cmath>

namespace halvarin {

namespace {

struct KindRow {
  std::string_view name;
  double angle;
  std::string_view glyph;
};
constexpr std::array<KindRow, kAspectKindCount> kKinds = {{
    {"conjunction", 0, "\u260C"},
    {"sextile", 60, "\u26B9"},
    {"square", 90, "\u25A1"},
    {"trine", 120, "\u25B3"},
    {"opposition", 180, "\u260D"},
}};

const KindRow& Kind_Row(AspectKind kind) { return kKinds[static_cast<std::size_t>(kind)]; }

double Orb_Of(OrbClass point, AspectKind kind) {
  for (const OrbRow& row : kOrbTable) {
    if (row.point == point) return row.orbs[static_cast<std::size_t>(kind)];
  }
  return 0;
}

}  // namespace

std::string_view Aspect_Name(AspectKind kind) { return Kind_Row(kind).name; }
double Aspect_Angle(AspectKind kind) { return Kind_Row(kind).angle; }
std::string_view Aspect_Glyph(AspectKind kind) { return Kind_Row(kind).glyph; }

double Allowed_Orb(OrbClass first, OrbClass second, AspectKind kind) {
  return std::fmin(Orb_Of(first, kind), Orb_Of(second, kind));
}

std::vector<Aspect> Find_Aspects(std::span<const AspectPoint> points) {
  std::vector<Aspect> found;
  for (std::size_t i = 0; i < points.size(); ++i) {
    for (std::size_t j = i + 1; j < points.size(); ++j) {
      const AspectPoint& a = points[i];
      const AspectPoint& b = points[j];
      // From a to b the short way round, -180 to 180; the separation is its
      // size, and it grows as b gains on a in that direction.
      const double delta = std::remainder(b.longitude - a.longitude, 360.0);
      const double separation = std::fabs(delta);
      const double widening = (delta < 0 ? -1.0 : 1.0) * (b.degreesPerDay - a.degreesPerDay);
      bool any = false;
      Aspect best;
      for (int k = 0; k < kAspectKindCount; ++k) {
        const auto kind = static_cast<AspectKind>(k);
        const double off = separation - Aspect_Angle(kind);
        const double orb = std::fabs(off);
        if (orb > Allowed_Orb(a.orbClass, b.orbClass, kind)) continue;
        if (any && orb >= best.orb) continue;
        any = true;
        best.first = static_cast<int>(i);
        best.second = static_cast<int>(j);
        best.kind = kind;
        best.orb = orb;
        // The orb shrinks when the separation moves towards the aspect's
        // angle: down to it from above, up to it from below (an opposition
        // is always approached from below, a conjunction from above).
        const double towards = off > 0 ? -widening : off < 0 ? widening : 0;
        best.applying = towards > 0;
      }
      if (any) found.push_back(best);
    }
  }
  return found;
}

}  // namespace halvarin
