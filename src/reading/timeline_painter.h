// The progressed timeline drawn: ages along the bottom, one lane a point
// with its degrees as bands, the symbols written where they fit and a mark
// for today. One routine paints it for the window, SVG and PNG; it is a pure
// function of the timeline and the area it is given.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QRectF>
#include <QSize>
#include <optional>
#include <string>

#include "reading/timeline.h"

class QPainter;

namespace halvarin {

// Paints the timeline into `area`: a title, the lanes and the axis of ages.
// `chosen`, when given, is an index into timeline.entries whose band is
// outlined; `chosenStart`, when not -1, the point whose first band (the
// degree it starts in) is. A legend under the ages says what the bands'
// colours mean. Nothing is painted outside the area.
void Paint_Timeline(QPainter& painter, const Timeline& timeline, const QRectF& area,
                    std::optional<std::size_t> chosen = std::nullopt, int chosenStart = -1);

// Where an entry's band starts, as the painter lays out `area`: for
// choosing an entry by pointing at it. Nothing when the point has no lane.
struct TimelineHit {
  std::optional<std::size_t> entry;  // the entry whose band it is; none: the degree at the start
  int point = -1;
};
TimelineHit Timeline_Hit(const Timeline& timeline, const QRectF& area, QPointF at);

// The standalone picture's size for a width in pixels: a lane of fixed
// height a point under the title.
QSize Timeline_Picture_Size(const Timeline& timeline, int width);

// The picture as one SVG file, UTF-8, and as PNG bytes (empty when it could
// not be made). Need a GUI application (fonts).
QByteArray Timeline_Svg(const Timeline& timeline, int width);
QImage Timeline_Image(const Timeline& timeline, int width);
QByteArray Timeline_Png(const Timeline& timeline, int width);

// The SVG made ready to stand inside an HTML page, as wide as its holder.
std::string Timeline_Inline_Svg(const Timeline& timeline, int width);

// The picture of `width` pixels drawn into `target` on any device (a PDF
// page, a printer), scaled as a whole, its letters with it; `target` is
// filled across its width, as tall as the picture's proportions make it.
// Returns the height used.
double Draw_Timeline_Picture(QPainter& painter, const Timeline& timeline, const QRectF& target,
                             int width);

}  // namespace halvarin
