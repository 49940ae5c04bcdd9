// The Points view: every point of a reading in one table (the bodies, and
// with houses the added points and the cusps), sortable by any column, with
// the chosen row's three symbols and their interpretations beside it. A
// window of its own beside the reading display, worked from the keyboard as
// well as the mouse.
#pragma once

#include <QMainWindow>
#include <array>
#include <vector>

#include "platform/platform.h"
#include "reading/chart_points.h"
#include "reading/positions.h"
#include "reading/reading.h"
#include "sabian/sabian_table.h"

class QAction;
class QLabel;
class QTableWidget;

namespace halvarin {

class FrmPoints : public QMainWindow {
  Q_OBJECT

 public:
  FrmPoints(Platform platform, QSize size, QWidget* parent = nullptr);

  // The reading's points in the table, the first row chosen.
  void Set_Reading(const Reading& reading);

  // The columns, in order.
  enum Column { kPoint = 0, kPosition, kDegree, kHouse, kRetrograde, kColumnCount };

  QTableWidget* grdPoints = nullptr;
  QLabel* lblPointHeading = nullptr;  // the chosen point and its exact place
  // Karmic Condition, Focus and Quest of the chosen point: the position's
  // name and number, its symbol, its interpretation.
  std::array<QLabel*, kPositionCount> lblPointPosition{};
  std::array<QLabel*, kPositionCount> lblPointSymbol{};
  std::array<QLabel*, kPositionCount> lblPointInterpretation{};
  QAction* mnuClosePoints = nullptr;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // Shows the point of the table's row `row` (as sorted) in the detail pane.
  void Show_Row(int row);

  Platform platform_;
  SabianTable table_;
  std::vector<ReadingPoint> points_;
};

}  // namespace halvarin
