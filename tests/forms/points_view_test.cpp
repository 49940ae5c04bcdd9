// The houses on the forms: Options > Houses kept between runs and tied to
// the whole chart; the Points view from the display's Chart menu, its table
// of every point (sortable by position, degree and house), the chosen row's
// three symbols shown by mouse and by keyboard, and the names a screen
// reader hears.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "forms/frm_chart.h"
#include "forms/frm_display.h"
#include "forms/frm_main.h"
#include "forms/frm_points.h"
#include "reading/positions.h"
#include "support/fake_platform.h"
#include "support/form_entries.h"

namespace halvarin {
namespace {

using test_support::FakePlatform;

TEST(HousesOptions, AChosenSystemTakesTheWholeChartAndIsKept) {
  FakePlatform platform;
  FrmMain form(platform.Get());
  ASSERT_TRUE(form.mnuHouses);
  EXPECT_EQ(form.findChild<QMenu*>("mnuHouses"), form.mnuHouses);
  EXPECT_TRUE(form.mnuHouseSystem[0]->isChecked()) << "None by default";
  EXPECT_EQ(form.Reading_Choice().houses, std::nullopt);
  QAction* koch = form.findChild<QAction*>("mnuHouseSystem_koch");
  ASSERT_TRUE(koch);
  EXPECT_EQ(koch->text(), "Koch");
  koch->setChecked(true);
  EXPECT_TRUE(form.mnuWholeChart->isChecked());
  EXPECT_TRUE(form.mnuPreciseSky->isChecked());
  EXPECT_EQ(form.Reading_Choice().houses, HouseSystem::Koch);
  EXPECT_EQ(platform.settings.values.at("Options/Houses"), "koch");
  {
    FrmMain restarted(platform.Get());
    EXPECT_TRUE(restarted.findChild<QAction*>("mnuHouseSystem_koch")->isChecked());
    EXPECT_EQ(restarted.Reading_Choice().houses, HouseSystem::Koch);
  }
  // Leaving the whole chart leaves the houses, and that is kept too.
  form.mnuWholeChart->setChecked(false);
  EXPECT_TRUE(form.mnuHouseSystem[0]->isChecked());
  EXPECT_EQ(form.Reading_Choice().houses, std::nullopt);
  EXPECT_EQ(platform.settings.values.at("Options/Houses"), "");
  FrmMain again(platform.Get());
  EXPECT_TRUE(again.mnuHouseSystem[0]->isChecked());
}

class PointsViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form_ = std::make_unique<FrmMain>(platform_.Get());
    form_->show();
    test_support::Enter_Example(*form_);
    form_->findChild<QAction*>("mnuHouseSystem_placidus")->setChecked(true);
    form_->cmdRashi->click();
    display_ = form_->Display();
    ASSERT_TRUE(display_);
    ASSERT_TRUE(display_->mnuPoints->isEnabled());
    display_->mnuPoints->trigger();
    points_ = display_->Points_Window();
    ASSERT_TRUE(points_);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(points_));
  }
  // The row whose first cell names the point.
  int Row_Of(const QString& name) const {
    for (int r = 0; r < points_->grdPoints->rowCount(); ++r) {
      if (points_->grdPoints->item(r, FrmPoints::kPoint)->text() == name) return r;
    }
    return -1;
  }

  FakePlatform platform_;
  std::unique_ptr<FrmMain> form_;
  FrmDisplay* display_ = nullptr;
  FrmPoints* points_ = nullptr;
};

TEST_F(PointsViewTest, EveryPointInARowWithItsHouseAndMark) {
  QTableWidget* grid = points_->grdPoints;
  // Thirteen, six added, twelve cusps.
  ASSERT_EQ(grid->rowCount(), 31);
  EXPECT_EQ(grid->item(0, FrmPoints::kPoint)->text(), "Sun");
  EXPECT_EQ(grid->item(13, FrmPoints::kPoint)->text(), "Descendant");
  EXPECT_EQ(grid->item(30, FrmPoints::kPoint)->text(), "House 12");
  // The display's Karmic Condition number for the Sun is the table's.
  EXPECT_TRUE(grid->item(0, FrmPoints::kDegree)
                  ->text()
                  .startsWith(display_->lblKarmicSabianNumber[0]->text() + "  "));
  // Saturn went back in July 1990; the Sun never does.
  EXPECT_EQ(grid->item(Row_Of("Saturn"), FrmPoints::kRetrograde)->text(), QString(QChar(0x211E)));
  EXPECT_EQ(grid->item(Row_Of("Sun"), FrmPoints::kRetrograde)->text(), "");
  // The Ascendant stands in house 1, a cusp in none.
  EXPECT_EQ(grid->item(Row_Of("Ascendant"), FrmPoints::kHouse)->text(), "1");
  EXPECT_EQ(grid->item(Row_Of("House 5"), FrmPoints::kHouse)->text(), "");
  // Accessible names for the table and the detail.
  EXPECT_EQ(grid->accessibleName(), "Points");
  for (std::size_t i = 0; i < kPositionCount; ++i) {
    EXPECT_FALSE(points_->lblPointSymbol[i]->accessibleName().isEmpty());
    EXPECT_FALSE(points_->lblPointInterpretation[i]->accessibleName().isEmpty());
  }
}

TEST_F(PointsViewTest, SortingByPositionRunsRoundTheZodiac) {
  QTableWidget* grid = points_->grdPoints;
  grid->horizontalHeader()->setSortIndicator(FrmPoints::kPosition, Qt::AscendingOrder);
  grid->sortByColumn(FrmPoints::kPosition, Qt::AscendingOrder);
  double last = -1;
  for (int r = 0; r < grid->rowCount(); ++r) {
    const double longitude = grid->item(r, FrmPoints::kPosition)->data(Qt::UserRole).toDouble();
    EXPECT_GE(longitude, last) << grid->item(r, FrmPoints::kPoint)->text().toStdString();
    last = longitude;
  }
  grid->sortByColumn(FrmPoints::kHouse, Qt::DescendingOrder);
  EXPECT_EQ(grid->item(0, FrmPoints::kHouse)->data(Qt::UserRole).toInt(), 12);
  grid->sortByColumn(FrmPoints::kPoint, Qt::AscendingOrder);
  EXPECT_EQ(grid->item(0, FrmPoints::kPoint)->text(), "Sun");
}

TEST_F(PointsViewTest, ChoosingARowShowsItsThreeSymbolsByMouseAndByKeyboard) {
  const SabianTable table = LoadSabianTable();
  QTableWidget* grid = points_->grdPoints;
  const auto degree_of = [&](int row) {
    return grid->item(row, FrmPoints::kDegree)->data(Qt::UserRole).toInt();
  };
  const auto shows = [&](int row) {
    const BodyPositions positions = Body_Positions(degree_of(row), table);
    for (std::size_t i = 0; i < positions.size(); ++i) {
      if (points_->lblPointSymbol[i]->text().toStdString() != positions[i].symbol) return false;
      if (points_->lblPointInterpretation[i]->text().toStdString() != positions[i].interpretation) {
        return false;
      }
    }
    return points_->lblPointHeading->text().startsWith(grid->item(row, FrmPoints::kPoint)->text());
  };
  EXPECT_TRUE(shows(0));
  // By mouse: a click on the Part of Fortune's row.
  const int fortune = Row_Of("Part of Fortune");
  const QRect cell = grid->visualItemRect(grid->item(fortune, FrmPoints::kPoint));
  grid->scrollToItem(grid->item(fortune, FrmPoints::kPoint));
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                    grid->visualItemRect(grid->item(fortune, FrmPoints::kPoint)).center());
  EXPECT_FALSE(cell.isNull());
  EXPECT_EQ(grid->currentRow(), fortune);
  EXPECT_TRUE(shows(fortune));
  // By keyboard: down a row, then to the last.
  points_->activateWindow();
  grid->setFocus();
  ASSERT_TRUE(QTest::qWaitFor([&] { return grid->hasFocus(); }, 5000));
  QTest::keyClick(grid, Qt::Key_Down);
  EXPECT_EQ(grid->currentRow(), fortune + 1);
  EXPECT_TRUE(shows(fortune + 1));
  QTest::keyClick(grid, Qt::Key_End, Qt::ControlModifier);
  EXPECT_EQ(grid->currentRow(), grid->rowCount() - 1);
  EXPECT_TRUE(shows(grid->rowCount() - 1));
  // Opened again, the same window; Escape closes it.
  display_->mnuPoints->trigger();
  EXPECT_EQ(display_->Points_Window(), points_);
  QTest::keyClick(points_, Qt::Key_Escape);
  EXPECT_TRUE(QTest::qWaitFor([&] { return display_->Points_Window() == nullptr; }, 5000));
}

// The display's child windows with a File menu, the points' and the
// wheel's, close on each of the platform's Close keys (Ctrl+W and Ctrl+F4
// here), as the return chart's window does.
TEST_F(PointsViewTest, TheChildWindowsCloseOnEveryCloseKey) {
  const QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::Close);
  ASSERT_FALSE(keys.isEmpty());
  EXPECT_EQ(points_->findChild<QAction*>("mnuClosePoints")->shortcuts(), keys);
  for (const QKeySequence& key : keys) {
    SCOPED_TRACE(key.toString().toStdString());
    display_->mnuPoints->trigger();
    QPointer<FrmPoints> points(display_->Points_Window());
    ASSERT_TRUE(points);
    points->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(points));
    QTest::keySequence(points, key);
    EXPECT_TRUE(QTest::qWaitFor([&] { return points.isNull(); }, 5000));

    display_->mnuChartWheel->trigger();
    QPointer<FrmChart> chart(display_->Chart_Window());
    ASSERT_TRUE(chart);
    EXPECT_EQ(chart->findChild<QAction*>("mnuCloseChart")->shortcuts(), keys);
    chart->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(chart));
    QTest::keySequence(chart, key);
    EXPECT_TRUE(QTest::qWaitFor([&] { return chart.isNull(); }, 5000));
  }
}

}  // namespace
}  // namespace halvarin
