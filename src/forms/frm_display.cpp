#include "forms/frm_display.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <algorithm>

#include "astro/progression.h"
#include "atlas/qt_atlas.h"
#include "birth/version.h"
#include "forms/focus_ring.h"
#include "forms/form_kit.h"
#include "forms/frm_about.h"
#include "forms/outreach_texts.h"
#include "forms/program_clock.h"
#include "forms/save_folder.h"
#include "forms/web_links.h"
#include "platform/qt_text.h"
#include "reading/reading_files.h"
#include "reading/timeline.h"

namespace halvarin {

using namespace form_kit;

namespace {

// Where the six elements of a position frame lie: the two left-hand frames
// share one arrangement, the taller "Quest" frame has its own.
struct PositionLayout {
  QRect frame;
  int nameTop;
  QRect symbol;
  int numberHeadingTop;
  int numberTop;
  int interpretationHeadingTop;
  QRect interpretation;
};

const PositionLayout kLayouts[kPositionCount] = {
    {Twips(120, 240, 6255, 2655), Px(120), Twips(240, 360, 5775, 675), Px(1080), Px(1320), Px(1560),
     Twips(120, 1800, 6015, 735)},
    {Twips(120, 2880, 6255, 2655), Px(120), Twips(240, 360, 5775, 675), Px(1080), Px(1320),
     Px(1560), Twips(120, 1800, 6015, 735)},
    {Twips(6480, 240, 3975, 5295), Px(240), Twips(120, 600, 3735, 915), Px(2040), Px(2400),
     Px(3120), Twips(120, 3360, 3735, 1815)},
};

// A heading sized to its text and centred over the frame.
QLabel* Heading(QWidget* frame, const QString& name, const QString& text, int top) {
  auto* label = new ClickLabel(text, frame);
  label->setObjectName(name);
  label->setFont(Form_Font(8.25, true, true));
  label->setTextFormat(Qt::PlainText);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, kWhite);
  label->setPalette(palette);
  label->adjustSize();
  label->move((frame->width() - label->width()) / 2, top);
  return label;
}

}  // namespace

FrmDisplay::FrmDisplay(Platform platform, int pointCount, QWidget* parent)
    : QMainWindow(parent),
      platform_(std::move(platform)),
      pointCount_(std::clamp(pointCount, kBodyCount, kPointCount)) {
  setObjectName(QStringLiteral("frmDisplay"));
  setWindowTitle(QString::fromLatin1(kProgramCaption));
  QWidget* client =
      Make_Form_Client(this, QStringLiteral("frmDisplayClient"), {Px(10710), Px(8055)});

  auto* frame2 = Make_Frame(client, QStringLiteral("Frame2"), {}, Twips(0, 0, 10695, 615));
  Label61 = Add_Slogan(frame2, *platform_.browser);

  QStringList captions;
  for (int k = 0; k < pointCount_; ++k) {
    captions << QStringLiteral("Sabian Symbol For ") +
                    To_QString(kBodyNames[static_cast<std::size_t>(k)]);
  }
  // The seven tabs take two rows of four. The whole chart's thirteen keep
  // the same captions, whole even in bold: the seven on the first row, the
  // six on the second, three columns in view at a time and the strip's
  // scroll buttons for the rest, as a tab bar too narrow for its tabs has.
  TabScripts = pointCount_ == kBodyCount
                   ? new TabStrip(QStringLiteral("TabScripts"), captions, 4, client)
                   : new TabStrip(QStringLiteral("TabScripts"), captions, kBodyCount, client, 3);
  TabScripts->setGeometry(Twips(0, 600, 10695, 855).adjusted(2, 4, -2, -2));
  TabScripts->setAccessibleName(QStringLiteral("Points of the reading"));
  connect(TabScripts, &TabStrip::tabClicked, this, [this](int index) { TabScripts_Click(index); });

  for (int k = 0; k < pointCount_; ++k) Build_Body_Frame(client, k);
  Show_Front_Frame();

  auto* frame5 = Make_Frame(client, QStringLiteral("Frame5"), {}, Twips(0, 7080, 10695, 975));
  cmdOK = Make_Button(frame5, QStringLiteral("cmdOK"), QStringLiteral("&Back"),
                      Twips(7440, 280, 1260, 465), true);
  cmdExit = Make_Button(frame5, QStringLiteral("cmdExit"), QStringLiteral("&Exit"),
                        Twips(8760, 280, 1260, 465), true);
  connect(cmdOK, &QPushButton::clicked, this, [this] { emit backRequested(); });
  // Leaving through Exit unloads the form, as its close box does.
  connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
  // This form's front banner is fixed: the "fully branded" one.
  const Banners banners =
      Add_Banners(frame5, QRect(6, 5, Px(7440) - 18, Px(975) - 10), *platform_.browser);
  lblCobrand = banners.coBrand;
  lblFullBrand = banners.fullBrand;

  Build_Menus();
  Centre_On_First_Show(this);
  Show_Focus_Marks(this);
  Add_Focus_Ring(client);

  // The window keeps the size of its contents and its menu bar, and
  // scrolls them where the screen is too small for that.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  Fit_Form_To_Screen(this);
  // Ctrl+PageDown and Ctrl+PageUp step through the tabs as in any tabbed
  // window; Ctrl+Tab and Ctrl+Shift+Tab do too (Tab_Step_Of_Key), caught as
  // key presses because some platforms never report them as shortcuts.
  for (const auto& [keys, by] : {std::pair{QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1},
                                 std::pair{QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1}}) {
    auto* shortcut = new QShortcut(keys, this);
    connect(shortcut, &QShortcut::activated, this, [this, by = by] { Step_Tabs(by); });
  }
  for (QWidget* child : findChildren<QWidget*>()) {
    if (child->focusPolicy() != Qt::NoFocus) child->installEventFilter(this);
  }
  // The display opens on its tabs, not on the slogan above them.
  TabScripts->Tab(1)->setFocus(Qt::OtherFocusReason);
}

namespace {

// +1 for Ctrl+Tab, -1 for Ctrl+Shift+Tab (which arrives as Backtab, with or
// without Shift), 0 for any other key.
int Tab_Step_Of_Key(const QKeyEvent* key) {
  const Qt::KeyboardModifiers modifiers =
      key->modifiers() &
      (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier);
  if (!(modifiers & Qt::ControlModifier) || (modifiers & (Qt::AltModifier | Qt::MetaModifier))) {
    return 0;
  }
  if (key->key() == Qt::Key_Backtab) return -1;
  if (key->key() == Qt::Key_Tab) return (modifiers & Qt::ShiftModifier) ? -1 : 1;
  return 0;
}

}  // namespace

void FrmDisplay::Step_Tabs(int by) {
  TabScripts_Click((TabScripts->Selected() - 1 + by + pointCount_) % pointCount_ + 1);
}

bool FrmDisplay::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (const int by = Tab_Step_Of_Key(key)) {
      // Claimed before any shortcut, then acted on once, at the press.
      key->accept();
      if (event->type() == QEvent::KeyPress) Step_Tabs(by);
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

void FrmDisplay::Build_Menus() {
  QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
  file->setObjectName(QStringLiteral("mnuFile"));
  mnuSaveAs = file->addAction(QStringLiteral("&Save Reading As..."));
  mnuSaveAs->setObjectName(QStringLiteral("mnuSaveAs"));
  mnuSaveAs->setShortcut(QKeySequence::Save);
  connect(mnuSaveAs, &QAction::triggered, this, [this] { Save_Reading_As(); });
  mnuPrint = file->addAction(QStringLiteral("&Print..."));
  mnuPrint->setObjectName(QStringLiteral("mnuPrint"));
  mnuPrint->setShortcut(QKeySequence::Print);
  connect(mnuPrint, &QAction::triggered, this, [this] { Print_Reading(); });
  mnuCopy = file->addAction(QStringLiteral("&Copy Reading"));
  mnuCopy->setObjectName(QStringLiteral("mnuCopy"));
  connect(mnuCopy, &QAction::triggered, this, [this] { Copy_Reading(); });
  mnuIncludeTimeline = file->addAction(QStringLiteral("Include Progressions &Timeline"));
  mnuIncludeTimeline->setObjectName(QStringLiteral("mnuIncludeTimeline"));
  mnuIncludeTimeline->setCheckable(true);
  mnuIncludeTimeline->setEnabled(false);
  mnuIncludeTimeline->setStatusTip(
      QStringLiteral("Saved, printed and copied readings end with the progressed timeline"));
  file->addSeparator();
  mnuFileBack = file->addAction(QStringLiteral("&Back"));
  mnuFileBack->setObjectName(QStringLiteral("mnuFileBack"));
  connect(mnuFileBack, &QAction::triggered, this, [this] { emit backRequested(); });
  file->addSeparator();
  mnuExit = file->addAction(QStringLiteral("E&xit"));
  mnuExit->setObjectName(QStringLiteral("mnuExit"));
  connect(mnuExit, &QAction::triggered, this, &QWidget::close);

  // The wheel and the summary open beside the display, which keeps its
  // seven tabs and its size.
  QMenu* chart = menuBar()->addMenu(QStringLiteral("&Chart"));
  chart->setObjectName(QStringLiteral("mnuChart"));
  mnuChartWheel = chart->addAction(QStringLiteral("Chart &Wheel and Summary..."));
  mnuChartWheel->setObjectName(QStringLiteral("mnuChartWheel"));
  mnuChartWheel->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
  mnuChartWheel->setEnabled(false);
  connect(mnuChartWheel, &QAction::triggered, this, [this] { Show_Chart(); });
  mnuTimeline = chart->addAction(QStringLiteral("Progressions &Timeline..."));
  mnuTimeline->setObjectName(QStringLiteral("mnuTimeline"));
  mnuTimeline->setEnabled(false);
  connect(mnuTimeline, &QAction::triggered, this, [this] { Show_Timeline(); });
  mnuPoints = chart->addAction(QStringLiteral("&Points..."));
  mnuPoints->setObjectName(QStringLiteral("mnuPoints"));
  mnuPoints->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
  mnuPoints->setEnabled(false);
  connect(mnuPoints, &QAction::triggered, this, [this] { Show_Points(); });
  mnuCalendar = chart->addAction(QStringLiteral("Sabian &Calendar..."));
  mnuCalendar->setObjectName(QStringLiteral("mnuCalendar"));
  mnuCalendar->setEnabled(false);
  connect(mnuCalendar, &QAction::triggered, this, [this] { Show_Calendar(); });
  mnuSolarReturn = chart->addAction(QStringLiteral("Solar &Return..."));
  mnuSolarReturn->setObjectName(QStringLiteral("mnuSolarReturn"));
  mnuSolarReturn->setEnabled(false);
  connect(mnuSolarReturn, &QAction::triggered, this, [this] { Show_Solar_Return(); });

  Add_Help_And_Donate_Menus(this, platform_, QStringLiteral("&Check for Software Update"));
}

void FrmDisplay::Show_Reading(ReadingDocument document, Reading reading, ReadingChoice choice) {
  const QString method = QString::fromStdString(Reading_Method_Short_Text(reading));
  const QString methodInFull = QString::fromStdString(Reading_Method_Text(reading));
  const int shown = std::min(pointCount_, static_cast<int>(document.bodies.size()));
  for (int k = 0; k < shown; ++k) {
    const DocumentBody& body = document.bodies[static_cast<std::size_t>(k)];
    Write_Window_Line(k, QString::fromStdString(body.windowLine),
                      QString::fromStdString(body.windowDegrees));
    Write_Exact_Position(k, QString::fromStdString(body.exactPosition), method, methodInFull);
    for (int i = 0; i < kPositionCount; ++i) {
      const DocumentPosition& p = body.positions[static_cast<std::size_t>(i)];
      Write_Position(k, static_cast<Position>(i),
                     PositionTexts{0, p.name, p.symbol, p.number, p.interpretation});
    }
  }
  Set_Document(std::move(document));
  Set_Reading(std::move(reading), choice);
}

void FrmDisplay::Set_Document(ReadingDocument document) {
  document_ = std::move(document);
  mnuChartWheel->setEnabled(document_.chart.has_value());
  if (chartWindow_ && document_.chart) chartWindow_->Set_Chart(*document_.chart);
}

void FrmDisplay::Show_Chart() {
  if (!document_.chart) return;
  if (!chartWindow_) {
    chartWindow_ = new FrmChart(platform_, centralWidget()->size(), this);
    chartWindow_->Set_Chart(*document_.chart);
  }
  chartWindow_->show();
  chartWindow_->raise();
  chartWindow_->activateWindow();
}

void FrmDisplay::Set_Reading(Reading reading, ReadingChoice choice) {
  reading_ = std::move(reading);
  choice_ = choice;
  mnuTimeline->setEnabled(true);
  mnuIncludeTimeline->setEnabled(true);
  mnuPoints->setEnabled(true);
  if (timelineWindow_) timelineWindow_->close();
  if (pointsWindow_) pointsWindow_->Set_Reading(*reading_);
}

void FrmDisplay::Show_Points() {
  if (!reading_) return;
  if (!pointsWindow_) {
    pointsWindow_ = new FrmPoints(platform_, centralWidget()->size().expandedTo({900, 560}), this);
    pointsWindow_->Set_Reading(*reading_);
  }
  pointsWindow_->show();
  pointsWindow_->raise();
  pointsWindow_->activateWindow();
}

void FrmDisplay::Set_Answer(const RequestAnswer& answer) {
  answer_ = answer;
  mnuCalendar->setEnabled(true);
  if (calendarWindow_) calendarWindow_->close();
}

void FrmDisplay::Show_Calendar() {
  if (!answer_) return;
  if (!calendarWindow_) {
    const std::optional<double> now = Now_Or_Say_Why(*platform_.messages);
    if (!now) return;
    static const QtZoneHistory zones;
    auto* window = new FrmCalendar(platform_, &zones, *now,
                                   centralWidget()->size().expandedTo({960, 720}), this);
    window->Set_Birth(*answer_);
    calendarWindow_ = window;
  }
  calendarWindow_->show();
  calendarWindow_->raise();
  calendarWindow_->activateWindow();
}

void FrmDisplay::Set_Birth_Request(const ReadingRequest& request) {
  birthRequest_ = request;
  mnuSolarReturn->setEnabled(true);
  if (returnWindow_) returnWindow_->close();
}

void FrmDisplay::Show_Solar_Return() {
  if (!birthRequest_) return;
  if (!returnWindow_) {
    // The year asked first is the request's, from the program's clock.
    const std::optional<double> now = Now_Or_Say_Why(*platform_.messages);
    if (!now) return;
    static const QtZoneHistory zones;
    returnWindow_ = new FrmReturn(platform_, *birthRequest_, &zones, First_Return_Year(*now), this);
  }
  returnWindow_->show();
  returnWindow_->raise();
  returnWindow_->activateWindow();
}

void FrmDisplay::Show_Timeline() {
  if (!reading_) return;
  if (!timelineWindow_) {
    // Today on the birth place's clock, as the timeline counts its days.
    const std::optional<double> now = Now_Or_Say_Why(*platform_.messages);
    if (!now) return;
    const CivilDate today = Today_On_Birth_Clock(*reading_, choice_, *now);
    auto* window = new FrmTimeline(platform_, centralWidget()->size().expandedTo({960, 720}), this);
    if (const Check set = window->Set_Reading(*reading_, choice_, today); !set) {
      delete window;
      platform_.messages->Show(QStringLiteral("The timeline could not be made.\n\n") +
                                   QString::fromStdString(set.error().message),
                               MessageIcon::Critical);
      return;
    }
    timelineWindow_ = window;
  }
  timelineWindow_->show();
  timelineWindow_->raise();
  timelineWindow_->activateWindow();
}

void FrmDisplay::Build_Body_Frame(QWidget* parent, int k) {
  const auto i = static_cast<std::size_t>(k);
  auto* frame = Make_Frame(parent, Array_Name("fraSabian", k),
                           QStringLiteral("Sabian Symbol For ") + To_QString(kBodyNames[i]),
                           Twips(0, 1440, 10695, 5655), kLightGreen, true);
  fraSabian[i] = frame;
  const PositionControls karmic = Build_Position(frame, k, Position::Karmic);
  const PositionControls focus = Build_Position(frame, k, Position::Focus);
  const PositionControls quest = Build_Position(frame, k, Position::Quest);
  // The frame's caption row, right of its caption: what made the reading,
  // then the body's exact place, on the frame's black so that its top line
  // does not run through them. No specified control moves.
  const int row = Px(240) - 2;
  lblReadingMethod[i] =
      Make_Label(frame, Array_Name("lblReadingMethod", k), QString(),
                 QRect(Px(2700), 0, Px(4300), row), {kLightGrey, false, false, Qt::AlignCenter});
  lblExactPosition[i] = Make_Label(frame, Array_Name("lblExactPosition", k), QString(),
                                   QRect(Px(7000), 0, Px(10695) - Px(7000) - 10, row),
                                   {kWhite, true, false, Qt::AlignCenter});
  for (QLabel* label : {lblReadingMethod[i], lblExactPosition[i]}) {
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, Qt::black);
    label->setPalette(palette);
  }
  // What the birth-time window leaves open: in the Quest frame, in the room
  // between its symbol and its "Number" heading, clear of both. Hidden until
  // written.
  lblWindowLine[i] =
      Make_Label(quest.frame, Array_Name("lblWindowLine", k), QString(),
                 QRect(Px(120), Px(600 + 915) + 3, Px(3735), Px(2040 - 600 - 915) - 8),
                 {kLightGreen, false, false, Qt::AlignCenter, 8.25, true});
  lblWindowLine[i]->hide();
  Frame3[i] = karmic.frame;
  Frame1[i] = focus.frame;
  Frame4[i] = quest.frame;
  lblKarmicSabianName[i] = karmic.name;
  lblFocusSabianName[i] = focus.name;
  lblQuestSabianName[i] = quest.name;
  lblKarmicSabianMeaning[i] = karmic.symbol;
  lblFocusSabianMeaning[i] = focus.symbol;
  lblQuestSabianMeaning[i] = quest.symbol;
  lblKarmicSabianNumber[i] = karmic.number;
  lblFocusSabianNumber[i] = focus.number;
  lblQuestSabianNumber[i] = quest.number;
  txtKarmicSabianDesc[i] = karmic.interpretation;
  txtFocusSabianDesc[i] = focus.interpretation;
  txtQuestSabianDesc[i] = quest.interpretation;
  Label19[i] = karmic.interpretationHeading;
  Label1[i] = focus.interpretationHeading;
  // Two headings open pages when clicked; they look like the others, and
  // are links for the keyboard and a screen reader, named by where they go.
  if (k == BodyIndex(Body::Mars)) {
    auto* heading = static_cast<ClickLabel*>(Label19[i]);
    Reach_By_Keyboard(heading);
    heading->setAccessibleName(QStringLiteral("Interpretation: the co-brand page"));
    connect(heading, &ClickLabel::clicked, this,
            [this] { Open_Web_Page(*platform_.browser, "co-brand"); });
  }
  if (k == BodyIndex(Body::Sun)) {
    auto* heading = static_cast<ClickLabel*>(Label1[i]);
    Reach_By_Keyboard(heading);
    heading->setAccessibleName(QStringLiteral("Interpretation: the fully branded page"));
    connect(heading, &ClickLabel::clicked, this,
            [this] { Open_Web_Page(*platform_.browser, "fully-branded"); });
  }
}

FrmDisplay::PositionControls FrmDisplay::Build_Position(QGroupBox* parent, int k,
                                                        Position position) {
  static const char* const kFrameNames[] = {"Frame3", "Frame1", "Frame4"};
  static const char* const kPrefixes[] = {"Karmic", "Focus", "Quest"};
  const auto p = static_cast<std::size_t>(position);
  const PositionLayout& at = kLayouts[p];
  const QString prefix = QLatin1String(kPrefixes[p]);
  const auto name = [&](const char* part) {
    return Array_Name(QStringLiteral("lbl") + prefix + QLatin1String(part), k);
  };

  PositionControls c{};
  c.frame =
      Make_Frame(parent, Array_Name(kFrameNames[p], k), To_QString(kPositionCaptions[p]), at.frame);
  // Each panel, and its box until the reading writes it, named for its
  // point and position: the frames of the seven points lie in one place.
  const QString panel = To_QString(kBodyNames[static_cast<std::size_t>(k)]) + QStringLiteral(", ") +
                        To_QString(kPositionCaptions[p]);
  c.frame->setAccessibleName(panel);
  const int inner = at.frame.width();
  const LabelLook grey{kLightGrey, true, false, Qt::AlignCenter};
  c.name = Make_Label(c.frame, name("SabianName"), QStringLiteral("lblName"),
                      QRect(8, at.nameTop, inner - 16, 18),
                      {kLightGrey, true, true, Qt::AlignCenter, 9.75});
  c.symbol = Make_Label(c.frame, name("SabianMeaning"), QString(), at.symbol,
                        {kLightGrey, true, false, Qt::AlignCenter, 8.25, true});
  Heading(c.frame, {}, QStringLiteral("Number"), at.numberHeadingTop);
  c.number = Make_Label(c.frame, name("SabianNumber"), QStringLiteral("lblNumber"),
                        QRect(8, at.numberTop, inner - 16, 16), grey);
  const char* headingName = position == Position::Karmic  ? "Label19"
                            : position == Position::Focus ? "Label1"
                                                          : "lblQuestInterpretation";
  c.interpretationHeading = Heading(c.frame, Array_Name(headingName, k),
                                    QStringLiteral("Interpretation"), at.interpretationHeadingTop);
  c.interpretation = new QPlainTextEdit(c.frame);
  c.interpretation->setObjectName(
      Array_Name(QStringLiteral("txt") + prefix + QStringLiteral("SabianDesc"), k));
  c.interpretation->setGeometry(at.interpretation);
  c.interpretation->setReadOnly(true);
  c.interpretation->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  c.interpretation->setTabChangesFocus(true);
  c.interpretation->setAccessibleName(panel + QStringLiteral(" interpretation"));
  // The focused box is framed in the highlight colour, the same width as its
  // usual frame and padding, so the text does not move.
  c.interpretation->setStyleSheet(
      QStringLiteral("QPlainTextEdit { background: white; color: black; border: 1px solid #808080; "
                     "padding: 1px; } QPlainTextEdit:focus { border: 2px solid palette(highlight); "
                     "padding: 0; }"));
  return c;
}

void FrmDisplay::Write_Position(int k, Position position, const PositionTexts& texts) {
  if (k < 0 || k >= pointCount_) return;
  const auto i = static_cast<std::size_t>(k);
  QLabel* const names[] = {lblKarmicSabianName[i], lblFocusSabianName[i], lblQuestSabianName[i]};
  QLabel* const symbols[] = {lblKarmicSabianMeaning[i], lblFocusSabianMeaning[i],
                             lblQuestSabianMeaning[i]};
  QLabel* const numbers[] = {lblKarmicSabianNumber[i], lblFocusSabianNumber[i],
                             lblQuestSabianNumber[i]};
  QPlainTextEdit* const descs[] = {txtKarmicSabianDesc[i], txtFocusSabianDesc[i],
                                   txtQuestSabianDesc[i]};
  const auto p = static_cast<std::size_t>(position);
  names[p]->setText(QString::fromStdString(texts.name));
  symbols[p]->setText(To_QString(texts.symbol));
  numbers[p]->setText(QString::fromStdString(texts.number));
  descs[p]->setPlainText(To_QString(texts.interpretation));
  // Tabbing to the box, a screen reader says whose interpretation it is:
  // the point, the position, the degree and its symbol.
  descs[p]->setAccessibleName(QStringLiteral("%1, %2 interpretation: %3, %4")
                                  .arg(To_QString(kBodyNames[i]), To_QString(kPositionCaptions[p]),
                                       QString::fromStdString(texts.name),
                                       To_QString(texts.symbol)));
}

void FrmDisplay::Write_Exact_Position(int k, const QString& exactPosition, const QString& method,
                                      const QString& methodInFull) {
  if (k < 0 || k >= pointCount_) return;
  const auto i = static_cast<std::size_t>(k);
  QLabel* exact = lblExactPosition[i];
  QLabel* sky = lblReadingMethod[i];
  exact->setText(exactPosition);
  sky->setToolTip(methodInFull.isEmpty() ? method : methodInFull);
  // Each label as wide as its text, with a little margin: the exact place at
  // the right end of the row, the method centred between it and the caption.
  const int height = exact->height();
  const QGroupBox* frame = fraSabian[i];
  const int margin = 6;
  const int exactWidth = exact->sizeHint().width() + 2 * margin;
  exact->setGeometry(frame->width() - 10 - exactWidth, exact->y(), exactWidth, height);
  const int captionEnd =
      16 + QFontMetrics(frame->font()).horizontalAdvance(frame->title()) + margin - 2;
  // Beside the longest captions (the whole chart's North Node) the longest
  // methods do not fit whole: they end in an ellipsis, and the tool tip
  // says them in full.
  const int room = std::max(exact->x() - captionEnd, 0);
  sky->setText(method);
  if (sky->sizeHint().width() + margin > room) {
    const QFontMetrics metrics(sky->font());
    const int padding = sky->sizeHint().width() - metrics.horizontalAdvance(method);
    sky->setText(metrics.elidedText(method, Qt::ElideRight, room - margin - padding));
  }
  const int skyWidth = std::min(sky->sizeHint().width() + margin, room);
  sky->setGeometry(captionEnd + (room - skyWidth) / 2, sky->y(), skyWidth, height);
}

void FrmDisplay::Write_Window_Line(int k, const QString& line, const QString& degrees) {
  if (k < 0 || k >= pointCount_) return;
  QLabel* label = lblWindowLine[static_cast<std::size_t>(k)];
  const QString text = line.isEmpty()      ? QString()
                       : degrees.isEmpty() ? line
                                           : QStringLiteral("In the window: ") + degrees;
  // The symbol's size where the room holds the text, a little smaller where
  // it does not, and cut short at the end (the tooltip has it all) where even
  // that does not.
  QFont font = label->font();
  label->setText(text);
  for (const double points : {8.25, 7.5}) {
    font.setPointSizeF(points);
    label->setFont(font);
    if (label->heightForWidth(label->width()) <= label->height()) break;
  }
  QString cut = text;
  while (label->heightForWidth(label->width()) > label->height() &&
         cut.lastIndexOf(QLatin1Char(' ')) > 0) {
    cut.truncate(cut.lastIndexOf(QLatin1Char(' ')));
    label->setText(cut + QChar(0x2026));
  }
  label->setToolTip(line);
  label->setAccessibleDescription(line);
  label->setVisible(!line.isEmpty());
}

void FrmDisplay::TabScripts_Click(int index) {
  if (index < 1 || index > pointCount_) return;
  if (TabScripts->Selected() != index) TabScripts->Tab(index)->setChecked(true);
  front_ = index - 1;
  Show_Front_Frame();
}

void FrmDisplay::Show_Front_Frame() {
  // The frames behind are hidden, not only covered, so that neither the Tab
  // key nor a scroll reaches a box nobody can see. A focused box hands the
  // focus to the same box of the frame in front.
  const auto front = static_cast<std::size_t>(front_);
  PerBody<QPlainTextEdit>* const boxes[] = {&txtKarmicSabianDesc, &txtFocusSabianDesc,
                                            &txtQuestSabianDesc};
  QPlainTextEdit* takesFocus = nullptr;
  for (PerBody<QPlainTextEdit>* box : boxes) {
    for (QPlainTextEdit* each : *box) {
      if (each && each->hasFocus()) takesFocus = (*box)[front];
    }
  }
  fraSabian[front]->show();
  fraSabian[front]->raise();
  if (takesFocus) takesFocus->setFocus(Qt::OtherFocusReason);
  for (std::size_t k = 0; k < static_cast<std::size_t>(pointCount_); ++k) {
    if (k != front) fraSabian[k]->hide();
  }
}

std::optional<ReadingDocument> FrmDisplay::Document_To_Keep() {
  if (!mnuIncludeTimeline->isChecked() || !reading_) return document_;
  ReadingDocument document = document_;
  if (const Check added = Add_Timeline(document, *reading_, choice_, TimelineRequest{},
                                       std::nullopt, LoadSabianTable());
      !added) {
    platform_.messages->Show(QStringLiteral("The timeline could not be made.\n\n") +
                                 QString::fromStdString(added.error().message),
                             MessageIcon::Critical);
    return std::nullopt;
  }
  return document;
}

void FrmDisplay::Save_Reading_As() {
  if (!platform_.files) return;
  static const QStringList kFilters = {QStringLiteral("PDF document (*.pdf)"),
                                       QStringLiteral("Web page (*.html *.htm)"),
                                       QStringLiteral("Plain text (*.txt)")};
  const QString folder = Start_Folder(platform_.settings, QStringLiteral("Reading"));
  QString suggested = QStringLiteral("Halvarin reading");
  const QString name =
      QString::fromStdString(document_.subtitle).section(QStringLiteral(" for "), 1);
  if (!name.trimmed().isEmpty()) suggested += QStringLiteral(" - ") + name.trimmed();
  suggested.replace(QLatin1Char('/'), QLatin1Char('-'));
  QString filter = kFilters[0];
  std::optional<QString> path = platform_.files->Save_File_Name(
      this, QStringLiteral("Save Reading As"),
      QDir(folder).filePath(suggested + QStringLiteral(".pdf")), kFilters, &filter);
  if (!path) return;
  Remember_Folder(platform_.settings, QStringLiteral("Reading"), *path);
  // The file's ending decides the format; without one, the chosen file type.
  std::optional<DocumentFormat> format = Format_From_Path(*path);
  if (!format) {
    const int chosen = std::max<int>(0, static_cast<int>(kFilters.indexOf(filter)));
    static const DocumentFormat kByFilter[] = {DocumentFormat::Pdf, DocumentFormat::Html,
                                               DocumentFormat::Text};
    static const char* const kSuffix[] = {".pdf", ".html", ".txt"};
    format = kByFilter[chosen];
    *path += QLatin1String(kSuffix[chosen]);
  }
  const std::optional<ReadingDocument> document = Document_To_Keep();
  if (!document) return;
  const Check saved = Save_Document(*path, *format, *document);
  if (!saved) {
    platform_.messages->Show(
        QStringLiteral("The reading could not be saved as \"%1\".\n\n%2")
            .arg(QDir::toNativeSeparators(*path), QString::fromLocal8Bit(saved.error().message)),
        MessageIcon::Critical);
  }
}

void FrmDisplay::Print_Reading() {
  if (!platform_.printing) return;
  const std::optional<ReadingDocument> document = Document_To_Keep();
  if (!document) return;
  platform_.printing->Print(
      this, [&document](QPagedPaintDevice& device) { Paint_Document(device, *document); });
}

void FrmDisplay::Copy_Reading() {
  const std::optional<ReadingDocument> document = Document_To_Keep();
  if (!document) return;
  QGuiApplication::clipboard()->setText(QString::fromStdString(Render_Text(*document)));
}

void FrmDisplay::Unload() {
  unloading_ = true;
  close();
}

void FrmDisplay::Make_Child_Window() {
  childWindow_ = true;
  // Close, as the wheel's, the points', the timeline's and the calendar's
  // windows have it, in the corner where Exit stands; Alt+O, as the
  // calendar's, for Alt+C opens the Chart menu and the File menu's C is
  // Copy Reading's.
  cmdExit->setText(QStringLiteral("Cl&ose"));
  mnuExit->setText(QStringLiteral("Cl&ose"));
  mnuExit->setShortcuts(QKeySequence::Close);
  // Nothing to go back to but the window beneath, which closing shows.
  cmdOK->hide();
  mnuFileBack->setVisible(false);
}

void FrmDisplay::closeEvent(QCloseEvent* event) {
  event->accept();
  // The close box leaves the program; Back only unloads the form, and a
  // child window's Close closes that window alone.
  if (!unloading_ && !childWindow_) emit exitRequested();
}

void FrmDisplay::keyPressEvent(QKeyEvent* event) {
  if (const int by = Tab_Step_Of_Key(event)) {
    Step_Tabs(by);
    return;
  }
  // Exit is the form's default and cancel button: Enter and Esc press it,
  // unless another button has the focus, which then takes Enter itself, or
  // an interpretation box, which keeps it.
  const int key = event->key();
  if (key == Qt::Key_Escape) {
    cmdExit->click();
    return;
  }
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    // A multi-line box keeps Return for itself, read-only or not: it does
    // not press the default button and end the program.
    if (qobject_cast<QPlainTextEdit*>(focusWidget())) return;
    if (auto* button = qobject_cast<QPushButton*>(focusWidget())) {
      button->click();
    } else {
      cmdExit->click();
    }
    return;
  }
  QMainWindow::keyPressEvent(event);
}

}  // namespace halvarin
