// What a person in front of a window can see and reach: controls inside every
// frame that holds them, not covered, and the walk of the Tab key.
#pragma once

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QWidget>
#include <vector>

namespace halvarin::test_support {

// The whole of `widget` lies inside each widget that holds it, up to its
// window: nothing of it is cut off by a frame or the window's edge.
inline bool Inside_Window(const QWidget* widget) {
  QRect rect = widget->rect();
  for (const QWidget* w = widget; !w->isWindow(); w = w->parentWidget()) {
    rect.translate(w->pos());
    if (!w->parentWidget()->rect().contains(rect)) return false;
  }
  return true;
}

inline bool Is_Within(const QWidget* widget, const QWidget* ancestor) {
  for (const QWidget* w = widget; w; w = w->parentWidget()) {
    if (w == ancestor) return true;
  }
  return false;
}

// The widget shows at its centre and near its four corners: no sibling or
// other control lies over it there.
inline bool Uncovered(const QWidget* widget) {
  QWidget* window = widget->window();
  const QRect inner = widget->rect().adjusted(2, 2, -2, -2);
  for (const QPoint p : {inner.center(), inner.topLeft(), inner.topRight(), inner.bottomLeft(),
                         inner.bottomRight()}) {
    if (!Is_Within(window->childAt(widget->mapTo(window, p)), widget)) return false;
  }
  return true;
}

// Shown, inside its window and uncovered.
inline bool Seen_By_User(const QWidget* widget) {
  return widget->isVisible() && Inside_Window(widget) && Uncovered(widget);
}

// The controls that the Tab key may stop on: focusable by Tab, enabled and
// shown (with every widget that holds them).
inline std::vector<QWidget*> Tab_Stops(QWidget* window) {
  std::vector<QWidget*> stops;
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if ((w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && w->isEnabled() && w->isVisible() &&
        !w->focusProxy()) {
      stops.push_back(w);
    }
  }
  return stops;
}

// Shows and activates the window, then presses Tab from the control that has
// the first focus until the focus comes back to it: the controls in the order
// the key reaches them.
inline std::vector<QWidget*> Tab_Walk(QWidget* window) {
  window->show();
  window->activateWindow();
  if (!QTest::qWaitForWindowActive(window)) return {};
  QWidget* start = QApplication::focusWidget();
  if (!start) {
    QTest::keyClick(window, Qt::Key_Tab);
    start = QApplication::focusWidget();
  }
  std::vector<QWidget*> walk;
  for (QWidget* w = start; w && walk.size() < 200;) {
    walk.push_back(w);
    QTest::keyClick(w, Qt::Key_Tab);
    w = QApplication::focusWidget();
    if (w == start) break;
  }
  return walk;
}

}  // namespace halvarin::test_support
