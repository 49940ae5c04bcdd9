#include "forms/frm_main.h"

#include <QAction>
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

namespace {

constexpr const char* kDigitsOnly = "Only Numbers Are Accepted";

// The zone frame holds a caption row for the time window's list, and the
// lines under it that say what the atlas found have room for three rows: a
// long zone name with its date, and what the person must know. Both push
// what lies below them down (twips).
constexpr int kWindowCaption = 210;
constexpr int kFoundLine = 660;
constexpr int kBelowZone = kWindowCaption + kFoundLine;

// The position of "Unknown" in the time window's list, and of the window of
// minutes the list does not name, there while a saved birth has one.
constexpr int kUnknownTimeWindow = 4;
constexpr int kOtherTimeWindow = 5;
// The minutes of the windows the list names, from "Within 15 Minutes" on.
constexpr std::array<int, 3> kWindowMinutes = {15, 60, 120};

// A text that starts a message: its first letter a capital.
QString Sentence(const std::string& text) {
  QString sentence = QString::fromStdString(text);
  if (!sentence.isEmpty()) sentence[0] = sentence[0].toUpper();
  return sentence;
}

bool All_Digits(const QString& text) {
  return std::all_of(text.begin(), text.end(),
                     [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

QComboBox* Make_List(QWidget* parent, const QString& name, const QRect& geometry,
                     bool whiteOnBlack = false) {
  auto* list = new QComboBox(parent);
  list->setObjectName(name);
  list->setGeometry(geometry);
  list->setEditable(false);
  list->setMaxVisibleItems(16);
  if (whiteOnBlack) {
    list->setStyleSheet(QStringLiteral(
        "QComboBox { color: white; background: black; border: 1px solid #808080; padding-left: "
        "3px; } QComboBox:focus { border: 2px solid #FFFF00; padding-left: 2px; } "
        "QComboBox QAbstractItemView { color: white; background: black; "
        "selection-background-color: #000080; }"));
  }
  return list;
}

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
  connect(mnuPreciseSky, &QAction::toggled, this, [this] { Show_Place_Clock(); });
  Load();
  Centre_On_First_Show(this);
  // The window keeps the size of its contents and its menu bar.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

FrmMain::~FrmMain() {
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
  connect(file, &QMenu::aboutToShow, this, [this] { Update_Recent_Births(); });
  mnuRecentBirths->setEnabled(!Recent_Births().empty());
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
  mnuPreciseSky = option(QStringLiteral("mnuPreciseSky"), QStringLiteral("Precise Sky Positions"),
                         QStringLiteral("PreciseSky"));
  mnuTraditionalNumbering = option(QStringLiteral("mnuTraditionalNumbering"),
                                   QStringLiteral("Traditional Degree Numbering"),
                                   QStringLiteral("TraditionalNumbering"));
  mnuOptions->addSeparator();
  mnuWholeChart = option(QStringLiteral("mnuWholeChart"), QStringLiteral("Whole Chart"),
                         QStringLiteral("WholeChart"));
  mnuTrueNode = option(QStringLiteral("mnuTrueNode"), QStringLiteral("True Node"),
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
}

ReadingChoice FrmMain::Reading_Choice() const {
  ReadingChoice choice;
  if (mnuPreciseSky->isChecked()) choice.sky = &preciseSky_;
  if (mnuTraditionalNumbering->isChecked()) choice.numbering = Numbering::Traditional;
  if (mnuWholeChart->isChecked() && mnuPreciseSky->isChecked()) {
    choice.chart.wholeChart = true;
    choice.chart.node = mnuTrueNode->isChecked() ? NodeKind::True : NodeKind::Mean;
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

void FrmMain::Build_Coordinate_Frame(QGroupBox* frame, QLineEdit*& degrees, QLineEdit*& minutes,
                                     int degreeLength, const char* optionName,
                                     const QString& firstOption, const QString& secondOption,
                                     std::array<QRadioButton*, 2>& options) {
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
  Add_Numbers(cboYear, 1901, 2050);
  Add_Numbers(cboHH, 0, 23);
  Add_Numbers(cboMM, 0, 59);
  Add_Numbers(cboSS, 0, 59);
  for (const char* window :
       {"Exact", "Within 15 Minutes", "Within 1 Hour", "Within 2 Hours", "Unknown"}) {
    cboTimeWindow->addItem(QLatin1String(window));
  }
  for (QComboBox* list : {cboMonth, cboDate, cboYear, cboHH, cboMM, cboSS, cboTimeWindow})
    list->setCurrentIndex(0);
  cmbTimeZone->setCurrentIndex(kDefaultZonePosition);
  optLat[0]->setChecked(true);
  optLong[0]->setChecked(true);
}

void FrmMain::closeEvent(QCloseEvent* event) {
  QMainWindow::closeEvent(event);
  if (event->isAccepted() && onClose) onClose();
}

void FrmMain::keyPressEvent(QKeyEvent* event) {
  // Enter presses the button that has the focus, as Space does.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    if (auto* button = qobject_cast<QPushButton*>(focusWidget())) {
      button->click();
      return;
    }
  }
  QMainWindow::keyPressEvent(event);
}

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
  for (const QLineEdit* box : {txtMCity, txtMState, txtMCountry}) {
    if (!box->text().trimmed().isEmpty()) place << box->text().trimmed();
  }
  e.birthPlace = place.join(QStringLiteral(", ")).toStdString();
  return e;
}

namespace {

QString Birth_Text(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

BirthStore* FrmMain::Births() {
  if (births_) return births_.get();
  StoreOpening opened = BirthStore::Open(Default_Births_Path());
  if (const auto* refusal = std::get_if<StoreRefusal>(&opened)) {
    platform_.messages->Show(Birth_Text(refusal->message), MessageIcon::Critical);
    return nullptr;
  }
  births_ = std::get<std::unique_ptr<BirthStore>>(std::move(opened));
  if (births_->Read_Only()) {
    platform_.messages->Show(Birth_Text(births_->Notice()), MessageIcon::Information);
  }
  return births_.get();
}

SavedBirth FrmMain::Birth_Of_Entries() const { return Saved_Birth_Of(Gathered_Request()); }

void FrmMain::Save_Birth() {
  // The entries are checked as the reading button checks them; a question
  // the reading would ask is asked when the birth is read.
  const ReadingRequest request = Gathered_Request();
  const RequestOutcome outcome = Request_Reading(request, zoneHistory);
  if (const auto* refusal = std::get_if<RequestRefusal>(&outcome)) {
    platform_.messages->Show(To_QString(refusal->message), refusal->icon);
    Focus_Field(refusal->field);
    return;
  }
  BirthStore* store = Births();
  if (!store) return;
  SavedBirth birth = Saved_Birth_Of(request);
  const auto same = store->Same_Births(birth);
  if (!same) {
    platform_.messages->Show(Birth_Text(store->Error()), MessageIcon::Critical);
    return;
  }
  const QString named = QStringLiteral("%1, %2").arg(
      Birth_Text(birth.name),
      To_QString(Date_Text(Request_Local_Time(request).value_or(LocalTime{}))));
  std::optional<SavedBirth> replaced;
  if (!same->empty()) {
    // The library holds this birth already (the name in any case).
    const std::int64_t held = same->front();
    const std::size_t answer = platform_.messages->Choose(
        QStringLiteral("The library holds this birth already: %1 is saved birth %2. Replace it "
                       "with these entries, or keep both?")
            .arg(named)
            .arg(held),
        MessageIcon::Information,
        {QStringLiteral("Replace"), QStringLiteral("Keep Both"), QStringLiteral("Cancel")});
    if (answer == 2) return;
    if (answer == 0) {
      replaced = store->Find(held);
      if (!replaced) {
        platform_.messages->Show(Birth_Text(store->Error()), MessageIcon::Critical);
        return;
      }
      birth.id = held;
      birth.note = replaced->note;
    }
  }
  const bool saved =
      replaced ? store->Replace(birth) : (birth.id = store->Add(birth).value_or(0)) != 0;
  if (!saved) {
    platform_.messages->Show(Birth_Text(store->Error()), MessageIcon::Critical);
    return;
  }
  Remember_Birth(birth.id);
  platform_.messages->Show(
      replaced ? QStringLiteral("Replaced saved birth %1 (%2, saved %3) with these entries.")
                     .arg(birth.id)
                     .arg(Birth_Text(replaced->name), Birth_Text(replaced->saved))
               : QStringLiteral("Saved %1 as birth %2.").arg(named).arg(birth.id),
      MessageIcon::Information);
}

void FrmMain::Open_Birth() {
  BirthStore* store = Births();
  if (!store) return;
  FrmBirths list(*store, platform_, this);
  list.onOpen = [this](const SavedBirth& birth) {
    Fill_From_Birth(birth);
    Remember_Birth(birth.id);
  };
  list.exec();
}

namespace {

// The recent births are kept in the settings as their ids, newest first.
const QString kBirthsSection = QStringLiteral("Births");
const QString kRecentKey = QStringLiteral("Recent");
constexpr std::size_t kRecentBirths = 6;

}  // namespace

std::vector<std::int64_t> FrmMain::Recent_Births() const {
  std::vector<std::int64_t> ids;
  if (!platform_.settings) return ids;
  const std::optional<QString> stored = platform_.settings->Read(kBirthsSection, kRecentKey);
  if (!stored) return ids;
  for (const QString& part : stored->split(QLatin1Char(','), Qt::SkipEmptyParts)) {
    bool ok = false;
    const qlonglong id = part.trimmed().toLongLong(&ok);
    if (ok && id > 0 && std::find(ids.begin(), ids.end(), id) == ids.end() &&
        ids.size() < kRecentBirths) {
      ids.push_back(id);
    }
  }
  return ids;
}

void FrmMain::Remember_Birth(std::int64_t id, bool keep) {
  if (!platform_.settings || id <= 0) return;
  std::vector<std::int64_t> ids = Recent_Births();
  ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end());
  if (keep) ids.insert(ids.begin(), id);
  if (ids.size() > kRecentBirths) ids.resize(kRecentBirths);
  QStringList parts;
  for (const std::int64_t n : ids) parts.push_back(QString::number(n));
  platform_.settings->Write(kBirthsSection, kRecentKey, parts.join(QLatin1Char(',')));
  Update_Recent_Births();
}

void FrmMain::Update_Recent_Births() {
  mnuRecentBirths->clear();
  const std::vector<std::int64_t> ids = Recent_Births();
  mnuRecentBirths->setEnabled(!ids.empty());
  if (ids.empty()) return;
  // The names are read from the library. A menu says nothing of a library
  // that cannot be opened, or is read-only: choosing a birth does.
  if (!births_) {
    StoreOpening opened = BirthStore::Open(Default_Births_Path());
    if (auto* store = std::get_if<std::unique_ptr<BirthStore>>(&opened);
        store && !(*store)->Read_Only()) {
      births_ = std::move(*store);
    }
  }
  BirthStore* store = births_.get();
  int number = 0;
  for (const std::int64_t id : ids) {
    ++number;
    QString label = QStringLiteral("Saved birth %1").arg(id);
    if (store) {
      if (const auto birth = store->Find(id)) {
        label = QStringLiteral("%1, %2").arg(Birth_Text(birth->name), Birth_Text(birth->date));
      }
    }
    label.replace(QLatin1Char('&'), QStringLiteral("&&"));
    QAction* action = mnuRecentBirths->addAction(QStringLiteral("&%1 %2").arg(number).arg(label));
    action->setObjectName(QStringLiteral("mnuRecentBirth%1").arg(number));
    connect(action, &QAction::triggered, this, [this, id] { Open_Recent_Birth(id); });
  }
}

void FrmMain::Open_Recent_Birth(std::int64_t id) {
  BirthStore* store = Births();
  if (!store) return;
  const std::optional<SavedBirth> birth = store->Find(id);
  if (!birth) {
    if (store->Problem() == StoreProblem::NotFound) {
      Remember_Birth(id, false);
      platform_.messages->Show(QStringLiteral("The saved birth %1 is no longer in the library: it "
                                              "was removed, and is taken off Recent Births.")
                                   .arg(id),
                               MessageIcon::Information);
    } else {
      platform_.messages->Show(Birth_Text(store->Error()), MessageIcon::Critical);
    }
    return;
  }
  Fill_From_Birth(*birth);
  Remember_Birth(id);
}

void FrmMain::Fill_From_Birth(const SavedBirth& b) {
  // The request reads the birth; the form shows what it reads.
  const Atlas* atlas = !b.place.empty() && atlasSource ? atlasSource() : nullptr;
  std::optional<PreciseSky> sky;  // the form's own precise sky is ticked, not this one
  const auto made = Saved_Birth_Request(b, atlas, "it could not be opened", sky);
  if (const auto* refusal = std::get_if<RequestRefusal>(&made)) {
    platform_.messages->Show(To_QString(refusal->message), MessageIcon::Critical);
    return;
  }
  Fill_From_Request(std::get<SavedBirthRequest>(made).request);
}

void FrmMain::Fill_From_Request(const ReadingRequest& request) {
  Forget_Place();
  const Entries& e = request.entries;
  const ReadingChoice& choice = request.choice;
  txtName->setText(To_QString(e.name));
  // The window first: leaving Unknown gives the time lists back the time
  // they held before, which the birth's own time then replaces.
  Set_Time_Window(choice.window);
  cboYear->setCurrentText(QString::number(e.year));
  cboMonth->setCurrentIndex(e.monthPosition);
  cboDate->setCurrentText(QString::number(e.day));
  if (!choice.window || !choice.window->unknownTime) {
    cboHH->setCurrentIndex(e.hour);
    cboMM->setCurrentIndex(e.minute);
    cboSS->setCurrentIndex(e.second);
  }
  if (e.zonePosition >= 0) cmbTimeZone->setCurrentIndex(e.zonePosition);
  chkDST->setChecked(e.isDaylightSaving);
  const auto longitude = [&] {
    txtLonD->setText(To_QString(e.lonDegrees));
    txtLonM->setText(To_QString(e.lonMinutes));
    optLong[e.isEast ? 0 : 1]->setChecked(true);
  };
  const auto latitude = [&] {
    txtLatD->setText(To_QString(e.latDegrees));
    txtLatM->setText(To_QString(e.latMinutes));
    optLat[e.isSouth ? 1 : 0]->setChecked(true);
  };
  mnuPreciseSky->setChecked(choice.sky != &Classic_Sky());
  mnuTraditionalNumbering->setChecked(choice.numbering == Numbering::Traditional);
  mnuWholeChart->setChecked(choice.chart.wholeChart);
  if (choice.chart.wholeChart) mnuTrueNode->setChecked(choice.chart.node == NodeKind::True);
  if (!request.place) {
    for (QLineEdit* box : {txtMCity, txtMState, txtMCountry}) box->clear();
    longitude();
    latitude();
    return;
  }
  // The place as if picked in the atlas: its names, coordinates and clock
  // at the birth date and time; then what was set by hand beside it.
  Choose_Place(*request.place);
  if (!request.lonFromPlace) longitude();
  if (!request.latFromPlace) latitude();
  if (request.said != DaylightSaid::Nothing) {
    if (const std::optional<LocalTime> time = Request_Local_Time(Gathered_Request())) {
      repeatedAnswer_ = std::pair(Seconds_Of(*time), request.said);
    }
    Show_Place_Clock();
  }
  if (request.zoneSetByHand) {
    cmbTimeZone->setCurrentIndex(e.zonePosition);
    chkDST->setChecked(e.isDaylightSaving);
    Zone_Changed_By_Hand();
  }
}

void FrmMain::Zone_Calculation() {
  zoneCorrection_ = halvarin::Zone_Calculation(cmbTimeZone->currentIndex(), zoneCorrection_);
}

void FrmMain::Focus_Field(RequestField field) const {
  QWidget* widget = nullptr;
  switch (field) {
    case RequestField::Name:
      widget = txtName;
      break;
    case RequestField::LonDegrees:
      widget = txtLonD;
      break;
    case RequestField::LonMinutes:
      widget = txtLonM;
      break;
    case RequestField::LatDegrees:
      widget = txtLatD;
      break;
    case RequestField::LatMinutes:
      widget = txtLatM;
      break;
    case RequestField::Time:
      widget = cboHH;
      break;
    case RequestField::Zone:
    case RequestField::Daylight:
      widget = cmbTimeZone;
      break;
    case RequestField::Date:
    case RequestField::Place:
    case RequestField::Sky:
    case RequestField::None:
      return;
  }
  widget->setFocus(Qt::OtherFocusReason);
}

ReadingRequest FrmMain::Gathered_Request() const {
  ReadingRequest request;
  request.entries = Gathered_Entries();
  request.place = place_;
  request.zoneSetByHand = zoneByHand_;
  request.choice = Reading_Choice();
  // The display says which sky and numbering made the reading.
  request.describe = true;
  if (const std::optional<LocalTime> time = Request_Local_Time(request)) {
    request.said = Said_About(*time);
  }
  return request;
}

bool FrmMain::Answer_Question(const RequestQuestion& question, ReadingRequest& request) {
  switch (question.kind) {
    case QuestionKind::RepeatedHour: {
      const std::optional<bool> summer = platform_.messages->Ask_Or_Cancel(
          To_QString(question.message) +
              QStringLiteral(".\n\nWas it the first time round, on summer time? (Yes: summer "
                             "time; No: the second time round, on standard time; Cancel: no "
                             "reading now.)"),
          MessageIcon::Information);
      if (!summer) return false;
      const std::optional<LocalTime> time = Request_Local_Time(request);
      if (!time) return false;
      repeatedAnswer_ =
          std::pair(Seconds_Of(*time), *summer ? DaylightSaid::Daylight : DaylightSaid::Standard);
      request.said = repeatedAnswer_->second;
      Update_Zone_From_Place();
      return true;
    }
    case QuestionKind::OffsetBeyondZoneList: {
      const QString found = Sentence(question.message) + QLatin1Char('.');
      if (Offer_Precise_Sky(found)) {
        request.choice = Reading_Choice();
        return true;
      }
      // The list's entry would be another place's clock: no reading with it.
      platform_.messages->Show(
          found + QStringLiteral("\n\nChoose a zone entry by hand, or the precise sky (Options, "
                                 "Precise Sky Positions), which takes %1 itself.")
                      .arg(QString::fromStdString(Offset_Text(question.offsetSeconds))),
          MessageIcon::Critical);
      cmbTimeZone->setFocus(Qt::OtherFocusReason);
      return false;
    }
    case QuestionKind::HourOff:
      // Offered once for each zone and offset; declined, the reading goes on
      // with the entry and the box.
      if (preciseSkyOffered_.emplace(question.timeZone, question.offsetSeconds).second &&
          Offer_Precise_Sky(Sentence(question.message) + QLatin1Char('.'))) {
        request.choice = Reading_Choice();
      } else {
        request.hourOffAccepted = true;
      }
      return true;
  }
  return false;
}

void FrmMain::cmdRashi_Click() {
  ReadingRequest request = Gathered_Request();
  for (;;) {
    RequestOutcome outcome = Request_Reading(request, zoneHistory);
    if (const auto* refusal = std::get_if<RequestRefusal>(&outcome)) {
      platform_.messages->Show(To_QString(refusal->message), refusal->icon);
      Focus_Field(refusal->field);
      return;
    }
    if (const auto* question = std::get_if<RequestQuestion>(&outcome)) {
      if (!Answer_Question(*question, request)) return;
      continue;
    }
    Show_Reading(std::get<RequestAnswer>(std::move(outcome)));
    return;
  }
}

void FrmMain::Show_Reading(const RequestAnswer& answer) {
  const Reading& reading = answer.reading;
  zoneCorrection_ = reading.zone;
  birthData_ = reading.birth;
  const SabianTable table = LoadSabianTable();

  // Every reading writes into a freshly loaded display.
  if (display_) delete display_.data();
  auto* display = new FrmDisplay(platform_, reading.pointCount);
  display_ = display;
  connect(display, &FrmDisplay::backRequested, this, [this] { Back_From_Display(); });
  connect(display, &FrmDisplay::exitRequested, this, [this] {
    // The display unloads on the way out; the main form stays hidden.
    if (display_) {
      display_->deleteLater();
      display_.clear();
    }
    if (onDisplayExit) {
      onDisplayExit();
    } else {
      QApplication::quit();
    }
  });
  const ReadingDocument document = Request_Document(answer, table);
  display->Set_Document(document);
  display->Set_Reading(reading, answer.choice);
  const QString method = QString::fromStdString(Reading_Method_Short_Text(reading));
  const QString methodInFull = QString::fromStdString(Reading_Method_Text(reading));
  // The exact places and the window lines are the document's own.
  for (int k = 0; k < reading.pointCount; ++k) {
    const DocumentBody& body = document.bodies[static_cast<std::size_t>(k)];
    display->Write_Window_Line(k, QString::fromStdString(body.windowLine),
                               QString::fromStdString(body.windowDegrees));
    display->Write_Exact_Position(k, QString::fromStdString(body.exactPosition), method,
                                  methodInFull);
    const BodyPositions positions =
        Body_Positions(reading.symbols[static_cast<std::size_t>(k)], table);
    for (int i = 0; i < kPositionCount; ++i) {
      display->Write_Position(k, static_cast<Position>(i), positions[static_cast<std::size_t>(i)]);
    }
  }
  hide();
  display->show();
}

std::optional<QString> FrmMain::Todays_Symbols_Text() const {
  TodayRequest today;
  try {
    today.now = Now_Julian_Day();
  } catch (const std::invalid_argument& error) {
    platform_.messages->Show(QString::fromUtf8(error.what()), MessageIcon::Critical);
    return std::nullopt;
  }
  // The place's own clock now when the atlas named it; otherwise the
  // coordinates, when the four boxes hold any, and the zone entry's offset.
  today.entries = Gathered_Request().entries;
  today.place = place_;
  const Entries& e = today.entries;
  today.coordinatesGiven = !place_ && !(e.lonDegrees.empty() && e.lonMinutes.empty() &&
                                        e.latDegrees.empty() && e.latMinutes.empty());
  today.zoneGiven = !place_;
  today.numbering =
      mnuTraditionalNumbering->isChecked() ? Numbering::Traditional : Numbering::Classic;
  const TodayOutcome outcome = Request_Today(today, zoneHistory, preciseSky_);
  if (const auto* refusal = std::get_if<RequestRefusal>(&outcome)) {
    platform_.messages->Show(To_QString(refusal->message), refusal->icon);
    Focus_Field(refusal->field);
    return std::nullopt;
  }
  return QString::fromStdString(
      Today_Answer_Text(std::get<TodayAnswer>(outcome), LoadSabianTable()));
}

void FrmMain::Show_Todays_Symbols() {
  if (const std::optional<QString> text = Todays_Symbols_Text()) {
    platform_.messages->Show(*text, MessageIcon::Information);
  }
}

void FrmMain::Back_From_Display() {
  if (display_) {
    display_->Unload();
    display_->deleteLater();
    display_.clear();
  }
  show();
}

void FrmMain::Build_Place_Search() {
  static const QtZoneHistory systemZones;
  zoneHistory = &systemZones;
  atlasSource = [] { return Shared_Atlas(); };
  placeCompleter = new PlaceCompleter(
      txtMCity,
      [this]() -> const Atlas* {
        const Atlas* atlas = atlasSource ? atlasSource() : nullptr;
        if (!atlas) {
          Show_Zone_Found(QStringLiteral("The place atlas is unavailable: enter the "
                                         "coordinates and the zone by hand."),
                          false);
        }
        return atlas;
      },
      [this](std::uint32_t index) { Choose_Place(index); });
  // Typing over the chosen place's name lets it go: the entries stay as they
  // are, to be changed by hand.
  connect(txtMCity, &QLineEdit::textEdited, this, [this](const QString& text) {
    if (place_ && text != To_QString(place_->name)) Forget_Place();
  });
  for (QComboBox* list : {cboMonth, cboDate, cboYear, cboHH, cboMM, cboTimeWindow}) {
    connect(list, &QComboBox::currentIndexChanged, this, [this] { Update_Zone_From_Place(); });
  }
  // Only the person's own changes: the place's are made without these.
  connect(cmbTimeZone, &QComboBox::activated, this, [this] { Zone_Changed_By_Hand(); });
  connect(chkDST, &QCheckBox::clicked, this, [this] { Zone_Changed_By_Hand(); });
}

// A line the person must not miss, on the form's black ground.
const QColor kWarningAmber{0xFF, 0xB0, 0x40};

void FrmMain::Forget_Place() {
  place_.reset();
  namesakesLine_.clear();
  repeatedAnswer_.reset();
  zoneByHand_ = false;
  Show_Zone_Found({}, false);
}

void FrmMain::Zone_Changed_By_Hand() {
  // The zone and the box as set by hand win over the offset the place gave,
  // until the birth date or time changes and the place sets them again.
  if (!place_ || zoneByHand_) return;
  const std::optional<PlaceClockView> view = Place_Clock_View(Gathered_Request(), *zoneHistory);
  zoneByHand_ = true;
  if (!view || view->zone.finding != ZoneFinding::Found) return;
  Show_Zone_Found(QStringLiteral("Zone set by hand: the readings take the zone list and the box "
                                 "as they stand (the atlas found %1).")
                      .arg(QString::fromStdString(Offset_Text(view->zone.state.offsetSeconds))),
                  false);
}

void FrmMain::Show_Zone_Found(const QString& text, bool warning, const QString& toolTip) {
  QPalette palette = lblZoneFound->palette();
  palette.setColor(QPalette::WindowText, warning ? kWarningAmber : kLightYellow);
  lblZoneFound->setPalette(palette);
  lblZoneFound->setText(text);
  lblZoneFound->setToolTip(toolTip.isEmpty() ? text : toolTip);
}

bool FrmMain::Offer_Precise_Sky(const QString& found) {
  if (mnuPreciseSky->isChecked()) return true;
  const bool accepted = platform_.messages->Ask(
      found + QStringLiteral("\n\nUse the precise sky for this reading? (Yes ticks Options, "
                             "Precise Sky Positions.)"),
      MessageIcon::Information);
  if (accepted) mnuPreciseSky->setChecked(true);
  return accepted;
}

void FrmMain::Choose_Place(std::uint32_t index) {
  const Atlas* atlas = atlasSource ? atlasSource() : nullptr;
  if (!atlas || index >= atlas->Place_Count()) return;
  Choose_Place(atlas->Place_At(index));
}

void FrmMain::Choose_Place(const Place& place) {
  place_ = place;
  repeatedAnswer_.reset();
  // Places of its name close beside it in other clocks are named under the
  // zone line, so that a pick of the wrong one is seen before the reading.
  namesakesLine_.clear();
  if (const Atlas* atlas = atlasSource ? atlasSource() : nullptr) {
    constexpr std::size_t kLooked = 6;
    const std::vector<PlaceMatch> sameName = atlas->Find_Places(place.name, kLooked);
    // No two places share a label: it tells which of them this is.
    const std::string label = Place_Label(place);
    for (std::size_t i = 0; i < sameName.size(); ++i) {
      if (Place_Label(sameName[i].place) != label) continue;
      if (const std::vector<PlaceMatch> namesakes = Close_Namesakes(sameName, i);
          !namesakes.empty()) {
        namesakesLine_ = To_QString(Namesakes_Line(place, namesakes));
      }
      break;
    }
  }
  // Long names show their start, where the person reads them from.
  for (auto [box, text] : {std::pair{txtMCity, place.name}, std::pair{txtMState, place.region},
                           std::pair{txtMCountry, place.country}}) {
    box->setText(To_QString(text));
    box->setCursorPosition(0);
  }
  Entries coordinates;
  Fill_Coordinates(place, coordinates);
  txtLatD->setText(QString::fromStdString(coordinates.latDegrees));
  txtLatM->setText(QString::fromStdString(coordinates.latMinutes));
  txtLonD->setText(QString::fromStdString(coordinates.lonDegrees));
  txtLonM->setText(QString::fromStdString(coordinates.lonMinutes));
  optLat[coordinates.isSouth ? 1 : 0]->setChecked(true);
  optLong[coordinates.isEast ? 0 : 1]->setChecked(true);
  Update_Zone_From_Place();
}

DaylightSaid FrmMain::Said_About(const LocalTime& time) const {
  if (repeatedAnswer_ && repeatedAnswer_->first == Seconds_Of(time)) return repeatedAnswer_->second;
  return DaylightSaid::Nothing;
}

void FrmMain::Update_Zone_From_Place() {
  zoneByHand_ = false;
  Show_Place_Clock();
}

void FrmMain::Show_Place_Clock() {
  // A zone set by hand keeps its own line until the place sets it again.
  if (!place_ || !zoneHistory || zoneByHand_) return;
  // What the reading button would take: the request decides, the form shows.
  const std::optional<PlaceClockView> view = Place_Clock_View(Gathered_Request(), *zoneHistory);
  if (!view) {
    Show_Zone_Found(QStringLiteral("%1: no such date").arg(To_QString(place_->timeZone)), false);
    return;
  }
  // A repeated time, a skipped one or an offset the list lacks is asked
  // about or refused when the reading is asked for, never while the person
  // is still typing: the line says beforehand what will be asked.
  if (view->zone.finding == ZoneFinding::Found && view->zone.choice) {
    cmbTimeZone->setCurrentIndex(view->zone.choice->position);
    chkDST->setChecked(view->zone.choice->daylightSaving);
  }
  QString toolTip = To_QString(view->line.text);
  if (view->note) {
    toolTip = view->zone.finding == ZoneFinding::Found ? Sentence(*view->note) + QLatin1Char('.')
                                                       : To_QString(*view->note);
  }
  QString text = To_QString(view->line.text);
  if (!namesakesLine_.isEmpty()) {
    text += QLatin1Char('\n') + namesakesLine_;
    toolTip += QLatin1Char('\n') + namesakesLine_;
  }
  Show_Zone_Found(text, view->line.warning, toolTip);
}

void FrmMain::cmdBrowser_Click() {
  const std::pair<QLineEdit*, const char*> required[] = {
      {txtMCity, "Please Enter City"},
      {txtMState, "Please Enter State"},
      {txtMCountry, "Please Enter Country"},
  };
  for (const auto& [box, message] : required) {
    // A text of blanks counts as filled: nothing is trimmed here.
    if (box->text().isEmpty()) {
      platform_.messages->Show(QLatin1String(message), MessageIcon::Information);
      box->setFocus(Qt::OtherFocusReason);
      return;
    }
  }
  const QString searchText = txtMCity->text() + QLatin1Char(' ') + txtMState->text() +
                             QLatin1Char(' ') + txtMCountry->text() +
                             QStringLiteral(" Latitude Longitude");
  if (!platform_.coordinateLookup) return;
  // A fresh component per look-up; if it cannot be made, the click ends quietly.
  if (std::unique_ptr<CoordinateLookup> lookup = platform_.coordinateLookup()) {
    lookup->Lookup(searchText, QString::fromStdString(Page_Address("home-page")));
  }
}

bool FrmMain::eventFilter(QObject* watched, QEvent* event) {
  // A place's long name shows its start whenever its box has no focus: Tab
  // selects the whole text and scrolls to its end.
  if (event->type() == QEvent::FocusOut &&
      (watched == txtMCity || watched == txtMState || watched == txtMCountry)) {
    static_cast<QLineEdit*>(watched)->setCursorPosition(0);
  }
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (watched == txtName) return Filter_Name_Key(key);
    if (watched == txtLatD || watched == txtLatM || watched == txtLonD || watched == txtLonM) {
      return Filter_Digit_Key(key);
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

namespace {

// The character a key press types, or nothing for keys that type none
// (arrows, Delete, Tab, shortcuts with Ctrl).
std::optional<QChar> Typed_Character(const QKeyEvent* key) {
  if (key->key() == Qt::Key_Backspace) return QChar(8);
  if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) return QChar(13);
  if (key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) return std::nullopt;
  const QString text = key->text();
  if (text.size() != 1 || !text[0].isPrint()) return std::nullopt;
  return text[0];
}

}  // namespace

bool FrmMain::Filter_Name_Key(QKeyEvent* key) {
  const std::optional<QChar> c = Typed_Character(key);
  if (!c) return false;
  const char16_t code = c->unicode();
  // Backspace and Enter are keys, not characters of the name.
  if (code == 8 || code == 13) return false;
  const char32_t typed = code;
  if (Name_Character_Passes(typed)) {
    const char32_t shown = Name_Character_Shown(typed);
    if (shown == typed) return false;
    // Letters reach the box as capitals.
    txtName->insert(QString(QChar(static_cast<char16_t>(shown))));
    return true;
  }
  platform_.messages->Show(To_QString(messages::kLettersOnly), MessageIcon::Information);
  return true;
}

bool FrmMain::Filter_Digit_Key(QKeyEvent* key) {
  const std::optional<QChar> c = Typed_Character(key);
  if (!c) return false;
  const char16_t code = c->unicode();
  if ((code >= u'0' && code <= u'9') || code == 8) return false;
  platform_.messages->Show(QLatin1String(kDigitsOnly), MessageIcon::Critical);
  return true;
}

void FrmMain::Watch_Pasted_Digits(QLineEdit* box) {
  // Text that arrives without typing (pasted or dropped) is refused too when
  // it holds anything but digits, so a reading never runs on such a value.
  box->setProperty("acceptedText", QString());
  connect(box, &QLineEdit::textChanged, this, [this, box](const QString& text) {
    if (All_Digits(text)) {
      box->setProperty("acceptedText", text);
      return;
    }
    const QString accepted = box->property("acceptedText").toString();
    const QSignalBlocker blocker(box);
    box->setText(accepted);
    platform_.messages->Show(QLatin1String(kDigitsOnly), MessageIcon::Critical);
  });
}

}  // namespace halvarin
