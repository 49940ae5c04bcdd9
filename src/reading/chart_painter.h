// The chart drawn: the wheel of the reading and its one-page summary, painted
// by one routine for the screen, the printer, PDF, SVG and PNG. It is a pure
// function of the chart and the area it is given.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QRectF>
#include <QSize>
#include <string>
#include <string_view>

#include "reading/chart.h"

class QPainter;

namespace halvarin {

// How far round the wheel a point's label stands from the point, in
// degrees: where points crowd so that their labels would stand farther than
// kMostLabelDegrees, the labels shrink, and then leave out the sign degree
// (the summary has it). A real chart's crowds stay within that; a denser
// crowd (five points within 10 degrees, seven in one sign) within
// kMostCrowdedLabelDegrees, on a picture no smaller than
// Chart_Minimum_Size.
inline constexpr double kMostLabelDegrees = 15;
inline constexpr double kMostCrowdedLabelDegrees = 25;

// Paints the whole chart page into `area`: the title and the birth data, the
// wheel with the method line (and what a window's arcs mean) under it, and
// the summary table, under the wheel on a tall area and beside it on a wide
// one. Sizes follow the area, with a floor under the small texts; nothing is
// painted outside it.
void Paint_Chart(QPainter& painter, const Chart& chart, const QRectF& area);

// The smallest area the chart is painted in legibly: the chart's window
// keeps its picture at least this large.
QSize Chart_Minimum_Size();

// The standalone picture (SVG, PNG) for a width in pixels: as tall as a
// sheet of A-series paper is for its width.
QSize Chart_Picture_Size(int width);

// The picture as one SVG file, UTF-8. Needs a GUI application (fonts).
QByteArray Chart_Svg(const Chart& chart, int width);

// The same for a picture of any size (a window's, say), the chart laid out
// to fill it.
QByteArray Chart_Svg_Of_Size(const Chart& chart, QSize size);

// The same SVG without the XML declaration, sized to the width of whatever
// holds it: ready to stand inside an HTML page.
std::string Chart_Inline_Svg(const Chart& chart, int width);

// An SVG file made ready to stand inside an HTML page: no XML declaration,
// no fixed size (as wide as its holder, as tall as its view box makes it),
// and `label` as the picture's accessible name. Empty when it holds no <svg>.
std::string Inline_Svg(std::string svg, std::string_view label);

// The picture as a bitmap on white, and as the bytes of a PNG file.
QImage Chart_Image(const Chart& chart, int width);
QByteArray Chart_Png(const Chart& chart, int width);

}  // namespace halvarin
