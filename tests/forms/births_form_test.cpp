#include <gtest/gtest.h>
#include <stdlib.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "births/birth_store.h"
#include "forms/frm_births.h"
#include "support/example_entries.h"
#include "support/form_entries.h"

namespace halvarin {
namespace {

// The main form with a library of births of its own.
class BirthsFormTest : public test_support::MainFormTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    path = folder.filePath(QStringLiteral("births.sqlite")).toStdString();
    ::setenv("HALVARIN_BIRTHS", path.c_str(), 1);
    MainFormTest::SetUp();
  }
  void TearDown() override { ::unsetenv("HALVARIN_BIRTHS"); }
  std::unique_ptr<BirthStore> Library() {
    StoreProblem problem;
    std::string message;
    auto store = BirthStore::Open(path, problem, message);
    EXPECT_TRUE(store) << message;
    return store;
  }

  QTemporaryDir folder;
  std::string path;
};

TEST_F(BirthsFormTest, SavesTheCheckedEntriesAndAsksBeforeReplacing) {
  form.mnuSaveBirth->trigger();
  EXPECT_EQ(Last_Message(), QStringLiteral("Please Enter Name"));
  EXPECT_EQ(Library()->Count(""), 0u);

  test_support::Enter_Example(form);
  EXPECT_EQ(form.mnuSaveBirth->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
  form.mnuSaveBirth->trigger();
  auto saved = Library()->List("", BirthOrder::Id, false, 0, 10);
  ASSERT_EQ(saved->size(), 1u);
  const SavedBirth& b = saved->front();
  EXPECT_EQ(b.name, "RAVI");
  EXPECT_EQ(b.date, "1990-07-15");
  EXPECT_EQ(b.time, "08:30");
  EXPECT_EQ(b.zone, "Indian Time, IST, +5.3");
  EXPECT_EQ(b.lon, "77:13E");
  EXPECT_EQ(b.lat, "28:36N");
  EXPECT_EQ(b.sky, "classic");

  platform.messages.answer = false;  // keep both
  form.mnuSaveBirth->trigger();
  ASSERT_FALSE(platform.messages.asked.empty());
  EXPECT_TRUE(platform.messages.asked.back().text.contains(QStringLiteral("saved already")));
  EXPECT_EQ(Library()->Count(""), 2u);
  platform.messages.answer = true;  // replace
  form.mnuSaveBirth->trigger();
  EXPECT_EQ(Library()->Count(""), 2u);
  platform.messages.cancel = true;
  form.mnuSaveBirth->trigger();
  EXPECT_EQ(Library()->Count(""), 2u);
}

TEST_F(BirthsFormTest, TheListSearchesSortsOpensAndDeletes) {
  auto store = Library();
  std::vector<SavedBirth> births;
  for (int n = 0; n < 450; ++n) {
    SavedBirth b;
    b.name = n == 7 ? "Zed Finder" : "Person";
    b.date = "1990-07-15";
    b.time = "08:30";
    b.zone = "Indian Time, IST, +5.3";
    b.lon = "77:13E";
    b.lat = "28:36N";
    b.note = "row " + std::to_string(n);
    births.push_back(b);
  }
  births[7].date = "1950-01-02";
  births[7].time = "21:05";
  births[7].lon = "0:07W";
  births[7].lat = "51:30N";
  births[7].zone = "Greenwich Mean Time,GMT,0.0";
  ASSERT_TRUE(store->Add_All(births));

  FrmBirths list(*store, platform.Get(), &form);
  list.show();
  // A page at a time: the first page, then more as asked.
  EXPECT_EQ(list.Model()->rowCount(), BirthsModel::kPage);
  list.Model()->fetchMore({});
  list.Model()->fetchMore({});
  EXPECT_EQ(list.Model()->rowCount(), 450);
  QTest::keyClicks(list.txtSearch, QStringLiteral("zed"));
  EXPECT_EQ(list.Model()->rowCount(), 1);
  list.txtSearch->clear();
  list.grdBirths->sortByColumn(BirthsModel::kDateColumn, Qt::AscendingOrder);
  EXPECT_EQ(list.Model()->Birth_At(0)->name, "Zed Finder");
  list.grdBirths->sortByColumn(BirthsModel::kDateColumn, Qt::DescendingOrder);
  EXPECT_EQ(list.Model()->Birth_At(0)->name, "Person");

  QTest::keyClicks(list.txtSearch, QStringLiteral("finder"));
  ASSERT_TRUE(list.cmdOpen->isEnabled());
  list.onOpen = [&](const SavedBirth& birth) { form.Fill_From_Birth(birth); };
  list.cmdOpen->click();
  const Entries e = form.Gathered_Entries();
  EXPECT_EQ(e.name, "Zed Finder");
  EXPECT_EQ(e.year, 1950);
  EXPECT_EQ(e.monthPosition, 0);
  EXPECT_EQ(e.day, 2);
  EXPECT_EQ(e.hour, 21);
  EXPECT_EQ(e.minute, 5);
  EXPECT_EQ(e.lonDegrees, "0");
  EXPECT_EQ(e.lonMinutes, "07");
  EXPECT_FALSE(e.isEast);
  EXPECT_EQ(e.latDegrees, "51");
  EXPECT_FALSE(e.isSouth);
  EXPECT_EQ(form.cmbTimeZone->currentText(), QStringLiteral("Greenwich Mean Time,GMT,0.0"));
  // What was opened saves back as the same birth.
  const SavedBirth again = form.Birth_Of_Entries();
  EXPECT_TRUE(again.Same_Entries([&] {
    SavedBirth b = births[7];
    b.note.clear();
    return b;
  }()));

  platform.messages.answer = false;
  list.cmdDelete->click();
  EXPECT_EQ(store->Count(""), 450u);
  platform.messages.answer = true;
  list.cmdDelete->click();
  EXPECT_EQ(store->Count(""), 449u);
  EXPECT_EQ(list.Model()->rowCount(), 0);
  EXPECT_FALSE(list.cmdDelete->isEnabled());
}

}  // namespace
}  // namespace halvarin
