// What an import did, when it refused rows: how many births were saved, and
// every refused row with its line and reason in a list that scrolls (a file
// may refuse thousands), which can be saved as a text file to mend the rows
// by. The window fits the screen it opens on.
#pragma once

#include <QDialog>
#include <vector>

#include "platform/platform.h"
#include "request/births_import.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace halvarin {

// The refused rows as lines of text: "Line 3: Please Enter Correct Date Or
// Month!", one a row, each ending in a line feed; a message of several
// lines stays on one.
QString Refused_Rows_Text(const std::vector<RefusedRow>& refused);

class FrmImportResult : public QDialog {
  Q_OBJECT

 public:
  FrmImportResult(Platform platform, const QString& summary, std::vector<RefusedRow> refused,
                  QWidget* parent = nullptr);

  // "Save List...": the refused rows as a text file chosen in the platform's
  // file dialog, written whole or not at all.
  void Save_Refused();

  QLabel* lblImportSummary = nullptr;
  QListWidget* lstRefused = nullptr;
  QPushButton* cmdSaveRefused = nullptr;
  QPushButton* cmdCloseImport = nullptr;

 private:
  Platform platform_;
  std::vector<RefusedRow> refused_;
};

}  // namespace halvarin
