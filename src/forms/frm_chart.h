// The chart wheel and the one-page summary of a reading, on screen: a window
// of its own beside the reading display, which can be resized and maximised,
// the picture growing with it.
#pragma once

#include <QMainWindow>
#include <QWidget>

#include "platform/platform.h"
#include "reading/chart.h"

class QAction;

namespace halvarin {

// The picture itself, painted by the same routine as the documents. Screen
// readers find it by its accessible name; its description is the summary as
// text.
class ChartView : public QWidget {
  Q_OBJECT

 public:
  explicit ChartView(QWidget* parent = nullptr);
  void Set_Chart(Chart chart);
  const Chart& Current_Chart() const { return chart_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Chart chart_;
};

class FrmChart : public QMainWindow {
  Q_OBJECT

 public:
  // Opens at `size` (the reading display's), centred on `parent`.
  FrmChart(Platform platform, QSize size, QWidget* parent = nullptr);

  void Set_Chart(Chart chart);

  // File menu: the picture saved as SVG or PNG.
  void Save_Chart_As();

  ChartView* picChart = nullptr;
  QAction* mnuSaveChart = nullptr;
  QAction* mnuCloseChart = nullptr;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  Platform platform_;
};

}  // namespace halvarin
