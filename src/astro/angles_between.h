// The major aspects between a chart's points, with the one table of orbs the
// program allows, and whether each aspect is applying or separating.
#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

namespace halvarin {

enum class AspectKind { Conjunction = 0, Sextile, Square, Trine, Opposition };
inline constexpr int kAspectKindCount = 5;

// "conjunction", "sextile", "square", "trine", "opposition".
std::string_view Aspect_Name(AspectKind kind);
// The aspect's angle in degrees: 0, 60, 90, 120, 180.
double Aspect_Angle(AspectKind kind);
// The aspect's glyph, as the grid and the wheel's legend show it: ☌ ⚹ □ △ ☍.
std::string_view Aspect_Glyph(AspectKind kind);

// What a point is, for its orbs. The table gives each kind of point its orb
// for each aspect; a pair of points takes the narrower of its two orbs.
enum class OrbClass { Luminary, Planet, Chiron, Angle, Sensitive };

struct OrbRow {
  OrbClass point;
  std::string_view said;  // how the documents name the kind of point
  // Degrees for the conjunction, sextile, square, trine and opposition.
  std::array<double, kAspectKindCount> orbs;
};

// The orbs, in one place: 8 degrees for the Sun and the Moon (6 for the
// sextile), 7 for the planets (5), 3 for Chiron (2), 5 for the Ascendant and
// the Midheaven (3), 2 for the node, the Part of Fortune and the Vertex (1.5).
inline constexpr std::array<OrbRow, 5> kOrbTable = {{
    {OrbClass::Luminary, "the Sun and the Moon", {8, 6, 8, 8, 8}},
    {OrbClass::Planet, "Mercury to Pluto", {7, 5, 7, 7, 7}},
    {OrbClass::Chiron, "Chiron", {3, 2, 3, 3, 3}},
    {OrbClass::Angle, "the Ascendant and the Midheaven", {5, 3, 5, 5, 5}},
    {OrbClass::Sensitive, "the North Node, the Part of Fortune and the Vertex", {2, 1.5, 2, 2, 2}},
}};

// The orb a pair of points is allowed for an aspect.
double Allowed_Orb(OrbClass first, OrbClass second, AspectKind kind);

// A point as the aspects see it.
struct AspectPoint {
  double longitude = 0;      // degrees
  double degreesPerDay = 0;  // its speed
  OrbClass orbClass = OrbClass::Planet;
};

struct Aspect {
  int first = 0;  // index in the points given, first < second
  int second = 0;
  AspectKind kind = AspectKind::Conjunction;
  double orb = 0;  // degrees from exact, >= 0
  // True when the two points draw towards the exact aspect, false when they
  // draw away from it (or stand still to each other).
  bool applying = false;
};

// Every aspect within its orb between two of the points, in the order of
// the pairs (first, then second). A pair within orb of two aspects (only
// possible with orbs wider than 15 degrees) takes the closer.
std::vector<Aspect> Find_Aspects(std::span<const AspectPoint> points);

}  // namespace halvarin
