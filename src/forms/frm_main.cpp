#include "forms/frm_main.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <cmath>

#include "atlas/qt_atlas.h"
#include "atlas/zone_choice.h"
#include "birth/date_text.h"
#include "birth/name_rule.h"
#include "birth/version.h"
#include "birth/zone_table.h"
#include "forms/focus_ring.h"
#include "forms/form_kit.h"
#include "forms/frm_about.h"
#include "forms/frm_births.h"
#include "forms/frm_display.h"
#include "forms/frm_main_parts.h"
#include "forms/main_form_access.h"
#include "forms/outreach_texts.h"
#include "forms/place_completer.h"
#include "forms/web_links.h"
#include "platform/qt_text.h"
#include "platform/web_pages.h"
#include "reading/positions.h"
#include "reading/reading.h"
#include "reading/reading_document.h"
#include "reading/timeline.h"
#include "reading/window_text.h"
#include "request/saved_birth.h"
#include "request/today.h"
#include "sabian/sabian_table.h"

namespace halvarin {

using namespace form_kit;
using frm_main_parts::Sentence;

namespace {

// The zone frame holds a caption row for the time window's list, and the
// lines under it that say what the atlas found have room for three rows: a
// long zone name with its date, and what the person must know. Both push
// what lies below them down (twips).
constexpr int kWindowCaption = 210;
constexpr int kFoundLine = 660;
// 210 + 660 = 870 twips. What lies under the zone frame adds this to its top, and the heights of
// Frame1 and of the whole form grow by it, so a change to either part moves them together.
constexpr int kBelowZone = kWindowCaption + kFoundLine;

// The position of "Unknown" in the time window's list, and of the window of
// minutes the list does not name, there while a saved birth has one.
constexpr int kUnknownTimeWindow = 4;
constexpr int kOtherTimeWindow = 5;
// The minutes of the windows the list names, from "Within 15 Minutes" on.
constexpr std::array<int, 3> kWindowMinutes = {15, 60, 120};

// The list is not editable, so setCurrentText selects an entry with that text and changes nothing
// when there is none. Fill_From_Birth depends on this for a year or day outside the list.
QComboBox* Make_List(QWidget* parent, const QString& name, const QRect& geometry,
                     bool whiteOnBlack = false) {
  auto* list = new QComboBox(parent);
  list->setObjectName(name);
  list->setGeometry(geometry);
  list->setEditable(false);
  list->setMaxVisibleItems(16);
  if (whiteOnBlack) {
    // With the focus the border grows from 1 to 2 pixels and the padding shrinks from 3 to 2. Both
    // add up to 4, so the text does not shift sideways.
    list->setStyleSheet(QStringLiteral(
        "QComboBox { color: white; background: black; border: 1px solid #808080; padding-left: "
        "3px; } QComboBox:focus { border: 2px solid #FFFF00; padding-left: 2px; } "
        "QComboBox QAbstractItemView { color: white; background: black; "
        "selection-background-color: #000080; }"));
  }
  return list;
}

// The default length, 32767, is QLineEdit's own limit, so a box made without a length is not
// limited further. The coordinate boxes pass 2 or 3.
QLineEdit* Make_Box(QWidget* parent, const QString& name, const QRect& geometry,
                    bool whiteOnBlack = false, int maxLength = 32767) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(name);
  box->setGeometry(geometry);
  box->setMaxLength(maxLength);
  if (whiteOnBlack) {
    // The focus is a yellow frame: the platform's own mark is dark, and
    // would not show on the black ground.
    box->setStyleSheet(
        QStringLiteral("QLineEdit { color: white; background: black; border: 1px solid #808080; } "
                       "QLineEdit:focus { border: 2px solid #FFFF00; }"));
  }
  return box;
}

void Add_Numbers(QComboBox* list, int first, int last) {
  for (int n = first; n <= last; ++n) list->addItem(QString::number(n));
}

// A white caption on the black ground beside the platform's own light disc or
// box, whose mark stays dark so that the choice can be seen.
void White_Caption(QAbstractButton* button) {
  QPalette palette = button->palette();
  palette.setColor(QPalette::WindowText, Qt::white);
  palette.setColor(QPalette::Text, Qt::black);
  palette.setColor(QPalette::Base, Qt::white);
  button->setPalette(palette);
}

}  // namespace

FrmMain::FrmMain(Platform platform, QWidget* parent)
    : QMainWindow(parent), platform_(std::move(platform)) {
  setObjectName(QStringLiteral("frmMain"));
  QWidget* client =
      Make_Form_Client(this, QStringLiteral("frmMainClient"), {Px(6540), Px(7455 + kBelowZone)});

  auto* frame2 = Make_Frame(client, QStringLiteral("Frame2"), {}, Twips(0, 0, 6540, 615));
  Label61 = Add_Slogan(frame2, *platform_.browser);

  auto* frame6 = Make_Frame(client, QStringLiteral("Frame6"), {}, Twips(0, 600, 6540, 1095));
  Make_Label(frame6, QStringLiteral("Label3"), QStringLiteral("Welcome to Halvarin!"),
             QRect(4, 5, Px(6540) - 8, 18), {kLightYellow, true, false, Qt::AlignCenter, 9});
  Make_Label(frame6, QStringLiteral("Label2"),
             QStringLiteral("Sabian Symbols are 360 symbolic images and messages corresponding to "
                            "the 360 degrees of the zodiac. Get your Sabian Symbols Astrology "
                            "Reading now!"),
             QRect(8, 24, Px(6540) - 16, Px(1095) - 28),
             {kLightGreen, true, false, Qt::AlignCenter, 8.25, true});

  auto* frame1 =
      Make_Frame(client, QStringLiteral("Frame1"), {}, Twips(0, 1680, 6540, 4935 + kBelowZone));
  Build_Entry_Area(frame1);

  auto* frame5 =
      Make_Frame(client, QStringLiteral("Frame5"), {}, Twips(0, 6600 + kBelowZone, 6540, 855));
  const Banners banners =
      Add_Banners(frame5, QRect(6, 5, Px(6540) - 12, Px(855) - 10), *platform_.browser);
  lblCobrand = banners.coBrand;
  lblFullBrand = banners.fullBrand;

  Add_Focus_Ring(client);
  Build_Place_Search();
  Build_Menus();
  // The line says whether the classic sky falls short only while the precise
  // sky is not chosen.
  connect(mnuPreciseSky, &QAction::toggled, this, [this] {
    Fit_Year_List();
    Show_Place_Clock();
  });
  Load();
  Centre_On_First_Show(this);
  // The window keeps the size of its contents and its menu bar.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  // Names, labels, the Tab order of the second options, typed digits, and
  // a scroll area on a screen too small for the form.
  Make_Main_Form_Accessible(*this);
}

FrmMain::~FrmMain() {
  // The display is made without a parent, so the form must delete it. It goes here, before the
  // members, because the reading choice it was given may point at preciseSky_.
  if (display_) delete display_.data();
}

void FrmMain::Build_Menus() {
  QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
  file->setObjectName(QStringLiteral("mnuFile"));
  mnuNext = file->addAction(QStringLiteral("Find My Sabian Symbol Astrology Reading"));
  mnuNext->setObjectName(QStringLiteral("mnuNext"));
  connect(mnuNext, &QAction::triggered, this, [this] { cmdRashi_Click(); });
  mnuTodaySymbols = file->addAction(QStringLiteral("&Today's Symbols..."));
  mnuTodaySymbols->setObjectName(QStringLiteral("mnuTodaySymbols"));
  connect(mnuTodaySymbols, &QAction::triggered, this, [this] { Show_Todays_Symbols(); });
  mnuCalendar = file->addAction(QStringLiteral("Sabian &Calendar..."));
  mnuCalendar->setObjectName(QStringLiteral("mnuCalendar"));
  connect(mnuCalendar, &QAction::triggered, this, [this] { Show_Calendar(); });
  file->addSeparator();
  mnuSaveBirth = file->addAction(QStringLiteral("&Save Birth"));
  mnuSaveBirth->setObjectName(QStringLiteral("mnuSaveBirth"));
  mnuSaveBirth->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  connect(mnuSaveBirth, &QAction::triggered, this, [this] { Save_Birth(); });
  mnuOpenBirth = file->addAction(QStringLiteral("&Open Birth..."));
  mnuOpenBirth->setObjectName(QStringLiteral("mnuOpenBirth"));
  mnuOpenBirth->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  connect(mnuOpenBirth, &QAction::triggered, this, [this] { Open_Birth(); });
  mnuRecentBirths = file->addMenu(QStringLiteral("&Recent Births"));
  mnuRecentBirths->setObjectName(QStringLiteral("mnuRecentBirths"));
  connect(file, &QMenu::aboutToShow, this, [this] {
    Update_Save_Birth();
    Update_Recent_Births();
  });
  mnuRecentBirths->setEnabled(!Recent_Births().empty());
  Update_Save_Birth();
  file->addSeparator();
  mnuExit = file->addAction(QStringLiteral("E&xit"));
  mnuExit->setObjectName(QStringLiteral("mnuExit"));
  connect(mnuExit, &QAction::triggered, this, [this] { close(); });

  Build_Options_Menu();
  Add_Help_And_Donate_Menus(this, platform_, QStringLiteral("Check for Software &Update"));
}

namespace {

// The user's choices are kept under this section of the settings store, as
// "1" (checked) or "0".
const QString kOptionsSection = QStringLiteral("Options");

}  // namespace

void FrmMain::Build_Options_Menu() {
  mnuOptions = menuBar()->addMenu(QStringLiteral("&Options"));
  mnuOptions->setObjectName(QStringLiteral("mnuOptions"));
  const auto option = [this](const QString& name, const QString& caption, const QString& key) {
    QAction* action = mnuOptions->addAction(caption);
    action->setObjectName(name);
    action->setCheckable(true);
    SettingsStore* settings = platform_.settings;
    if (settings) {
      const std::optional<QString> stored = settings->Read(kOptionsSection, key);
      action->setChecked(stored && *stored == QLatin1String("1"));
    }
    // A store that cannot be written leaves the choice for this run only.
    connect(action, &QAction::toggled, this, [settings, key](bool checked) {
      if (settings) settings->Write(kOptionsSection, key, QLatin1String(checked ? "1" : "0"));
    });
    return action;
  };
  mnuPreciseSky = option(QStringLiteral("mnuPreciseSky"), QStringLiteral("&Precise Sky Positions"),
                         QStringLiteral("PreciseSky"));
  mnuTraditionalNumbering = option(QStringLiteral("mnuTraditionalNumbering"),
                                   QStringLiteral("T&raditional Degree Numbering"),
                                   QStringLiteral("TraditionalNumbering"));
  mnuOptions->addSeparator();
  mnuWholeChart = option(QStringLiteral("mnuWholeChart"), QStringLiteral("&Whole Chart"),
                         QStringLiteral("WholeChart"));
  mnuTrueNode = option(QStringLiteral("mnuTrueNode"), QStringLiteral("True &Node"),
                       QStringLiteral("TrueNode"));
  // Only the precise sky gives the whole chart: ticking the whole chart
  // ticks the precise sky, and leaving the precise sky leaves the whole
  // chart. A stored whole chart brings its sky with it.
  if (mnuWholeChart->isChecked()) mnuPreciseSky->setChecked(true);
  connect(mnuWholeChart, &QAction::toggled, this, [this](bool checked) {
    if (checked) mnuPreciseSky->setChecked(true);
  });
  connect(mnuPreciseSky, &QAction::toggled, this, [this](bool checked) {
    if (!checked) mnuWholeChart->setChecked(false);
  });

  // The houses: none, or one system, kept as its name ("" for none).
  // Choosing a system chooses the whole chart; leaving the whole chart
  // leaves the houses.
  mnuHouses = mnuOptions->addMenu(QStringLiteral("&Houses"));
  mnuHouses->setObjectName(QStringLiteral("mnuHouses"));
  auto* group = new QActionGroup(mnuHouses);
  group->setExclusive(true);
  SettingsStore* settings = platform_.settings;
  const std::optional<QString> stored =
      settings ? settings->Read(kOptionsSection, QStringLiteral("Houses")) : std::nullopt;
  for (int i = 0; i <= kHouseSystemCount; ++i) {
    const bool none = i == 0;
    const auto system = static_cast<HouseSystem>(none ? 0 : i - 1);
    const QString name = none ? QStringLiteral("none") : To_QString(House_System_Name(system));
    QAction* action = mnuHouses->addAction(none ? QStringLiteral("&None")
                                                : To_QString(House_System_Title(system)));
    action->setObjectName(QStringLiteral("mnuHouseSystem_") + name);
    action->setCheckable(true);
    group->addAction(action);
    const QString kept = none ? QString() : name;
    action->setChecked(stored ? *stored == kept : none);
    connect(action, &QAction::toggled, this, [this, settings, kept, none](bool checked) {
      if (!checked) return;
      if (settings) settings->Write(kOptionsSection, QStringLiteral("Houses"), kept);
      if (!none) mnuWholeChart->setChecked(true);
    });
    mnuHouseSystem[static_cast<std::size_t>(i)] = action;
  }
  if (!mnuHouseSystem[0]->isChecked()) mnuWholeChart->setChecked(true);
  connect(mnuWholeChart, &QAction::toggled, this, [this](bool checked) {
    if (!checked) mnuHouseSystem[0]->setChecked(true);
  });
}

std::optional<HouseSystem> FrmMain::Chosen_Houses() const {
  for (int i = 1; i <= kHouseSystemCount; ++i) {
    if (mnuHouseSystem[static_cast<std::size_t>(i)]->isChecked()) {
      return static_cast<HouseSystem>(i - 1);
    }
  }
  return std::nullopt;
}

ReadingChoice FrmMain::Reading_Choice() const {
  ReadingChoice choice;
  if (mnuPreciseSky->isChecked()) choice.sky = &preciseSky_;
  if (mnuTraditionalNumbering->isChecked()) choice.numbering = Numbering::Traditional;
  if (mnuWholeChart->isChecked() && mnuPreciseSky->isChecked()) {
    choice.chart.wholeChart = true;
    choice.chart.node = mnuTrueNode->isChecked() ? NodeKind::True : NodeKind::Mean;
    choice.houses = Chosen_Houses();
  }
  choice.window = Time_Window();
  return choice;
}

std::optional<TimeWindow> FrmMain::Time_Window() const {
  // "Exact" asks for no window: the reading is as it always was.
  const int index = cboTimeWindow->currentIndex();
  if (index >= 1 && index <= static_cast<int>(kWindowMinutes.size())) {
    return TimeWindow{false, kWindowMinutes[static_cast<std::size_t>(index - 1)]};
  }
  if (index == kUnknownTimeWindow) return TimeWindow{true, 0};
  if (index == kOtherTimeWindow) return TimeWindow{false, cboTimeWindow->itemData(index).toInt()};
  return std::nullopt;
}

void FrmMain::Set_Time_Window(const std::optional<TimeWindow>& window) {
  // A window the list does not name has its own entry while it is chosen.
  int index = 0;
  if (window && window->unknownTime) {
    index = kUnknownTimeWindow;
  } else if (window) {
    const auto named = std::find(kWindowMinutes.begin(), kWindowMinutes.end(), window->minutes);
    if (named != kWindowMinutes.end()) {
      index = 1 + static_cast<int>(named - kWindowMinutes.begin());
    } else {
      const QString text = window->minutes == 1
                               ? QStringLiteral("Within 1 Minute")
                               : QStringLiteral("Within %1 Minutes").arg(window->minutes);
      if (cboTimeWindow->count() <= kOtherTimeWindow) {
        cboTimeWindow->addItem(text, window->minutes);
      } else {
        cboTimeWindow->setItemText(kOtherTimeWindow, text);
        cboTimeWindow->setItemData(kOtherTimeWindow, window->minutes);
      }
      index = kOtherTimeWindow;
    }
  }
  cboTimeWindow->setCurrentIndex(index);
  if (index != kOtherTimeWindow && cboTimeWindow->count() > kOtherTimeWindow) {
    cboTimeWindow->removeItem(kOtherTimeWindow);
  }
}

void FrmMain::Build_Entry_Area(QGroupBox* frame) {
  const int captionX = 16;
  const int fieldX = Px(2040);
  const auto caption = [&](const char* name, const QString& text, int top) {
    Make_Label(frame, QLatin1String(name), text, QRect(captionX, top, fieldX - captionX - 4, 19));
  };

  caption("lblName", QStringLiteral("Name"), Px(240));
  txtName = Make_Box(frame, QStringLiteral("txtName"), Twips(2040, 240, 3615, 285));

  caption("lblDateOfBirth", QStringLiteral("Date of Birth"), Px(600));
  cboMonth = Make_List(frame, QStringLiteral("cboMonth"), Twips(2040, 600, 1695, 315));
  cboDate = Make_List(frame, QStringLiteral("cboDate"), Twips(3900, 600, 735, 315));
  cboYear = Make_List(frame, QStringLiteral("cboYear"), Twips(4800, 600, 855, 315));

  caption("lblTimeOfBirth", QStringLiteral("Time of Birth"), Px(960));
  cboHH = Make_List(frame, QStringLiteral("cboHH"), Twips(2040, 960, 735, 315));
  cboMM = Make_List(frame, QStringLiteral("cboMM"), Twips(3000, 960, 735, 315));
  cboSS = Make_List(frame, QStringLiteral("cboSS"), Twips(3900, 960, 735, 315));
  Make_Label(frame, QStringLiteral("lblHHMMSS"), QStringLiteral("HH:MM:SS"),
             QRect(Px(4700), Px(960), Px(6540) - Px(4700) - 4, 21));

  auto* fraZone = Make_Frame(frame, QStringLiteral("fraZone"), QStringLiteral("Zone"),
                             Twips(840, 1320, 4815, 1095 + kWindowCaption));
  chkDST = new QCheckBox(QStringLiteral("Daylight Saving Time"), fraZone);
  chkDST->setObjectName(QStringLiteral("chkDST"));
  chkDST->setGeometry(Px(4815) - 168, 16, 160, 20);
  White_Caption(chkDST);
  cmbTimeZone = Make_List(fraZone, QStringLiteral("cmbTimeZone"),
                          QRect(8, 42 + Px(kWindowCaption), Px(4815) - 16, 22), true);
  // The time window's list sits in the zone frame's free upper left, right
  // under the time of birth and beside the daylight-saving box, which also
  // qualifies the time: the time row has no room left beside it. Its caption
  // stands above it.
  lblTimeWindow =
      Make_Label(fraZone, QStringLiteral("lblTimeWindow"), QStringLiteral("Birth time is:"),
                 QRect(8, 14, chkDST->x() - 14, Px(kWindowCaption) + 2));
  cboTimeWindow = Make_List(fraZone, QStringLiteral("cboTimeWindow"),
                            QRect(8, 16 + Px(kWindowCaption), chkDST->x() - 14, 22));
  cboTimeWindow->setToolTip(QStringLiteral("How sure the time of birth is"));
  cboTimeWindow->setAccessibleName(QStringLiteral("Birth time is:"));
  // Of an unknown time the reading takes 12:00: the disabled lists show it,
  // and the time they held comes back when a time is chosen again.
  connect(cboTimeWindow, &QComboBox::currentIndexChanged, this, [this](int index) {
    QComboBox* const lists[] = {cboHH, cboMM, cboSS};
    const bool unknown = index == kUnknownTimeWindow;
    // A window the list does not name goes when another is chosen.
    if (index != kOtherTimeWindow && cboTimeWindow->count() > kOtherTimeWindow) {
      cboTimeWindow->removeItem(kOtherTimeWindow);
    }
    if (unknown && !heldTime_) {
      heldTime_ = {cboHH->currentIndex(), cboMM->currentIndex(), cboSS->currentIndex()};
      for (QComboBox* list : lists) list->setCurrentIndex(list == cboHH ? 12 : 0);
    } else if (!unknown && heldTime_) {
      for (std::size_t i = 0; i < 3; ++i) lists[i]->setCurrentIndex((*heldTime_)[i]);
      heldTime_.reset();
    }
    for (QComboBox* list : lists) list->setEnabled(!unknown);
  });

  // The found zone runs over the frame's right margin, free at this height,
  // and wraps onto as many rows as its longest texts need.
  lblZoneFound = Make_Label(frame, QStringLiteral("lblZoneFound"), {},
                            Twips(840, 2425 + kWindowCaption, 6540 - 840 - 120, kFoundLine),
                            {kLightYellow, false, false, Qt::AlignLeft | Qt::AlignTop, 8.25, true});

  auto* frame3 = Make_Frame(frame, QStringLiteral("Frame3"), QStringLiteral("Latitude"),
                            Twips(840, 2475 + kBelowZone, 2415, 855));
  Build_Coordinate_Frame(frame3, txtLatD, txtLatM, 2, "optLat", QStringLiteral("North"),
                         QStringLiteral("South"), optLat);
  txtLatD->setObjectName(QStringLiteral("txtLatD"));
  txtLatM->setObjectName(QStringLiteral("txtLatM"));
  auto* frame4 = Make_Frame(frame, QStringLiteral("Frame4"), QStringLiteral("Longitude"),
                            Twips(3360, 2475 + kBelowZone, 2295, 855));
  Build_Coordinate_Frame(frame4, txtLonD, txtLonM, 3, "optLong", QStringLiteral("East"),
                         QStringLiteral("West"), optLong);
  txtLonD->setObjectName(QStringLiteral("txtLonD"));
  txtLonM->setObjectName(QStringLiteral("txtLonM"));

  caption("lblCity", QStringLiteral("City"), Px(3360 + kBelowZone));
  txtMCity = Make_Box(frame, QStringLiteral("txtMCity"), Twips(2040, 3360 + kBelowZone, 1935, 285));
  caption("lblState", QStringLiteral("State"), Px(3720 + kBelowZone));
  txtMState =
      Make_Box(frame, QStringLiteral("txtMState"), Twips(2040, 3720 + kBelowZone, 1935, 285));
  caption("lblCountry", QStringLiteral("Country"), Px(4080 + kBelowZone));
  txtMCountry =
      Make_Box(frame, QStringLiteral("txtMCountry"), Twips(2040, 4080 + kBelowZone, 1935, 285));

  cmdBrowser = Make_Button(frame, QStringLiteral("cmdBrowser"),
                           QStringLiteral("Click Here To Find Latitude && Longitude"),
                           Twips(4200, 3360 + kBelowZone, 1455, 1035), false, true);
  connect(cmdBrowser, &QPushButton::clicked, this, [this] { cmdBrowser_Click(); });
  cmdRashi = Make_Button(frame, QStringLiteral("cmdRashi"),
                         QStringLiteral("Find My Sabian Symbol Astrology Reading"),
                         Twips(840, 4440 + kBelowZone, 4815, 375), true);
  connect(cmdRashi, &QPushButton::clicked, this, [this] { cmdRashi_Click(); });

  // The order in which Tab walks the entries.
  QWidget* order[] = {txtName,     cboMonth,      cboDate, cboYear,     cboHH,    cboMM,
                      cboSS,       cboTimeWindow, chkDST,  cmbTimeZone, txtLatD,  txtLatM,
                      optLat[0],   txtLonD,       txtLonM, optLong[0],  txtMCity, txtMState,
                      txtMCountry, cmdBrowser,    cmdRashi};
  for (std::size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);

  for (QLineEdit* box :
       {txtName, txtLatD, txtLatM, txtLonD, txtLonM, txtMCity, txtMState, txtMCountry})
    box->installEventFilter(this);
  for (QLineEdit* box : {txtLatD, txtLatM, txtLonD, txtLonM}) Watch_Pasted_Digits(box);
}

// Makes the two boxes and two direction buttons of one coordinate and hands them back through the
// references. Button 0 is North or East and button 1 is South or West; Gathered_Entries,
// Fill_From_Birth and Choose_Place count on that order. The buttons share the frame as parent, so
// Qt lets one be checked at a time without touching the other frame's pair.
void FrmMain::Build_Coordinate_Frame(QGroupBox* frame, QLineEdit*& degrees, QLineEdit*& minutes,
                                     int degreeLength, const char* optionName,
                                     const QString& firstOption, const QString& secondOption,
                                     std::array<QRadioButton*, 2>& options) {
  // Three digits need the wider box, and the rest is placed from its width. For longitude the
  // degrees run from 8 to 42, the minutes from 48 to 76, and the buttons start at 84.
  const int boxWidth = degreeLength == 3 ? 34 : 28;
  degrees = Make_Box(frame, {}, QRect(8, 18, boxWidth, 20), true, degreeLength);
  minutes = Make_Box(frame, {}, QRect(14 + boxWidth, 18, 28, 20), true, 2);
  Make_Label(frame, {}, QStringLiteral("Deg"), QRect(8, 38, boxWidth, 15),
             {kWhite, false, false, Qt::AlignCenter});
  Make_Label(frame, {}, QStringLiteral("Min"), QRect(14 + boxWidth, 38, 28, 15),
             {kWhite, false, false, Qt::AlignCenter});
  const int optionX = 50 + boxWidth;
  const QString captions[] = {firstOption, secondOption};
  for (int i = 0; i < 2; ++i) {
    auto* option = new QRadioButton(captions[i], frame);
    option->setObjectName(Array_Name(optionName, i));
    option->setGeometry(optionX, 14 + 19 * i, frame->width() - optionX - 4, 19);
    White_Caption(option);
    options[static_cast<std::size_t>(i)] = option;
  }
}

void FrmMain::Load() {
  setWindowTitle(QString::fromLatin1(kProgramCaption));
  for (int month = 1; month <= 12; ++month) cboMonth->addItem(To_QString(Month_Name(month)));
  for (const ZoneRow& row : ZoneTable) cmbTimeZone->addItem(To_QString(row.text));
  Add_Numbers(cboDate, 1, 31);
  Fit_Year_List();
  Add_Numbers(cboHH, 0, 23);
  Add_Numbers(cboMM, 0, 59);
  Add_Numbers(cboSS, 0, 59);
  for (const char* window :
       {"Exact", "Within 15 Minutes", "Within 1 Hour", "Within 2 Hours", "Unknown"}) {
    cboTimeWindow->addItem(QLatin1String(window));
  }
  for (QComboBox* list : {cboMonth, cboDate, cboHH, cboMM, cboSS, cboTimeWindow})
    list->setCurrentIndex(0);
  // The classic list's first year, in either sky.
  cboYear->setCurrentText(QStringLiteral("1901"));
  cmbTimeZone->setCurrentIndex(kDefaultZonePosition);
  optLat[0]->setChecked(true);
  optLong[0]->setChecked(true);
}

void FrmMain::Fit_Year_List() {
  const SkyEngine::Years years =
      (mnuPreciseSky->isChecked() ? static_cast<const SkyEngine&>(preciseSky_) : Classic_Sky())
          .Birth_Years();
  const QString chosen = cboYear->currentText();
  // Nothing the person chose changes: the year stays as it was.
  const QSignalBlocker quiet(cboYear);
  cboYear->clear();
  Add_Numbers(cboYear, years.first, years.last);
  if (!chosen.isEmpty()) Choose_Year(chosen.toInt());
}

void FrmMain::Choose_Year(int year) {
  const QString text = QString::number(year);
  if (cboYear->findText(text) < 0) {
    // Beyond the list's end, where it would come.
    const bool before = cboYear->count() > 0 && year < cboYear->itemText(0).toInt();
    cboYear->insertItem(before ? 0 : cboYear->count(), text);
  }
  cboYear->setCurrentText(text);
}

void FrmMain::closeEvent(QCloseEvent* event) {
  QMainWindow::closeEvent(event);
  // The base class decides first whether the window may close, and onClose runs just for an
  // accepted close. Hiding the form to show a reading sends no close event, so it does not count
  // as leaving.
  if (event->isAccepted() && onClose) onClose();
}

void FrmMain::keyPressEvent(QKeyEvent* event) {
  // Enter presses the button that has the focus, as Space does.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    // The test is for push buttons, so with the focus on a box, a list or a direction button Enter
    // goes on to the base class.
    if (auto* button = qobject_cast<QPushButton*>(focusWidget())) {
      button->click();
      return;
    }
  }
  QMainWindow::keyPressEvent(event);
}

// The coordinates stay as typed text, so that the request can check them and name the field at
// fault. Of the lists, the month is given as its position from 0, while day, year and time are
// given as their values.
Entries FrmMain::Gathered_Entries() const {
  Entries e;
  e.name = txtName->text().toStdString();
  e.lonDegrees = txtLonD->text().toStdString();
  e.lonMinutes = txtLonM->text().toStdString();
  e.latDegrees = txtLatD->text().toStdString();
  e.latMinutes = txtLatM->text().toStdString();
  e.monthPosition = cboMonth->currentIndex();
  e.day = cboDate->currentText().toInt();
  e.year = cboYear->currentText().toInt();
  e.hour = cboHH->currentText().toInt();
  e.minute = cboMM->currentText().toInt();
  e.second = cboSS->currentText().toInt();
  e.zonePosition = cmbTimeZone->currentIndex();
  e.isEast = optLong[0]->isChecked();
  e.isSouth = optLat[1]->isChecked();
  e.isDaylightSaving = chkDST->isChecked();
  // The place as entered: the parts that are filled, in their order.
  QStringList place;
  // Blank parts are left out along with their commas: a city "Pune", an empty state and the
  // country "India" give "Pune, India".
  for (const QLineEdit* box : {txtMCity, txtMState, txtMCountry}) {
    if (!box->text().trimmed().isEmpty()) place << box->text().trimmed();
  }
  e.birthPlace = place.join(QStringLiteral(", ")).toStdString();
  return e;
}

}  // namespace halvarin
