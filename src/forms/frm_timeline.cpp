/*
 * Shows a progressed timeline as a picture and a table that stay on the same choice, with the
 * chosen symbol's text below them. Set_Reading makes the timeline, lends the picture a pointer to
 * the window's copy and fills the table from it. A click or key in the picture changes nothing by
 * itself: it emits bandChosen, and the window answers with Choose_Entry or Choose_Start, which
 * move the row, the outline and the text together. A new current row in the table leads to
 * Choose_Entry as well. An entry's index in the timeline is also its row number and the picture's
 * chosen index, so sorting one of them alone would break the link.
 */
#include "forms/frm_timeline.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTableWidget>

#include "birth/version.h"
#include "forms/accessible_kit.h"
#include "forms/focus_ring.h"
#include "forms/form_kit.h"
#include "platform/qt_text.h"
#include "reading/positions.h"
#include "reading/timeline_painter.h"
#include "request/today.h"

namespace halvarin {

namespace {

// The order here must match the header labels and the texts array in Fill_Table, since both are
// filled by position; kColumnCount stays last so that it equals the number of columns.
enum Column { kInForce, kDate, kAge, kPoint, kDegree, kSymbol, kColumnCount };

}  // namespace

TimelineView::TimelineView(QWidget* parent) : QWidget(parent) {
  // An image with its text alternative, for a screen reader.
  Install_Accessible_Roles();
  setObjectName(QStringLiteral("picTimeline"));
  setFocusPolicy(Qt::StrongFocus);
  setAccessibleName(QStringLiteral("Progressions timeline picture"));
  setMinimumSize(320, 160);
  // The palette's Window colour is filled in before paintEvent runs, so the picture stands on
  // white whatever the desktop's theme.
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, Qt::white);
  setPalette(palette);
}

// Keeps the pointer, not a copy: the timeline must outlive the view or be replaced here first. The
// chosen index is dropped because it counted into the former entries and could lie past the end of
// the new ones.
void TimelineView::Set_Timeline(const Timeline* timeline) {
  timeline_ = timeline;
  chosen_.reset();
  update();
}

void TimelineView::Set_Chosen(std::optional<std::size_t> entry, int startPoint) {
  chosen_ = entry;
  // An entry wins over a start point, so the two are not both set: keyPressEvent reads
  // chosenStart_ just when there is no entry.
  chosenStart_ = entry ? -1 : startPoint;
  update();
}

void TimelineView::paintEvent(QPaintEvent*) {
  if (!timeline_) return;
  QPainter painter(this);
  Paint_Timeline(painter, *timeline_, QRectF(rect()), chosen_, chosenStart_);
}

std::vector<int> TimelineView::Lanes() const {
  std::vector<int> lanes;
  if (!timeline_) return lanes;
  for (int k = 0; k < timeline_->pointCount; ++k) {
    // Bit k of the mask says whether point k has a lane: with bits 1011 and four points the lanes
    // are 0, 1 and 3. A lane's place in this list therefore need not equal its point number.
    if ((timeline_->points >> k & 1u) != 0) lanes.push_back(k);
  }
  return lanes;
}

std::vector<std::size_t> TimelineView::Entries_Of(int point) const {
  std::vector<std::size_t> entries;
  // The null test in the condition makes a view without a timeline yield an empty list. The
  // indices come out in the order of the timeline's entries, which is the order Left and Right
  // step through.
  for (std::size_t i = 0; timeline_ && i < timeline_->entries.size(); ++i) {
    if (timeline_->entries[i].point == point) entries.push_back(i);
  }
  return entries;
}

// Works out the target from the present choice and emits it; the choice itself moves when the
// window calls Set_Chosen in reply, and the next key starts from there.
void TimelineView::keyPressEvent(QKeyEvent* event) {
  const std::vector<int> lanes = Lanes();
  // Arrows on the numeric keypad carry the keypad modifier, so that one is let through; with
  // Shift, Ctrl or Alt the key is left to the base class. Empty lanes also cover a missing
  // timeline, which is why timeline_ is used without a test below.
  if (lanes.empty() || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
    QWidget::keyPressEvent(event);
    return;
  }
  // Where the choice stands: its point, and its place along the lane (-1
  // for the degree the point starts in).
  int point = chosen_ ? timeline_->entries[*chosen_].point : chosenStart_;
  // With nothing chosen yet the first lane is taken, and an arrow key lands on its start instead
  // of stepping past it.
  const bool none = point < 0;
  if (none) point = lanes.front();
  const std::vector<std::size_t> entries = Entries_Of(point);
  int along = -1;
  if (chosen_) {
    // The chosen entry is always found, because the lane was taken from that entry's own point. If
    // the lane holds entries 2, 5 and 9 and 5 is chosen, along is 1: Left goes to entry 2, and
    // Left again to the start degree.
    along = static_cast<int>(std::find(entries.begin(), entries.end(), *chosen_) - entries.begin());
  }
  const auto lane = std::find(lanes.begin(), lanes.end(), point) - lanes.begin();
  // Both ends of a lane are held here, so callers may pass a place one step too far. In a lane of
  // three, 3 becomes 2, the last entry; below 0, or in a lane without entries, the start degree is
  // chosen.
  const auto choose = [this](int onPoint, int at) {
    const std::vector<std::size_t> of = Entries_Of(onPoint);
    if (at < 0 || of.empty()) {
      emit bandChosen(std::nullopt, onPoint);
    } else {
      emit bandChosen(of[static_cast<std::size_t>(std::min<int>(at, int(of.size()) - 1))], onPoint);
    }
  };
  switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down: {
      const auto by = event->key() == Qt::Key_Up ? -1 : 1;
      // Stops at the first and last lane instead of wrapping round. On the last of three lanes
      // Down gives 3, held to 2, and so chooses that same lane's start degree.
      const auto next = none ? 0 : std::clamp<long>(lane + by, 0, long(lanes.size()) - 1);
      choose(lanes[static_cast<std::size_t>(next)], -1);
      break;
    }
    case Qt::Key_Left:
      choose(point, none ? -1 : along - 1);
      break;
    case Qt::Key_Right:
      choose(point, none ? -1 : along + 1);
      break;
    case Qt::Key_Home:
      choose(point, -1);
      break;
    case Qt::Key_End:
      // A lane without entries gives -1 here, which choose turns into the start degree.
      choose(point, static_cast<int>(entries.size()) - 1);
      break;
    default:
      QWidget::keyPressEvent(event);
      // Returns before accept, so a key not used here stays ignored and travels up to the parents;
      // that is how Esc pressed in the picture reaches the window and closes it.
      return;
  }
  event->accept();
}

void TimelineView::mousePressEvent(QMouseEvent* event) {
  if (timeline_ && event->button() == Qt::LeftButton) {
    // Measures against the same rectangle paintEvent draws into; a different one would shift the
    // hits away from the bands. A negative point means nothing was hit, and a hit without an entry
    // is the degree the point starts in.
    const TimelineHit hit = Timeline_Hit(*timeline_, QRectF(rect()), event->position());
    if (hit.point >= 0) emit bandChosen(hit.entry, hit.point);
  }
  QWidget::mousePressEvent(event);
}

FrmTimeline::FrmTimeline(Platform platform, QSize size, QWidget* parent)
    : QWidget(parent), platform_(std::move(platform)), table_(LoadSabianTable()) {
  Install_Accessible_Roles();
  setObjectName(QStringLiteral("frmTimeline"));
  // Having a parent would otherwise embed this widget in it; the flag keeps it a window of its
  // own.
  setWindowFlag(Qt::Window, true);
  // Closing destroys the window, so it has to be created with new, and a pointer held elsewhere is
  // dead once it has closed.
  setAttribute(Qt::WA_DeleteOnClose, true);
  setWindowTitle(QStringLiteral("Progressions Timeline - ") + QString::fromLatin1(kProgramCaption));
  setAccessibleName(QStringLiteral("Progressions Timeline"));

  picTimeline = new TimelineView(this);
  Add_Focus_Ring(picTimeline);

  tblTimeline = new QTableWidget(0, kColumnCount, this);
  tblTimeline->setObjectName(QStringLiteral("tblTimeline"));
  tblTimeline->setAccessibleName(QStringLiteral("Degrees entered"));
  tblTimeline->setHorizontalHeaderLabels({QStringLiteral("In force"), QStringLiteral("Date"),
                                          QStringLiteral("Age"), QStringLiteral("Point"),
                                          QStringLiteral("Degree"), QStringLiteral("Symbol")});
  form_kit::Use_Readable_Selection(tblTimeline);
  tblTimeline->setSelectionBehavior(QAbstractItemView::SelectRows);
  tblTimeline->setSelectionMode(QAbstractItemView::SingleSelection);
  tblTimeline->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Lets Tab leave the table for the texts below; otherwise it would walk from cell to cell.
  tblTimeline->setTabKeyNavigation(false);
  tblTimeline->setWordWrap(false);
  tblTimeline->verticalHeader()->hide();
  // Row height follows the font, so larger text is not cut off: a font 16 pixels high gives rows
  // of 24. The minimum height set further down counts in these rows.
  tblTimeline->verticalHeader()->setDefaultSectionSize(tblTimeline->fontMetrics().height() + 8);
  tblTimeline->horizontalHeader()->setStretchLastSection(true);

  auto* splitter = new QSplitter(Qt::Vertical, this);
  splitter->setObjectName(QStringLiteral("splTimeline"));
  splitter->setChildrenCollapsible(false);
  splitter->addWidget(picTimeline);
  splitter->addWidget(tblTimeline);
  splitter->setStretchFactor(0, 3);
  splitter->setStretchFactor(1, 2);

  // The two texts are read as what they say (a label's accessible name
  // would take the place of its text); what they are is their description.
  // Tab reaches both.
  lblTimelineSymbol = new QLabel(this);
  lblTimelineSymbol->setObjectName(QStringLiteral("lblTimelineSymbol"));
  lblTimelineSymbol->setAccessibleDescription(QStringLiteral("The symbol chosen"));
  lblTimelineSymbol->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                             Qt::TextSelectableByKeyboard);
  lblTimelineSymbol->setTextFormat(Qt::PlainText);
  lblTimelineSymbol->setWordWrap(true);
  QFont bold = lblTimelineSymbol->font();
  bold.setBold(true);
  lblTimelineSymbol->setFont(bold);
  lblTimelineSymbol->setText(
      QStringLiteral("Choose an entry in the picture or the table to read its symbol."));
  lblTimelineInterpretation = new QLabel(this);
  lblTimelineInterpretation->setObjectName(QStringLiteral("lblTimelineInterpretation"));
  lblTimelineInterpretation->setAccessibleDescription(
      QStringLiteral("The interpretation of the symbol chosen"));
  lblTimelineInterpretation->setTextFormat(Qt::PlainText);
  lblTimelineInterpretation->setWordWrap(true);
  lblTimelineInterpretation->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                                     Qt::TextSelectableByKeyboard);

  lblTimelineNote = new QLabel(this);
  lblTimelineNote->setObjectName(QStringLiteral("lblTimelineNote"));
  lblTimelineNote->setTextFormat(Qt::PlainText);
  lblTimelineNote->setWordWrap(true);
  lblTimelineNote->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                           Qt::TextSelectableByKeyboard);
  lblTimelineNote->hide();

  cmdCloseTimeline = new QPushButton(QStringLiteral("&Close"), this);
  cmdCloseTimeline->setObjectName(QStringLiteral("cmdCloseTimeline"));
  connect(cmdCloseTimeline, &QPushButton::clicked, this, &QWidget::close);

  auto* bottom = new QHBoxLayout;
  // The texts scroll where the window is too short for them (a small
  // screen, a large scale); where it is not, they show whole.
  auto* textArea = new QScrollArea(this);
  textArea->setObjectName(QStringLiteral("scrTimelineTexts"));
  textArea->setFrameShape(QFrame::NoFrame);
  textArea->setWidgetResizable(true);
  // The texts wrap to the width of the area, so they need to scroll downwards only.
  textArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  textArea->setFocusPolicy(Qt::NoFocus);
  auto* textPane = new QWidget(textArea);
  auto* texts = new QVBoxLayout(textPane);
  texts->setContentsMargins(0, 0, 0, 0);
  texts->addWidget(lblTimelineNote);
  texts->addWidget(lblTimelineSymbol);
  texts->addWidget(lblTimelineInterpretation);
  texts->addStretch(1);
  for (QLabel* text : {lblTimelineNote, lblTimelineSymbol, lblTimelineInterpretation}) {
    text->setParent(textPane);
  }
  textArea->setWidget(textPane);
  textArea->setMinimumHeight(4 * fontMetrics().height());
  textArea->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  bottom->addWidget(textArea, 1);
  bottom->addWidget(cmdCloseTimeline, 0, Qt::AlignBottom);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(splitter, 1);
  layout->addLayout(bottom);

  connect(picTimeline, &TimelineView::bandChosen, this,
          [this](std::optional<std::size_t> entry, int point) {
            if (entry) {
              Choose_Entry(*entry);
            } else {
              Choose_Start(point);
            }
          });
  // Row is -1 when the table loses its current cell, which is no choice. A move between columns of
  // one row also arrives here and just chooses the same entry again.
  connect(tblTimeline, &QTableWidget::currentCellChanged, this, [this](int row, int, int, int) {
    if (row >= 0) Choose_Entry(static_cast<std::size_t>(row));
  });

  // The table stays in sight at the window's smallest: a header, three
  // rows and the scroll bar under them at least.
  tblTimeline->setMinimumHeight(tblTimeline->horizontalHeader()->sizeHint().height() +
                                3 * tblTimeline->verticalHeader()->defaultSectionSize() +
                                tblTimeline->horizontalScrollBar()->sizeHint().height() +
                                2 * tblTimeline->frameWidth());
  for (QLabel* text : {lblTimelineNote, lblTimelineSymbol, lblTimelineInterpretation}) {
    text->setFocusPolicy(Qt::StrongFocus);
  }
  // Until an entry is chosen there is no interpretation to read: no empty
  // stop for the Tab key and the reader.
  lblTimelineInterpretation->setVisible(false);
  // The chain is built link by link from the first widget, each call placing the next one after a
  // widget already in place; changing the order of the calls can change the resulting Tab order.
  setTabOrder(picTimeline, tblTimeline);
  setTabOrder(tblTimeline, lblTimelineNote);
  setTabOrder(lblTimelineNote, lblTimelineSymbol);
  setTabOrder(lblTimelineSymbol, lblTimelineInterpretation);
  setTabOrder(lblTimelineInterpretation, cmdCloseTimeline);
  form_kit::Open_Within_Screen(this, size, parent);
  tblTimeline->setFocus(Qt::OtherFocusReason);
}

Check FrmTimeline::Set_Reading(const Reading& reading, const ReadingChoice& choice,
                               CivilDate today) {
  TimelineRequest request;
  request.on = today;
  Outcome<Timeline> timeline = Make_Timeline(reading, choice, request, table_);
  // The result is still in a local at this point, so a refusal leaves the former timeline, picture
  // and table untouched.
  if (!timeline) return Refused{std::move(timeline).error()};
  timeline_ = std::move(timeline).value();
  // The picture points at the member, whose address stays the same from one reading to the next.
  // The call is still needed each time, to drop the old choice and repaint. Picture_Text and
  // Fill_Table read the member too, so they must follow the assignment.
  picTimeline->Set_Timeline(&timeline_);
  picTimeline->setAccessibleDescription(Picture_Text());
  Fill_Table();
  // Half a day of birth time is half a year of progressed life.
  const bool unknownTime = reading.window && reading.window->unknownTime;
  lblTimelineNote->setText(unknownTime
                               ? QStringLiteral("The birth time is unknown: these dates are made "
                                                "for a birth at 12:00 and may be up to six months "
                                                "off either way.")
                               : QString());
  lblTimelineNote->setVisible(unknownTime);
  return {};
}

// Builds one sentence for each point with a lane by counting its entries and remembering the last
// one met. The words "the last" hold as long as a point's entries stand in date order in the
// timeline.
QString FrmTimeline::Picture_Text() const {
  const Timeline& t = timeline_;
  QString text = QStringLiteral(
                     "Progressed timeline from %1 to %2, ages along the bottom, one "
                     "lane a point with its degrees as bands.")
                     .arg(QString::fromStdString(Iso_Date_Text(t.firstDate)),
                          QString::fromStdString(Iso_Date_Text(t.lastDate)));
  for (int k = 0; k < t.pointCount; ++k) {
    if ((t.points >> k & 1u) == 0) continue;
    const auto i = static_cast<std::size_t>(k);
    int count = 0;
    const TimelineEntry* last = nullptr;
    for (const TimelineEntry& e : t.entries) {
      if (e.point != k) continue;
      ++count;
      last = &e;
    }
    text += QStringLiteral(" %1 starts in %2")
                .arg(To_QString(kBodyNames[i]),
                     QString::fromStdString(Position_Name(t.atStart[i], table_)));
    if (last) {
      // Putting the texts in with one call of arg matters: chained calls would search text already
      // inserted, and a percent sign followed by a digit in a name could be taken for a
      // placeholder.
      text += count == 1 ? QStringLiteral(" and enters 1 degree, %1 at age %2.")
                               .arg(QString::fromStdString(last->name),
                                    QString::fromStdString(Age_Text(last->age)))
                         : QStringLiteral(" and enters %1 degrees, the last %2 at age %3.")
                               .arg(QString::number(count), QString::fromStdString(last->name),
                                    QString::fromStdString(Age_Text(last->age)));
    } else {
      text += QStringLiteral(" and stays there.");
    }
  }
  // The degrees for today are optional; without them the sentence about today is left out.
  if (t.onDegrees) {
    QStringList today;
    for (int k = 0; k < t.pointCount; ++k) {
      if ((t.points >> k & 1u) == 0) continue;
      const auto i = static_cast<std::size_t>(k);
      today << To_QString(kBodyNames[i]) + QStringLiteral(" in ") +
                   QString::fromStdString(Position_Name((*t.onDegrees)[i], table_));
    }
    text += QStringLiteral(" Today, %1: %2.")
                .arg(QString::fromStdString(Iso_Date_Text(t.on)), today.join(QStringLiteral(", ")));
  }
  text += QStringLiteral(" The table lists every entry.");
  return text;
}

void FrmTimeline::Fill_Table() {
  // Changing the number of rows can move the current cell, and that signal would run Choose_Entry
  // on a table still half filled.
  const QSignalBlocker quiet(tblTimeline);
  const std::vector<bool> inForce = Entries_In_Force(timeline_);
  tblTimeline->clearContents();
  tblTimeline->setRowCount(static_cast<int>(timeline_.entries.size()));
  for (std::size_t i = 0; i < timeline_.entries.size(); ++i) {
    const TimelineEntry& e = timeline_.entries[i];
    QString point = To_QString(kBodyNames[static_cast<std::size_t>(e.point)]);
    if (const std::string marks = Entry_Marks(e); !marks.empty()) {
      point += QLatin1Char(' ') + QString::fromStdString(marks);
    }
    // The flags run parallel to the entries, so one index serves both. The order of these texts is
    // that of the Column values.
    const QString texts[kColumnCount] = {inForce[i] ? QStringLiteral("Today") : QString(),
                                         QString::fromStdString(Iso_Date_Text(e.date)),
                                         QString::fromStdString(Age_Text(e.age)),
                                         point,
                                         QString::fromStdString(e.name),
                                         To_QString(e.symbol)};
    for (int c = 0; c < kColumnCount; ++c) {
      auto* item = new QTableWidgetItem(texts[c]);
      if (inForce[i]) {
        QFont font = item->font();
        font.setBold(true);
        item->setFont(font);
        item->setToolTip(QStringLiteral("In force today"));
      }
      // The table takes ownership of the item and deletes it when it is replaced or cleared.
      tblTimeline->setItem(static_cast<int>(i), c, item);
    }
  }
  tblTimeline->resizeColumnsToContents();
  // The first row in force, or the first row, is where the table opens.
  const auto first = std::find(inForce.begin(), inForce.end(), true);
  if (first != inForce.end()) {
    tblTimeline->scrollToItem(tblTimeline->item(static_cast<int>(first - inForce.begin()), 0),
                              QAbstractItemView::PositionAtCenter);
  }
}

// The meeting point of table, picture and outside callers. An index past the last entry is
// ignored, so nothing changes on a bad one.
void FrmTimeline::Choose_Entry(std::size_t index) {
  if (index >= timeline_.entries.size()) return;
  const TimelineEntry& e = timeline_.entries[index];
  const int row = static_cast<int>(index);
  // If the choice came from the table its row is current already, and the user's column is left
  // alone. If not, the row is moved with the table's signals held back, since currentCellChanged
  // would call this method again from within itself.
  if (tblTimeline->currentRow() != row) {
    const QSignalBlocker quiet(tblTimeline);
    tblTimeline->setCurrentCell(row, kDegree);
  }
  tblTimeline->scrollToItem(tblTimeline->item(row, 0));
  picTimeline->Set_Chosen(index);
  Show_Degree(
      QStringLiteral("%1 enters %2 on %3 (age %4)")
          .arg(To_QString(kBodyNames[static_cast<std::size_t>(e.point)]),
               QString::fromStdString(e.name), QString::fromStdString(Iso_Date_Text(e.date)),
               QString::fromStdString(Age_Text(e.age))),
      e.degree);
}

void FrmTimeline::Choose_Start(int point) {
  if (point < 0 || point >= timeline_.pointCount) return;
  const SymbolNumber degree = timeline_.atStart[static_cast<std::size_t>(point)];
  {
    // A start degree has no row of its own, so the table is left without a current cell. This also
    // lets a click on the row that was current before count as a change and choose it again.
    const QSignalBlocker quiet(tblTimeline);
    tblTimeline->clearSelection();
    tblTimeline->setCurrentCell(-1, -1);
  }
  picTimeline->Set_Chosen(std::nullopt, point);
  Show_Degree(QStringLiteral("%1 in %2 on %3")
                  .arg(To_QString(kBodyNames[static_cast<std::size_t>(point)]),
                       QString::fromStdString(Position_Name(degree, table_)),
                       QString::fromStdString(Iso_Date_Text(timeline_.firstDate))),
              degree);
}

// Both kinds of choice end here. The first call reveals the interpretation, hidden since
// construction, and so adds it to the Tab order.
void FrmTimeline::Show_Degree(const QString& heading, SymbolNumber degree) {
  lblTimelineSymbol->setText(heading + QStringLiteral(": ") +
                             To_QString(table_.SabianMeaning(degree)));
  lblTimelineInterpretation->setText(To_QString(table_.SabianDesc(degree)));
  lblTimelineInterpretation->setVisible(true);
}

void FrmTimeline::keyPressEvent(QKeyEvent* event) {
  // Esc closes the timeline and leaves the reading as it is.
  if (event->key() == Qt::Key_Escape) {
    // The window is deleted later, from the event loop, so returning from here is still valid; the
    // event has been dealt with and is not passed on.
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace halvarin
