// Today's symbols in a small window of their own: the moment on the place's
// clock, then a table of the points (the Sun and the Moon, or the whole
// chart with a place), each with its place in its sign, its degree, its
// symbol and when it enters the next degree. It fits the screen it opens
// on; Esc and Close close it.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "reading/timeline.h"
#include "sabian/sabian_table.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace halvarin {

class FrmTodaySymbols : public QDialog {
  Q_OBJECT

 public:
  explicit FrmTodaySymbols(QWidget* parent = nullptr);

  // The points at `julianDayUt`, their moments on the clock `offsetSeconds`
  // east of UTC, at `placeLabel` (none when empty).
  void Set_Points(const std::vector<TodayPoint>& points, double julianDayUt, int offsetSeconds,
                  const std::string& placeLabel, const SabianTable& table);

  QLabel* lblTodayNow = nullptr;
  QTableWidget* tblToday = nullptr;
  QPushButton* cmdCloseToday = nullptr;
};

}  // namespace halvarin
