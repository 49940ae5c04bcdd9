#include "reading/chart_painter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/qt_text.h"
#include "reading/painted_picture.h"
#include "reading/positions.h"
#include "reading/reading_document.h"

namespace halvarin {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Every colour that writes text reads at least 4.5:1 on white, on the signs'
// tints and on the window's orange tracks (kSoftInk 5.5:1 there, kNumber and
// the window's brown 5.2:1, kAngle 5.5:1; the signs' glyphs 5.1 to 5.8:1 on
// their tints). kRule draws lines only.
const QColor kInk(0x1f, 0x2a, 0x44);
const QColor kSoftInk(0x3a, 0x42, 0x52);
const QColor kRule(0x8c, 0x95, 0xa8);
const QColor kNumber(0x12, 0x50, 0x37);
const QColor kAngle(0x80, 0x1c, 0x1c);
const QColor kTrack(0xe0, 0x82, 0x1c, 150);
const QColor kShade(0xf1, 0xf4, 0xf8);

// Fire, earth, air and water, the signs taking them in turn from Aries.
QColor Element_Colour(int sign) {
  static const QColor kElements[] = {QColor(0xb0, 0x3a, 0x2e), QColor(0x40, 0x6a, 0x20),
                                     QColor(0x75, 0x5c, 0x09), QColor(0x23, 0x5e, 0x9c)};
  return kElements[sign % 4];
}

QString Q(std::string_view text) { return To_QString(text); }

// Pixel sizes, whole: an SVG names a font's size in whole pixels, and the
// picture must measure the same wherever it is read back.
QFont Font(double pixels, bool bold = false, bool italic = false) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
  font.setBold(bold);
  font.setItalic(italic);
  return font;
}

// A text's box: its advance across, its ascent and descent up and down.
QSizeF Text_Size(const QPainter& painter, const QFont& font, const QString& text) {
  const QFontMetricsF metrics(font, painter.device());
  return {metrics.horizontalAdvance(text), metrics.ascent() + metrics.descent()};
}

// The texts of the picture, kept until every line and shape is drawn and
// then drawn together, those of one font and colour one after another: an
// SVG then says each font and colour once, not once per text, and the file
// stays small.
class Texts {
 public:
  void Add(const QString& text, const QFont& font, const QColor& colour, QPointF baseline) {
    const QString key = font.key() + QLatin1Char('/') + QString::number(colour.rgba());
    auto found =
        std::find_if(runs_.begin(), runs_.end(), [&](const Run& r) { return r.key == key; });
    if (found == runs_.end()) {
      runs_.push_back({key, font, colour, {}});
      found = runs_.end() - 1;
    }
    found->texts.emplace_back(text, baseline);
  }
  void Draw(QPainter& painter) const {
    for (const Run& run : runs_) {
      painter.setFont(run.font);
      painter.setPen(run.colour);
      for (const auto& [text, at] : run.texts) painter.drawText(at, text);
    }
  }

 private:
  struct Run {
    QString key;
    QFont font;
    QColor colour;
    std::vector<std::pair<QString, QPointF>> texts;
  };
  std::vector<Run> runs_;
};

// A text whose box is centred on `centre`.
void Draw_Centred(QPainter& painter, Texts& texts, const QString& text, const QFont& font,
                  QPointF centre, const QColor& colour) {
  const QFontMetricsF metrics(font, painter.device());
  texts.Add(text, font, colour,
            QPointF(centre.x() - metrics.horizontalAdvance(text) / 2,
                    centre.y() + (metrics.ascent() - metrics.descent()) / 2));
}

// A text with its box's top left at `at`.
void Draw_At(QPainter& painter, Texts& texts, const QString& text, const QFont& font, QPointF at,
             const QColor& colour) {
  const QFontMetricsF metrics(font, painter.device());
  texts.Add(text, font, colour, QPointF(at.x(), at.y() + metrics.ascent()));
}

// The text in lines no wider than `width`, broken between words; a word
// wider than the whole width is cut short with an ellipsis.
QStringList Wrapped(const QPainter& painter, const QFont& font, const QString& text, double width) {
  const QFontMetricsF metrics(font, painter.device());
  QStringList lines;
  QString current;
  for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    const QString candidate = current.isEmpty() ? word : current + QLatin1Char(' ') + word;
    if (metrics.horizontalAdvance(candidate) <= width) {
      current = candidate;
      continue;
    }
    if (!current.isEmpty()) lines << current;
    current = metrics.horizontalAdvance(word) <= width
                  ? word
                  : metrics.elidedText(word, Qt::ElideRight, width);
  }
  if (!current.isEmpty()) lines << current;
  return lines;
}

double Line_Height(const QPainter& painter, const QFont& font) {
  const QFontMetricsF metrics(font, painter.device());
  // A little more than the font's own spacing, so that no two lines' boxes
  // touch.
  return metrics.ascent() + metrics.descent() + std::max(metrics.leading(), 0.0) +
         0.12 * font.pixelSize();
}

// Centred lines of text, top at `top`; returns the height taken. Nothing is
// drawn when `draw` is false.
double Centred_Lines(QPainter& painter, Texts& texts, const QStringList& lines, const QFont& font,
                     double centreX, double top, const QColor& colour, bool draw) {
  const double step = Line_Height(painter, font);
  double y = top;
  for (const QString& line : lines) {
    if (draw) {
      const QSizeF size = Text_Size(painter, font, line);
      Draw_Centred(painter, texts, line, font, QPointF(centreX, y + size.height() / 2), colour);
    }
    y += step;
  }
  return y - top;
}

// ---- The wheel ---------------------------------------------------------------

struct Wheel {
  QPointF centre;
  double radius;
  double left;  // the longitude drawn on the left

  // The angle on the page, counter-clockwise from three o'clock, in radians:
  // the zodiac runs counter-clockwise from the left.
  double Angle(double longitude) const { return kPi + (longitude - left) * kPi / 180; }
  QPointF At(double longitude, double r) const {
    const double a = Angle(longitude);
    return centre + QPointF(r * std::cos(a), -r * std::sin(a));
  }
  QRectF Circle(double r) const { return {centre.x() - r, centre.y() - r, 2 * r, 2 * r}; }
};

// The least a crowd of labels shrinks to, against their size on an open
// wheel; on a small wheel they keep a legible size in pixels all the same.
constexpr double kLeastLabelScale = 0.7;

// One part of a point's label: its glyph, its sign degree, its degree number.
struct LabelPart {
  QString text;
  QFont font;
  QColor colour;
  QSizeF size;
};

// How far apart, from centre to centre, two boxes stacked along the
// direction `angle` must stand so that they do not overlap: along a
// horizontal direction their widths count, along a vertical one their
// heights, and in between whichever frees them first.
double Stack_Step(const QSizeF& a, const QSizeF& b, double angle, double pad) {
  const double across = (a.width() + b.width()) / 2 + pad;
  const double down = (a.height() + b.height()) / 2 + pad;
  const double c = std::abs(std::cos(angle));
  const double s = std::abs(std::sin(angle));
  const double byWidth = c > 1e-9 ? across / c : std::numeric_limits<double>::infinity();
  const double byHeight = s > 1e-9 ? down / s : std::numeric_limits<double>::infinity();
  return std::min(byWidth, byHeight);
}

// Which lane of arcs each window's arcs run in: a point whose arcs would
// touch another's goes in a different lane, inner ones further in.
std::vector<int> Track_Lanes(const Chart& chart) {
  struct Track {
    std::size_t point;
    double start, length;
  };
  std::vector<std::vector<Track>> byPoint;
  for (std::size_t i = 0; i < chart.points.size(); ++i) {
    std::vector<Track> arcs;
    for (const DegreeArc& arc : chart.points[i].windowArcs) {
      arcs.push_back({i, std::fmod(arc.start + 360, 360.0), arc.length});
    }
    if (!arcs.empty()) byPoint.push_back(std::move(arcs));
  }
  std::sort(byPoint.begin(), byPoint.end(),
            [](const auto& a, const auto& b) { return a.front().start < b.front().start; });
  std::vector<int> lanes(chart.points.size(), -1);
  std::vector<std::vector<Track>> taken;
  const auto touch = [](const Track& a, const Track& b) {
    const double margin = 1.5;
    return a.length >= 360 || b.length >= 360 ||
           std::fmod(b.start - a.start + 720, 360.0) <= a.length + margin ||
           std::fmod(a.start - b.start + 720, 360.0) <= b.length + margin;
  };
  for (const std::vector<Track>& arcs : byPoint) {
    const auto clashes = [&](const std::vector<Track>& lane) {
      return std::any_of(lane.begin(), lane.end(), [&](const Track& t) {
        return std::any_of(arcs.begin(), arcs.end(), [&](const Track& a) { return touch(t, a); });
      });
    };
    std::size_t lane = 0;
    while (lane < taken.size() && clashes(taken[lane])) ++lane;
    if (lane == taken.size()) taken.emplace_back();
    taken[lane].insert(taken[lane].end(), arcs.begin(), arcs.end());
    lanes[arcs.front().point] = static_cast<int>(lane);
  }
  return lanes;
}

void Paint_Wheel(QPainter& painter, Texts& texts, const Chart& chart, QPointF centre,
                 double radius) {
  const Wheel wheel{centre, radius, Left_Longitude(chart)};
  const double R = radius;
  const double bandInner = 0.86 * R;
  const double line = std::max(0.6, R / 420);
  const auto pen = [&](const QColor& colour, double width) {
    QPen p(colour, width);
    p.setCapStyle(Qt::FlatCap);
    return p;
  };

  // The ring of signs: a light tint of each sign's element, its glyph in the
  // element's colour.
  const QFont signFont = Font(0.075 * R);
  painter.setPen(Qt::NoPen);
  for (int element = 0; element < 4; ++element) {
    // The three signs of an element as one shape in one tint.
    QPainterPath sectors;
    for (int sign = element; sign < 12; sign += 4) {
      sectors.arcMoveTo(wheel.Circle(R), wheel.Angle(30.0 * sign) * 180 / kPi);
      sectors.arcTo(wheel.Circle(R), wheel.Angle(30.0 * sign) * 180 / kPi, 30);
      sectors.arcTo(wheel.Circle(bandInner), wheel.Angle(30.0 * sign + 30) * 180 / kPi, -30);
      sectors.closeSubpath();
      Draw_Centred(painter, texts, Q(Sign_Glyph(sign)), signFont,
                   wheel.At(30.0 * sign + 15, (R + bandInner) / 2), Element_Colour(sign));
    }
    QColor tint = Element_Colour(element);
    tint.setAlpha(26);
    painter.setBrush(tint);
    painter.drawPath(sectors);
  }
  painter.setBrush(Qt::NoBrush);
  painter.setPen(pen(kSoftInk, 1.4 * line));
  painter.drawEllipse(centre, R, R);
  painter.drawEllipse(centre, bandInner, bandInner);
  painter.setPen(pen(kRule, line));
  QPainterPath cusps;
  for (int sign = 0; sign < 12; ++sign) {
    cusps.moveTo(wheel.At(30.0 * sign, bandInner));
    cusps.lineTo(wheel.At(30.0 * sign, R));
  }
  painter.drawPath(cusps);
  // A tick for every degree, longer every 5 and longer still every 10.
  // Each kind drawn as one shape: an SVG then holds it as one short path.
  for (const int every : {1, 5, 10}) {
    QPainterPath ticks;
    for (int d = 0; d < 360; ++d) {
      const int kind = d % 10 == 0 ? 10 : d % 5 == 0 ? 5 : 1;
      if (kind != every) continue;
      const double length = every == 10 ? 0.05 * R : every == 5 ? 0.033 * R : 0.018 * R;
      ticks.moveTo(wheel.At(d, bandInner));
      ticks.lineTo(wheel.At(d, bandInner - length));
    }
    painter.setPen(pen(every == 1 ? kRule : kSoftInk, every == 10 ? 1.2 * line : line));
    painter.drawPath(ticks);
  }

  // The window's tracks, in lanes just inside the ticks; the points stand
  // on their tracks, or on a ring of their own without a window.
  const std::vector<int> lanes = Track_Lanes(chart);
  const int laneCount = lanes.empty() ? 0 : 1 + *std::max_element(lanes.begin(), lanes.end());
  const double laneStep = 0.024 * R;
  const double firstLane = bandInner - 0.068 * R;
  const double pointRing = firstLane;
  const double labelTop = firstLane - std::max(0, laneCount - 1) * laneStep - 0.03 * R;

  // The labels: glyph, sign degree and degree number, stacked toward the
  // middle along the label's direction. Where points crowd, the labels
  // shrink, and then give up their sign degree (the table has it), until each
  // stands within kMostLabelDegrees of its point, or can shrink no more.
  const double pad = std::max(2.0, 0.008 * R);
  std::vector<std::vector<LabelPart>> labels;
  std::vector<double> placed;
  double glyphRing = 0, innermost = 0, diagonal = 0;
  std::vector<double> longitudes;
  for (const ChartPoint& p : chart.points) longitudes.push_back(p.longitude);
  // The labels' size against an open wheel's, and whether they leave out the
  // sign degree, tried in turn.
  const std::pair<double, bool> tries[] = {{1.0, false},
                                           {0.9, false},
                                           {0.8, false},
                                           {kLeastLabelScale, false},
                                           {kLeastLabelScale, true}};
  for (const auto& [size, thin] : tries) {
    labels.clear();
    for (const ChartPoint& p : chart.points) {
      const bool angle = p.role != ChartRole::Body;
      std::vector<LabelPart> parts = {{Q(Point_Glyph(p.name)),
                                       angle ? Font(std::max(size * 0.05 * R, 7.0), true)
                                             : Font(std::max(size * 0.08 * R, 9.0)),
                                       angle ? kAngle : kInk,
                                       {}}};
      if (!thin) {
        parts.push_back({QString::number(Sign_Degree(p.degree)) + QChar(0x00BA) +
                             Q(Sign_Glyph((p.degree + 359) % 360 / 30)),
                         Font(std::max(size * 0.043 * R, 7.0)),
                         kSoftInk,
                         {}});
      }
      // A retrograde point's number carries the mark: "292℞".
      parts.push_back(
          {QString::number(p.degree) + (p.retrograde ? QStringLiteral("\u211E") : QString()),
           Font(std::max(size * 0.043 * R, 7.0), true),
           kNumber,
           {}});
      for (LabelPart& part : parts) part.size = Text_Size(painter, part.font, part.text);
      labels.push_back(std::move(parts));
    }
    // How deep a label can reach, and how far apart two labels must stand:
    // the widest part's diagonal at the innermost radius a label can reach.
    diagonal = 0;
    double depth = 0;
    double glyphReach = 0;
    for (const auto& parts : labels) {
      double here = 0;
      for (std::size_t k = 0; k < parts.size(); ++k) {
        const QSizeF& part = parts[k].size;
        diagonal = std::max(diagonal, std::hypot(part.width(), part.height()));
        if (k > 0) {
          const QSizeF& a = parts[k - 1].size;
          here += std::hypot((a.width() + part.width()) / 2 + pad,
                             (a.height() + part.height()) / 2 + pad);
        }
      }
      depth = std::max(depth, here);
      glyphReach =
          std::max(glyphReach, std::hypot(parts[0].size.width(), parts[0].size.height()) / 2);
    }
    glyphRing = labelTop - glyphReach;
    innermost = std::max(glyphRing - depth, 0.2 * R);
    const double gapDegrees =
        2 * std::asin(std::min(1.0, (diagonal + pad) / (2 * innermost))) * 180 / kPi;
    placed = Spread_Labels(longitudes, gapDegrees);
    double farthest = 0;
    for (std::size_t i = 0; i < placed.size(); ++i) {
      farthest = std::max(farthest, std::abs(Arc_Between(longitudes[i], placed[i])));
    }
    if (farthest <= kMostLabelDegrees) break;
  }
  const double core = innermost - diagonal / 2 - pad;
  // With houses, a ring of house numbers just inside the labels' circle;
  // the angles' short names and the aspects' lines stay inside it.
  const QFont houseFont = Font(std::max(0.034 * R, 9.0));
  const double houseRing =
      chart.cusps.empty() || core <= 0
          ? core
          : std::max(core - 1.5 * Text_Size(painter, houseFont, QStringLiteral("12")).height(),
                     0.5 * core);

  // The axes of the angles, across the middle circle.
  painter.setPen(pen(kRule, line));
  if (core > 0) painter.drawEllipse(centre, core, core);
  for (const ChartPoint& p : chart.points) {
    if (p.role == ChartRole::Body || core <= 0) continue;
    painter.setPen(pen(kAngle, 1.6 * line));
    painter.drawLine(wheel.At(p.longitude, core), wheel.At(p.longitude + 180, core));
    const QString opposite =
        p.role == ChartRole::Ascendant ? QStringLiteral("Dsc") : QStringLiteral("IC");
    const QFont font = Font(std::max(0.036 * R, 9.0), true);
    const QSizeF size = Text_Size(painter, font, opposite);
    const double inset = std::hypot(size.width(), size.height()) / 2 + pad;
    Draw_Centred(
        painter, texts, opposite, font,
        wheel.At(p.longitude + 180 + (p.role == ChartRole::Ascendant ? 6 : -6), houseRing - inset),
        kAngle);
  }

  // The houses: each cusp's line from the ring of house numbers out to the
  // signs, those on the angles stronger, and each house's number in the
  // ring, halfway between its cusps. The aspects' lines cross the space
  // inside, in the colour of their kind.
  if (!chart.cusps.empty() && core > 0) {
    painter.setBrush(Qt::NoBrush);
    for (std::size_t h = 0; h < chart.cusps.size(); ++h) {
      painter.setPen(chart.cuspOnAngle[h] ? pen(QColor(Q(kAngleCuspColour)), 2.2 * line)
                                          : pen(QColor(Q(kCuspColour)), line));
      painter.drawLine(wheel.At(chart.cusps[h], houseRing), wheel.At(chart.cusps[h], bandInner));
    }
    painter.setPen(pen(kRule, line));
    painter.drawEllipse(centre, houseRing, houseRing);
    for (std::size_t h = 0; h < chart.cusps.size(); ++h) {
      const double from = chart.cusps[h];
      const double width = std::fmod(chart.cusps[(h + 1) % chart.cusps.size()] - from + 720, 360.0);
      Draw_Centred(painter, texts, QString::number(h + 1), houseFont,
                   wheel.At(from + width / 2, (houseRing + core) / 2), QColor(Q(kCuspColour)));
    }
  }
  const double aspectRing = houseRing;
  for (const ChartAspect& a : chart.aspects) {
    if (a.kind == AspectKind::Conjunction || aspectRing <= 0) continue;
    painter.setPen(pen(QColor(Q(Aspect_Colour(a.kind))), 1.3 * line));
    painter.drawLine(wheel.At(chart.points[a.first].longitude, aspectRing),
                     wheel.At(chart.points[a.second].longitude, aspectRing));
  }

  // Each window's degrees as arcs: one for each run of degrees, each from
  // the first degree's edge to the last one's, and a whole ring for all 360.
  QPen trackPen(kTrack, 0.014 * R);
  trackPen.setCapStyle(Qt::FlatCap);
  for (std::size_t i = 0; i < chart.points.size(); ++i) {
    if (lanes[i] < 0) continue;
    painter.setPen(trackPen);
    painter.setBrush(Qt::NoBrush);
    const double r = firstLane - lanes[i] * laneStep;
    for (const DegreeArc& arc : chart.points[i].windowArcs) {
      if (arc.length >= 360) {
        painter.drawEllipse(centre, r, r);
        continue;
      }
      QPainterPath track;
      track.arcMoveTo(wheel.Circle(r), wheel.Angle(arc.start) * 180 / kPi);
      track.arcTo(wheel.Circle(r), wheel.Angle(arc.start) * 180 / kPi, arc.length);
      painter.drawPath(track);
    }
  }

  // Each point: a dot at its exact longitude, a leader to its label, the
  // label.
  for (std::size_t i = 0; i < chart.points.size(); ++i) {
    const ChartPoint& p = chart.points[i];
    const auto& parts = labels[i];
    const double ring = lanes[i] >= 0 ? firstLane - lanes[i] * laneStep : pointRing;
    const double angle = wheel.Angle(placed[i]);
    const QPointF dot = wheel.At(p.longitude, ring);
    // The leader stops at the edge of the glyph's box.
    const double edge = Stack_Step(parts[0].size, QSizeF(0, 0), angle, pad / 2);
    painter.setPen(pen(kRule, line));
    painter.drawLine(dot, wheel.At(placed[i], glyphRing + edge));
    painter.setPen(Qt::NoPen);
    painter.setBrush(p.role == ChartRole::Body ? kInk : kAngle);
    painter.drawEllipse(dot, 0.008 * R, 0.008 * R);
    painter.setBrush(Qt::NoBrush);
    double r = glyphRing;
    for (std::size_t k = 0; k < parts.size(); ++k) {
      if (k > 0) r -= Stack_Step(parts[k - 1].size, parts[k].size, angle, pad);
      Draw_Centred(painter, texts, parts[k].text, parts[k].font, wheel.At(placed[i], r),
                   parts[k].colour);
    }
  }
}

// ---- The summary table ----------------------------------------------------------

// A body's glyph and name; an angle's mark is its short name, so the name
// alone.
QString Body_Cell(const ChartPoint& p) {
  const QString mark = p.retrograde ? QStringLiteral(" \u211E") : QString();
  if (p.role != ChartRole::Body) return Q(p.name) + mark;
  return Q(Point_Glyph(p.name)) + QLatin1Char(' ') + Q(p.name) + mark;
}

struct TableFonts {
  QFont head, body, image, window;
};

TableFonts Table_Fonts(double pixels) {
  return {Font(pixels, true), Font(pixels), Font(pixels, false, true), Font(pixels)};
}

// Paints (or, with `draw` false, only measures) the summary table in the
// width of `rect` from its top; returns the height it takes.
double Summary_Table(QPainter& painter, Texts& texts, const Chart& chart, const QRectF& rect,
                     double pixels, bool draw, bool images = true) {
  const TableFonts fonts = Table_Fonts(pixels);
  const double gap = 1.1 * pixels;
  const double padY = 0.3 * pixels;
  const QStringList heads = {QStringLiteral("Body"), QStringLiteral("Position"),
                             QStringLiteral("Degree"), QStringLiteral("Karmic Condition")};
  std::vector<std::array<QString, 4>> rows;
  for (const ChartPoint& p : chart.points) {
    rows.push_back({Body_Cell(p), Q(p.exactPosition), QString::number(p.degree), Q(p.degreeName)});
  }
  std::array<double, 4> widths{};
  for (std::size_t c = 0; c < 4; ++c) {
    widths[c] = Text_Size(painter, fonts.head, heads[static_cast<qsizetype>(c)]).width();
    // The first column is drawn in the heads' bold. The seven's and the
    // whole chart's names fit in the gap after it whatever it is measured
    // in (and their pictures stay as they were); a chart with houses has
    // longer names ("Part of Fortune"), measured in the bold they are drawn in.
    const QFont& first = c == 0 && !chart.cusps.empty() ? fonts.head : fonts.body;
    for (const auto& row : rows) {
      widths[c] = std::max(widths[c], Text_Size(painter, first, row[c]).width());
    }
  }
  std::array<double, 4> x{};
  x[0] = rect.left() + 0.4 * pixels;
  for (std::size_t c = 1; c < 4; ++c) x[c] = x[c - 1] + widths[c - 1] + gap;
  // The image lines and the window's degrees run under the row, from the
  // second column to the table's right edge.
  const double under = x[1];
  const double underWidth = std::max(rect.right() - 0.4 * pixels - under, 4 * pixels);
  const double step = Line_Height(painter, fonts.body);

  double y = rect.top();
  if (draw) {
    for (std::size_t c = 0; c < 4; ++c) {
      Draw_At(painter, texts, heads[static_cast<qsizetype>(c)], fonts.head, QPointF(x[c], y + padY),
              kInk);
    }
  }
  y += step + 2 * padY;
  if (draw) {
    painter.setPen(QPen(kSoftInk, std::max(0.6, pixels / 14)));
    painter.drawLine(QPointF(rect.left(), y), QPointF(rect.right(), y));
  }
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const ChartPoint& p = chart.points[r];
    const QStringList image =
        images ? Wrapped(painter, fonts.image, Q(p.image), underWidth) : QStringList();
    const QStringList window =
        p.windowFirst ? Wrapped(painter, fonts.window,
                                QStringLiteral("In the window: ") + Q(p.windowDegrees), underWidth)
                      : QStringList();
    const double height = step * static_cast<double>(1 + image.size() + window.size()) + 2 * padY;
    if (draw) {
      if (r % 2 == 1) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(kShade);
        painter.drawRect(QRectF(rect.left(), y, rect.width(), height));
        painter.setBrush(Qt::NoBrush);
      }
      double ly = y + padY;
      const QColor colours[] = {kInk, kInk, kNumber, kInk};
      for (std::size_t c = 0; c < 4; ++c) {
        Draw_At(painter, texts, rows[r][c], c == 0 ? fonts.head : fonts.body, QPointF(x[c], ly),
                colours[c]);
      }
      for (const QString& text : image) {
        ly += step;
        Draw_At(painter, texts, text, fonts.image, QPointF(under, ly), kSoftInk);
      }
      for (const QString& text : window) {
        ly += step;
        Draw_At(painter, texts, text, fonts.window, QPointF(under, ly), QColor(0x6e, 0x38, 0x00));
      }
    }
    y += height;
  }
  if (draw) {
    painter.setPen(QPen(kRule, std::max(0.6, pixels / 18)));
    painter.drawLine(QPointF(rect.left(), y), QPointF(rect.right(), y));
  }
  return y - rect.top();
}

// The table's natural width: its four columns side by side.
double Table_Columns_Width(const QPainter& painter, const Chart& chart, double pixels) {
  const TableFonts fonts = Table_Fonts(pixels);
  double total = 0.8 * pixels + 3 * 1.1 * pixels;
  const QStringList heads = {QStringLiteral("Body"), QStringLiteral("Position"),
                             QStringLiteral("Degree"), QStringLiteral("Karmic Condition")};
  for (qsizetype c = 0; c < 4; ++c) {
    double width = Text_Size(painter, fonts.head, heads[c]).width();
    for (const ChartPoint& p : chart.points) {
      const QString cell = c == 0   ? Body_Cell(p)
                           : c == 1 ? Q(p.exactPosition)
                           : c == 2 ? QString::number(p.degree)
                                    : Q(p.degreeName);
      width = std::max(width, Text_Size(painter, c == 0 ? fonts.head : fonts.body, cell).width());
    }
    total += width;
  }
  return total;
}

}  // namespace

void Paint_Chart(QPainter& painter, const Chart& chart, const QRectF& area) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  Texts texts;
  const double W = area.width();
  const double H = area.height();
  const bool wide = W >= 1.25 * H;
  double pixels = std::max(9.0, (wide ? H / 52 : std::min(W, H / 1.414) / 60));
  double margin = 0, diameter = 0, tableWidth = 0, headHeight = 0, underHeight = 0;
  QStringList head, birth, under;
  QFont titleFont, lineFont;
  // The table's image lines, left out only when the table cannot fit with
  // them at the least size (a chart with houses has many rows).
  bool images = true;
  const double firstPixels = pixels;
  for (int attempt = 0; attempt < 24; ++attempt) {
    if (attempt == 12) {
      if (chart.cusps.empty()) break;
      images = false;
      pixels = firstPixels;
    }
    margin = 1.4 * pixels;
    titleFont = Font(1.45 * pixels, true);
    lineFont = Font(pixels);
    const double inner = W - 2 * margin;
    head = Wrapped(painter, titleFont, Q(chart.title), inner);
    birth = Wrapped(painter, lineFont, Q(chart.birthLine), inner);
    headHeight = Centred_Lines(painter, texts, head, titleFont, 0, 0, kInk, false) +
                 Centred_Lines(painter, texts, birth, lineFont, 0, 0, kInk, false) + 0.6 * pixels;
    const auto under_lines = [&](double width) {
      QStringList lines = Wrapped(painter, lineFont, Q(chart.method), width);
      if (!chart.windowNote.empty())
        lines += Wrapped(painter, lineFont, Q(Wheel_Window_Note(chart)), width);
      return lines;
    };
    if (wide) {
      tableWidth = std::max(Table_Columns_Width(painter, chart, pixels), 0.4 * inner);
      diameter = std::min(inner - tableWidth - margin, H - 2 * margin - headHeight);
      under = under_lines(std::max(diameter, 10 * pixels));
      underHeight =
          Centred_Lines(painter, texts, under, lineFont, 0, 0, kInk, false) + 0.4 * pixels;
      diameter = std::min(diameter, H - 2 * margin - headHeight - underHeight);
      tableWidth = inner - std::max(diameter, 0.0) - margin;
      const double table =
          Summary_Table(painter, texts, chart, QRectF(0, 0, tableWidth, 0), pixels, false, images);
      const bool fits = table <= H - 2 * margin - headHeight && diameter >= 0.4 * H;
      if (fits || (pixels <= 7 && (chart.cusps.empty() || !images))) break;
      if (pixels <= 7) attempt = 11;
    } else {
      tableWidth = inner;
      under = under_lines(inner);
      underHeight =
          Centred_Lines(painter, texts, under, lineFont, 0, 0, kInk, false) + 0.6 * pixels;
      const double table =
          Summary_Table(painter, texts, chart, QRectF(0, 0, tableWidth, 0), pixels, false, images);
      diameter = std::min(inner, H - 2 * margin - headHeight - underHeight - table - pixels);
      if (diameter >= 0.5 * inner || (pixels <= 7 && (chart.cusps.empty() || !images))) break;
      if (pixels <= 7) attempt = 11;
    }
    pixels *= 0.92;
  }
  diameter = std::max(diameter, 0.0);

  const double left = area.left() + margin;
  double y = area.top() + margin;
  {
    // An area larger than the chart needs keeps the chart in its middle.
    const double table =
        Summary_Table(painter, texts, chart, QRectF(0, 0, tableWidth, 0), pixels, false, images);
    const double body =
        wide ? std::max(diameter + underHeight, table) : diameter + underHeight + table;
    y += std::max(0.0, (H - 2 * margin - headHeight - body) / 2);
  }
  const double middle = area.left() + W / 2;
  y += Centred_Lines(painter, texts, head, titleFont, middle, y, kInk, true);
  y += Centred_Lines(painter, texts, birth, lineFont, middle, y, kSoftInk, true);
  y += 0.6 * pixels;
  const double wheelX = wide ? left + diameter / 2 : middle;
  Paint_Wheel(painter, texts, chart, QPointF(wheelX, y + diameter / 2), diameter / 2);
  const double underTop = y + diameter + 0.4 * pixels;
  Centred_Lines(painter, texts, under, lineFont, wheelX, underTop, kSoftInk, true);
  if (wide) {
    Summary_Table(painter, texts, chart, QRectF(left + diameter + margin, y, tableWidth, 0), pixels,
                  true, images);
  } else {
    Summary_Table(painter, texts, chart, QRectF(left, underTop + underHeight, tableWidth, 0),
                  pixels, true, images);
  }
  texts.Draw(painter);
  painter.restore();
}

QSize Chart_Minimum_Size() { return {600, 460}; }

QSize Chart_Picture_Size(int width) {
  return {width, static_cast<int>(std::lround(width * 1.4142))};
}

QByteArray Chart_Svg(const Chart& chart, int width) {
  return Chart_Svg_Of_Size(chart, Chart_Picture_Size(width));
}

QByteArray Chart_Svg_Of_Size(const Chart& chart, QSize size) {
  return Painted_Svg(
      size, chart.title, Summary_Text(chart),
      [&](QPainter& painter, const QRectF& area) { Paint_Chart(painter, chart, area); });
}

std::string Inline_Svg(std::string svg, std::string_view label) {
  const std::size_t open = svg.find("<svg");
  if (open == std::string::npos) return {};
  svg.erase(0, open);
  // The page decides the picture's size: as wide as its column, as tall as
  // the view box's proportions make it.
  const std::size_t end = svg.find('>');
  std::string tag = svg.substr(0, end);
  for (const char* attribute : {" width=\"", " height=\""}) {
    const std::size_t at = tag.find(attribute);
    if (at == std::string::npos) continue;
    const std::size_t close = tag.find('"', at + std::string_view(attribute).size());
    tag.erase(at, close - at + 1);
  }
  tag.insert(4, " role=\"img\" aria-label=\"" + Html_Escape(label) +
                    "\" style=\"width:100%;height:auto\"");
  return tag + svg.substr(end);
}

std::string Chart_Inline_Svg(const Chart& chart, int width) {
  return Inline_Svg(Chart_Svg(chart, width).toStdString(),
                    "Chart wheel and summary: " + chart.title);
}

QImage Chart_Image(const Chart& chart, int width) {
  return Painted_Image(Chart_Picture_Size(width), [&](QPainter& painter, const QRectF& area) {
    Paint_Chart(painter, chart, area);
  });
}

QByteArray Chart_Png(const Chart& chart, int width) { return Png_Bytes(Chart_Image(chart, width)); }

}  // namespace halvarin
