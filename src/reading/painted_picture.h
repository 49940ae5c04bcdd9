// A picture painted once into files: SVG for browsers and editors, an image
// and PNG bytes. The chart and the timeline give their painting routine and
// size; what a file of either needs is done here, once.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <functional>
#include <string>

class QPainter;
class QRectF;

namespace halvarin {

// Paints a whole picture into the area it is given.
using PaintPicture = std::function<void(QPainter&, const QRectF&)>;

// The picture on white paper as one SVG file, UTF-8, `size` pixels large: a
// browser shows it at that size. The title and description are plain text
// (they are escaped here). Needs a GUI application (fonts).
QByteArray Painted_Svg(QSize size, const std::string& title, const std::string& description,
                       const PaintPicture& paint);

// The picture on white paper as an image, and as PNG bytes (empty when they
// could not be made).
QImage Painted_Image(QSize size, const PaintPicture& paint);
QByteArray Png_Bytes(const QImage& image);

}  // namespace halvarin
