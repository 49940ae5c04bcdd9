// The exit screen: the last window of every run, with its appeal, the visit
// button, the other programs' link and the refer-a-friend form.
#pragma once

#include <QUrl>
#include <QWidget>
#include <array>
#include <functional>

#include "forms/referral.h"
#include "platform/platform.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace halvarin {

// The four appeals, one of which the screen shows.
extern const std::array<const char*, 4> kExitAppeals;

// The referral address: the "quenmoor-refer-a-friend" page with the five
// entries and the program's page as taf1 to taf6, each percent-encoded as a
// query component (UTF-8).
QUrl Referral_Url(const ReferralRecord& record);

// Checks the name, message and friend's name, then opens the referral
// address; on a failed check shows its message and sends nothing.
void Tell_A_Friend(const ReferralRecord& record, Browser& browser, MessageBoxes& messages);

class FrmExitScreen : public QWidget {
  Q_OBJECT

 public:
  // `endProgram` runs when the user leaves the screen: it ends the program.
  FrmExitScreen(Platform platform, std::function<void()> endProgram);

  // The appeal drawn when the screen loaded, 0 to 3.
  int Appeal() const { return appeal_; }

  // The record of the five fields as they stand.
  ReferralRecord Referral() const;

  void cmdSubmit_Click();

  QLabel* picIcon = nullptr;
  QLabel* lblTitle = nullptr;
  QLabel* Label2 = nullptr;
  QPushButton* Check1 = nullptr;
  QPushButton* cmdClose = nullptr;
  QGroupBox* Frame2 = nullptr;
  QLineEdit* txtName = nullptr;
  QLineEdit* txtEmail = nullptr;
  QLineEdit* txtFriendName = nullptr;
  QLineEdit* txtFriendEmail = nullptr;
  QPlainTextEdit* txtMessage = nullptr;
  QPushButton* cmdSubmit = nullptr;
  QGroupBox* Frame6 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* lblGoToHome = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  QString Field_Text(QObject* field) const;
  void Set_Field_Text(QObject* field, const QString& text);
  QString Placeholder(QObject* field) const;

  Platform platform_;
  std::function<void()> endProgram_;
  int appeal_ = 0;
};

}  // namespace halvarin
