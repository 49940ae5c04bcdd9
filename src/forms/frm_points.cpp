/*
 * Builds a window that lists a reading's points in a sortable table and shows the texts of the
 * selected one beside it. The constructor makes the empty widgets, Set_Reading fills the table,
 * and a change of the current cell leads to Show_Row, which fills the detail pane. Sorting moves
 * rows about, so a row's number says nothing about its point: the first cell carries an index into
 * points_, and Show_Row goes through that. Set_Reading replaces points_ and the rows together,
 * which keeps those indexes valid.
 */
#include "forms/frm_points.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QScrollArea>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

#include "birth/version.h"
#include "platform/qt_text.h"

namespace halvarin {

namespace {

// A cell that sorts by a number kept beside its text (a longitude, a
// degree, a house), not by the text's letters.
class NumberItem : public QTableWidgetItem {
 public:
  // The key lies under Qt::UserRole, apart from the shown text, so a cell can show words or
  // nothing and still have its place in the order.
  NumberItem(const QString& text, double key) : QTableWidgetItem(text) {
    setData(Qt::UserRole, key);
  }
  // Compares keys as numbers: degree 9 comes before 10, where the texts would put "10" first. A
  // cell without a key would count as 0, so the table's cells are all made as NumberItem.
  bool operator<(const QTableWidgetItem& other) const override {
    return data(Qt::UserRole).toDouble() < other.data(Qt::UserRole).toDouble();
  }
};

// The row's place in the reading's list, kept in its first cell.
constexpr int kIndexRole = Qt::UserRole + 1;

}  // namespace

FrmPoints::FrmPoints(Platform platform, QSize size, QWidget* parent)
    : QMainWindow(parent), platform_(std::move(platform)), table_(LoadSabianTable()) {
  setObjectName(QStringLiteral("frmPoints"));
  setWindowFlag(Qt::Window, true);
  // Closing destroys the window, so it has to be created with new, and a plain pointer to it is no
  // good after the close.
  setAttribute(Qt::WA_DeleteOnClose, true);
  setWindowTitle(QStringLiteral("Points - ") + QString::fromLatin1(kProgramCaption));

  auto* splitter = new QSplitter(Qt::Horizontal, this);
  grdPoints = new QTableWidget(0, kColumnCount, splitter);
  grdPoints->setObjectName(QStringLiteral("grdPoints"));
  grdPoints->setAccessibleName(QStringLiteral("Points"));
  grdPoints->setAccessibleDescription(
      QStringLiteral("Every point of the reading: choose a row to read its three symbols"));
  grdPoints->setHorizontalHeaderLabels({QStringLiteral("Point"), QStringLiteral("Position"),
                                        QStringLiteral("Degree and Symbol"),
                                        QStringLiteral("House"), QStringLiteral("Retrograde")});
  grdPoints->setSelectionBehavior(QAbstractItemView::SelectRows);
  grdPoints->setSelectionMode(QAbstractItemView::SingleSelection);
  grdPoints->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Tab leaves the table for the detail texts instead of walking from cell to cell; the arrow keys
  // still move between rows.
  grdPoints->setTabKeyNavigation(false);
  grdPoints->verticalHeader()->setVisible(false);
  grdPoints->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  // Has to come after the call for all columns, which would otherwise set this one back to fitting
  // its contents.
  grdPoints->horizontalHeader()->setSectionResizeMode(kDegree, QHeaderView::Stretch);
  grdPoints->setSortingEnabled(true);
  connect(grdPoints, &QTableWidget::currentCellChanged, this,
          [this](int row, int, int, int) { Show_Row(row); });

  auto* detail = new QWidget;
  detail->setObjectName(QStringLiteral("fraPointDetail"));
  auto* layout = new QVBoxLayout(detail);
  lblPointHeading = new QLabel(detail);
  lblPointHeading->setObjectName(QStringLiteral("lblPointHeading"));
  QFont bold = lblPointHeading->font();
  bold.setBold(true);
  bold.setPointSizeF(bold.pointSizeF() * 1.2);
  lblPointHeading->setFont(bold);
  lblPointHeading->setWordWrap(true);
  lblPointHeading->setTextInteractionFlags(Qt::TextSelectableByMouse);
  layout->addWidget(lblPointHeading);
  for (int i = 0; i < kPositionCount; ++i) {
    const QString caption = To_QString(kPositionCaptions[static_cast<std::size_t>(i)]);
    auto* frame = new QGroupBox(caption, detail);
    frame->setObjectName(QStringLiteral("fraPointPosition_%1").arg(i));
    auto* inner = new QVBoxLayout(frame);
    // Makes one text of the current frame and adds it below those before it, so the order of the
    // calls is the order on screen. The accessible name given here serves only until Show_Row puts
    // the text itself into it.
    const auto label = [&](const QString& name, const QString& what) {
      auto* l = new QLabel(frame);
      l->setObjectName(QStringLiteral("%1_%2").arg(name).arg(i));
      l->setAccessibleName(caption + QStringLiteral(" ") + what);
      l->setWordWrap(true);
      l->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
      // Stands after the interaction flags because setting those changes a label's focus policy
      // too; the other way round, Tab would pass the texts by.
      l->setFocusPolicy(Qt::TabFocus);
      inner->addWidget(l);
      return l;
    };
    lblPointPosition[static_cast<std::size_t>(i)] =
        label(QStringLiteral("lblPointPosition"), QStringLiteral("degree"));
    lblPointSymbol[static_cast<std::size_t>(i)] =
        label(QStringLiteral("lblPointSymbol"), QStringLiteral("symbol"));
    lblPointInterpretation[static_cast<std::size_t>(i)] =
        label(QStringLiteral("lblPointInterpretation"), QStringLiteral("interpretation"));
    QFont symbolFont = lblPointSymbol[static_cast<std::size_t>(i)]->font();
    symbolFont.setBold(true);
    lblPointSymbol[static_cast<std::size_t>(i)]->setFont(symbolFont);
    layout->addWidget(frame);
  }
  layout->addStretch(1);
  auto* scroll = new QScrollArea(splitter);
  scroll->setObjectName(QStringLiteral("scrPointDetail"));
  // The texts in it take the focus (and are scrolled into view as they
  // do): the pane itself is no stop of its own with nothing to say.
  scroll->setFocusPolicy(Qt::NoFocus);
  // Lets the pane's content follow the pane's width, so the wrapped labels break their lines anew
  // when the splitter moves.
  scroll->setWidgetResizable(true);
  scroll->setWidget(detail);
  splitter->addWidget(grdPoints);
  splitter->addWidget(scroll);
  splitter->setStretchFactor(0, 3);
  splitter->setStretchFactor(1, 2);
  setCentralWidget(splitter);

  QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
  file->setObjectName(QStringLiteral("mnuPointsFile"));
  mnuClosePoints = file->addAction(QStringLiteral("&Close"));
  mnuClosePoints->setObjectName(QStringLiteral("mnuClosePoints"));
  mnuClosePoints->setShortcuts(QKeySequence::Close);
  connect(mnuClosePoints, &QAction::triggered, this, &QWidget::close);

  // The size asked for is meant for the content, so the menu bar's height is added: 900 by 600
  // with a bar of 22 becomes 900 by 622.
  resize(size.width(), size.height() + menuBar()->sizeHint().height());
  // Centres on the parent, and so must follow resize, as rect() has to have its final size.
  if (parent) move(parent->geometry().center() - rect().center());
  grdPoints->setFocus(Qt::OtherFocusReason);
}

void FrmPoints::Set_Reading(const Reading& reading) {
  points_ = All_Points(reading);
  // Sorting must be off while the rows are filled. With it on, setItem could move the row at once,
  // and the next cell for the same row number would land beside another point.
  grdPoints->setSortingEnabled(false);
  grdPoints->clearContents();
  grdPoints->setRowCount(static_cast<int>(points_.size()));
  for (std::size_t i = 0; i < points_.size(); ++i) {
    const ReadingPoint& p = points_[i];
    const int row = static_cast<int>(i);
    // The list's own order (bodies, added points, cusps) sorts the first
    // column back to where it began.
    auto* name = new NumberItem(To_QString(p.name), static_cast<double>(i));
    // While filling, row and index are the same; after a sort only this stored value still leads
    // to the right entry of points_.
    name->setData(kIndexRole, row);
    grdPoints->setItem(row, kPoint, name);
    grdPoints->setItem(row, kPosition,
                       new NumberItem(To_QString(Sign_Position_Text(p.longitude)), p.longitude));
    grdPoints->setItem(
        row, kDegree,
        new NumberItem(QString::number(p.degree) + QStringLiteral("  ") +
                           To_QString(Position_Name(p.degree, table_)) + QStringLiteral(": ") +
                           To_QString(table_.SabianMeaning(p.degree)),
                       p.degree));
    // A cusp shows no house and gets key 0, as does a point without a house. A body in house 7
    // shows 7 and sorts as 7, while the seventh cusp is blank and stands before house 1.
    grdPoints->setItem(
        row, kHouse,
        new NumberItem(
            p.house > 0 && p.kind != PointKind::Cusp ? QString::number(p.house) : QString(),
            p.kind == PointKind::Cusp ? 0 : p.house));
    auto* motion = new NumberItem(To_QString(Retrograde_Mark(p)), p.retrograde ? 1 : 0);
    if (p.retrograde) motion->setData(Qt::AccessibleTextRole, QStringLiteral("retrograde"));
    grdPoints->setItem(row, kRetrograde, motion);
  }
  grdPoints->setSortingEnabled(true);
  // Switching sorting on sorts by whatever column was last chosen; this brings a refilled table
  // back to the reading's own order.
  grdPoints->sortByColumn(kPoint, Qt::AscendingOrder);
  if (!points_.empty()) grdPoints->setCurrentCell(0, kPoint);
  // Called directly because no signal comes when the current cell was already the first one. An
  // empty table gives row -1, which Show_Row ignores.
  Show_Row(grdPoints->currentRow());
}

void FrmPoints::Show_Row(int row) {
  const QTableWidgetItem* item = row >= 0 ? grdPoints->item(row, kPoint) : nullptr;
  // Cells can be missing while Set_Reading clears and resizes the table, and a change of the
  // current cell may be signalled just then.
  if (!item) return;
  const auto index = static_cast<std::size_t>(item->data(kIndexRole).toInt());
  // A negative index would turn into a huge one in the cast, so this single test covers both ends.
  if (index >= points_.size()) return;
  const ReadingPoint& p = points_[index];
  QString heading =
      To_QString(p.name) + QStringLiteral("  ") + To_QString(Sign_Position_Text(p.longitude));
  if (p.retrograde) heading += QStringLiteral("  \u211E");
  // Follows the same rule as the House column: cusps and points without a house name none.
  if (p.house > 0 && p.kind != PointKind::Cusp)
    heading += QStringLiteral(", house %1").arg(p.house);
  lblPointHeading->setText(heading);
  // The texts are worked out from the whole degree at each choice; the longitude serves only the
  // heading.
  const BodyPositions positions = Body_Positions(p.degree, table_);
  for (std::size_t i = 0; i < positions.size(); ++i) {
    const PositionTexts& t = positions[i];
    lblPointPosition[i]->setText(To_QString(t.name) + QStringLiteral(" (") + To_QString(t.number) +
                                 QStringLiteral(")"));
    lblPointSymbol[i]->setText(To_QString(t.symbol));
    lblPointInterpretation[i]->setText(To_QString(t.interpretation));
    // A label's accessible name stands in for its text: the name says what
    // the text is and then the text itself, so a reader hears both.
    const QString caption = To_QString(kPositionCaptions[i]);
    lblPointPosition[i]->setAccessibleName(caption + QStringLiteral(" degree: ") +
                                           lblPointPosition[i]->text());
    lblPointSymbol[i]->setAccessibleName(caption + QStringLiteral(" symbol: ") +
                                         lblPointSymbol[i]->text());
    lblPointInterpretation[i]->setAccessibleName(caption + QStringLiteral(" interpretation: ") +
                                                 lblPointInterpretation[i]->text());
  }
}

// A main window doesn't close on Escape by itself as a dialog does; other keys keep their usual
// handling.
void FrmPoints::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QMainWindow::keyPressEvent(event);
}

}  // namespace halvarin
