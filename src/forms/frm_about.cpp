/*
 * Builds the About box and the Help and Donate menu entries that lead to it and to the program's
 * web pages. Each link, in the box or in a menu, ends in Open_Web_Page with the Platform's browser
 * and a key that names the page. Clicks arrive after the building code has returned, so the box
 * keeps its own Platform and the menu actions carry copies of what they need. The browser itself
 * is reached through a pointer and must outlive both.
 */
#include "forms/frm_about.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>

#include "birth/version.h"
#include "forms/focus_ring.h"
#include "forms/form_kit.h"
#include "forms/web_links.h"
#include "platform/web_pages.h"

namespace halvarin {

using namespace form_kit;

// CustomizeWindowHint drops the default title bar, so the title and the close button are there
// only because the flags beside it ask for them.
FrmAbout::FrmAbout(Platform platform, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint),
      platform_(std::move(platform)) {
  setObjectName(QStringLiteral("frmAbout"));
  setWindowTitle(QString::fromLatin1(kProgramCaption));
  // This comes first because the rectangles below read width(). Px(6015) is 6022 / 15 = 401 and
  // Px(4095) is 4102 / 15 = 273, so width() - 32 gives 369 pixels, a margin of 16 on either side.
  // The rectangles themselves are in pixels, not twips.
  Style_Form(this, {Px(6015), Px(4095)});

  picIcon = Make_Label(this, QStringLiteral("picIcon"), {}, QRect(16, 16, 36, 36));
  picIcon->setPixmap(Program_Icon().pixmap(32, 32));
  Label2 = Make_Label(this, QStringLiteral("Label2"), QString::fromLatin1(kProgramCaption),
                      QRect(64, 22, 300, 20), {kWhite, true, false, Qt::AlignLeft, 9.75});
  // The license and the credits stand in the free room under the title and
  // beside the OK button, as --version gives them.
  lblLicense = Make_Label(this, QStringLiteral("lblLicense"),
                          QStringLiteral("Free software: GNU AGPL 3.0 or later"),
                          QRect(64, 42, width() - 80, 16), {kWhite, false, false, Qt::AlignLeft});
  lblCredits = Make_Label(
      this, QStringLiteral("lblCredits"),
      QStringLiteral("Precise sky: Swiss Ephemeris, Astrodienst AG. Places: GeoNames, CC BY 4.0."),
      QRect(16, 236, width() - 120, 30),
      {kWhite, false, false, Qt::AlignLeft | Qt::AlignVCenter, 7, true});
  Label1 = Make_Label(
      this, QStringLiteral("Label1"),
      QStringLiteral("Sabian Symbols are 360 symbolic images and messages corresponding to the 360 "
                     "degrees of the zodiac. This is a self explanatory software that finds a "
                     "Sabian symbol for the planetary positions at the time of your birth."),
      QRect(16, 60, width() - 32, 64),
      {kWhite, false, false, Qt::AlignLeft | Qt::AlignTop, 8.25, true});
  // The local pointer keeps the ClickLabel type: the member is a plain QLabel, which has no
  // clicked signal for the connection below.
  auto* home = Make_Link_Label(
      this, QStringLiteral("lblHomePage"),
      QStringLiteral("Click here to visit ") + QString::fromUtf8(SiteBaseAddress().data()),
      QRect(16, 128, width() - 32, 18), {kLightYellow, false, true, Qt::AlignLeft});
  lblHomePage = home;
  Label3 = Make_Label(this, QStringLiteral("Label3"),
                      QStringLiteral("Home Business Opportunity. Start your own Internet business "
                                     "and make money online. Get this software fully branded for "
                                     "your website."),
                      QRect(16, 156, width() - 32, 48),
                      {kWhite, false, false, Qt::AlignLeft | Qt::AlignTop, 8.25, true});
  auto* coBrand = Make_Link_Label(
      this, QStringLiteral("lblCoBrand"), QStringLiteral("Click here for more details"),
      QRect(16, 204, width() - 32, 18), {kLightYellow, false, true, Qt::AlignLeft});
  lblCoBrand = coBrand;
  auto* rule = new QFrame(this);
  rule->setObjectName(QStringLiteral("Line2"));
  rule->setGeometry(16, 230, width() - 32, 1);
  rule->setStyleSheet(QStringLiteral("background: white;"));
  cmdOK = Make_Button(this, QStringLiteral("cmdOK"), QStringLiteral("&OK"),
                      QRect(width() - 96, 238, 80, 26));
  cmdOK->setDefault(true);
  connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(home, &ClickLabel::clicked, this,
          [this] { Open_Web_Page(*platform_.browser, "home-page"); });
  connect(coBrand, &ClickLabel::clicked, this,
          [this] { Open_Web_Page(*platform_.browser, "fully-branded"); });
  Show_Focus_Marks(this);
  Add_Focus_Ring(this);
}

// Returns at once, since open() does not wait for an answer. The pointer is good only until the
// box closes.
FrmAbout* Show_About(const Platform& platform, QWidget* owner) {
  auto* about = new FrmAbout(platform, owner);
  about->setAttribute(Qt::WA_DeleteOnClose);
  about->setWindowModality(Qt::ApplicationModal);
  about->open();
  return about;
}

}  // namespace halvarin

namespace halvarin {

void Add_Help_And_Donate_Menus(QMainWindow* form, const Platform& platform,
                               const QString& updateCaption) {
  QMenu* help = form->menuBar()->addMenu(QStringLiteral("&Help"));
  help->setObjectName(QStringLiteral("mnuHelp"));
  Browser* browser = platform.browser;
  // Adds one entry that opens a page. The key is kept as a bare pointer until the entry is chosen,
  // so it must be a string literal or live as long as the form. The action is returned so that the
  // caller can change it.
  const auto link = [form, help, browser](const char* name, const QString& caption,
                                          const char* key) {
    QAction* action = help->addAction(caption);
    action->setObjectName(QLatin1String(name));
    QObject::connect(action, &QAction::triggered, form,
                     [browser, key] { Open_Web_Page(*browser, key); });
    return action;
  };
  link("mnuOnline", QStringLiteral("&Online Help"), "help-web-page");
  link("mnuVisit", QStringLiteral("&Visit Us Online"), "home-page");
  help->addSeparator();
  link("mnuUpdate", updateCaption, "download-web-page");
  help->addSeparator();
  QAction* about = help->addAction(QStringLiteral("&About Software"));
  about->setObjectName(QStringLiteral("mnuAbout"));
  // The Platform is captured by value because the reference may be gone by the time the entry is
  // chosen.
  QObject::connect(about, &QAction::triggered, form,
                   [platform, form] { Show_About(platform, form); });
  // Hidden, the entry keeps its name and its connection, so one setVisible call would show it
  // again.
  link("mkmoney", QStringLiteral("Make Money &Online"), "fully-branded")->setVisible(false);

  QAction* donate = form->menuBar()->addAction(QStringLiteral("&Donate"));
  donate->setObjectName(QStringLiteral("mnuDonate"));
  QObject::connect(donate, &QAction::triggered, form,
                   [browser] { Open_Web_Page(*browser, "donate"); });
}

}  // namespace halvarin
