#include "reading/painted_picture.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>
#include <utility>

#include "platform/qt_text.h"
#include "reading/reading_document.h"

namespace halvarin {

namespace {

const QColor kPaper(Qt::white);

}  // namespace

QByteArray Painted_Svg(QSize size, const std::string& title, const std::string& description,
                       const PaintPicture& paint) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(size);
    svg.setViewBox(QRectF(QPointF(0, 0), QSizeF(size)));
    // The generator writes the title and description as they stand.
    svg.setTitle(To_QString(Html_Escape(title)));
    svg.setDescription(To_QString(Html_Escape(description)));
    QPainter painter(&svg);
    painter.fillRect(QRectF(QPointF(0, 0), QSizeF(size)), kPaper);
    paint(painter, QRectF(QPointF(0, 0), QSizeF(size)));
  }
  // The generator gives the size in millimetres at its resolution, which a
  // browser shows at its own: the picture is given in pixels instead, as
  // many as asked for.
  const qsizetype open = bytes.indexOf("<svg");
  const qsizetype end = open < 0 ? -1 : bytes.indexOf('>', open);
  if (end >= 0) {
    QByteArray tag = bytes.mid(open, end - open);
    for (const auto& [attribute, pixels] : {std::pair{QByteArray(" width=\""), size.width()},
                                            std::pair{QByteArray(" height=\""), size.height()}}) {
      const qsizetype at = tag.indexOf(attribute);
      if (at < 0) continue;
      const qsizetype from = at + attribute.size();
      const qsizetype close = tag.indexOf('"', from);
      if (close < 0) continue;
      tag.replace(from, close - from, QByteArray::number(pixels));
    }
    bytes.replace(open, end - open, tag);
  }
  return bytes;
}

QImage Painted_Image(QSize size, const PaintPicture& paint) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(kPaper);
  QPainter painter(&image);
  paint(painter, QRectF(QPointF(0, 0), QSizeF(size)));
  return image;
}

QByteArray Png_Bytes(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG")) return {};
  return bytes;
}

}  // namespace halvarin
