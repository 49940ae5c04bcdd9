// The Solar Return dialog, opened from the reading display's Chart menu for
// the birth it shows: it asks the year and the place the return is cast at
// (the birth's when left empty), says the moment in universal time and on
// the place's clock, and shows the return chart in a reading display.
#pragma once

#include <QDialog>
#include <QPointer>
#include <optional>

#include "platform/platform.h"
#include "request/return_request.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace halvarin {

class FrmDisplay;

class FrmReturn : public QDialog {
  Q_OBJECT

 public:
  // `birth` is the request the shown reading came from; `firstYear` the
  // year asked first (First_Return_Year).
  FrmReturn(Platform platform, ReadingRequest birth, const ZoneHistory* zones, int firstYear,
            QWidget* parent = nullptr);

  // Finds the return of the year asked at the place asked and shows it;
  // false, after saying why, when there is none.
  bool Show_Return();
  const std::optional<ReturnAnswer>& Answer() const { return answer_; }
  FrmDisplay* Return_Display() const { return display_; }

  QLabel* lblReturnYear = nullptr;
  QSpinBox* spnReturnYear = nullptr;
  QLabel* lblReturnPlace = nullptr;
  QLineEdit* txtReturnPlace = nullptr;  // empty: the birth's place
  QLabel* lblReturnMoment = nullptr;    // the moment, UTC and on the place's clock
  QPushButton* cmdReturnShow = nullptr;
  QPushButton* cmdReturnClose = nullptr;

 private:
  Platform platform_;
  ReadingRequest birth_;
  const ZoneHistory* zones_;
  std::optional<ReturnAnswer> answer_;
  QPointer<FrmDisplay> display_;
};

}  // namespace halvarin
