/*
 * Draws a timeline as a picture and tells which band lies under a position. Lay_Out turns the
 * timeline and an area into rectangles, a scale and a mapping from days to x, and Bands cuts one
 * lane into stretches of a single degree. Paint_Timeline and Timeline_Hit both go through these
 * two, so a hit agrees with the painting only when both are given the same area. The SVG and the
 * raster image take their size from Timeline_Picture_Size and run the same painting routine, and
 * Draw_Timeline_Picture renders the finished SVG onto another device. Nothing is kept between
 * calls.
 */
#include "reading/timeline_painter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/qt_text.h"
#include "reading/chart_painter.h"
#include "reading/painted_picture.h"
#include "reading/reading_document.h"

namespace halvarin {

namespace {

const QColor kInk(0x1f, 0x2a, 0x44);
const QColor kSoftInk(0x4a, 0x53, 0x66);
const QColor kRule(0x8c, 0x95, 0xa8);
const QColor kToday(0xc0, 0x1e, 0x2e);
// Bands entered going forward take these two colours in turn, so that neighbours stay apart; the
// legend shows both in one swatch.
const QColor kBandA(0xdf, 0xe8, 0xf5);
const QColor kBandB(0xc7, 0xd6, 0xec);
const QColor kBack(0xf6, 0xd9, 0xb8);
const QColor kChosen(0x1b, 0x6e, 0x4c);

// The heights here are for a scale of 1; Lay_Out multiplies them by the scale it finds.
constexpr double kLaneHeight = 46;
// The title, the span under it, and a row clear of both for the mark of
// today above the lanes.
constexpr double kTitleHeight = 84;
// Title and span take 58 of the title's 84, which leaves 26 for the mark of today; its text begins
// 1.8 font sizes above the lanes, 19.8 at scale 1.
constexpr double kTitleLine = 35;
constexpr double kSpanLine = 23;
constexpr double kAxisHeight = 34;
// Under the ages, what the colours of the bands say.
constexpr double kLegendHeight = 24;
constexpr double kFixedHeight = kTitleHeight + kAxisHeight + kLegendHeight;

// Where everything goes for one timeline in one area. Days are counted from the birth, not from
// the first day shown.
struct Layout {
  QRectF title;
  QRectF legend;
  QRectF labels;
  QRectF plot;  // the lanes
  double laneHeight = 0;
  double fontSize = 0;
  double scale = 1;
  std::vector<int> lanes;  // Body index of each lane, top down
  int firstDay = 0;
  int days = 1;  // from the first day's start to the last day's end

  // A whole number is the start of a day and a half its middle: firstDay falls on the plot's left
  // edge, firstDay + days on its right edge.
  double X(double day) const { return plot.left() + (day - firstDay) / days * plot.width(); }
  QRectF Lane(std::size_t i) const {
    return {plot.left(), plot.top() + static_cast<double>(i) * laneHeight, plot.width(),
            laneHeight};
  }
};

Layout Lay_Out(const Timeline& timeline, const QRectF& area) {
  Layout layout;
  for (int k = 0; k < timeline.pointCount; ++k) {
    if ((timeline.points >> k & 1u) != 0) layout.lanes.push_back(k);
  }
  // At least one lane is reckoned with even when no point is chosen, so the divisions by it below
  // hold.
  const double lanes = std::max<double>(1, static_cast<double>(layout.lanes.size()));
  // The texts follow the area's height, with a floor.
  const double scale = std::clamp(area.height() / (kFixedHeight + lanes * kLaneHeight), 0.5, 3.0);
  // Below a scale of about 0.64 the letters stay at 7 while the lanes go on shrinking.
  layout.fontSize = std::max(7.0, 11 * scale);
  layout.scale = scale;
  const double title = kTitleHeight * scale;
  const double axis = kAxisHeight * scale;
  const double legend = kLegendHeight * scale;
  const double labelWidth = std::min(area.width() * 0.2, 110 * scale);
  layout.title = QRectF(area.left(), area.top(), area.width(), title);
  // What title, axis and legend leave is shared out evenly: a height of 602 with ten lanes gives
  // (602 - 142) / 10 = 46. The floor keeps it above zero, as Timeline_Hit divides by it.
  layout.laneHeight = std::max(1.0, (area.height() - title - axis - legend) / lanes);
  layout.legend = QRectF(area.left(), area.bottom() - legend, area.width(), legend);
  layout.labels = QRectF(area.left(), area.top() + title, labelWidth, layout.laneHeight * lanes);
  layout.plot =
      QRectF(area.left() + labelWidth, area.top() + title,
             std::max(1.0, area.width() - labelWidth - 8 * scale), layout.laneHeight * lanes);
  layout.firstDay = Days_Between(timeline.birthDate, timeline.firstDate);
  // Both end days count, so 1 to 31 January is 31 days and a single date is 1; X divides by this.
  layout.days = std::max(1, Days_Between(timeline.firstDate, timeline.lastDate) + 1);
  return layout;
}

// A stretch of a lane in one degree. `entry` is an index into timeline.entries, and is empty for
// the band the point starts in.
struct Band {
  double left = 0;
  double right = 0;
  SymbolNumber degree = 0;
  EntryMotion motion = EntryMotion::Direct;
  std::optional<std::size_t> entry;
};

// The bands of one lane, left to right.
std::vector<Band> Bands(const Timeline& timeline, const Layout& layout, int point) {
  // Each entry of the point closes the open band and opens the next, so a point with n entries
  // gets n + 1 bands. This relies on the entries standing in date order.
  std::vector<Band> bands;
  Band band;
  band.left = layout.plot.left();
  band.degree = timeline.atStart[static_cast<std::size_t>(point)];
  for (std::size_t i = 0; i < timeline.entries.size(); ++i) {
    const TimelineEntry& e = timeline.entries[i];
    if (e.point != point) continue;
    // An entry is placed at the middle of its day, as is the line for today, so the two coincide
    // when an entry falls on that day.
    const double x = layout.X(Days_Between(timeline.birthDate, e.date) + 0.5);
    band.right = x;
    bands.push_back(band);
    // The right edge of 0 is only held until the next entry, or the end of the plot, sets it.
    band = Band{x, 0, e.degree, e.motion, i};
  }
  band.right = layout.plot.right();
  bands.push_back(band);
  return bands;
}

// A birthday on 29 February falls on the 28th in common years: born 1896-02-29, age 4 gives
// 1900-02-28, as 1900 is no leap year.
CivilDate Birthday_At(const CivilDate& birth, int age) {
  CivilDate day{birth.year + age, birth.month, birth.day};
  if (day.month == 2 && day.day == 29 &&
      !((day.year % 4 == 0 && day.year % 100 != 0) || day.year % 400 == 0)) {
    day.day = 28;
  }
  return day;
}

}  // namespace

void Paint_Timeline(QPainter& painter, const Timeline& timeline, const QRectF& area,
                    std::optional<std::size_t> chosen, int chosenStart) {
  const Layout layout = Lay_Out(timeline, area);
  // Clip, hint, pens and fonts set below are undone by the restore at the end, so there must be no
  // return between the two.
  painter.save();
  painter.setClipRect(area);
  painter.setRenderHint(QPainter::Antialiasing);
  // A family a web page knows too, as the chart's: the picture stands in
  // HTML documents.
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(layout.fontSize);

  // The title and the span.
  QFont titleFont = font;
  titleFont.setPointSizeF(layout.fontSize * 1.35);
  titleFont.setBold(true);
  painter.setFont(titleFont);
  painter.setPen(kInk);
  const QRectF titleLine(layout.title.left() + 8, layout.title.top(), layout.title.width() - 16,
                         kTitleLine * layout.scale);
  painter.drawText(titleLine, Qt::AlignLeft | Qt::AlignVCenter, "Progressed Timeline");
  painter.setFont(font);
  painter.setPen(kSoftInk);
  const QRectF spanLine(titleLine.left(), titleLine.bottom(), titleLine.width(),
                        kSpanLine * layout.scale);
  // Cut short with an ellipsis where the picture is too narrow for it.
  painter.drawText(
      spanLine, Qt::AlignLeft | Qt::AlignTop,
      QFontMetricsF(font).elidedText(
          To_QString("Born " + Iso_Date_Text(timeline.birthDate) + ", from " +
                     Iso_Date_Text(timeline.firstDate) + " to " + Iso_Date_Text(timeline.lastDate) +
                     "; secondary progressions, a day for a year"),
          Qt::ElideRight, spanLine.width()));

  // Measures the plain font, which the painter keeps from here until the bold one for today; text
  // fitted with these metrics must be drawn in that font.
  const QFontMetricsF metrics(font);
  for (std::size_t lane = 0; lane < layout.lanes.size(); ++lane) {
    const int point = layout.lanes[lane];
    const QRectF row = layout.Lane(lane);
    painter.setPen(kInk);
    painter.drawText(
        QRectF(layout.labels.left() + 8, row.top(), layout.labels.width() - 12, row.height()),
        Qt::AlignLeft | Qt::AlignVCenter, To_QString(kBodyNames[static_cast<std::size_t>(point)]));
    const std::vector<Band> bands = Bands(timeline, layout, point);
    for (std::size_t b = 0; b < bands.size(); ++b) {
      const Band& band = bands[b];
      // Two units are left free above and below, so lanes stand apart. Two entries on one day give
      // a band of no width, still drawn as a hairline.
      const QRectF box(band.left, row.top() + 2, std::max(0.5, band.right - band.left),
                       row.height() - 4);
      const QColor fill = band.motion != EntryMotion::Direct ? kBack : (b % 2 ? kBandB : kBandA);
      painter.fillRect(box, fill);
      // The test of `chosen` itself is needed: an empty `chosen` equals the empty entry of a first
      // band, and would outline the start of every lane.
      if ((chosen && band.entry == chosen) || (!band.entry && point == chosenStart)) {
        painter.setPen(QPen(kChosen, 2));
        painter.drawRect(box);
      }
      // The degree, and its symbol where there is room.
      const QString number = QString::number(band.degree);
      // The 6 matches the 3 taken off each side when the text is drawn.
      const double room = box.width() - 6;
      if (room >= metrics.horizontalAdvance(number)) {
        QString label = number;
        const std::string_view symbol =
            band.entry ? timeline.entries[*band.entry].symbol
                       : timeline.startSymbols[static_cast<std::size_t>(point)];
        // The symbol is added only when 40 units remain beyond the number and its two blanks; with
        // less, the number stands alone.
        if (room >= metrics.horizontalAdvance(number + "  ") + 40) {
          label = metrics.elidedText(number + "  " + To_QString(symbol), Qt::ElideRight, room);
        }
        painter.setPen(kInk);
        painter.drawText(box.adjusted(3, 0, -3, 0), Qt::AlignLeft | Qt::AlignVCenter, label);
      }
    }
    painter.setPen(QPen(kRule, 0.5));
    painter.drawLine(QPointF(row.left(), row.bottom()), QPointF(row.right(), row.bottom()));
  }

  // The axis of ages, a tick at birthdays.
  const double axisTop = layout.plot.bottom();
  painter.setPen(QPen(kRule, 1));
  painter.drawLine(QPointF(layout.plot.left(), axisTop), QPointF(layout.plot.right(), axisTop));
  const double years = layout.days / kTropicalYearDays;
  // Takes the smallest step that sets ticks at least 1.6 label widths apart, or 50 when none does.
  // With a plot 1482 wide over 100 years and a label 50 wide, 80 is needed: a step of 5 gives
  // about 74, so 10 is taken.
  int step = 1;
  for (const int s : {1, 2, 5, 10, 20, 50}) {
    step = s;
    if (layout.plot.width() / years * s >= metrics.horizontalAdvance("age 100") * 1.6) break;
  }
  const AgeYearsMonths startAge = Age_Between(timeline.birthDate, timeline.firstDate);
  // Starts from a multiple of the step, so ticks fall on round ages: from 37 with a step of 10 it
  // tries 30, which the range check below drops, then 40. The extra year at the end is dropped the
  // same way when it lies past the plot.
  for (int age = (startAge.years / step) * step; age <= startAge.years + years + 1; age += step) {
    const int day = Days_Between(timeline.birthDate, Birthday_At(timeline.birthDate, age));
    if (day < layout.firstDay || day > layout.firstDay + layout.days) continue;
    const double x = layout.X(day);
    painter.setPen(QPen(kRule, 1));
    painter.drawLine(QPointF(x, axisTop), QPointF(x, axisTop + 5));
    painter.setPen(kSoftInk);
    // As wide as the text at any size, kept inside the area at its ends.
    const QString text = QStringLiteral("age %1").arg(age);
    const double width = metrics.horizontalAdvance(text) + 8;
    const double half = width / 2;
    const double left = std::clamp(x - half, area.left(), area.right() - width);
    painter.drawText(QRectF(left, axisTop + 6, width, layout.fontSize * 2),
                     x - half < area.left()    ? Qt::AlignLeft
                     : x + half > area.right() ? Qt::AlignRight
                                               : Qt::AlignHCenter,
                     text);
  }

  // What the colours say: a swatch and its words, side by side.
  {
    const double swatch = layout.fontSize;
    double x = layout.labels.left() + 8;
    const double middle = layout.legend.center().y();
    // A swatch is painted in two halves; giving the same colour twice makes it plain.
    const struct {
      QColor first, second;
      const char* words;
    } keys[] = {{kBandA, kBandB, "degrees entered going forward"},
                {kBack, kBack, "entered going back (retrograde) or by a leap"}};
    for (const auto& key : keys) {
      const QRectF box(x, middle - swatch / 2, swatch * 1.6, swatch);
      painter.fillRect(QRectF(box.left(), box.top(), box.width() / 2, box.height()), key.first);
      painter.fillRect(QRectF(box.center().x(), box.top(), box.width() / 2, box.height()),
                       key.second);
      painter.setPen(QPen(kRule, 0.5));
      painter.drawRect(box);
      painter.setPen(kSoftInk);
      // Cut short with an ellipsis where the picture is too narrow.
      const double room = std::max(0.0, layout.legend.right() - 4 - (box.right() + 6));
      const QString words = metrics.elidedText(QLatin1String(key.words), Qt::ElideRight, room - 4);
      const double width = std::min(room, metrics.horizontalAdvance(words) + 4);
      painter.drawText(QRectF(box.right() + 6, layout.legend.top(), width, layout.legend.height()),
                       Qt::AlignLeft | Qt::AlignVCenter, words);
      // The next swatch follows the width the words really took, with a gap of three swatch sizes.
      x = box.right() + 6 + width + 3 * swatch;
    }
  }

  // Today.
  if (timeline.on >= timeline.firstDate && timeline.on <= timeline.lastDate) {
    // Drawn after the bands, so that the line lies over them.
    const double x = layout.X(Days_Between(timeline.birthDate, timeline.on) + 0.5);
    painter.setPen(QPen(kToday, 2));
    painter.drawLine(QPointF(x, layout.plot.top()), QPointF(x, layout.plot.bottom()));
    painter.setPen(kToday);
    QFont bold = font;
    bold.setBold(true);
    painter.setFont(bold);
    const double width = QFontMetricsF(bold).horizontalAdvance("Today") + 8;
    // Near the right end the word moves left across the line, to end at the plot's edge.
    const double left = std::min(x + 3, layout.plot.right() - width);
    painter.drawText(
        QRectF(left, layout.plot.top() - layout.fontSize * 1.8, width, layout.fontSize * 1.7),
        Qt::AlignLeft | Qt::AlignBottom, "Today");
  }
  painter.restore();
}

TimelineHit Timeline_Hit(const Timeline& timeline, const QRectF& area, QPointF at) {
  const Layout layout = Lay_Out(timeline, area);
  TimelineHit hit;
  if (!layout.plot.contains(at)) return hit;
  // A position 100 below the plot's top with lanes 46 high gives 2, the third lane. The bottom
  // edge counts as inside the plot and can give one lane too many, and a plot without points has
  // no lane at all; the next check turns both away.
  const auto lane = static_cast<std::size_t>((at.y() - layout.plot.top()) / layout.laneHeight);
  if (lane >= layout.lanes.size()) return hit;
  hit.point = layout.lanes[lane];
  for (const Band& band : Bands(timeline, layout, hit.point)) {
    // Neighbouring bands share an edge. The search runs on to the end, so there the later band
    // wins.
    if (at.x() >= band.left && at.x() <= band.right) hit.entry = band.entry;
  }
  return hit;
}

QSize Timeline_Picture_Size(const Timeline& timeline, int width) {
  int lanes = 0;
  for (int k = 0; k < timeline.pointCount; ++k) lanes += (timeline.points >> k & 1u) != 0 ? 1 : 0;
  // Pictures narrower than 1600 keep their full height rather than shrink their lanes. Ten points
  // give 142 + 460 = 602 up to that width, and 1204 at 3200.
  const double scale = std::max(1.0, width / 1600.0);
  return {width,
          static_cast<int>(std::lround((kFixedHeight + std::max(1, lanes) * kLaneHeight) * scale))};
}

// No chosen band is passed on, so the picture has no outline of a selection.
QByteArray Timeline_Svg(const Timeline& timeline, int width) {
  return Painted_Svg(
      Timeline_Picture_Size(timeline, width), "Progressed Timeline", timeline.method,
      [&](QPainter& painter, const QRectF& area) { Paint_Timeline(painter, timeline, area); });
}

std::string Timeline_Inline_Svg(const Timeline& timeline, int width) {
  return Inline_Svg(Timeline_Svg(timeline, width).toStdString(),
                    "Progressed timeline from " + Iso_Date_Text(timeline.firstDate) + " to " +
                        Iso_Date_Text(timeline.lastDate));
}

double Draw_Timeline_Picture(QPainter& painter, const Timeline& timeline, const QRectF& target,
                             int width) {
  // Through the picture's SVG, which scales its letters with its lines: the
  // painter's own fonts would keep their size in points on any device.
  QSvgRenderer picture(Timeline_Svg(timeline, width));
  const QSizeF size = picture.viewBoxF().size();
  // An empty size must be caught here, before its width is divided by.
  if (!picture.isValid() || size.isEmpty()) return 0;
  // `width` settles only the proportions: a picture of 1600 by 602 in a target 500 wide is about
  // 188 high, and a smaller `width` gives larger letters in the same target.
  const double height = target.width() * size.height() / size.width();
  picture.render(&painter, QRectF(target.topLeft(), QSizeF(target.width(), height)));
  return height;
}

// Same size and same routine as the SVG, so the two share one layout for a given width.
QImage Timeline_Image(const Timeline& timeline, int width) {
  return Painted_Image(
      Timeline_Picture_Size(timeline, width),
      [&](QPainter& painter, const QRectF& area) { Paint_Timeline(painter, timeline, area); });
}

QByteArray Timeline_Png(const Timeline& timeline, int width) {
  return Png_Bytes(Timeline_Image(timeline, width));
}

}  // namespace halvarin
