// Renders the main form (as filled in, and with South, West and daylight
// saving chosen), a filled reading display, its chart and timeline windows,
// the list of saved births (from a library of its own), the About box and
// the exit screen to PNG files, offscreen:
//   halvarin_screenshots OUTPUT_FOLDER
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QDateEdit>
#include <QDir>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <iostream>
#include <optional>

#include "atlas/qt_atlas.h"
#include "forms/frm_about.h"
#include "forms/frm_births.h"
#include "forms/frm_calendar.h"
#include "forms/frm_display.h"
#include "forms/frm_exit_screen.h"
#include "forms/frm_main.h"
#include "forms/frm_points.h"
#include "forms/place_completer.h"
#include "library/birth_store.h"
#include "platform/qt_platform.h"

namespace {

class SilentMessages final : public halvarin::MessageBoxes {
 public:
  void Show(const QString& text, halvarin::MessageIcon) override {
    std::cerr << "message: " << text.toStdString() << "\n";
  }
  bool Ask(const QString& text, halvarin::MessageIcon) override {
    std::cerr << "question: " << text.toStdString() << "\n";
    return false;
  }
  std::optional<bool> Ask_Or_Cancel(const QString& text, halvarin::MessageIcon) override {
    std::cerr << "question: " << text.toStdString() << "\n";
    return std::nullopt;
  }
  std::size_t Choose(const QString& text, halvarin::MessageIcon,
                     const QStringList& answers) override {
    std::cerr << "question: " << text.toStdString() << "\n";
    return static_cast<std::size_t>(answers.size()) - 1;
  }
};

class NoBrowser final : public halvarin::Browser {
 public:
  bool Open(const QUrl&) override { return false; }
};

bool Save(QWidget* window, const QString& path) {
  const bool saved = window->grab().save(path);
  if (!saved) std::cerr << "cannot write " << path.toStdString() << "\n";
  return saved;
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
  QDir().mkpath(folder);
  SilentMessages messages;
  NoBrowser browser;
  halvarin::FrmMain main({&messages, &browser, {}});
  main.show();
  main.txtName->setText(QStringLiteral("RAVI"));
  main.cboMonth->setCurrentIndex(6);
  main.cboDate->setCurrentIndex(14);
  main.cboYear->setCurrentText(QStringLiteral("1990"));
  main.cboHH->setCurrentIndex(8);
  main.cboMM->setCurrentIndex(30);
  // The place is chosen as a person chooses it: typed in City, then taken
  // from the list of places offered, which fills in the coordinates, the
  // zone and the lines under the Zone frame.
  main.txtMCity->setFocus();
  QTest::keyClicks(main.txtMCity, QStringLiteral("Pune"));
  QAbstractItemView* offers = main.placeCompleter->popup();
  if (!offers->isVisible() || offers->model()->rowCount() == 0 ||
      !offers->model()->index(0, 0).data().toString().startsWith(QStringLiteral("Pune,"))) {
    std::cerr << "City offers no Pune to choose\n";
    return 1;
  }
  offers->setCurrentIndex(offers->model()->index(0, 0));
  QTest::keyClick(offers, Qt::Key_Return);
  QApplication::processEvents();
  if (main.txtMState->text() != QStringLiteral("Maharashtra")) {
    std::cerr << "choosing Pune did not fill in its state\n";
    return 1;
  }
  main.txtName->setFocus();
  QApplication::processEvents();
  bool ok = Save(&main, folder + QStringLiteral("/frmMain.png"));
  // The other hemispheres and summer time, chosen: their marks must show.
  main.optLat[1]->setChecked(true);
  main.optLong[1]->setChecked(true);
  main.chkDST->setChecked(true);
  QApplication::processEvents();
  ok = Save(&main, folder + QStringLiteral("/frmMain-south-west-dst.png")) && ok;
  main.optLat[0]->setChecked(true);
  main.optLong[0]->setChecked(true);
  main.chkDST->setChecked(false);
  main.cmdRashi_Click();
  halvarin::FrmDisplay* display = main.Display();
  if (!display) return 1;
  QApplication::processEvents();
  ok = Save(display, folder + QStringLiteral("/frmDisplay.png")) && ok;
  // Back to the main form, the reading asked for again with what the caller
  // changed, and its tab `tab` saved as `name`; false when no reading came.
  const auto readAgain = [&](const auto& change, int tab, const QString& name) {
    display->cmdOK->click();
    change();
    main.cmdRashi_Click();
    display = main.Display();
    if (!display) return false;
    display->TabScripts_Click(tab);
    QApplication::processEvents();
    ok = Save(display, folder + name) && ok;
    return true;
  };
  display->TabScripts_Click(5);
  QApplication::processEvents();
  ok = Save(display, folder + QStringLiteral("/frmDisplay-mars.png")) && ok;
  // The chart's window, as it opens beside the display.
  display->Show_Chart();
  if (!display->Chart_Window()) return 1;
  QApplication::processEvents();
  ok = Save(display->Chart_Window(), folder + QStringLiteral("/frmChart.png")) && ok;
  display->Chart_Window()->close();
  // The progressions timeline, an entry in force today chosen.
  display->Show_Timeline();
  if (!display->Timeline_Window()) return 1;
  halvarin::FrmTimeline* timeline = display->Timeline_Window();
  for (int row = 0; row < timeline->tblTimeline->rowCount(); ++row) {
    if (!timeline->tblTimeline->item(row, 0)->text().isEmpty()) {
      timeline->tblTimeline->setCurrentCell(row, 1);
      break;
    }
  }
  QApplication::processEvents();
  ok = Save(timeline, folder + QStringLiteral("/frmTimeline.png")) && ok;
  timeline->close();

  // The same birth in the precise sky with the traditional numbering.
  if (!readAgain(
          [&] {
            main.mnuPreciseSky->setChecked(true);
            main.mnuTraditionalNumbering->setChecked(true);
          },
          1, QStringLiteral("/frmDisplay-precise.png"))) {
    return 1;
  }

  // The classic sky again, the birth time within an hour: the Moon's tab
  // says which degrees the hour holds.
  display->cmdOK->click();
  main.mnuPreciseSky->setChecked(false);
  main.mnuTraditionalNumbering->setChecked(false);
  main.cboTimeWindow->setCurrentIndex(2);
  QApplication::processEvents();
  ok = Save(&main, folder + QStringLiteral("/frmMain-window.png")) && ok;
  main.cmdRashi_Click();
  display = main.Display();
  if (!display) return 1;
  display->TabScripts_Click(2);
  QApplication::processEvents();
  ok = Save(display, folder + QStringLiteral("/frmDisplay-window.png")) && ok;
  // An unknown time: the whole day.
  if (!readAgain([&] { main.cboTimeWindow->setCurrentIndex(4); }, 2,
                 QStringLiteral("/frmDisplay-unknown.png"))) {
    return 1;
  }
  // The chart of an unknown time, its window made larger: each body's track.
  display->Show_Chart();
  if (!display->Chart_Window()) return 1;
  display->Chart_Window()->resize(1100, 800);
  QApplication::processEvents();
  ok = Save(display->Chart_Window(), folder + QStringLiteral("/frmChart-unknown.png")) && ok;
  display->Chart_Window()->close();

  // The whole chart in the precise sky, the time within 15 minutes: the
  // Ascendant's tab, on the strip's second row, says which degrees it can
  // hold.
  if (!readAgain(
          [&] {
            main.cboTimeWindow->setCurrentIndex(1);
            main.mnuWholeChart->setChecked(true);
          },
          12, QStringLiteral("/frmDisplay-whole-chart.png"))) {
    return 1;
  }
  display->TabScripts_Click(1);
  QApplication::processEvents();
  ok = Save(display, folder + QStringLiteral("/frmDisplay-whole-chart-sun.png")) && ok;
  // The longest method line, beside the longest caption: the true node's
  // tab with the traditional numbering.
  if (!readAgain(
          [&] {
            main.mnuTrueNode->setChecked(true);
            main.mnuTraditionalNumbering->setChecked(true);
          },
          11, QStringLiteral("/frmDisplay-whole-chart-true-node.png"))) {
    return 1;
  }
  main.mnuTrueNode->setChecked(false);
  main.mnuTraditionalNumbering->setChecked(false);

  // Placidus houses: the Points view with the Part of Fortune chosen, the
  // wheel with its cusps and aspect lines, and the Sabian calendar of April
  // 2024 with the birth's transits.
  if (!readAgain(
          [&] {
            main.cboTimeWindow->setCurrentIndex(0);
            main.mnuHouseSystem[1]->setChecked(true);
          },
          1, QStringLiteral("/frmDisplay-houses.png"))) {
    return 1;
  }
  display->Show_Points();
  if (!display->Points_Window()) return 1;
  {
    QTableWidget* points = display->Points_Window()->grdPoints;
    for (int row = 0; row < points->rowCount(); ++row) {
      if (points->item(row, 0) &&
          points->item(row, 0)->text().startsWith(QStringLiteral("Part of Fortune"))) {
        points->setCurrentCell(row, 0);
        break;
      }
    }
  }
  QApplication::processEvents();
  ok = Save(display->Points_Window(), folder + QStringLiteral("/frmPoints.png")) && ok;
  display->Points_Window()->close();
  display->Show_Chart();
  if (!display->Chart_Window()) return 1;
  QApplication::processEvents();
  ok = Save(display->Chart_Window(), folder + QStringLiteral("/frmChart-houses.png")) && ok;
  display->Chart_Window()->close();
  display->Show_Calendar();
  if (halvarin::FrmCalendar* calendar = display->Calendar_Window()) {
    calendar->dtpCalendarFrom->setDate(QDate(2024, 4, 1));
    calendar->dtpCalendarTo->setDate(QDate(2024, 4, 30));
    if (calendar->Show_Events()) {
      const auto& shown = calendar->Current_Calendar();
      for (std::size_t i = 0; shown && i < shown->events.size(); ++i) {
        if (shown->events[i].sky.kind == halvarin::SkyEventKind::SolarEclipse) {
          calendar->Choose_Event(static_cast<int>(i));
          break;
        }
      }
    }
    QApplication::processEvents();
    ok = Save(calendar, folder + QStringLiteral("/frmCalendar.png")) && ok;
    calendar->close();
  } else {
    return 1;
  }
  main.mnuHouseSystem[0]->setChecked(true);

  // A place whose summer time the list holds only as the standard entry with
  // the box: the lines under the zone frame say what the classic sky gets
  // wrong. A long state shows its start.
  {
    halvarin::FrmMain placed({&messages, &browser, {}});
    placed.show();
    placed.txtName->setText(QStringLiteral("RAVI"));
    placed.cboMonth->setCurrentIndex(6);
    placed.cboDate->setCurrentIndex(14);
    placed.cboYear->setCurrentText(QStringLiteral("1990"));
    placed.cboHH->setCurrentIndex(12);
    if (const auto shared = halvarin::Shared_Atlas()) {
      const halvarin::Atlas* atlas = *shared;
      const auto matches = atlas->Find_Places("St. John's, Canada", 1);
      if (!matches.empty()) placed.Choose_Place(matches.front().index);
    }
    QApplication::processEvents();
    ok = Save(&placed, folder + QStringLiteral("/frmMain-place.png")) && ok;
    // The keyboard focus on a latitude box: the yellow ring around it.
    placed.activateWindow();
    QApplication::processEvents();
    placed.txtLatD->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    if (placed.txtLatD->hasFocus()) {
      ok = Save(&placed, folder + QStringLiteral("/frmMain-focus.png")) && ok;
    } else {
      std::cerr << "no keyboard focus here: frmMain-focus.png left out\n";
    }
    // Dublin in July: summer time, named as the place names it.
    placed.cboDate->setCurrentIndex(27);
    if (const auto shared = halvarin::Shared_Atlas()) {
      const halvarin::Atlas* atlas = *shared;
      const auto matches = atlas->Find_Places("Dublin, Ireland", 1);
      if (!matches.empty()) placed.Choose_Place(matches.front().index);
    }
    placed.cmbTimeZone->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    ok = Save(&placed, folder + QStringLiteral("/frmMain-dublin.png")) && ok;
  }

  // Far north, the time unknown, the whole chart: the Ascendant skips two
  // stretches of the zodiac and its tab says so in ranges; the chart's window
  // at its first, smallest and largest sizes. Then New York's crowded whole
  // chart at its first size.
  const auto choosePlace = [&](const char* place) {
    if (const auto shared = halvarin::Shared_Atlas()) {
      const halvarin::Atlas* atlas = *shared;
      const auto matches = atlas->Find_Places(place, 1);
      if (!matches.empty()) main.Choose_Place(matches.front().index);
    }
  };
  const auto saveChart = [&](const QString& name, const std::function<void(QWidget*)>& size) {
    display->Show_Chart();
    QWidget* chart = display->Chart_Window();
    if (!chart) return false;
    size(chart);
    QApplication::processEvents();
    ok = Save(chart, folder + name) && ok;
    return true;
  };
  if (!readAgain(
          [&] {
            main.cboMonth->setCurrentIndex(5);
            main.cboDate->setCurrentIndex(0);
            main.cboTimeWindow->setCurrentIndex(4);
            main.mnuWholeChart->setChecked(true);
            choosePlace("Tromsø, Norway");
          },
          12, QStringLiteral("/frmDisplay-tromso-ascendant.png")) ||
      !saveChart(QStringLiteral("/frmChart-tromso.png"), [](QWidget*) {}) ||
      !saveChart(QStringLiteral("/frmChart-tromso-smallest.png"),
                 [](QWidget* chart) { chart->resize(chart->minimumSizeHint()); }) ||
      !saveChart(QStringLiteral("/frmChart-tromso-largest.png"), [](QWidget* chart) {
        chart->setGeometry(chart->screen()->availableGeometry());
      })) {
    return 1;
  }
  display->Chart_Window()->close();
  if (!readAgain(
          [&] {
            main.cboMonth->setCurrentIndex(9);
            main.cboDate->setCurrentIndex(28);
            main.cboYear->setCurrentText(QStringLiteral("1988"));
            main.cboTimeWindow->setCurrentIndex(0);
            choosePlace("New York City, United States");
          },
          1, QStringLiteral("/frmDisplay-new-york.png")) ||
      !saveChart(QStringLiteral("/frmChart-new-york.png"), [](QWidget*) {})) {
    return 1;
  }
  display->Chart_Window()->close();

  halvarin::ClockSeededRandom random;
  halvarin::FrmAbout* about = halvarin::Show_About({&messages, &browser, {}, &random}, display);
  QApplication::processEvents();
  ok = Save(about, folder + QStringLiteral("/frmAbout.png")) && ok;
  about->close();

  halvarin::FrmExitScreen exitScreen({&messages, &browser, {}, &random}, [] {});
  exitScreen.show();
  QApplication::processEvents();
  ok = Save(&exitScreen, folder + QStringLiteral("/frmExitScreen.png")) && ok;
  // Tab reaches the link to the maker's other programs.
  exitScreen.activateWindow();
  QApplication::processEvents();
  exitScreen.lblGoToHome->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  if (exitScreen.lblGoToHome->hasFocus()) {
    ok = Save(&exitScreen, folder + QStringLiteral("/frmExitScreen-link-focus.png")) && ok;
  }
  // The focus on each button.
  for (QWidget* button :
       {static_cast<QWidget*>(exitScreen.Check1), static_cast<QWidget*>(exitScreen.cmdClose),
        static_cast<QWidget*>(exitScreen.cmdSubmit)}) {
    button->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    if (button->hasFocus()) {
      ok = Save(&exitScreen, folder + QStringLiteral("/frmExitScreen-focus-") +
                                 button->objectName() + QStringLiteral(".png")) &&
           ok;
    }
  }

  // The list of saved births, from a library of its own in a folder that
  // goes with the tool (never the user's), a few births in it.
  QTemporaryDir libraryFolder;
  halvarin::StoreOpening opened = halvarin::BirthStore::Open(
      (libraryFolder.path() + QStringLiteral("/births.sqlite")).toStdString());
  if (!opened) {
    std::cerr << "cannot make a library for the list: " << opened.error().message << "\n";
    return 1;
  }
  halvarin::BirthStore* const library = opened->get();
  const auto birth = [](const char* name, const char* date, const char* time, const char* place,
                        const char* note) {
    halvarin::SavedBirth b;
    b.name = name;
    b.date = date;
    b.time = time;
    b.timeUnknown = *time == '\0';
    b.place = place;
    b.note = note;
    return b;
  };
  for (const halvarin::SavedBirth& b :
       {birth("RAVI", "1990-07-15", "08:30", "Pune, Maharashtra, India", "My brother"),
        birth("ADA", "1955-03-02", "14:05", "New York City, New York, United States",
              "From her birth certificate"),
        birth("MINA", "1978-11-20", "06:45", "Kolkata, West Bengal, India", ""),
        birth("TOMAS", "2001-01-09", "", "Prague, Prague, Czechia", "Time not known"),
        birth("LENE", "1983-06-21", "23:10", "Tromso, Troms og Finnmark, Norway", "")}) {
    if (!library->Add(b)) {
      std::cerr << "cannot save a birth for the list\n";
      return 1;
    }
  }
  halvarin::FrmBirths births(*library, {&messages, &browser, {}});
  births.show();
  births.grdBirths->selectRow(0);
  births.grdBirths->setFocus();
  QApplication::processEvents();
  ok = Save(&births, folder + QStringLiteral("/frmBirths.png")) && ok;
  return ok ? 0 : 1;
}
