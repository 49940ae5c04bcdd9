// The About box.
#pragma once

#include <QDialog>

#include "platform/platform.h"

class QLabel;
class QMainWindow;
class QPushButton;

namespace halvarin {

class FrmAbout : public QDialog {
  Q_OBJECT

 public:
  FrmAbout(Platform platform, QWidget* owner);

  QLabel* picIcon = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* lblHomePage = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* lblCoBrand = nullptr;
  QLabel* lblLicense = nullptr;  // the program's license
  QLabel* lblCredits = nullptr;  // the libraries and data it carries
  QPushButton* cmdOK = nullptr;

 private:
  Platform platform_;
};

// Shows the About box modally over `owner`, without blocking the caller;
// the box deletes itself when closed. Returns it.
FrmAbout* Show_About(const Platform& platform, QWidget* owner);

// The "&Help" menu (online help, visit, update check, About box and the
// hidden "Make Money &Online" entry) and the top-level "&Donate" entry that
// the main form and the display share. Only the update entry's caption
// differs between them.
void Add_Help_And_Donate_Menus(QMainWindow* form, const Platform& platform,
                               const QString& updateCaption);

}  // namespace halvarin
