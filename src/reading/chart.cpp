/*
 * Turns a computed reading into plain data for a chart wheel and a text summary, and holds the
 * circle arithmetic behind both. Reading_Chart copies the reading's own points first, then, when
 * there are houses, adds the extra points, the cusps and the aspects. Aspects come last because
 * they are stored as places in the finished list of points. Longitudes pass through Normalized
 * before they are compared or stored, so later steps can take differences round the circle.
 * Summary_Text reads the finished points alone, and no function keeps state between calls.
 */
#include "reading/chart.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

#include "reading/chart_points.h"
#include "reading/positions.h"
#include "reading/window_text.h"

namespace halvarin {

namespace {

double Normalized(double longitude) {
  // fmod keeps the sign of its first argument, so -30 stays -30 here and the next line lifts it to
  // 330.
  double l = std::fmod(longitude, 360.0);
  if (l < 0) l += 360.0;
  return l;
}

// Characters, not bytes: the texts are UTF-8 and the columns line up by what
// a reader sees.
std::size_t Characters(std::string_view text) {
  std::size_t n = 0;
  for (const char c : text) {
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so "º", two bytes long,
    // counts once.
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  }
  return n;
}

}  // namespace

bool Chart::Has_Window() const {
  // One point with a window is enough; a chart without points has none.
  return std::any_of(points.begin(), points.end(),
                     [](const ChartPoint& p) { return p.windowFirst.has_value(); });
}

int Sign_Of_Longitude(double longitude) {
  // The cap matters at the top edge: a tiny negative longitude plus 360 can round to exactly 360,
  // which would give 12, one past the last sign.
  return std::min(11, static_cast<int>(Normalized(longitude) / 30.0));
}

std::string_view Sign_Glyph(int sign) {
  static constexpr std::array<std::string_view, 12> kGlyphs = {
      "\u2648", "\u2649", "\u264A", "\u264B", "\u264C", "\u264D",
      "\u264E", "\u264F", "\u2650", "\u2651", "\u2652", "\u2653"};
  // The double remainder brings negative signs into range too: -1 gives 11, where a single % would
  // give a negative index.
  return kGlyphs[static_cast<std::size_t>(((sign % 12) + 12) % 12)];
}

std::string Point_Glyph(std::string_view name) {
  struct Mark {
    std::string_view name, glyph;
  };
  static constexpr Mark kMarks[] = {
      {"Sun", "\u2609"},    {"Moon", "\u263D"},       {"Mercury", "\u263F"},
      {"Venus", "\u2640"},  {"Mars", "\u2642"},       {"Jupiter", "\u2643"},
      {"Saturn", "\u2644"}, {"Uranus", "\u2645"},     {"Neptune", "\u2646"},
      {"Pluto", "\u2647"},  {"North Node", "\u260A"}, {"Ascendant", "Asc"},
      {"Midheaven", "MC"},  {"South Node", "\u260B"}, {"Part of Fortune", "\u2297"},
      {"Vertex", "Vx"},     {"Chiron", "\u26B7"},
  };
  for (const Mark& mark : kMarks) {
    // The match is exact, case included; a name that matches no entry falls through to the
    // shortened form below.
    if (mark.name == name) return std::string(mark.glyph);
  }
  return std::string(name.substr(0, 2));
}

double Left_Longitude(const Chart& chart) {
  for (const ChartPoint& p : chart.points) {
    if (p.role == ChartRole::Ascendant) return Normalized(p.longitude);
  }
  return 0;
}

double Arc_Between(double from, double to) {
  double d = Normalized(to - from);
  // From 10 to 350 the difference is 340, which becomes -20; from 350 to 10 it is 20 and stays.
  // Exactly 180 is kept positive, so -180 is not returned.
  if (d > 180) d -= 360;
  return d;
}

std::vector<double> Spread_Labels(const std::vector<double>& longitudes, double gapDegrees) {
  const std::size_t n = longitudes.size();
  std::vector<double> placed(n);
  if (n == 0) return placed;
  // With the cap, n gaps fit in one turn: 13 labels asked to stand 30 apart get about 27.7.
  const double gap = std::min(gapDegrees, 360.0 / static_cast<double>(n));
  std::vector<std::size_t> order(n);
  std::iota(order.begin(), order.end(), std::size_t{0});
  // A stable sort keeps points at the same longitude in the order given, so their labels do not
  // swap places between calls.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return Normalized(longitudes[a]) < Normalized(longitudes[b]);
  });
  // The circle is cut at the widest empty stretch between two points: labels
  // spread along a line from there, and the two ends meet only when the
  // points fill the circle.
  std::size_t start = 0;
  double widest = -1;
  for (std::size_t i = 0; i < n; ++i) {
    const double here = Normalized(longitudes[order[i]]);
    const double before = Normalized(longitudes[order[(i + n - 1) % n]]);
    // A lone point is its own predecessor and would measure 0, though the whole circle is empty.
    // For 350, 10 and 20 the stretches before 10, 20 and 350 are 20, 10 and 330, so the line
    // starts at 350.
    const double empty = n == 1 ? 360 : Normalized(here - before);
    if (empty > widest) {
      widest = empty;
      start = i;
    }
  }
  std::vector<double> x(n);
  for (std::size_t i = 0; i < n; ++i) {
    const double l = Normalized(longitudes[order[(start + i) % n]]);
    // Unrolls the circle into a rising line that may pass 360: 350, 10, 20 become 350, 370, 380.
    // Without this the pooling below would see a fall at 0° Aries.
    x[i] = i == 0 ? l : x[i - 1] + Normalized(l - x[i - 1]);
  }
  // With y = place - i * gap, "each label at least gap after the one before"
  // becomes "y never falls", and the nearest such y (least squares) pools
  // neighbours that would fall into blocks at their mean.
  struct Block {
    double sum;
    std::size_t count;
    double Mean() const { return sum / static_cast<double>(count); }
  };
  std::vector<Block> blocks;
  for (std::size_t i = 0; i < n; ++i) {
    blocks.push_back({x[i] - static_cast<double>(i) * gap, 1});
    // Pooling lowers the mean of the block before, which can then clash with its own predecessor,
    // hence a loop. With 350, 370, 380 and a gap of 15, y is 350, 355, 350; the last two pool at
    // 352.5, and the places become 350, 367.5 and 382.5.
    while (blocks.size() > 1 && blocks[blocks.size() - 2].Mean() > blocks.back().Mean()) {
      const Block last = blocks.back();
      blocks.pop_back();
      blocks.back().sum += last.sum;
      blocks.back().count += last.count;
    }
  }
  std::vector<double> p(n);
  std::size_t i = 0;
  for (const Block& block : blocks) {
    for (std::size_t j = 0; j < block.count; ++j, ++i) {
      p[i] = block.Mean() + static_cast<double>(i) * gap;
    }
  }
  // The room left between the last label and the first, going round, must also be at least the
  // gap. The tolerance keeps rounding from triggering this when the labels fill the circle
  // exactly.
  if (p[n - 1] - p[0] > 360 - gap + 1e-9) {
    // The ends met round the circle: every label one share of it apart,
    // turned to sit nearest the points.
    const double share = 360.0 / static_cast<double>(n);
    // For a fixed spacing, the mean of the differences is the turn with the least squared distance
    // from the points.
    double offset = 0;
    for (std::size_t k = 0; k < n; ++k) offset += x[k] - static_cast<double>(k) * share;
    offset /= static_cast<double>(n);
    for (std::size_t k = 0; k < n; ++k) p[k] = offset + static_cast<double>(k) * share;
  }
  // Undoes both the cut and the sort, so each place returns to the index its longitude had in the
  // input.
  for (std::size_t k = 0; k < n; ++k) placed[order[(start + k) % n]] = Normalized(p[k]);
  return placed;
}

std::vector<DegreeArc> Degree_Arcs(const std::vector<SymbolNumber>& degrees, Numbering numbering) {
  // One slot per degree number, with slot 0 unused. Duplicates collapse here, and numbers outside
  // 1 to 360 are dropped.
  std::array<bool, 361> in{};
  for (SymbolNumber n : degrees) {
    if (n >= 1 && n <= 360) in[static_cast<std::size_t>(n)] = true;
  }
  // Wraps both ways for the neighbours asked about below: 0 reads degree 360, and 361 reads degree
  // 1.
  const auto has = [&](int n) { return in[static_cast<std::size_t>((n + 359) % 360 + 1)]; };
  // Where degree n begins on the circle.
  const auto begins = [&](int n) {
    return numbering == Numbering::Classic ? static_cast<double>(n % 360)
                                           : static_cast<double>(n - 1);
  };
  std::vector<DegreeArc> arcs;
  int count = 0;
  for (int n = 1; n <= 360; ++n) count += has(n) ? 1 : 0;
  if (count == 0) return arcs;
  // A full circle has no degree with a missing predecessor, so the search below would find no run
  // and return nothing.
  if (count == 360) return {{begins(1), 360}};
  // A run starts at a degree whose predecessor is missing.
  for (int n = 1; n <= 360; ++n) {
    if (!has(n) || has(n - 1)) continue;
    int length = 0;
    while (has(n + length)) ++length;
    // For 359, 360 and 1 the run starts at 359 and is 3 long, having wrapped past 360; it is not
    // found again at 1, whose predecessor is present. The count below 360 guarantees that the
    // length loop ends.
    arcs.push_back({begins(n), static_cast<double>(length)});
  }
  // Runs are found by degree number, which is not always the order of their starts: with the
  // classic numbering, degree 360 begins at 0 but is found last.
  std::sort(arcs.begin(), arcs.end(),
            [](const DegreeArc& a, const DegreeArc& b) { return a.start < b.start; });
  return arcs;
}

std::string Wheel_Window_Note(const Chart& chart) {
  if (chart.windowNote.empty()) return {};
  return chart.windowNote + ": each arc is a body's path in that time";
}

Chart Reading_Chart(const Reading& reading, const SabianTable& table, std::string title,
                    std::string birthLine) {
  Chart chart;
  chart.title = std::move(title);
  chart.birthLine = std::move(birthLine);
  chart.method = Reading_Method_Short_Text(reading);
  if (reading.window) {
    chart.windowNote = "Born " + Window_Phrase(reading.birth, *reading.window);
  }
  // The reading's points: the seven, or the whole chart's thirteen, whose
  // last two are the angles that turn the wheel.
  for (std::size_t k = 0; k < static_cast<std::size_t>(reading.pointCount); ++k) {
    ChartPoint point;
    point.name = std::string(kBodyNames[k]);
    if (k == static_cast<std::size_t>(BodyIndex(Body::Ascendant)))
      point.role = ChartRole::Ascendant;
    if (k == static_cast<std::size_t>(BodyIndex(Body::Midheaven)))
      point.role = ChartRole::Midheaven;
    point.longitude = Normalized(reading.positions.longitudes[k]);
    point.degree = reading.symbols[k];
    point.degreeName = Position_Name(point.degree, table);
    point.exactPosition = Sign_Position_Text(reading.positions.longitudes[k]);
    point.image = std::string(table.SabianMeaning(point.degree));
    if (reading.window) {
      point.windowFirst = Normalized(reading.windowFirstLongitudes[k]);
      point.windowLast = Normalized(reading.windowLastLongitudes[k]);
      point.windowArcs = Degree_Arcs(reading.degreesInWindow[k], reading.numbering);
      point.windowDegrees = Degree_List_Text(reading.degreesInWindow[k], table);
    }
    chart.points.push_back(std::move(point));
  }
  // Without houses, the retrograde marks, cusps and aspects keep their empty defaults.
  if (!reading.houses) return chart;
  // The bodies' retrograde marks, the added points the wheel draws (the
  // Descendant and the Imum Coeli are the angles' axes, drawn already), the
  // cusps and the aspects.
  const std::vector<ReadingPoint> points = Reading_Points(reading);
  for (const ReadingPoint& p : points) {
    if (p.kind == PointKind::Body) {
      chart.points[static_cast<std::size_t>(p.index)].retrograde = p.retrograde;
      continue;
    }
    const auto added = static_cast<ExtraPoint>(p.index);
    if (added == ExtraPoint::Descendant || added == ExtraPoint::ImumCoeli) continue;
    ChartPoint point;
    point.name = p.name;
    point.longitude = Normalized(p.longitude);
    point.degree = p.degree;
    point.degreeName = Position_Name(point.degree, table);
    point.exactPosition = Sign_Position_Text(p.longitude);
    point.image = std::string(table.SabianMeaning(point.degree));
    point.retrograde = p.retrograde;
    if (reading.window) {
      const auto& degrees = reading.extraDegreesInWindow[static_cast<std::size_t>(p.index)];
      point.windowArcs = Degree_Arcs(degrees, reading.numbering);
      point.windowDegrees = Degree_List_Text(degrees, table);
      // The track's ends: the first and last edges of the degrees reached.
      if (!point.windowArcs.empty()) {
        // These ends come from whole degrees, unlike the bodies' exact window longitudes above.
        // Arcs of 10 to 12 and 40 to 43 give 10 and 43. With no arcs both ends stay unset, and the
        // summary then prints no window line for the point.
        point.windowFirst = point.windowArcs.front().start;
        point.windowLast =
            Normalized(point.windowArcs.back().start + point.windowArcs.back().length);
      }
    }
    chart.points.push_back(std::move(point));
  }
  const double ascendant =
      reading.positions.longitudes[static_cast<std::size_t>(BodyIndex(Body::Ascendant))];
  const double midheaven =
      reading.positions.longitudes[static_cast<std::size_t>(BodyIndex(Body::Midheaven))];
  for (const double cusp : reading.houses->cusps) {
    chart.cusps.push_back(Normalized(cusp));
    // Testing the angle plus 180 also catches the cusp at the far end of the same axis.
    // Arc_Between makes the comparison hold across 0, where 359.9999999999 and 0 are neighbours.
    const auto on = [cusp](double angle) {
      return std::fabs(Arc_Between(cusp, angle)) < 1e-9 ||
             std::fabs(Arc_Between(cusp, angle + 180)) < 1e-9;
    };
    chart.cuspOnAngle.push_back(on(ascendant) || on(midheaven));
  }
  // Returns the number of points when the name is absent, which the check below uses to drop an
  // aspect whose end is not in the chart, as the Descendant would be.
  const auto find = [&chart](std::string_view name) {
    for (std::size_t i = 0; i < chart.points.size(); ++i) {
      if (chart.points[i].name == name) return i;
    }
    return chart.points.size();
  };
  for (const ReadingAspect& a : reading.aspects) {
    const std::size_t first = find(a.first);
    const std::size_t second = find(a.second);
    if (first < chart.points.size() && second < chart.points.size()) {
      chart.aspects.push_back({first, second, a.kind});
    }
  }
  return chart;
}

std::string_view Aspect_Colour(AspectKind kind) {
  switch (kind) {
    case AspectKind::Square:
      return "#d03030";
    case AspectKind::Opposition:
      return "#a0205a";
    case AspectKind::Trine:
      return "#2e8b3e";
    case AspectKind::Sextile:
      return "#2f6fd0";
    // Leaves the switch for the neutral grey, which also serves a value outside the listed kinds.
    case AspectKind::Conjunction:
      break;
  }
  return "#808080";
}

std::string Summary_Text(const Chart& chart) {
  // Three columns that line up, then each point's image line and window
  // indented under it: long lines of their own, so nothing runs off the page.
  std::vector<std::array<std::string, 3>> rows;
  rows.push_back({"Body", "Position", "Karmic Condition"});
  for (const ChartPoint& p : chart.points) {
    rows.push_back({p.name, p.exactPosition, p.degreeName + " (" + std::to_string(p.degree) + ")"});
  }
  std::array<std::size_t, 3> widths{};
  for (const auto& row : rows) {
    for (std::size_t c = 0; c < row.size(); ++c)
      widths[c] = std::max(widths[c], Characters(row[c]));
  }
  const auto line = [&](const std::array<std::string, 3>& row) {
    std::string text;
    for (std::size_t c = 0; c < row.size(); ++c) {
      text += row[c];
      // The subtraction cannot wrap below zero, as each width is the largest over the same rows.
      // In a column 9 wide, "Sun" gets 8 spaces: 6 to fill it and 2 between columns. The last
      // column is not padded, which avoids trailing spaces.
      if (c + 1 < row.size()) text += std::string(widths[c] - Characters(row[c]) + 2, ' ');
    }
    return text + "\n";
  };
  // Sets the lines under a row flush with the start of the second column.
  const std::string indent(widths[0] + 2, ' ');
  std::string out = line(rows.front());
  out +=
      line({std::string(widths[0], '-'), std::string(widths[1], '-'), std::string(widths[2], '-')});
  for (std::size_t r = 1; r < rows.size(); ++r) {
    // Row 0 holds the headings, so row r belongs to point r - 1.
    const ChartPoint& p = chart.points[r - 1];
    out += line(rows[r]);
    out += indent + p.image + "\n";
    if (p.windowFirst) out += indent + "In the window: " + p.windowDegrees + "\n";
  }
  return out;
}

}  // namespace halvarin
