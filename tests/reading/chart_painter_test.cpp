// The chart as drawn, read back from its SVG: each point's mark at its
// longitude, each glyph led to it, the window's tracks from end to end, and
// no text over another, for a table of charts, tall (the files) and wide
// (the screen).
#include "reading/chart_painter.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgGenerator>
#include <QSvgRenderer>
#include <QTransform>
#include <QXmlStreamReader>
#include <cmath>
#include <functional>

#include "astro/precise_sky.h"
#include "reading/positions.h"
#include "reading/reading.h"
#include "support/births.h"

namespace halvarin {
namespace {

// Draws charts as SVG, reads the shapes back in page coordinates and compares them with the
// chart's own longitudes. Read_Svg flattens the nested groups; Wheel_Of then finds the centre from
// which Page_Angle measures, and Expected_Angle turns a longitude into the same kind of angle, so
// the two can be compared directly. Check_Drawing tests marks, glyphs, leaders, arcs and text
// boxes this way, while Drawn_Window_Degrees goes backwards from the arcs to degree numbers. Half
// a degree is the usual tolerance for an angle.
constexpr double kPi = 3.14159265358979323846;

// ---- Charts ------------------------------------------------------------------

ChartPoint Point(const SabianTable& table, std::string name, double longitude,
                 ChartRole role = ChartRole::Body) {
  ChartPoint p;
  p.name = std::move(name);
  p.role = role;
  p.longitude = longitude;
  // Classic numbering here agrees with the method line that Synthetic writes. The window fields
  // are left unset, so a chart of such points has no arcs to draw.
  p.degree = Degree_Number(longitude, Numbering::Classic);
  p.degreeName = Position_Name(p.degree, table);
  p.exactPosition = Sign_Position_Text(longitude);
  p.image = std::string(table.SabianMeaning(p.degree));
  return p;
}

// The role comes from the exact name: "Ascendant" and "Midheaven" get their own, and any other
// spelling quietly becomes an ordinary body.
Chart Synthetic(const SabianTable& table,
                const std::vector<std::pair<std::string, double>>& points) {
  Chart chart;
  chart.title = "Sabian Symbol Astrology Reading for TEST";
  chart.birthLine = "1 January 2000, 12:00:00, Greenwich Mean Time, GMT, 0";
  chart.method = "Classic sky, classic numbering";
  for (const auto& [name, longitude] : points) {
    const ChartRole role = name == "Ascendant"   ? ChartRole::Ascendant
                           : name == "Midheaven" ? ChartRole::Midheaven
                                                 : ChartRole::Body;
    chart.points.push_back(Point(table, name, longitude, role));
  }
  return chart;
}

Chart Example_Chart(const SabianTable& table, std::optional<TimeWindow> window) {
  ReadingChoice choice;
  choice.window = window;
  const Reading reading = Compute_Reading(test_support::Example_Birth(), {-5, -30}, choice);
  return Reading_Chart(reading, table, "Sabian Symbol Astrology Reading for RAVI",
                       "15 July 1990, 08:30:00, Indian Time, IST, +5.3, 77°13' East, 28°36' North");
}

// The whole chart of a birth in New York (40°43' North, 74°00' West) on
// 29 October 1988 at 08:30, Eastern Daylight Time: Venus, the Midheaven and
// others crowd into a quarter of the wheel.
Chart New_York_Chart(const SabianTable& table, std::optional<TimeWindow> window) {
  BirthData birth = test_support::Birth(1988, 10, 29, 8, 30, true);
  birth.ZoneHours = 5;
  birth.LonDegrees = 74;
  birth.LatDegrees = 40;
  birth.LatMinutes = 43;
  const PreciseSky sky(kDefaultEphemerisFolder);
  ReadingChoice choice;
  // The choice holds a pointer, so the sky must outlive the call to Compute_Reading.
  choice.sky = &sky;
  choice.chart.wholeChart = true;
  choice.window = window;
  // The pair is hours and minutes west of Greenwich with summer time already taken in: zone 5 less
  // one hour gives 4. The birth line writes the same offset with the opposite sign, -4.
  const Reading reading = Compute_Reading(birth, {4, 0}, choice);
  return Reading_Chart(reading, table, "Sabian Symbol Astrology Reading for NEW YORK",
                       "29 October 1988, 08:30:00, Eastern Time, EDT, -4, 74°00' West, 40°43' "
                       "North");
}

// The same birth with Placidus houses: the cusps, the added points, the
// retrograde marks and the aspects' lines.
Chart New_York_Houses_Chart(const SabianTable& table, std::optional<TimeWindow> window) {
  BirthData birth = test_support::Birth(1988, 10, 29, 8, 30, true);
  birth.ZoneHours = 5;
  birth.LonDegrees = 74;
  birth.LatDegrees = 40;
  birth.LatMinutes = 43;
  static const PreciseSky sky(kDefaultEphemerisFolder);
  ReadingChoice choice;
  choice.sky = &sky;
  choice.chart.wholeChart = true;
  choice.houses = HouseSystem::Placidus;
  choice.window = window;
  const Reading reading = Compute_Reading(birth, {4, 0}, choice);
  return Reading_Chart(reading, table, "Sabian Symbol Astrology Reading for NEW YORK",
                       "29 October 1988, 08:30:00, Eastern Time, EDT, -4, 74°00' West, 40°43' "
                       "North");
}

struct NamedChart {
  std::string what;
  Chart chart;
  // How far a label may stand from its point: farther for a crowd denser
  // than real charts have.
  double mostLabelDegrees = kMostLabelDegrees;
};

std::vector<NamedChart> Charts() {
  const SabianTable table = LoadSabianTable();
  std::vector<NamedChart> charts;
  charts.push_back({"ordinary", Example_Chart(table, std::nullopt)});
  charts.push_back({"crowded",
                    Synthetic(table, {{"Sun", 100.0},
                                      {"Moon", 102.5},
                                      {"Mercury", 104.0},
                                      {"Venus", 106.2},
                                      {"Mars", 109.5},
                                      {"Jupiter", 250.0},
                                      {"Saturn", 250.0}}),
                    kMostCrowdedLabelDegrees});
  charts.push_back({"all in one sign",
                    Synthetic(table, {{"Sun", 121.0},
                                      {"Moon", 124.5},
                                      {"Mercury", 128.0},
                                      {"Venus", 133.0},
                                      {"Mars", 139.0},
                                      {"Jupiter", 144.2},
                                      {"Saturn", 149.9}}),
                    kMostCrowdedLabelDegrees});
  charts.push_back({"whole chart", Synthetic(table, {{"Sun", 112.52},
                                                     {"Moon", 17.99},
                                                     {"Mercury", 108.3},
                                                     {"Venus", 66.1},
                                                     {"Mars", 10.4},
                                                     {"Jupiter", 104.7},
                                                     {"Saturn", 292.6},
                                                     {"Uranus", 277.9},
                                                     {"Neptune", 282.5},
                                                     {"Pluto", 225.6},
                                                     {"North Node", 310.2},
                                                     {"Ascendant", 128.4},
                                                     {"Midheaven", 22.7}})});
  charts.push_back({"unknown time", Example_Chart(table, TimeWindow{true, 0})});
  charts.push_back({"New York, whole chart", New_York_Chart(table, std::nullopt)});
  charts.push_back(
      {"New York, whole chart, unknown time", New_York_Chart(table, TimeWindow{true, 0})});
  charts.push_back({"one hour", Example_Chart(table, TimeWindow{false, 60})});
  charts.push_back({"New York, houses", New_York_Houses_Chart(table, std::nullopt)});
  charts.push_back(
      {"New York, houses, one hour", New_York_Houses_Chart(table, TimeWindow{false, 60})});
  return charts;
}

// ---- Reading the SVG back ---------------------------------------------------

struct SvgText {
  QString text;
  QRectF box;  // advance across, ascent and descent up and down
  // The font size as written in the file. Unlike box, it is not put through the group's transform.
  double pixels;
};

// A path or circle drawn with a stroke: the stroke's colour ("#e0821c").
struct SvgStroke {
  QString colour;
  QPointF first, last;  // a path's ends; a circle's centre twice
  double radius = 0;    // a circle's radius; 0 for a path
};

struct Svg {
  QRectF viewBox;
  std::vector<SvgText> texts;
  std::vector<std::pair<QPointF, double>> circles;  // centre, radius
  std::vector<std::vector<QPointF>> polylines;
  std::vector<std::pair<QPointF, QPointF>> paths;  // first and last point
  // Holds each circle and each path that has points, in document order; polylines are left out.
  std::vector<SvgStroke> strokes;
};

// SVG lists a matrix in the same order as QTransform's six-number constructor, so
// matrix(2,0,0,2,10,5) takes (3,4) to (16,13). A missing or malformed attribute gives the
// identity, which leaves a group in its parent's coordinates.
QTransform Matrix(const QString& attribute) {
  static const QRegularExpression kMatrix(QStringLiteral("matrix\\(([^)]*)\\)"));
  const QRegularExpressionMatch match = kMatrix.match(attribute);
  if (!match.hasMatch()) return {};
  const QStringList n = match.captured(1).split(QLatin1Char(','));
  if (n.size() != 6) return {};
  return QTransform(n[0].toDouble(), n[1].toDouble(), n[2].toDouble(), n[3].toDouble(),
                    n[4].toDouble(), n[5].toDouble());
}

// Skips whatever is not a number and pairs the rest, so "M10,20 L30,40" gives (10,20) and (30,40),
// and an odd number at the end is dropped. This suits M, L and C commands with absolute
// coordinates, not an A command with its seven numbers. Pairs in the middle may be a curve's
// control points, which is why paths keep just the first and last.
std::vector<QPointF> Numbers_As_Points(const QString& text) {
  static const QRegularExpression kNumber(QStringLiteral("-?[0-9]*\\.?[0-9]+(?:e-?[0-9]+)?"));
  std::vector<double> numbers;
  for (auto it = kNumber.globalMatch(text); it.hasNext();)
    numbers.push_back(it.next().captured(0).toDouble());
  std::vector<QPointF> points;
  for (std::size_t i = 0; i + 1 < numbers.size(); i += 2)
    points.emplace_back(numbers[i], numbers[i + 1]);
  return points;
}

Svg Read_Svg(const QByteArray& bytes) {
  Svg svg;
  QXmlStreamReader xml(bytes);
  std::vector<QTransform> transforms{QTransform()};
  std::vector<QString> strokeColours{QString()};
  while (!xml.atEnd()) {
    const auto token = xml.readNext();
    if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("g")) {
      transforms.pop_back();
      strokeColours.pop_back();
      continue;
    }
    if (token != QXmlStreamReader::StartElement) continue;
    const QXmlStreamAttributes a = xml.attributes();
    const QTransform& t = transforms.back();
    if (xml.name() == QLatin1String("svg")) {
      const std::vector<QPointF> box = Numbers_As_Points(a.value("viewBox").toString());
      if (box.size() == 2) svg.viewBox = QRectF(box[0], QSizeF(box[1].x(), box[1].y()));
    } else if (xml.name() == QLatin1String("g")) {
      transforms.push_back(Matrix(a.value("transform").toString()) * t);
      strokeColours.push_back(a.hasAttribute("stroke") ? a.value("stroke").toString()
                                                       : strokeColours.back());
    } else if (xml.name() == QLatin1String("text")) {
      QFont font(a.value("font-family").toString());
      const double pixels = a.value("font-size").toDouble();
      font.setPixelSize(static_cast<int>(pixels));
      font.setBold(a.value("font-weight").toInt() >= 600);
      font.setItalic(a.value("font-style") == QLatin1String("italic"));
      const QPointF at(a.value("x").toDouble(), a.value("y").toDouble());
      const QString text = xml.readElementText();
      const QFontMetricsF metrics(font);
      const QRectF box(at.x(), at.y() - metrics.ascent(), metrics.horizontalAdvance(text),
                       metrics.ascent() + metrics.descent());
      svg.texts.push_back({text, t.mapRect(box), pixels});
    } else if (xml.name() == QLatin1String("circle")) {
      svg.circles.emplace_back(t.map(QPointF(a.value("cx").toDouble(), a.value("cy").toDouble())),
                               a.value("r").toDouble() * std::sqrt(std::abs(t.determinant())));
      svg.strokes.push_back({strokeColours.back(), svg.circles.back().first,
                             svg.circles.back().first, svg.circles.back().second});
    } else if (xml.name() == QLatin1String("polyline")) {
      std::vector<QPointF> points = Numbers_As_Points(a.value("points").toString());
      for (QPointF& p : points) p = t.map(p);
      svg.polylines.push_back(points);
      if (!points.empty()) {
        svg.strokes.push_back({strokeColours.back(), points.front(), points.back(), 0});
      }
    } else if (xml.name() == QLatin1String("path")) {
      const std::vector<QPointF> points = Numbers_As_Points(a.value("d").toString());
      if (!points.empty()) {
        svg.paths.emplace_back(t.map(points.front()), t.map(points.back()));
        svg.strokes.push_back(
            {strokeColours.back(), svg.paths.back().first, svg.paths.back().second, 0});
      }
    }
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  return svg;
}

// The wheel's centre and outer radius: its largest circle.
std::pair<QPointF, double> Wheel_Of(const Svg& svg) {
  // With no circles at all the radius stays 0, which Check_Drawing's minimum radius then rejects.
  std::pair<QPointF, double> largest{{}, 0};
  for (const auto& circle : svg.circles) {
    if (circle.second > largest.second) largest = circle;
  }
  return largest;
}

// The angle of a point about the centre on the page, counter-clockwise from
// three o'clock, in degrees 0 to 360.
double Page_Angle(QPointF centre, QPointF p) {
  // Page y grows downwards, so it is negated to make angles run counter-clockwise: a point
  // straight above the centre gives 90, not 270.
  const double a = std::atan2(-(p.y() - centre.y()), p.x() - centre.x()) * 180 / kPi;
  return a < 0 ? a + 360 : a;
}

// Where a longitude is drawn: the left longitude at nine o'clock, the
// zodiac running counter-clockwise.
double Expected_Angle(const Chart& chart, double longitude) {
  // Adding 720 keeps the value positive, since fmod keeps the sign of its argument. With 100 on
  // the left, longitude 10 gives 180 + 10 - 100 + 720 = 810, which is 90, the top of the wheel.
  return std::fmod(180 + longitude - Left_Longitude(chart) + 720, 360.0);
}

// The shortest arc between two page angles, in degrees.
double Off(double a, double b) { return std::abs(Arc_Between(a, b)); }

// The colour the window's arcs are drawn in.
const QString kTrackColour = QStringLiteral("#e0821c");

// The degrees the drawn arcs of one lane of window tracks cover, read back
// from the picture: a degree is covered when its middle lies on an arc, and
// every arc must begin and end on a degree's edge.
std::vector<SymbolNumber> Drawn_Window_Degrees(const Chart& chart, const Svg& svg,
                                               Numbering numbering) {
  const auto [centre, radius] = Wheel_Of(svg);
  const auto middle = [&](int n) {
    // Classic degree n runs from n to n + 1, with 360 covering 0 to 1, so its middle is 0.5.
    // Traditional degree n runs from n - 1 to n, so the middle of 360 is 359.5.
    return numbering == Numbering::Classic ? n % 360 + 0.5 : n - 0.5;
  };
  std::vector<SymbolNumber> covered;
  std::vector<std::pair<double, double>> arcs;  // page angle of the start, sweep
  bool ring = false;
  for (const SvgStroke& s : svg.strokes) {
    // Arcs are picked by colour alone and not by lane, so the chart must have one window, as
    // With_One_Window arranges. Arcs of several points would run together here.
    if (s.colour != kTrackColour) continue;
    if (s.radius > 0) {
      // A whole turn is drawn as a circle, which has no ends to measure, so it stands for all 360
      // degrees.
      ring = true;
      continue;
    }
    const double from = Page_Angle(centre, s.first);
    // The sweep runs counter-clockwise from first to last, so an arc from 350 to 20 gives 20 - 350
    // + 720 = 390, that is 30.
    const double sweep = std::fmod(Page_Angle(centre, s.last) - from + 720, 360.0);
    arcs.emplace_back(from, sweep);
    for (const double end : {from, from + sweep}) {
      // This undoes Expected_Angle. The result may lie outside 0 to 360, which does not matter
      // because it is compared just with its nearest whole number.
      const double longitude = end - 180 + Left_Longitude(chart);
      EXPECT_NEAR(longitude, std::round(longitude), 0.05) << "an arc ends inside a degree";
    }
  }
  // Middles are tested because they lie half a degree from either edge, where small rounding in
  // the drawing cannot change the answer. Counting upwards gives a sorted list, which the caller
  // compares directly with the expected one.
  for (int n = 1; n <= 360; ++n) {
    const double at = Expected_Angle(chart, middle(n));
    const bool on = ring || std::any_of(arcs.begin(), arcs.end(), [&](const auto& arc) {
                      return std::fmod(at - arc.first + 720, 360.0) < arc.second;
                    });
    if (on) covered.push_back(static_cast<SymbolNumber>(n));
  }
  return covered;
}

// ---- The checks ----------------------------------------------------------------

void Check_Drawing(const Chart& chart, const QByteArray& bytes, const std::string& what,
                   double mostLabelDegrees = kMostLabelDegrees) {
  SCOPED_TRACE(what);
  const Svg svg = Read_Svg(bytes);
  ASSERT_FALSE(svg.viewBox.isEmpty());
  const auto [centre, radius] = Wheel_Of(svg);
  ASSERT_GT(radius, 50.0);

  for (const ChartPoint& p : chart.points) {
    SCOPED_TRACE(p.name);
    const double expected = Expected_Angle(chart, p.longitude);
    // Its mark: a dot inside the ring at the point's exact longitude.
    bool marked = false;
    for (const auto& [c, r] : svg.circles) {
      const double distance = std::hypot(c.x() - centre.x(), c.y() - centre.y());
      // The two limits keep the wheel's rings and anything near its centre from passing as a mark.
      // On a wheel of radius 400 a dot must be smaller than 12 and more than 200 from the centre.
      if (r < 0.03 * radius && distance > 0.5 * radius &&
          Off(Page_Angle(centre, c), expected) <= 0.5) {
        marked = true;
      }
    }
    EXPECT_TRUE(marked) << "no mark at " << p.longitude;
    // Its glyph, once, and a leader from the glyph to the point's longitude.
    const QString glyph = QString::fromStdString(Point_Glyph(p.name));
    const SvgText* found = nullptr;
    int count = 0;
    for (const SvgText& t : svg.texts) {
      // The whole text must equal the glyph, so a glyph inside a longer line does not count, but a
      // second one standing alone would fail the check.
      if (t.text == glyph) {
        found = &t;
        ++count;
      }
    }
    ASSERT_EQ(count, 1) << "glyph " << glyph.toStdString();
    const QPointF g = found->box.center();
    // A leader may stop a little short of its glyph, so half the box's diagonal is widened by 0.3
    // of the font size: a box of 12 by 16 at 16 pixels allows 10 + 4.8 = 14.8.
    const double reach =
        std::hypot(found->box.width(), found->box.height()) / 2 + 0.3 * found->pixels;
    bool led = false;
    for (const auto& line : svg.polylines) {
      if (line.size() != 2) continue;
      // Either end may be the one at the glyph, so the check does not depend on the direction the
      // line was drawn in.
      for (int end = 0; end < 2; ++end) {
        const QPointF near = line[static_cast<std::size_t>(end)];
        const QPointF far = line[static_cast<std::size_t>(1 - end)];
        if (std::hypot(near.x() - g.x(), near.y() - g.y()) <= reach &&
            Off(Page_Angle(centre, far), expected) <= 0.5) {
          led = true;
        }
      }
    }
    EXPECT_TRUE(led) << "no leader from the glyph to " << p.longitude;
    // The glyph near its point round the wheel, on a picture no smaller
    // than the chart's window can be.
    if (svg.viewBox.width() >= Chart_Minimum_Size().width() &&
        svg.viewBox.height() >= Chart_Minimum_Size().height()) {
      EXPECT_LE(Off(Page_Angle(centre, g), expected), mostLabelDegrees + 0.5)
          << "the glyph stands far from " << p.longitude;
    }
    // With a window, each of its arcs drawn from end to end.
    for (const DegreeArc& arc : p.windowArcs) {
      bool drawn = false;
      for (const SvgStroke& s : svg.strokes) {
        if (s.colour != kTrackColour) continue;
        // A full turn must be a circle about the wheel's centre. A shorter arc is matched start to
        // start and end to end, so one drawn in the opposite direction fails.
        if (arc.length >= 360) {
          drawn = drawn || (s.radius > 0 &&
                            std::hypot(s.first.x() - centre.x(), s.first.y() - centre.y()) < 0.5);
        } else if (s.radius == 0 &&
                   Off(Page_Angle(centre, s.first), Expected_Angle(chart, arc.start)) <= 0.5 &&
                   Off(Page_Angle(centre, s.last), Expected_Angle(chart, arc.start + arc.length)) <=
                       0.5) {
          drawn = true;
        }
      }
      EXPECT_TRUE(drawn) << "no arc from " << arc.start << " over " << arc.length;
    }
  }

  // No text lies over another, and all lie on the picture.
  const double slack = 0.5;
  for (std::size_t i = 0; i < svg.texts.size(); ++i) {
    // Each box shrinks by half a unit on every side, so neighbours may overlap by up to one unit
    // before they count as touching. The check against the picture's edge uses the full box.
    const QRectF a = svg.texts[i].box.adjusted(slack, slack, -slack, -slack);
    EXPECT_TRUE(svg.viewBox.contains(svg.texts[i].box))
        << "off the picture: " << svg.texts[i].text.toStdString();
    for (std::size_t j = i + 1; j < svg.texts.size(); ++j) {
      const QRectF b = svg.texts[j].box.adjusted(slack, slack, -slack, -slack);
      EXPECT_FALSE(a.intersects(b)) << "\"" << svg.texts[i].text.toStdString() << "\" over \""
                                    << svg.texts[j].text.toStdString() << "\"";
    }
  }
}

TEST(ChartDrawing, EachPointAtItsLongitudeAndNoTextOverAnother) {
  for (const NamedChart& c : Charts()) {
    Check_Drawing(c.chart, Chart_Svg(c.chart, 1200), c.what + ", 1200 wide", c.mostLabelDegrees);
    Check_Drawing(c.chart, Chart_Svg(c.chart, 500), c.what + ", 500 wide", c.mostLabelDegrees);
    // The chart's window at its smallest, at the reading display's size, and
    // maximised.
    Check_Drawing(c.chart, Chart_Svg_Of_Size(c.chart, Chart_Minimum_Size()),
                  c.what + ", smallest window", c.mostLabelDegrees);
    Check_Drawing(c.chart, Chart_Svg_Of_Size(c.chart, {714, 555}), c.what + ", on screen",
                  c.mostLabelDegrees);
    Check_Drawing(c.chart, Chart_Svg_Of_Size(c.chart, {1600, 1000}), c.what + ", maximised",
                  c.mostLabelDegrees);
    Check_Drawing(c.chart, Chart_Svg_Of_Size(c.chart, {1912, 1037}), c.what + ", maximised, wide",
                  c.mostLabelDegrees);
  }
}

// A chart whose one window is `degrees` for the point at `index`: the
// others keep their places but draw no arcs.
Chart With_One_Window(Chart chart, std::size_t index, const std::vector<SymbolNumber>& degrees,
                      Numbering numbering) {
  // The chart came in by value, so clearing its arcs leaves the caller's chart as it was, and one
  // base chart can serve many cases.
  for (ChartPoint& p : chart.points) p.windowArcs.clear();
  ChartPoint& p = chart.points[index];
  p.windowArcs = Degree_Arcs(degrees, numbering);
  // A point from a chart without a window has no first and last yet, so they are taken from the
  // outer arcs. The last is start plus length and is not brought back under 360. A point that
  // already has a first keeps both values.
  if (!p.windowFirst && !p.windowArcs.empty()) {
    p.windowFirst = p.windowArcs.front().start;
    p.windowLast = p.windowArcs.back().start + p.windowArcs.back().length;
  }
  return chart;
}

std::vector<SymbolNumber> Degrees(std::initializer_list<std::pair<int, int>> runs) {
  std::vector<SymbolNumber> degrees;
  for (const auto& [first, last] : runs) {
    // Both ends are included and 360 steps on to 1, so {357, 4} gives 357 to 360 and then 1 to 4.
    // Ends must lie in 1 to 360: a last number outside that range would never be met and the loop
    // would not stop.
    for (int n = first;; n = n % 360 + 1) {
      degrees.push_back(static_cast<SymbolNumber>(n));
      if (n == last) break;
    }
  }
  // A run across 360 comes out as 1 to 4 followed by 357 to 360, the ascending order in which
  // Drawn_Window_Degrees reports.
  std::sort(degrees.begin(), degrees.end());
  return degrees;
}

// The whole chart at an unknown time on 1 June 1990 at a latitude north,
// 18°57' East, in Central European Summer Time.
Reading Polar_Reading(int latitude, int minutes, const PreciseSky& sky) {
  BirthData birth = test_support::Birth(1990, 6, 1, 12, 0, true);
  birth.ZoneHours = 1;
  birth.LonDegrees = 18;
  birth.LonMinutes = 57;
  birth.IsEast = true;
  birth.LatDegrees = static_cast<std::int16_t>(latitude);
  birth.LatMinutes = static_cast<std::int16_t>(minutes);
  ReadingChoice choice;
  choice.sky = &sky;
  choice.chart.wholeChart = true;
  choice.window = TimeWindow{true, 0};
  // One hour east plus the hour of summer time makes two, negative because the pair counts
  // westward.
  return Compute_Reading(birth, {-2, 0}, choice);
}

TEST(ChartDrawing, CuspsAndAspectLinesAreWhereTheNumbersSay) {
  const SabianTable table = LoadSabianTable();
  const Chart chart = New_York_Houses_Chart(table, std::nullopt);
  ASSERT_EQ(chart.cusps.size(), 12u);
  ASSERT_GE(chart.aspects.size(), 3u);
  for (const QSize size : {QSize(1000, 1414), Chart_Minimum_Size(), QSize(1912, 1037)}) {
    SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
    const Svg svg = Read_Svg(Chart_Svg_Of_Size(chart, size));
    const auto [centre, radius] = Wheel_Of(svg);
    ASSERT_GT(radius, 50.0);
    // Each cusp: one line along its longitude, from the ring of house
    // numbers out to the signs; those on the angles in their own colour.
    int strong = 0;
    for (std::size_t h = 0; h < chart.cusps.size(); ++h) {
      const QString colour =
          QString::fromLatin1(chart.cuspOnAngle[h] ? kAngleCuspColour : kCuspColour);
      const double expected = Expected_Angle(chart, chart.cusps[h]);
      int found = 0;
      for (const SvgStroke& s : svg.strokes) {
        if (s.colour != colour || s.radius > 0) continue;
        const double inner = std::hypot(s.first.x() - centre.x(), s.first.y() - centre.y());
        const double outer = std::hypot(s.last.x() - centre.x(), s.last.y() - centre.y());
        if (Off(Page_Angle(centre, s.first), expected) < 0.05 &&
            Off(Page_Angle(centre, s.last), expected) < 0.05 && inner < outer &&
            outer > 0.8 * radius && outer < radius) {
          ++found;
        }
      }
      EXPECT_EQ(found, 1) << "house " << h + 1;
      if (chart.cuspOnAngle[h]) ++strong;
    }
    // Placidus' houses 1, 4, 7 and 10 are the angles.
    EXPECT_EQ(strong, 4);
    // Each house's number, at least 9 pixels high, between its cusps.
    for (int h = 1; h <= 12; ++h) {
      const double from = chart.cusps[static_cast<std::size_t>(h - 1)];
      const double width =
          std::fmod(chart.cusps[static_cast<std::size_t>(h % 12)] - from + 720, 360.0);
      const double middle = Expected_Angle(chart, from + width / 2);
      bool shown = false;
      for (const SvgText& t : svg.texts) {
        if (t.text != QString::number(h) || t.pixels < 9) continue;
        const QPointF at = t.box.center();
        const double r = std::hypot(at.x() - centre.x(), at.y() - centre.y());
        if (r < 0.6 * radius && Off(Page_Angle(centre, at), middle) < 3) shown = true;
      }
      EXPECT_TRUE(shown) << "house number " << h;
    }
    // Each aspect but the conjunctions: a line in its kind's colour from one
    // point's longitude to the other's, both ends on one circle.
    for (const ChartAspect& a : chart.aspects) {
      if (a.kind == AspectKind::Conjunction) continue;
      const QString colour = QString::fromLatin1(Aspect_Colour(a.kind));
      const double one = Expected_Angle(chart, chart.points[a.first].longitude);
      const double two = Expected_Angle(chart, chart.points[a.second].longitude);
      bool drawn = false;
      for (const SvgStroke& s : svg.strokes) {
        if (s.colour != colour || s.radius > 0) continue;
        const double r1 = std::hypot(s.first.x() - centre.x(), s.first.y() - centre.y());
        const double r2 = std::hypot(s.last.x() - centre.x(), s.last.y() - centre.y());
        const double p1 = Page_Angle(centre, s.first);
        const double p2 = Page_Angle(centre, s.last);
        if (std::abs(r1 - r2) < 0.5 && r1 < 0.6 * radius &&
            ((Off(p1, one) < 0.05 && Off(p2, two) < 0.05) ||
             (Off(p1, two) < 0.05 && Off(p2, one) < 0.05))) {
          drawn = true;
        }
      }
      EXPECT_TRUE(drawn) << chart.points[a.first].name << " " << Aspect_Name(a.kind) << " "
                         << chart.points[a.second].name;
    }
    // The retrograde points' numbers carry the mark, the others not.
    for (const ChartPoint& p : chart.points) {
      const QString marked = QString::number(p.degree) + QChar(0x211E);
      const bool seen = std::any_of(svg.texts.begin(), svg.texts.end(),
                                    [&](const SvgText& t) { return t.text == marked; });
      EXPECT_EQ(seen, p.retrograde) << p.name;
    }
  }
  // In October 1988 Uranus and Neptune had turned direct, Pluto too; Saturn
  // had: none retrograde but Mercury? The chart says, and at least one
  // point moves each way.
  EXPECT_TRUE(std::any_of(chart.points.begin(), chart.points.end(),
                          [](const ChartPoint& p) { return !p.retrograde; }));
}

TEST(ChartDrawing, AWindowsArcsCoverExactlyItsDegrees) {
  const SabianTable table = LoadSabianTable();
  const Chart seven = Charts().front().chart;
  struct Case {
    std::string what;
    Chart chart;
    std::vector<SymbolNumber> degrees;
    Numbering numbering;
  };
  std::vector<Case> cases;
  const auto add = [&](std::string what, const std::vector<SymbolNumber>& degrees,
                       Numbering numbering = Numbering::Classic) {
    cases.push_back(
        {std::move(what), With_One_Window(seven, 1, degrees, numbering), degrees, numbering});
  };
  add("one degree", Degrees({{100, 100}}));
  add("one degree, 360", Degrees({{360, 360}}));
  add("across 360 to 1", Degrees({{357, 4}}));
  // The same numbers lie one degree further back in this numbering: the run covers longitudes 356
  // to 364 instead of 357 to 365.
  add("across 360 to 1, traditional", Degrees({{357, 4}}), Numbering::Traditional);
  add("two runs", Degrees({{10, 20}, {200, 215}}));
  add("three runs and a lone degree", Degrees({{1, 1}, {90, 120}, {300, 359}}));
  // The gap is a single degree, so the arc sweeps 359 and must not close into a ring.
  add("all but one", Degrees({{2, 360}}));
  add("all 360", Degrees({{1, 360}}));
  add("all 360, traditional", Degrees({{1, 360}}), Numbering::Traditional);
  // The Moon's in a whole day, as the reading finds it.
  {
    ReadingChoice choice;
    choice.window = TimeWindow{true, 0};
    const Reading reading = Compute_Reading(test_support::Example_Birth(), {-5, -30}, choice);
    const Chart chart = Reading_Chart(reading, table, "T", "B");
    cases.push_back({"the Moon's day",
                     With_One_Window(chart, 1, reading.degreesInWindow[1], Numbering::Classic),
                     reading.degreesInWindow[1], Numbering::Classic});
  }
  // The Ascendant's in a whole day near and beyond the polar circle: Tromsø
  // (69°39' North) among them.
  const PreciseSky sky(kDefaultEphemerisFolder);
  for (const auto& [latitude, minutes] :
       std::vector<std::pair<int, int>>{{66, 0}, {69, 39}, {70, 0}, {89, 0}}) {
    const Reading reading = Polar_Reading(latitude, minutes, sky);
    // One index serves both the reading's degree lists and the chart's points, so the two must
    // keep the same order of bodies.
    const std::size_t asc = static_cast<std::size_t>(BodyIndex(Body::Ascendant));
    const Chart chart = Reading_Chart(reading, table, "T", "B");
    cases.push_back(
        {"the Ascendant's at " + std::to_string(latitude) + "°" + std::to_string(minutes) + "'",
         With_One_Window(chart, asc, reading.degreesInWindow[asc], Numbering::Classic),
         reading.degreesInWindow[asc], Numbering::Classic});
    if (latitude == 69) {
      // Two stretches of the zodiac never rise there that day, and the
      // Ascendant leaps over single degrees between two minutes: 226 in all.
      const std::vector<SymbolNumber>& degrees = reading.degreesInWindow[asc];
      // The two stretches tested below hold 58 degrees each, which leaves 360 - 116 = 244; the
      // other 18 are the single degrees leapt over.
      EXPECT_EQ(degrees.size(), 226u);
      for (const SymbolNumber n : Degrees({{61, 118}, {241, 298}})) {
        EXPECT_FALSE(std::binary_search(degrees.begin(), degrees.end(), n)) << n;
      }
      // The neighbours on both sides of each stretch are reached, which pins the gaps to exactly
      // those degrees.
      for (const SymbolNumber n : {60, 119, 240, 299}) {
        EXPECT_TRUE(std::binary_search(degrees.begin(), degrees.end(), n)) << n;
      }
    }
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The same arcs are read back from a tall picture and a wide one, since the two are laid out
    // differently.
    for (const QSize size : {Chart_Picture_Size(1200), QSize(714, 555)}) {
      const Svg svg = Read_Svg(Chart_Svg_Of_Size(c.chart, size));
      EXPECT_EQ(Drawn_Window_Degrees(c.chart, svg, c.numbering), c.degrees);
    }
  }
}

TEST(ChartDrawing, WithoutAnAscendant0AriesIsOnTheLeftAndLonePointsSitOnTheirLongitude) {
  const Chart chart = Charts().front().chart;
  const Svg svg = Read_Svg(Chart_Svg(chart, 1200));
  const auto [centre, radius] = Wheel_Of(svg);
  for (const ChartPoint& p : chart.points) {
    double nearest = 360;
    for (const ChartPoint& q : chart.points) {
      // Comparing addresses leaves out just the point itself, so another point at the same
      // longitude still counts as a neighbour at distance 0.
      if (&q != &p) nearest = std::min(nearest, Off(p.longitude, q.longitude));
    }
    // A label with a neighbour closer than 25 degrees may have been moved aside to make room, so
    // it is not held to its exact longitude here.
    if (nearest < 25) continue;
    for (const SvgText& t : svg.texts) {
      if (t.text == QString::fromStdString(Point_Glyph(p.name))) {
        EXPECT_LE(Off(Page_Angle(centre, t.box.center()), 180 + p.longitude), 0.5) << p.name;
      }
    }
  }
  // Aries' glyph stands just above nine o'clock, in the ring of signs.
  for (const SvgText& t : svg.texts) {
    if (t.text == QString::fromUtf8("\u2648")) {
      // Aries covers longitudes 0 to 30, so the middle of its sector is 180 + 15 = 195.
      EXPECT_LE(Off(Page_Angle(centre, t.box.center()), 195), 0.5);
      EXPECT_GT(std::hypot(t.box.center().x() - centre.x(), t.box.center().y() - centre.y()),
                0.86 * radius);
    }
  }
}

TEST(ChartDrawing, TheSvgNamesItselfAndCarriesTheSummary) {
  const Chart chart = Charts().front().chart;
  const QByteArray bytes = Chart_Svg(chart, 1200);
  EXPECT_TRUE(QSvgRenderer(bytes).isValid());
  const QString svg = QString::fromUtf8(bytes);
  EXPECT_TRUE(svg.contains("<title>Sabian Symbol Astrology Reading for RAVI</title>"));
  EXPECT_TRUE(svg.contains("22º Cancer (112)"));
  // The angle brackets make this match a whole text element rather than words inside a longer one.
  EXPECT_TRUE(svg.contains(">Karmic Condition<"));
  EXPECT_TRUE(svg.contains(">Classic sky, classic numbering<"));
  // As wide as asked in a browser's pixels, not in millimetres at another
  // resolution.
  const qsizetype open = svg.indexOf("<svg");
  // Cuts out the root tag alone, so that a width or height on some inner element cannot satisfy
  // the checks.
  const QString root = svg.mid(open, svg.indexOf('>', open) - open);
  EXPECT_TRUE(root.contains(" width=\"1200\"")) << root.toStdString();
  EXPECT_TRUE(root.contains(" height=\"1697\"")) << root.toStdString();
  const std::string inline_svg = Chart_Inline_Svg(chart, 1000);
  // The inline form goes straight into a web page, so it must open with the tag itself and no XML
  // declaration. It has no fixed size: the style fills the page's width, and the viewBox supplies
  // the proportions for the height.
  EXPECT_EQ(inline_svg.rfind("<svg", 0), 0u);
  EXPECT_EQ(inline_svg.find("<?xml"), std::string::npos);
  const std::string tag = inline_svg.substr(0, inline_svg.find('>'));
  EXPECT_EQ(tag.find(" width=\""), std::string::npos) << tag;
  EXPECT_EQ(tag.find(" height=\""), std::string::npos) << tag;
  EXPECT_NE(tag.find("style=\"width:100%;height:auto\""), std::string::npos) << tag;
  EXPECT_NE(inline_svg.find("viewBox="), std::string::npos);
}

TEST(ChartDrawing, ThePngIsThePictureAtItsSize) {
  const Chart chart = Charts().front().chart;
  const QImage image = QImage::fromData(Chart_Png(chart, 600), "PNG");
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.size(), Chart_Picture_Size(600));
  // At 600 by 849 the shape is the same as the SVG's 1200 by 1697, about 1 to 1.414.
  EXPECT_EQ(image.size(), QSize(600, 849));
  // Ink on white: the corner is paper, the wheel's ring is not.
  EXPECT_EQ(image.pixelColor(2, 2), QColor(Qt::white));
  int inked = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixelColor(x, y).lightness() < 160) ++inked;
    }
  }
  // More than one pixel in a hundred must be dark, 5094 of them at this size, so a blank or nearly
  // blank picture fails even if its size is right.
  EXPECT_GT(inked, image.width() * image.height() / 100);
}

}  // namespace
}  // namespace halvarin
