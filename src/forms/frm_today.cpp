/*
 * Lays out a dialog with one line of text, a table and a Close button, then fills it from points
 * worked out elsewhere. The constructor makes an empty table; Set_Points writes the line and the
 * rows, fits the window to them and gives the table the focus. It keeps no copy of the points or
 * the symbol table, so a new moment needs another call.
 */
#include "forms/frm_today.h"

#include <QBoxLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>

#include "birth/version.h"
#include "forms/form_kit.h"
#include "platform/qt_text.h"
#include "reading/positions.h"

namespace halvarin {

namespace {

// Same order as the header labels and the texts array in Set_Points.
enum Column { kPoint, kInSign, kDegree, kName, kSymbol, kNext, kColumnCount };

}  // namespace

FrmTodaySymbols::FrmTodaySymbols(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmTodaySymbols"));
  setWindowTitle(QStringLiteral("Today's Symbols - ") + QString::fromLatin1(kProgramCaption));
  auto* layout = new QVBoxLayout(this);
  lblTodayNow = new QLabel(this);
  lblTodayNow->setObjectName(QStringLiteral("lblTodayNow"));
  lblTodayNow->setTextFormat(Qt::PlainText);
  lblTodayNow->setWordWrap(true);
  layout->addWidget(lblTodayNow);
  tblToday = new QTableWidget(0, kColumnCount, this);
  tblToday->setObjectName(QStringLiteral("tblToday"));
  tblToday->setAccessibleName(QStringLiteral("Today's symbols"));
  tblToday->setHorizontalHeaderLabels(
      {QStringLiteral("Point"), QStringLiteral("In its sign"), QStringLiteral("Number"),
       QStringLiteral("Degree"), QStringLiteral("Symbol"), QStringLiteral("Enters the next")});
  tblToday->setSelectionBehavior(QAbstractItemView::SelectRows);
  tblToday->setSelectionMode(QAbstractItemView::SingleSelection);
  tblToday->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tblToday->setTabKeyNavigation(false);
  tblToday->verticalHeader()->hide();
  tblToday->setWordWrap(true);
  // This call sets the mode of all columns, so the exception for the symbol column has to come
  // after it.
  tblToday->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  tblToday->horizontalHeader()->setSectionResizeMode(kSymbol, QHeaderView::Stretch);
  form_kit::Use_Readable_Selection(tblToday);
  layout->addWidget(tblToday, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  cmdCloseToday = new QPushButton(QStringLiteral("Close"), this);
  cmdCloseToday->setObjectName(QStringLiteral("cmdCloseToday"));
  cmdCloseToday->setDefault(true);
  connect(cmdCloseToday, &QPushButton::clicked, this, &QDialog::accept);
  buttons->addWidget(cmdCloseToday);
  layout->addLayout(buttons);
}

void FrmTodaySymbols::Set_Points(const std::vector<TodayPoint>& points, double julianDayUt,
                                 int offsetSeconds, const std::string& placeLabel,
                                 const SabianTable& table) {
  lblTodayNow->setText(
      QString::fromStdString(Today_Now_Line(julianDayUt, offsetSeconds, placeLabel)));
  // Focus starts in the table, so the moment is attached to it for a screen reader.
  tblToday->setAccessibleDescription(lblTodayNow->text());
  tblToday->setRowCount(static_cast<int>(points.size()));
  for (std::size_t row = 0; row < points.size(); ++row) {
    const TodayPoint& p = points[row];
    const QString texts[kColumnCount] = {
        To_QString(kBodyNames[static_cast<std::size_t>(p.point)]),
        QString::fromStdString(Sign_Position_Text(p.longitude)),
        QString::number(p.degree),
        QString::fromStdString(Position_Name(p.degree, table)),
        To_QString(table.SabianMeaning(p.degree)),
        p.enters ? QString::fromStdString(Today_Entry_Text(p, offsetSeconds)) : QString()};
    for (int c = 0; c < kColumnCount; ++c) {
      tblToday->setItem(static_cast<int>(row), c, new QTableWidgetItem(texts[c]));
    }
  }
  // Wrapped symbols make rows of different heights, so this must come before the heights are added
  // up below.
  tblToday->resizeRowsToContents();
  if (!points.empty()) tblToday->setCurrentCell(0, kSymbol);
  // As large as the table wants, no larger than the screen's free area.
  const QScreen* screen = parentWidget() && parentWidget()->screen()
                              ? parentWidget()->screen()
                              : QGuiApplication::primaryScreen();
  // Nine tenths of the free area: 1920 by 1080 allows 1728 by 972. The fixed size serves when no
  // screen is known.
  const QSize room = screen ? screen->availableGeometry().size() * 9 / 10 : QSize(900, 600);
  int height = tblToday->horizontalHeader()->height() + 2 * tblToday->frameWidth() + 4;
  for (int row = 0; row < tblToday->rowCount(); ++row) height += tblToday->rowHeight(row);
  // Width and height are limited separately. Where the room is 720 by 540, a wish for 900 by 470
  // becomes 720 by 470, and rows that do not fit are reached by scrolling.
  resize(QSize(900,
               height + lblTodayNow->sizeHint().height() + cmdCloseToday->sizeHint().height() + 40)
             .boundedTo(room));
  tblToday->setFocus(Qt::OtherFocusReason);
}

}  // namespace halvarin
