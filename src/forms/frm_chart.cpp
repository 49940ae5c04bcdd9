/*
 * Shows a chart as a scalable picture in its own window and saves it as an SVG or PNG file. The
 * picture widget holds the only copy of the chart that this code keeps: setting a chart on the
 * window hands it down, and painting and saving both read it back from there. Saving renders
 * afresh at a fixed width, so the file does not depend on the window's size. File dialogs,
 * settings and messages come through the platform object given at construction.
 */
#include "forms/frm_chart.h"

#include <QAccessible>
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPainter>

#include "birth/version.h"
#include "forms/accessible_kit.h"
#include "forms/focus_ring.h"
#include "forms/save_folder.h"
#include "platform/qt_text.h"
#include "reading/chart_painter.h"
#include "reading/reading_files.h"

namespace halvarin {

ChartView::ChartView(QWidget* parent) : QWidget(parent) {
  // An image with its text alternative, for a screen reader.
  Install_Accessible_Roles();
  setObjectName(QStringLiteral("picChart"));
  // Reached by Tab, so that a screen reader can read it out.
  setFocusPolicy(Qt::StrongFocus);
  setAccessibleName(QStringLiteral("Chart wheel and summary"));
  setMinimumSize(Chart_Minimum_Size());
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, Qt::white);
  setPalette(palette);
}

void ChartView::Set_Chart(Chart chart) {
  chart_ = std::move(chart);
  // Built from the member, since the parameter has already been moved from. The text has to be
  // rebuilt with each new chart, or a screen reader would describe the previous one.
  std::string description = chart_.title + "\n" + chart_.birthLine + "\n\n" + Summary_Text(chart_) +
                            "\n" + chart_.method + "\n";
  if (!chart_.windowNote.empty()) description += Wheel_Window_Note(chart_) + "\n";
  setAccessibleDescription(QString::fromStdString(description));
  update();
}

void ChartView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The focus shows as the ring along the edge (Add_Focus_Ring).
  Paint_Chart(painter, chart_, QRectF(rect()));
}

FrmChart::FrmChart(Platform platform, QSize size, QWidget* parent)
    : QMainWindow(parent), platform_(std::move(platform)) {
  setObjectName(QStringLiteral("frmChart"));
  setWindowFlag(Qt::Window, true);
  // Closing destroys the window and its picture, so a pointer held elsewhere must not be used
  // after a close.
  setAttribute(Qt::WA_DeleteOnClose, true);
  setWindowTitle(QStringLiteral("Chart Wheel - ") + QString::fromLatin1(kProgramCaption));
  picChart = new ChartView(this);
  setCentralWidget(picChart);
  Add_Focus_Ring(picChart);
  QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
  file->setObjectName(QStringLiteral("mnuChartFile"));
  mnuSaveChart = file->addAction(QStringLiteral("&Save Chart As..."));
  mnuSaveChart->setObjectName(QStringLiteral("mnuSaveChart"));
  mnuSaveChart->setShortcut(QKeySequence::Save);
  connect(mnuSaveChart, &QAction::triggered, this, [this] { Save_Chart_As(); });
  file->addSeparator();
  mnuCloseChart = file->addAction(QStringLiteral("&Close"));
  mnuCloseChart->setObjectName(QStringLiteral("mnuCloseChart"));
  mnuCloseChart->setShortcuts(QKeySequence::Close);
  connect(mnuCloseChart, &QAction::triggered, this, &QWidget::close);
  // The client area as large as the reading display's: the window as a
  // whole a menu bar taller.
  resize(size.width(), size.height() + menuBar()->sizeHint().height());
  // Must follow the resize, because rect() supplies half the final size. A parent at 100, 100
  // measuring 800 by 600 and a window of 400 by 300 give 300, 250.
  if (parent) move(parent->geometry().center() - rect().center());
  picChart->setFocus(Qt::OtherFocusReason);
}

void FrmChart::Set_Chart(Chart chart) { picChart->Set_Chart(std::move(chart)); }

void FrmChart::Save_Chart_As() {
  if (!platform_.files) return;
  static const QStringList kFilters = {QStringLiteral("SVG picture (*.svg)"),
                                       QStringLiteral("PNG picture (*.png)")};
  const QString folder = Start_Folder(platform_.settings, QStringLiteral("Chart"));
  QString suggested = QStringLiteral("Halvarin chart");
  // Takes everything after the first " for ", so a title ending in " for A/B" suggests "Halvarin
  // chart - A-B". A title without it leaves the plain suggestion.
  const QString name =
      To_QString(picChart->Current_Chart().title).section(QStringLiteral(" for "), 1);
  if (!name.trimmed().isEmpty()) suggested += QStringLiteral(" - ") + name.trimmed();
  suggested.replace(QLatin1Char('/'), QLatin1Char('-'));
  QString filter = kFilters[0];
  std::optional<QString> path = platform_.files->Save_File_Name(
      this, QStringLiteral("Save Chart As"),
      QDir(folder).filePath(suggested + QStringLiteral(".svg")), kFilters, &filter);
  if (!path) return;
  // Done before writing, so the folder is remembered even when the save fails.
  Remember_Folder(platform_.settings, QStringLiteral("Chart"), *path);
  // The file's ending decides; without one, the chosen file type.
  QString suffix = QFileInfo(*path).suffix().toLower();
  // An unknown ending is kept and extended: "wheel.v2" becomes "wheel.v2.svg", while "wheel.PNG"
  // passes unchanged.
  if (suffix != QLatin1String("svg") && suffix != QLatin1String("png")) {
    suffix = kFilters.indexOf(filter) == 1 ? QStringLiteral("png") : QStringLiteral("svg");
    *path += QLatin1Char('.') + suffix;
  }
  const int width = 1200;
  const QByteArray bytes = suffix == QLatin1String("png")
                               ? Chart_Png(picChart->Current_Chart(), width)
                               : Chart_Svg(picChart->Current_Chart(), width);
  // Empty bytes mean rendering failed, and then nothing is written to the path.
  const Check saved =
      bytes.isEmpty() ? Check(Refuse("The picture could not be made.")) : Save_Bytes(*path, bytes);
  if (!saved && platform_.messages) {
    // Both values go in through one arg() call, so a "%2" inside the path is not replaced by the
    // error text.
    platform_.messages->Show(
        QStringLiteral("The chart could not be saved as \"%1\".\n\n%2")
            .arg(QDir::toNativeSeparators(*path), QString::fromLocal8Bit(saved.error().message)),
        MessageIcon::Critical);
  }
}

void FrmChart::keyPressEvent(QKeyEvent* event) {
  // Esc closes the chart's window and leaves the reading as it is.
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QMainWindow::keyPressEvent(event);
}

}  // namespace halvarin
