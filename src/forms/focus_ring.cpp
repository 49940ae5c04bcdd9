/*
 * Keeps a coloured outline around the control of a surface that has the keyboard focus. The
 * outline is itself a child widget of the surface, raised over the other controls. Focus changes
 * in the application, and size, place or visibility events of the surface or the control, both
 * lead into Follow, which places the ring, samples the ground below it for the colour and shows it
 * again.
 */
#include "forms/focus_ring.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QWidget>
#include <cmath>

namespace halvarin {

namespace {

const QColor kRingOnDark{0xFF, 0xFF, 0x00};
const QColor kRingOnLight{0x00, 0x00, 0x80};
constexpr int kRingWidth = 2;

// The relative luminance of a colour and the contrast of two, as the web's
// accessibility rules define them.
double Luminance(QRgb rgb) {
  const auto channel = [](int value) {
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) + 0.0722 * channel(qBlue(rgb));
}

// The order of the two colours does not matter. White against black gives 1.05 / 0.05 = 21, and
// the 0.05 keeps a black ground from dividing by zero.
double Contrast(QRgb a, QRgb b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

class FocusRing : public QWidget {
 public:
  explicit FocusRing(QWidget* surface) : QWidget(surface) {
    setObjectName(QStringLiteral("focusRing"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { Follow(now); });
    surface->installEventFilter(this);
  }

 protected:
  // The ring keeps to the focused control when it or the surface changes
  // size or place (a window resized, a control laid out anew).
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if ((type == QEvent::Resize || type == QEvent::Move || type == QEvent::Show ||
         type == QEvent::Hide) &&
        focused_ && (watched == focused_ || watched == parentWidget())) {
      Follow(focused_);
    }
    return false;
  }

  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setPen(QPen(colour_, kRingWidth));
    painter.setBrush(Qt::NoBrush);
    // A pen is centred on its path, so the outline moves in by half the width, 1 here, to keep the
    // whole stroke inside the widget.
    const qreal half = kRingWidth / 2.0;
    painter.drawRect(QRectF(rect()).adjusted(half, half, -half, -half));
  }

 private:
  // Yellow or navy, whichever stands out three to one over more of the
  // ground the ring covers.
  QColor Colour_Over(const QRect& ring) {
    const QImage ground =
        parentWidget()->grab(ring).toImage().convertToFormat(QImage::Format_RGB32);
    // The grabbed image is in device pixels: at a ratio of 1.5 the band is 3 pixels wide.
    const int band = static_cast<int>(std::ceil(kRingWidth * ground.devicePixelRatio()));
    int onDark = 0, onLight = 0;
    for (int y = 0; y < ground.height(); ++y) {
      for (int x = 0; x < ground.width(); ++x) {
        const bool edge =
            x < band || y < band || x >= ground.width() - band || y >= ground.height() - band;
        if (!edge) continue;
        const QRgb pixel = ground.pixel(x, y);
        if (Contrast(pixel, kRingOnDark.rgb()) >= 3.0) ++onDark;
        if (Contrast(pixel, kRingOnLight.rgb()) >= 3.0) ++onLight;
      }
    }
    return onDark >= onLight ? kRingOnDark : kRingOnLight;
  }

  void Follow(QWidget* focused) {
    QWidget* surface = parentWidget();
    if (focused == this) return;
    if (focused_ != focused) {
      // The surface's own filter, set in the constructor, has to outlast a change of focus.
      if (focused_ && focused_ != surface) focused_->removeEventFilter(this);
      focused_ = nullptr;
    }
    if (!focused || (focused != surface && !surface->isAncestorOf(focused))) {
      hide();
      return;
    }
    if (focused_ != focused && focused != surface) focused->installEventFilter(this);
    focused_ = focused;
    // focused_ stays set, so the control's later Show event brings the ring back.
    if (!focused->isVisible()) {
      hide();
      return;
    }
    const QRect ring = QRect(focused->mapTo(surface, QPoint(0, 0)), focused->size())
                           .adjusted(-kFocusRingGap, -kFocusRingGap, kFocusRingGap, kFocusRingGap) &
                       surface->rect();
    // The grab in Colour_Over paints the surface with its children, so a ring still showing would
    // be measured as ground.
    hide();
    colour_ = Colour_Over(ring);
    setGeometry(ring);
    raise();
    show();
    update();
  }

  QColor colour_ = kRingOnDark;
  QPointer<QWidget> focused_;
};

}  // namespace

void Add_Focus_Ring(QWidget* surface) { new FocusRing(surface); }

}  // namespace halvarin
