// The whole reading at a glance: every point of the chart with what the wheel
// and the one-page summary show of it, and where the wheel sets the labels of
// points that stand close together. Plain rules; the drawing itself lives in
// chart_painter.h.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "astro/angles_between.h"
#include "astro/sky.h"
#include "birth/records.h"
#include "reading/reading.h"
#include "sabian/sabian_table.h"

namespace halvarin {

// A stretch of the zodiac: from `start` (0 to 360) on through `length`
// degrees in the zodiac's order; 360 long for the whole circle.
struct DegreeArc {
  double start = 0;
  double length = 0;

  friend bool operator==(const DegreeArc&, const DegreeArc&) = default;
};

// The longitudes a set of degree numbers covers, as arcs: one for each run
// of consecutive degrees (after 360 comes 1), in the order of their starts,
// and one arc of 360 when all are there. With the classic numbering degree n
// covers longitudes n to n + 1 (360: 0 to 1), with the traditional one
// n - 1 to n.
std::vector<DegreeArc> Degree_Arcs(const std::vector<SymbolNumber>& degrees, Numbering numbering);

// What a point is to the wheel: a body, or one of the two angles whose axes
// the wheel draws across its middle.
enum class ChartRole { Body, Ascendant, Midheaven };

struct ChartPoint {
  std::string name;  // "Sun"
  ChartRole role = ChartRole::Body;
  double longitude = 0;       // degrees, 0 to 360
  SymbolNumber degree = 360;  // the degree number the reading counts from
  std::string degreeName;     // "22º Cancer"
  std::string exactPosition;  // "22°31'07\" Cancer"
  std::string image;          // the Karmic Condition symbol's image line
  // With a birth-time window: where the point stood at the window's first and
  // last minute, and the degrees it reaches in it ("16º, 17º or 18º Aries").
  std::optional<double> windowFirst;
  std::optional<double> windowLast;
  // The longitudes of the degrees it reaches, the arcs the wheel draws.
  std::vector<DegreeArc> windowArcs;
  std::string windowDegrees;
  // Moving back (℞ beside its degree number), with houses.
  bool retrograde = false;
};

// An aspect the wheel draws across its middle: between two of the chart's
// points, by their places in `points`.
struct ChartAspect {
  std::size_t first = 0;
  std::size_t second = 0;
  AspectKind kind = AspectKind::Conjunction;
};

struct Chart {
  std::string title;       // "Sabian Symbol Astrology Reading for RAVI"
  std::string birthLine;   // the birth data on one line
  std::string method;      // the sky and the numbering, as the display says them
  std::string windowNote;  // "Born within 1 hour of 08:30"; empty without a window
  std::vector<ChartPoint> points;
  // With houses: the twelve cusps' longitudes, house 1 first, and which of
  // them lie on the angles (drawn stronger); the aspects between the points.
  std::vector<double> cusps;
  std::vector<bool> cuspOnAngle;
  std::vector<ChartAspect> aspects;

  // True when the summary has a column for the window's degrees.
  bool Has_Window() const;
};

// The line under a wheel with a window: its note and what the arcs drawn
// are ("Born within 1 hour of 08:30: each arc is a body's path in that
// time"); empty without a window.
std::string Wheel_Window_Note(const Chart& chart);

// The sign a degree of longitude lies in, 0 (Aries) to 11 (Pisces).
int Sign_Of_Longitude(double longitude);

// The sign's glyph (U+2648 to U+2653), in UTF-8.
std::string_view Sign_Glyph(int sign);

// A point's mark on the wheel, in UTF-8: the planets' glyphs (☉ ☽ ☿ ♀ ♂ ♃ ♄
// ♅ ♆ ♇), ☊ and ☋ for the North and South Nodes, ⊗ for the Part of Fortune,
// ⚷ for Chiron, "Vx" for the Vertex, "Asc" and "MC" for the angles; a name
// the wheel has no glyph for keeps its first two letters.
std::string Point_Glyph(std::string_view name);

// The longitude the wheel draws on its left: the Ascendant when the chart has
// one, as charts are conventionally drawn, else 0° Aries.
double Left_Longitude(const Chart& chart);

// Where the wheel sets each label, as a longitude, in the order given: as
// near its point as it can while every two labels stand at least
// `gapDegrees` apart round the circle (less only when the points are too
// many to share the circle so: then 360 / their number). Of all such places
// it takes those nearest the points (least squares), so a lone point's label
// stays on it and a crowd spreads evenly about its middle.
std::vector<double> Spread_Labels(const std::vector<double>& longitudes, double gapDegrees);

// The shortest way round from one longitude to another, -180 to 180.
double Arc_Between(double from, double to);

// The chart of a reading: its seven bodies with their Karmic Condition
// degrees, the window's tracks when it has a window, and the method line.
Chart Reading_Chart(const Reading& reading, const SabianTable& table, std::string title,
                    std::string birthLine);

// The colour an aspect's line is drawn in, as "#rrggbb": red for the
// square, a deeper red for the opposition, green for the trine, blue for
// the sextile, each dark enough to read on the wheel's white and light
// enough to tell from its black ink (conjunctions have no line).
std::string_view Aspect_Colour(AspectKind kind);

// The colour of the house cusps' lines, and of the cusps on the angles.
inline constexpr std::string_view kCuspColour = "#7a6a9a";
inline constexpr std::string_view kAngleCuspColour = "#9e2626";

// The summary as plain text: a row per point (body, exact position, Karmic
// Condition degree), the columns padded to line up (counted in characters,
// not bytes), and under each row its image line and, with a window, the
// window's degrees.
std::string Summary_Text(const Chart& chart);

}  // namespace halvarin
