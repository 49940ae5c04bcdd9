/*
 * Builds a window that asks for a span of days and kinds of event, has the request code work out
 * the calendar, and shows or exports the answer. The constructor only lays out the widgets;
 * Set_Clock or Set_Birth then picks whose clock applies and runs Show_Events for the first list.
 * Show_Events turns the check boxes and dates into request_, and stores a good result in answer_.
 * The table, the symbols under it and both exports read from answer_, so they do nothing until it
 * is filled. Rows of the table and entries of answer_->events share one index.
 */
#include "forms/frm_calendar.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>
#include <QTableWidget>

#include "birth/version.h"
#include "forms/accessible_kit.h"
#include "forms/focus_ring.h"
#include "forms/form_kit.h"
#include "forms/save_folder.h"
#include "platform/qt_text.h"
#include "reading/positions.h"

namespace halvarin {

namespace {

// The table's columns from left to right. The header labels in the constructor and the texts array
// in Fill_Table are written in this same order, so a new column has to be added in all three
// places, before kColumnCount.
enum Column { kLocal, kUtc, kEvent, kDegree, kSymbol, kColumnCount };

QString Q(const std::string& text) { return QString::fromStdString(text); }

QDate Q_Date(const CivilDate& date) { return QDate(date.year, date.month, date.day); }
CivilDate Civil_Of(const QDate& date) { return {date.year(), date.month(), date.day()}; }

// Makes a date box with a calendar popup. The box holds only dates from 1800-01-01 to 2399-12-31,
// and a date outside that range is not kept as given. The object name is for finding the widget;
// the accessible name is what a screen reader says.
QDateEdit* Make_Date_Edit(QWidget* parent, const QString& name, const QString& accessible) {
  auto* edit = new QDateEdit(parent);
  edit->setObjectName(name);
  edit->setAccessibleName(accessible);
  edit->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
  edit->setCalendarPopup(true);
  edit->setDateRange(QDate(1800, 1, 1), QDate(2399, 12, 31));
  return edit;
}

// The box starts ticked, so a kind of event is shown unless the caller unticks it, as the
// constructor does for the aspects.
QCheckBox* Make_Check(QWidget* parent, const QString& name, const QString& caption) {
  auto* box = new QCheckBox(caption, parent);
  box->setObjectName(name);
  box->setChecked(true);
  return box;
}

}  // namespace

// Fills no list: the table stays empty until Set_Clock or Set_Birth is called. The parameter
// platform is moved into platform_, so the body must use the member. The zones pointer is kept,
// not owned.
FrmCalendar::FrmCalendar(Platform platform, const ZoneHistory* zones, double now, QSize size,
                         QWidget* parent)
    : QWidget(parent),
      platform_(std::move(platform)),
      zones_(zones),
      now_(now),
      table_(LoadSabianTable()) {
  Install_Accessible_Roles();
  setObjectName(QStringLiteral("frmCalendar"));
  // Makes this a window of its own even when it has a parent; the parent still owns it.
  setWindowFlag(Qt::Window, true);
  // Closing the window destroys it, so whoever keeps a pointer to it needs one that notices, such
  // as QPointer.
  setAttribute(Qt::WA_DeleteOnClose, true);
  setWindowTitle(QStringLiteral("Sabian Calendar - ") + QString::fromLatin1(kProgramCaption));
  setAccessibleName(QStringLiteral("Sabian Calendar"));
  request_.now = now;

  dtpCalendarFrom =
      Make_Date_Edit(this, QStringLiteral("dtpCalendarFrom"), QStringLiteral("First day"));
  dtpCalendarTo = Make_Date_Edit(this, QStringLiteral("dtpCalendarTo"), QStringLiteral("Last day"));
  auto* lblFrom = new QLabel(QStringLiteral("&From:"), this);
  lblFrom->setBuddy(dtpCalendarFrom);
  auto* lblTo = new QLabel(QStringLiteral("&To:"), this);
  lblTo->setBuddy(dtpCalendarTo);
  chkCalendarLunations =
      Make_Check(this, QStringLiteral("chkCalendarLunations"), QStringLiteral("&Lunations"));
  chkCalendarEclipses =
      Make_Check(this, QStringLiteral("chkCalendarEclipses"), QStringLiteral("&Eclipses"));
  chkCalendarStations =
      Make_Check(this, QStringLiteral("chkCalendarStations"), QStringLiteral("&Stations"));
  chkCalendarIngresses =
      Make_Check(this, QStringLiteral("chkCalendarIngresses"), QStringLiteral("&Ingresses"));
  chkCalendarTransits =
      Make_Check(this, QStringLiteral("chkCalendarTransits"), QStringLiteral("T&ransits"));
  // Ticked by Make_Check but greyed out, and Show_Events counts this box only when it is enabled
  // as well as ticked. It stays out of the request until Set_Birth enables it.
  chkCalendarTransits->setEnabled(false);
  chkCalendarAspects = Make_Check(this, QStringLiteral("chkCalendarAspects"),
                                  QStringLiteral("O&pposite and square"));
  chkCalendarAspects->setChecked(false);
  chkCalendarAspects->setEnabled(false);
  chkCalendarAspects->setAccessibleDescription(
      QStringLiteral("Transits to the degrees opposite and square to the birth's too"));
  chkCalendarTransits->setToolTip(
      QStringLiteral("Transits need a birth: open the calendar "
                     "from a reading's Chart menu"));
  cmdCalendarShow = new QPushButton(QStringLiteral("Sho&w"), this);
  cmdCalendarShow->setObjectName(QStringLiteral("cmdCalendarShow"));
  cmdCalendarShow->setAccessibleName(QStringLiteral("Show the events of these days"));
  cmdCalendarShow->setDefault(true);

  lblCalendarClock = new QLabel(this);
  lblCalendarClock->setObjectName(QStringLiteral("lblCalendarClock"));
  // The text can include a birth's name, which must appear as typed; left to guess, the label
  // could take a name with tags in it for rich text.
  lblCalendarClock->setTextFormat(Qt::PlainText);
  lblCalendarClock->setWordWrap(true);
  lblCalendarClock->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                            Qt::TextSelectableByKeyboard);
  // Has to follow setTextInteractionFlags, which sets a focus policy of its own. Set the other way
  // round, the Tab key would pass the label by.
  lblCalendarClock->setFocusPolicy(Qt::StrongFocus);

  tblCalendar = new QTableWidget(0, kColumnCount, this);
  tblCalendar->setObjectName(QStringLiteral("tblCalendar"));
  tblCalendar->setAccessibleName(QStringLiteral("Events"));
  tblCalendar->setHorizontalHeaderLabels({QStringLiteral("Local time"), QStringLiteral("UTC"),
                                          QStringLiteral("Event"), QStringLiteral("Degree"),
                                          QStringLiteral("Symbol")});
  form_kit::Use_Readable_Selection(tblCalendar);
  tblCalendar->setSelectionBehavior(QAbstractItemView::SelectRows);
  tblCalendar->setSelectionMode(QAbstractItemView::SingleSelection);
  tblCalendar->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Tab leaves the table for the next widget instead of stepping through its cells; the arrow keys
  // still move between rows.
  tblCalendar->setTabKeyNavigation(false);
  tblCalendar->setWordWrap(false);
  tblCalendar->verticalHeader()->hide();
  tblCalendar->verticalHeader()->setDefaultSectionSize(tblCalendar->fontMetrics().height() + 8);
  tblCalendar->horizontalHeader()->setStretchLastSection(true);
  // Keeps the header and four rows in view however small the window gets. With a font 16 pixels
  // high a row is 24, so the minimum is the header's height plus 96.
  tblCalendar->setMinimumHeight(tblCalendar->horizontalHeader()->sizeHint().height() +
                                4 * tblCalendar->verticalHeader()->defaultSectionSize());

  // Read as what they say; what they are is their description.
  lblCalendarSymbols = new QLabel(this);
  lblCalendarSymbols->setObjectName(QStringLiteral("lblCalendarSymbols"));
  lblCalendarSymbols->setAccessibleDescription(
      QStringLiteral("The chosen event's degree and its three symbols"));
  lblCalendarInterpretation = new QLabel(this);
  lblCalendarInterpretation->setObjectName(QStringLiteral("lblCalendarInterpretation"));
  lblCalendarInterpretation->setAccessibleDescription(
      QStringLiteral("The interpretation of the chosen event's degree"));
  for (QLabel* text : {lblCalendarSymbols, lblCalendarInterpretation}) {
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    text->setFocusPolicy(Qt::StrongFocus);
  }
  lblCalendarSymbols->setText(QStringLiteral("Choose an event to read its degree's symbols."));
  // Until an event is chosen there is no interpretation to read: no empty
  // stop for the Tab key and the reader.
  lblCalendarInterpretation->setVisible(false);

  cmdCalendarExportIcs = new QPushButton(QStringLiteral("Export .i&cs..."), this);
  cmdCalendarExportIcs->setObjectName(QStringLiteral("cmdCalendarExportIcs"));
  cmdCalendarExportIcs->setAccessibleName(QStringLiteral("Export the events as an iCalendar file"));
  cmdCalendarExportCsv = new QPushButton(QStringLiteral("Export CS&V..."), this);
  cmdCalendarExportCsv->setObjectName(QStringLiteral("cmdCalendarExportCsv"));
  cmdCalendarExportCsv->setAccessibleName(QStringLiteral("Export the events as CSV"));
  cmdCloseCalendar = new QPushButton(QStringLiteral("Cl&ose"), this);
  cmdCloseCalendar->setObjectName(QStringLiteral("cmdCloseCalendar"));
  // The list's type is spelled out because a table and labels have different pointer types, from
  // which the loop could not deduce a common one.
  for (QWidget* w : std::initializer_list<QWidget*>{
           tblCalendar, lblCalendarClock, lblCalendarSymbols, lblCalendarInterpretation}) {
    Add_Focus_Ring(w);
  }

  auto* span = new QHBoxLayout;
  span->addWidget(lblFrom);
  span->addWidget(dtpCalendarFrom);
  span->addWidget(lblTo);
  span->addWidget(dtpCalendarTo);
  span->addSpacing(12);
  for (QCheckBox* box : {chkCalendarLunations, chkCalendarEclipses, chkCalendarStations,
                         chkCalendarIngresses, chkCalendarTransits, chkCalendarAspects}) {
    span->addWidget(box);
  }
  span->addStretch(1);
  span->addWidget(cmdCalendarShow);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(cmdCalendarExportIcs);
  buttons->addWidget(cmdCalendarExportCsv);
  buttons->addStretch(1);
  buttons->addWidget(cmdCloseCalendar);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(span);
  layout->addWidget(lblCalendarClock);
  layout->addWidget(tblCalendar, 1);
  layout->addWidget(lblCalendarSymbols);
  layout->addWidget(lblCalendarInterpretation);
  layout->addLayout(buttons);

  connect(cmdCalendarShow, &QPushButton::clicked, this, [this] { Show_Events(); });
  connect(cmdCalendarExportIcs, &QPushButton::clicked, this, [this] { Export_Click(true); });
  connect(cmdCalendarExportCsv, &QPushButton::clicked, this, [this] { Export_Click(false); });
  connect(cmdCloseCalendar, &QPushButton::clicked, this, &QWidget::close);
  // Covers both mouse and keyboard, since either moves the current cell. The row is -1 when no
  // cell is current, and Choose_Event ignores that.
  connect(tblCalendar, &QTableWidget::currentCellChanged, this,
          [this](int row, int, int, int) { Choose_Event(row); });

  // Each call places its second widget straight after its first, so the chain must run from the
  // first stop to the last. A new widget needs its two neighbouring calls changed together.
  setTabOrder(dtpCalendarFrom, dtpCalendarTo);
  setTabOrder(dtpCalendarTo, chkCalendarLunations);
  setTabOrder(chkCalendarLunations, chkCalendarEclipses);
  setTabOrder(chkCalendarEclipses, chkCalendarStations);
  setTabOrder(chkCalendarStations, chkCalendarIngresses);
  setTabOrder(chkCalendarIngresses, chkCalendarTransits);
  setTabOrder(chkCalendarTransits, chkCalendarAspects);
  setTabOrder(chkCalendarAspects, cmdCalendarShow);
  setTabOrder(cmdCalendarShow, lblCalendarClock);
  setTabOrder(lblCalendarClock, tblCalendar);
  setTabOrder(tblCalendar, lblCalendarSymbols);
  setTabOrder(lblCalendarSymbols, lblCalendarInterpretation);
  setTabOrder(lblCalendarInterpretation, cmdCalendarExportIcs);
  setTabOrder(cmdCalendarExportIcs, cmdCalendarExportCsv);
  setTabOrder(cmdCalendarExportCsv, cmdCloseCalendar);

  form_kit::Open_Within_Screen(this, size, parent);
}

// Switches to the sky's events alone. The birth is dropped from the request and both transit boxes
// are disabled, which keeps them out of Show_Events even if the aspects box is still ticked.
void FrmCalendar::Set_Clock(std::optional<Place> place, std::optional<int> zoneOffsetSeconds) {
  request_.birth.reset();
  request_.answered.reset();
  request_.clockPlace = std::move(place);
  request_.zoneOffsetSeconds = zoneOffsetSeconds;
  chkCalendarTransits->setChecked(false);
  chkCalendarTransits->setEnabled(false);
  chkCalendarAspects->setEnabled(false);
  // Must come before Show_Events: while answer_ is set, Show_Events copies the date boxes into the
  // request, which would undo the two resets below and keep the old span.
  answer_.reset();
  request_.from.reset();
  request_.to.reset();
  Show_Events();
}

// The counterpart of Set_Clock: the place and offset are cleared so that the birth supplies the
// clock, and transits are switched on. As there, clearing answer_ and the dates makes the span
// start afresh.
void FrmCalendar::Set_Birth(const RequestAnswer& birth) {
  request_.clockPlace.reset();
  request_.zoneOffsetSeconds.reset();
  request_.answered = birth;
  chkCalendarTransits->setEnabled(true);
  chkCalendarTransits->setChecked(true);
  chkCalendarTransits->setToolTip(QString());
  chkCalendarAspects->setEnabled(true);
  answer_.reset();
  request_.from.reset();
  request_.to.reset();
  Show_Events();
}

// Gathers the request, runs it and shows the result. When the request is refused the function
// returns before answer_ is touched, so an earlier list stays on show and can still be exported.
bool FrmCalendar::Show_Events() {
  // One bit for each kind. With only Lunations and Stations ticked, kinds is kLunationEvents |
  // kStationEvents; with nothing ticked it is 0.
  unsigned kinds = 0;
  if (chkCalendarLunations->isChecked()) kinds |= kLunationEvents;
  if (chkCalendarEclipses->isChecked()) kinds |= kEclipseEvents;
  if (chkCalendarStations->isChecked()) kinds |= kStationEvents;
  if (chkCalendarIngresses->isChecked()) kinds |= kIngressEvents;
  if (chkCalendarTransits->isEnabled() && chkCalendarTransits->isChecked()) {
    kinds |= kTransitEvents;
  }
  request_.kinds = kinds;
  // Conjunctions are asked for whatever the boxes say; the one aspects box adds opposition and
  // square together.
  request_.aspects = Aspect_Bit(AspectKind::Conjunction);
  if (chkCalendarAspects->isEnabled() && chkCalendarAspects->isChecked()) {
    request_.aspects |= Aspect_Bit(AspectKind::Opposition) | Aspect_Bit(AspectKind::Square);
  }
  if (answer_) {
    // The span shown is the span asked for; the first time, the request's
    // twelve months from today.
    request_.from = Civil_Of(dtpCalendarFrom->date());
    request_.to = Civil_Of(dtpCalendarTo->date());
  }
  CalendarOutcome outcome = Request_Calendar(request_, zones_, table_, sky_);
  if (const auto* refusal = std::get_if<RequestRefusal>(&outcome)) {
    platform_.messages->Show(Q(refusal->message), MessageIcon::Critical);
    dtpCalendarFrom->setFocus(Qt::OtherFocusReason);
    return false;
  }
  if (const auto* question = std::get_if<RequestQuestion>(&outcome)) {
    // A birth already read asks nothing; kept for the request's sake.
    platform_.messages->Show(Q(question->message), MessageIcon::Critical);
    return false;
  }
  // The two checks above have returned for a refusal or a question, so the answer is what remains.
  // Another alternative added to CalendarOutcome would need its own check, or std::get would throw
  // here.
  answer_ = std::get<CalendarAnswer>(std::move(outcome));
  {
    // The boxes take the span the answer really covers. After the first list they therefore hold
    // the default span, which the next Show reads back as the span asked for. Signals are held
    // only until the end of this block.
    const QSignalBlocker quietFrom(dtpCalendarFrom);
    const QSignalBlocker quietTo(dtpCalendarTo);
    dtpCalendarFrom->setDate(Q_Date(answer_->from));
    dtpCalendarTo->setDate(Q_Date(answer_->to));
  }
  // The four values go in through a single arg call, so a percent sign and digit inside one of
  // them is not taken for a place to fill.
  QString clock = QStringLiteral("%1 events from %2 to %3, times on %4.")
                      .arg(QString::number(answer_->events.size()), Q(Iso_Date_Text(answer_->from)),
                           Q(Iso_Date_Text(answer_->to)), Q(answer_->clock));
  if (answer_->birth) {
    clock += QStringLiteral(" Transits to the degrees of %1.").arg(Q(answer_->birth->entries.name));
  }
  lblCalendarClock->setText(clock);
  Fill_Table();
  // Fill_Table runs with the table's signals blocked, so Choose_Event is not called for the new
  // list. The previous event's text has to be cleared here.
  lblCalendarSymbols->setText(QStringLiteral("Choose an event to read its degree's symbols."));
  lblCalendarInterpretation->clear();
  lblCalendarInterpretation->setVisible(false);
  const bool any = !answer_->events.empty();
  cmdCalendarExportIcs->setEnabled(any);
  cmdCalendarExportCsv->setEnabled(any);
  return true;
}

// Rebuilds every row from answer_, which must be set. Row i shows events[i], and Choose_Event
// relies on that, so letting the table sort itself would pair rows with the wrong events.
void FrmCalendar::Fill_Table() {
  // Changing the row count can move the current cell, which would call Choose_Event while the rows
  // are half replaced.
  const QSignalBlocker quiet(tblCalendar);
  tblCalendar->clearContents();
  tblCalendar->setRowCount(static_cast<int>(answer_->events.size()));
  for (std::size_t i = 0; i < answer_->events.size(); ++i) {
    const CalendarEvent& c = answer_->events[i];
    // A clock without an abbreviation shows its offset instead: with an empty abbreviation and
    // offsetSeconds of -18000, the time is followed by Utc_Offset_Text(-18000).
    const QString local =
        Q(Minute_Text(c.local)) + QLatin1Char(' ') +
        (c.abbreviation.empty() ? Q(Utc_Offset_Text(c.offsetSeconds)) : Q(c.abbreviation));
    const QString texts[kColumnCount] = {local, Q(Minute_Text(c.utc)), Q(c.title), Q(c.name),
                                         To_QString(c.symbol)};
    for (int col = 0; col < kColumnCount; ++col) {
      tblCalendar->setItem(static_cast<int>(i), col, new QTableWidgetItem(texts[col]));
    }
  }
  // Comes after the rows are filled because it measures their text. The last column, the symbol,
  // stretches over whatever width is left.
  tblCalendar->resizeColumnsToContents();
}

// Reached from the table's signal and from callers directly. An index outside the list is ignored:
// with 12 events, 0 to 11 are accepted, while -1 and 12 change nothing.
void FrmCalendar::Choose_Event(int index) {
  if (!answer_ || index < 0 || index >= static_cast<int>(answer_->events.size())) return;
  // True only for a direct call, since the signal arrives with the row already current. The
  // blocker stops setCurrentCell from calling this function a second time.
  if (tblCalendar->currentRow() != index) {
    const QSignalBlocker quiet(tblCalendar);
    tblCalendar->setCurrentCell(index, kEvent);
  }
  const CalendarEvent& c = answer_->events[static_cast<std::size_t>(index)];
  // The degree's three symbols, as a reading gives them: the degree itself,
  // then the two after it.
  const BodyPositions three = Body_Positions(c.sky.degree, table_);
  QString text = Q(c.title) + QStringLiteral("\n") + Q(Minute_Text(c.local)) +
                 QStringLiteral(" on the clock, ") + Q(Minute_Text(c.utc)) +
                 QStringLiteral(" UTC; ") +
                 To_QString(kBodyNames[static_cast<std::size_t>(c.sky.body)]) +
                 QStringLiteral(" at ") + Q(c.position);
  const char* captions[3] = {"Karmic Condition", "Focus", "Quest"};
  for (std::size_t k = 0; k < 3; ++k) {
    text +=
        QStringLiteral("\n%1: %2, %3")
            .arg(QString::fromLatin1(captions[k]), Q(three[k].name), To_QString(three[k].symbol));
  }
  lblCalendarSymbols->setText(text);
  // Only the first of the three, the event's own degree, has its interpretation shown; the other
  // two give just name and symbol.
  lblCalendarInterpretation->setText(To_QString(three[0].interpretation));
  lblCalendarInterpretation->setVisible(true);
}

// Asks where to save, then leaves the writing to Export_To. Without an answer or a file dialog to
// ask with, it returns silently.
void FrmCalendar::Export_Click(bool ics) {
  if (!answer_ || !platform_.files) return;
  const QStringList filters = {ics ? QStringLiteral("iCalendar file (*.ics)")
                                   : QStringLiteral("CSV file (*.csv)")};
  const QString folder = Start_Folder(platform_.settings, QStringLiteral("Calendar"));
  QString filter = filters[0];
  const QString suggested = QStringLiteral("Sabian calendar %1 to %2.%3")
                                .arg(Q(Iso_Date_Text(answer_->from)), Q(Iso_Date_Text(answer_->to)),
                                     ics ? QStringLiteral("ics") : QStringLiteral("csv"));
  std::optional<QString> path = platform_.files->Save_File_Name(
      this, ics ? QStringLiteral("Export Calendar") : QStringLiteral("Export Calendar as CSV"),
      QDir(folder).filePath(suggested), filters, &filter);
  if (!path) return;
  // Done before the write, so the next dialog starts in this folder even if the export fails.
  Remember_Folder(platform_.settings, QStringLiteral("Calendar"), *path);
  // Adds an ending only where there is none: "events" becomes "events.ics", while "events.txt"
  // keeps its name. The format follows the button pressed, not the ending.
  if (QFileInfo(*path).suffix().isEmpty()) {
    *path += ics ? QStringLiteral(".ics") : QStringLiteral(".csv");
  }
  Export_To(*path, ics);
}

// Writes to the path exactly as given, adding no ending and asking nothing. The file is opened
// without text mode, so the line endings are those the text already has.
bool FrmCalendar::Export_To(const QString& path, bool ics) {
  if (!answer_) return false;
  const std::string text = ics ? Calendar_Ics(*answer_) : Calendar_Csv(*answer_);
  // Whole or not at all: an earlier file stays when the write fails.
  QSaveFile file(path);
  // The steps stop at the first failure. commit, which puts the new file in place of the old, runs
  // only when every byte was accepted; otherwise QSaveFile drops its temporary file when it goes
  // out of scope.
  const bool written = file.open(QIODevice::WriteOnly) &&
                       file.write(text.data(), static_cast<qint64>(text.size())) ==
                           static_cast<qint64>(text.size()) &&
                       file.commit();
  if (!written) {
    platform_.messages->Show(QStringLiteral("The calendar could not be exported to \"%1\".\n\n%2")
                                 .arg(QDir::toNativeSeparators(path), file.errorString()),
                             MessageIcon::Critical);
  }
  return written;
}

// A plain QWidget does not close on Escape as a dialog does, so it is handled here. Escape with a
// modifier, and the other keys, go to the base class.
void FrmCalendar::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace halvarin
