#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "forms/frm_births.h"
#include "forms/frm_import_result.h"
#include "library/birth_store.h"
#include "request/births_csv.h"
#include "support/example_entries.h"
#include "support/form_entries.h"

namespace halvarin {
namespace {

// The file dialog's part: the name it is given to answer.
class AnsweringFiles final : public FileDialogs {
 public:
  std::optional<QString> Save_File_Name(QWidget*, const QString& dialogTitle, const QString&,
                                        const QStringList&, QString*) override {
    title = dialogTitle;
    return answer;
  }
  std::optional<QString> Open_File_Name(QWidget*, const QString& dialogTitle, const QString&,
                                        const QStringList& filters) override {
    title = dialogTitle;
    // Only opening a file records the filters, so this list stays empty after a save dialog.
    offered = filters;
    return answer;
  }
  // While unset, this is a cancelled dialog, so a test clicks once before setting it to cover
  // cancelling. The value stays for later clicks until it is changed.
  std::optional<QString> answer;
  QString title;
  QStringList offered;
};

// The main form with a library of births of its own.
class BirthsFormTest : public test_support::MainFormTest {
 protected:
  // The variable is set before the base class's set-up runs, so whatever that does with the
  // library already meets this test's own file. If the temporary folder could not be made, the
  // assertion returns here and neither step happens.
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    path = folder.filePath(QStringLiteral("births.sqlite")).toStdString();
    ::setenv("HALVARIN_BIRTHS", path.c_str(), 1);
    MainFormTest::SetUp();
  }
  // The environment belongs to the whole process, so the path is taken out again; otherwise a
  // later test could inherit the name of a folder that is already gone.
  void TearDown() override { ::unsetenv("HALVARIN_BIRTHS"); }
  // Each call opens the library file anew, so a check made through it reads what was really
  // written and not what the form holds in memory. A failed opening is recorded with EXPECT,
  // because the ASSERT macros return without a value and cannot be used in a function that returns
  // one; the result is then null.
  std::unique_ptr<BirthStore> Library() {
    StoreOpening opened = BirthStore::Open(path);
    EXPECT_TRUE(opened) << opened.error().message;
    return opened ? *std::move(opened) : nullptr;
  }

  // GoogleTest builds a new fixture for each test, and this folder is deleted with its contents
  // when the fixture goes, so no test sees the births of another.
  QTemporaryDir folder;
  std::string path;
};

// Follows one birth through saving: refused while the form is empty, saved, then met again as a
// duplicate with each of the three answers in turn. The steps build on one another, so the
// expected counts (1, 2, 2, 2, 3) depend on their order.
TEST_F(BirthsFormTest, SavesTheCheckedEntriesAndAsksBeforeReplacing) {
  form.mnuSaveBirth->trigger();
  EXPECT_EQ(Last_Message(), QStringLiteral("Please Enter Name"));
  // An empty search text matches every birth, so this counts the whole library.
  EXPECT_EQ(Library()->Count(""), 0u);

  test_support::Enter_Example(form);
  EXPECT_EQ(form.mnuSaveBirth->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
  form.mnuSaveBirth->trigger();
  auto saved = Library()->List("", BirthOrder::Id, false, 0, 10);
  ASSERT_EQ(saved->size(), 1u);
  // This is the row as it stood before the replacement further down. Its id, name and time of
  // saving are compared with messages that come after the library has changed.
  const SavedBirth& b = saved->front();
  EXPECT_EQ(b.name, "RAVI");
  EXPECT_EQ(b.date, "1990-07-15");
  EXPECT_EQ(b.time, "08:30");
  EXPECT_EQ(b.zone, "Indian Time, IST, +5.3");
  EXPECT_EQ(b.lon, "77:13E");
  EXPECT_EQ(b.lat, "28:36N");
  EXPECT_EQ(b.sky, "classic");

  // Saving says so, naming the birth and its id.
  EXPECT_EQ(Last_Message(), QStringLiteral("Saved RAVI, 15 July 1990 as birth %1.").arg(b.id));

  // The same birth again, the name in another case: the library holds it.
  form.txtName->setText(QStringLiteral("Ravi"));
  // The number is a position in the offered buttons: 0 is Replace, 1 is Keep Both and 2 is Cancel.
  platform.messages.chosen = 1;  // keep both
  form.mnuSaveBirth->trigger();
  ASSERT_EQ(platform.messages.offered.size(), 1u);
  EXPECT_EQ(platform.messages.offered.back(),
            (QStringList{QStringLiteral("Replace"), QStringLiteral("Keep Both"),
                         QStringLiteral("Cancel")}));
  EXPECT_TRUE(platform.messages.asked.back().text.contains(
      QStringLiteral("holds this birth already: Ravi, 15 July 1990 is saved birth %1").arg(b.id)))
      << platform.messages.asked.back().text.toStdString();
  // Keeping both adds a second row although the entries match; the difference between RAVI and
  // Ravi did not make it another birth.
  EXPECT_EQ(Library()->Count(""), 2u);
  platform.messages.chosen = 0;  // replace the first it holds
  form.mnuSaveBirth->trigger();
  // Replacing rewrites the row under its old id, so the count stays at 2 and the id found first
  // now carries the new name.
  EXPECT_EQ(Library()->Count(""), 2u);
  EXPECT_EQ(Library()->Find(b.id)->name, "Ravi");
  // The message describes the birth that was overwritten, so it gives the old name RAVI and the
  // old time of saving, not the Ravi that now stands there.
  EXPECT_TRUE(Last_Message().startsWith(QStringLiteral("Replaced saved birth %1 (RAVI, saved %2)")
                                            .arg(b.id)
                                            .arg(QString::fromStdString(b.saved))))
      << Last_Message().toStdString();
  platform.messages.chosen = 2;  // cancel
  // Questions are recorded apart from plain messages, so this count stays the same when the
  // duplicate question is asked and then cancelled.
  const std::size_t shown = platform.messages.shown.size();
  form.mnuSaveBirth->trigger();
  EXPECT_EQ(Library()->Count(""), 2u);
  EXPECT_EQ(platform.messages.shown.size(), shown) << "a cancelled save said something";
  // Another birth is no question.
  form.cboHH->setCurrentIndex(9);
  form.mnuSaveBirth->trigger();
  // The three questions are those of the three duplicate saves above; this fourth save adds none
  // because its hour differs.
  EXPECT_EQ(platform.messages.offered.size(), 3u);
  EXPECT_EQ(Library()->Count(""), 3u);
}

// Fills the library with 450 births of which only number 7 stands out, by name, date and place.
// Searching, sorting, opening and deleting can then each be checked by whether they find that one.
TEST_F(BirthsFormTest, TheListSearchesSortsOpensAndDeletes) {
  auto store = Library();
  std::vector<SavedBirth> births;
  for (int n = 0; n < 450; ++n) {
    SavedBirth b;
    b.name = n == 7 ? "Zed Finder" : "Person";
    b.date = "1990-07-15";
    // Each its own birth: a library holds one birth once.
    b.time = (n / 60 < 10 ? "0" : "") + std::to_string(n / 60) + ":" + (n % 60 < 10 ? "0" : "") +
             std::to_string(n % 60);
    b.zone = "Indian Time, IST, +5.3";
    b.lon = "77:13E";
    b.lat = "28:36N";
    b.note = "row " + std::to_string(n);
    births.push_back(b);
  }
  // The early date makes this row first when sorted by date upwards, and the western longitude
  // makes the form leave its eastern setting when the birth is opened.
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
  // Two more fetches must reach all 450 rows, so the test holds only while a page is between 150
  // and 450 births; another page size needs another number of fetches.
  list.Model()->fetchMore({});
  list.Model()->fetchMore({});
  EXPECT_EQ(list.Model()->rowCount(), 450);
  // The keys are sent one by one and the row count is read straight afterwards, so the search has
  // to run within the key handling. Lower case zed also shows that case is ignored.
  QTest::keyClicks(list.txtSearch, QStringLiteral("zed"));
  EXPECT_EQ(list.Model()->rowCount(), 1);
  // The search is cleared first, since sorting a single row would prove nothing.
  list.txtSearch->clear();
  list.grdBirths->sortByColumn(BirthsModel::kDateColumn, Qt::AscendingOrder);
  EXPECT_EQ(list.Model()->Birth_At(0)->name, "Zed Finder");
  list.grdBirths->sortByColumn(BirthsModel::kDateColumn, Qt::DescendingOrder);
  // The other 449 births share one date, so their order among themselves is not checked, only that
  // the 1950 birth is no longer first.
  EXPECT_EQ(list.Model()->Birth_At(0)->name, "Person");

  QTest::keyClicks(list.txtSearch, QStringLiteral("finder"));
  // The test selects no row itself; the list must have one selected after the search for Open to
  // be enabled. The search word is the second part of the name, so matches are not limited to its
  // beginning.
  ASSERT_TRUE(list.cmdOpen->isEnabled());
  // The list only hands the chosen birth to this callback; filling the form is up to whoever sets
  // it.
  list.onOpen = [&](const SavedBirth& birth) { form.Fill_From_Birth(birth); };
  list.cmdOpen->click();
  const Entries e = form.Gathered_Entries();
  EXPECT_EQ(e.name, "Zed Finder");
  EXPECT_EQ(e.year, 1950);
  // Months count from 0, so January is 0, while the day and year are the plain numbers.
  EXPECT_EQ(e.monthPosition, 0);
  EXPECT_EQ(e.day, 2);
  EXPECT_EQ(e.hour, 21);
  EXPECT_EQ(e.minute, 5);
  EXPECT_EQ(e.lonDegrees, "0");
  // The minutes keep their leading zero: 0:07W is split into the texts 0 and 07, with the W giving
  // isEast as false.
  EXPECT_EQ(e.lonMinutes, "07");
  EXPECT_FALSE(e.isEast);
  EXPECT_EQ(e.latDegrees, "51");
  EXPECT_FALSE(e.isSouth);
  EXPECT_EQ(form.cmbTimeZone->currentText(), QStringLiteral("Greenwich Mean Time,GMT,0.0"));
  // What was opened saves back as the same birth.
  const SavedBirth again = form.Birth_Of_Entries();
  // The expected birth is a copy of row 7 with its note cleared, so that the note "row 7" is not
  // looked for in what the form gives back.
  EXPECT_TRUE(again.Same_Entries([&] {
    SavedBirth b = births[7];
    b.note.clear();
    return b;
  }()));

  // The first click is answered with no and must leave all 450 births; the second is answered with
  // yes and takes away the selected one.
  platform.messages.answer = false;
  list.cmdDelete->click();
  EXPECT_EQ(store->Count(""), 450u);
  platform.messages.answer = true;
  list.cmdDelete->click();
  EXPECT_EQ(store->Count(""), 449u);
  // The search for finder still applies, so the list is empty although 449 births remain, and with
  // no row to act on Delete is disabled.
  EXPECT_EQ(list.Model()->rowCount(), 0);
  EXPECT_FALSE(list.cmdDelete->isEnabled());
}

// A library whose births another program took away while the list is open:
// the list says why it cannot read them, under the list where the count
// stands, without a message for each key typed; a list opened so says it at
// once.
TEST_F(BirthsFormTest, TheListSaysWhyItCannotReadTheLibrary) {
  auto store = Library();
  ASSERT_TRUE(store);
  // The three births differ in name alone, which is enough for each to be added as its own.
  for (const char* name : {"Asha", "Bela", "Ravi"}) {
    SavedBirth b;
    b.name = name;
    b.date = "1990-07-15";
    b.time = "08:30";
    b.zone = "Indian Time, IST, +5.3";
    b.lon = "77:13E";
    b.lat = "28:36N";
    ASSERT_TRUE(store->Add(b));
  }
  FrmBirths list(*store, platform.Get(), &form);
  list.show();
  EXPECT_EQ(list.Model()->rowCount(), 3);
  EXPECT_EQ(list.lblCount->text(), QStringLiteral("3 births saved"));
  const std::size_t before = platform.messages.shown.size();

  // The tables are dropped through a second connection while the store keeps its own open. The
  // failure therefore shows up at the store's next query and not when the library is opened.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open_v2(path.c_str(), &other, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
  EXPECT_EQ(
      sqlite3_exec(other, "DROP TABLE births_text; DROP TABLE births", nullptr, nullptr, nullptr),
      SQLITE_OK)
      << sqlite3_errmsg(other);
  sqlite3_close(other);

  QTest::keyClicks(list.txtSearch, QStringLiteral("as"));
  EXPECT_EQ(list.Model()->rowCount(), 0);
  // The part after the first colon is SQLite's own error text, passed on unchanged.
  const QString said = QStringLiteral("the births could not be read: no such table: births");
  EXPECT_EQ(list.lblCount->text(), said);
  EXPECT_EQ(list.grdBirths->accessibleDescription(), said);
  // Two keys mean two failed searches, and neither may bring up a message box.
  EXPECT_EQ(platform.messages.shown.size(), before);

  // Constructing the window is enough to bring up the message; it is not shown here. The count is
  // asserted first because the next lines read the last message.
  FrmBirths again(*store, platform.Get(), &form);
  ASSERT_EQ(platform.messages.shown.size(), before + 1);
  EXPECT_EQ(platform.messages.shown.back().text, said);
  EXPECT_EQ(platform.messages.shown.back().icon, MessageIcon::Critical);
}

// Saving and opening put a birth first in File, Recent Births; choosing one
// fills the form as Open does; one removed since is taken off, with a message.
TEST_F(BirthsFormTest, RecentBirthsOpenAndForgetRemovedOnes) {
  EXPECT_FALSE(form.mnuRecentBirths->isEnabled());
  test_support::Enter_Example(form);
  form.mnuSaveBirth->trigger();
  auto store = Library();
  const auto saved = store->List("", BirthOrder::Id, false, 0, 10);
  ASSERT_EQ(saved->size(), 1u);
  const std::int64_t ravi = saved->front().id;
  // Recent births are kept as ids, not copies, so a birth has to be looked up again when it is
  // chosen. The settings hold the same id as text.
  EXPECT_EQ(form.Recent_Births(), std::vector<std::int64_t>{ravi});
  EXPECT_EQ(platform.settings.Read(QStringLiteral("Births"), QStringLiteral("Recent")),
            QString::number(ravi));

  SavedBirth other;
  other.name = "Zed Finder";
  other.date = "1950-01-02";
  other.time = "21:05";
  other.zone = "Greenwich Mean Time,GMT,0.0";
  other.lon = "0:07W";
  other.lat = "51:30N";
  const auto zed = store->Add(other);
  ASSERT_TRUE(zed);
  form.Open_Recent_Birth(*zed);
  EXPECT_EQ(form.txtName->text(), QStringLiteral("Zed Finder"));
  // Opening puts the birth at the front and moves the earlier one back, so the order is that of
  // last use and not of the ids.
  EXPECT_EQ(form.Recent_Births(), (std::vector<std::int64_t>{*zed, ravi}));

  // The menu names them, newest first; choosing the second fills the form.
  form.Update_Recent_Births();
  ASSERT_TRUE(form.mnuRecentBirths->isEnabled());
  const QList<QAction*> entries = form.mnuRecentBirths->actions();
  ASSERT_EQ(entries.size(), 2);
  // The ampersand makes the position number the entry's access key. The date appears in its stored
  // form, unlike the spelled-out date in the save message.
  EXPECT_EQ(entries[0]->text(), QStringLiteral("&1 Zed Finder, 1950-01-02"));
  EXPECT_EQ(entries[1]->text(), QStringLiteral("&2 RAVI, 1990-07-15"));
  entries[1]->trigger();
  EXPECT_EQ(form.txtName->text(), QStringLiteral("RAVI"));
  EXPECT_EQ(form.Gathered_Entries().year, 1990);
  EXPECT_EQ(form.Recent_Births(), (std::vector<std::int64_t>{ravi, *zed}));

  // Removed by another program (the command line): taken off when chosen.
  ASSERT_TRUE(store->Remove(*zed));
  const std::size_t messages = platform.messages.shown.size();
  // The actions are read anew instead of from the earlier list, because choosing RAVI reordered
  // them: Zed Finder is now second, at index 1. The menu is not refreshed by the test in between,
  // so it has to follow the choice by itself.
  form.mnuRecentBirths->actions()[1]->trigger();
  ASSERT_EQ(platform.messages.shown.size(), messages + 1);
  EXPECT_TRUE(Last_Message().contains(QStringLiteral("no longer in the library")));
  // The failed choice leaves the entries of the birth opened before it in place.
  EXPECT_EQ(form.txtName->text(), QStringLiteral("RAVI"));
  EXPECT_EQ(form.Recent_Births(), std::vector<std::int64_t>{ravi});
  EXPECT_EQ(form.mnuRecentBirths->actions().size(), 1);
}

// A birth kept by its place alone (as 'births add --place' keeps it) takes
// its coordinates and zone from the atlas when it is opened.
TEST_F(BirthsFormTest, APlaceWithoutCoordinatesIsLookedUpInTheAtlas) {
  SavedBirth b;
  b.name = "Asha";
  b.date = "1990-07-15";
  b.time = "08:30";
  b.place = "Pune, India";
  form.Fill_From_Birth(b);
  EXPECT_EQ(form.txtMCity->text(), QStringLiteral("Pune"));
  EXPECT_EQ(form.txtMCountry->text(), QStringLiteral("India"));
  EXPECT_EQ(form.txtLatD->text(), QStringLiteral("18"));
  EXPECT_EQ(form.txtLatM->text(), QStringLiteral("31"));
  EXPECT_EQ(form.txtLonD->text(), QStringLiteral("73"));
  EXPECT_EQ(form.txtLonM->text(), QStringLiteral("51"));
  EXPECT_EQ(form.cmbTimeZone->currentIndex(), 34);
  EXPECT_FALSE(form.chkDST->isChecked());
  EXPECT_TRUE(form.lblZoneFound->text().startsWith(QStringLiteral("Asia/Kolkata: ")));

  // A place the atlas lacks says so, and the form stays as it was.
  b.name = "Other";
  b.place = "Nowhereville Qqq";
  form.Fill_From_Birth(b);
  EXPECT_TRUE(Last_Message().contains(QStringLiteral("Nowhereville Qqq")))
      << Last_Message().toStdString();
  // The name is still the earlier one although the refused birth is called Other, so the place has
  // to be looked up before a single field is written.
  EXPECT_EQ(form.txtName->text(), QStringLiteral("Asha"));
}

// Export saves every birth as 'births export' writes them (the command's
// own tests hold those bytes); a cancelled dialog writes nothing, and a file
// that cannot be written says so.
TEST_F(BirthsFormTest, ExportSavesTheLibraryAsCsv) {
  auto store = Library();
  SavedBirth b;
  // The comma and the quotes in the name force CSV quoting, and the note is SQL text that must be
  // stored and written out as plain words.
  b.name = "Asha, \"Junior\"";
  b.date = "1990-07-15";
  b.timeUnknown = true;
  b.place = "Pune, India";
  b.note = "'); DROP TABLE births; --";
  ASSERT_TRUE(store->Add(b));
  // The same object is added again, so the second birth carries over the place and the note; only
  // the name and the time differ.
  b.name = "Ravi";
  b.timeUnknown = false;
  b.time = "08:30";
  ASSERT_TRUE(store->Add(b));

  AnsweringFiles files;
  // The copy changes only the file dialogs. Messages still go to the fixture's recorder, so they
  // can be read there as in the other tests.
  Platform withFiles = platform.Get();
  withFiles.files = &files;
  FrmBirths list(*store, withFiles, &form);
  list.show();
  // The name has no extension on purpose: the export is expected to add .csv.
  const QString target = folder.filePath(QStringLiteral("export"));
  list.cmdExport->click();  // cancelled
  EXPECT_EQ(files.title, QStringLiteral("Export Births"));
  EXPECT_FALSE(QFile::exists(target + QStringLiteral(".csv")));

  files.answer = target;
  list.cmdExport->click();
  QFile file(target + QStringLiteral(".csv"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  const std::string expected = Births_Csv(*store->List("", BirthOrder::Id, false, 0, 10));
  EXPECT_EQ(bytes.toStdString(), expected);
  // The comparison above uses the same function as the export and would not notice a mistake in
  // it, so the header and one row are also checked as literal text.
  EXPECT_TRUE(bytes.startsWith("name,date,time,zone,dst,lon,lat,place,window,"));
  // Between the date and the place five fields are empty: time, zone, dst, lon and lat. An unknown
  // time leaves its own column blank and is told by the word unknown under window. Quotes inside a
  // quoted field are doubled.
  EXPECT_TRUE(bytes.contains("\"Asha, \"\"Junior\"\"\",1990-07-15,,,,,,\"Pune, India\",unknown,"));

  const std::size_t messages = platform.messages.shown.size();
  // The folder in this path does not exist, so the file cannot be created.
  files.answer = folder.filePath(QStringLiteral("no-such-folder/births.csv"));
  list.cmdExport->click();
  ASSERT_EQ(platform.messages.shown.size(), messages + 1);
  EXPECT_TRUE(Last_Message().startsWith(QStringLiteral("The births could not be exported")));
}

// Import takes a CSV file as 'births import' does: the good rows saved, a
// refused one named with its line and reason, nothing saved twice; a file
// that is not a births file is refused as a whole with a message.
TEST_F(BirthsFormTest, ImportSavesTheGoodRowsAndNamesTheRefusedOnes) {
  auto store = Library();
  AnsweringFiles files;
  Platform withFiles = platform.Get();
  withFiles.files = &files;
  FrmBirths list(*store, withFiles, &form);
  list.show();
  EXPECT_EQ(list.cmdImport->objectName(), QStringLiteral("cmdImport"));
  EXPECT_FALSE(list.cmdImport->accessibleName().isEmpty());
  // The shortcut must be the one Qt derives from the ampersand in the caption, Alt with I.
  EXPECT_EQ(list.cmdImport->shortcut(),
            QKeySequence(QKeySequence::mnemonic(QStringLiteral("&Import..."))));
  EXPECT_TRUE(list.cmdImport->focusPolicy() & Qt::TabFocus);
  ASSERT_TRUE(list.cmdImport->isEnabled());

  const std::size_t before = platform.messages.shown.size();
  list.cmdImport->click();  // cancelled
  EXPECT_EQ(files.title, QStringLiteral("Import Births"));
  EXPECT_TRUE(files.offered.front().contains(QStringLiteral("*.csv")));
  EXPECT_EQ(platform.messages.shown.size(), before);

  const QString csv = folder.filePath(QStringLiteral("births.csv"));
  {
    // The inner block ends before the import starts, which closes the file and writes out what was
    // still buffered.
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The rows give the zone once by number and once by its full text, and dst once as no and once
    // blank. The second birth fails on 30 February, and the last has a line break inside its
    // quoted note, so one row covers two lines of the file.
    file.write(
        "name,date,time,zone,dst,lon,lat,note\n"
        "Ravi,1990-07-15,08:30,34,no,77:13E,28:36N,first\n"
        "Bad,1990-02-30,08:30,34,no,77:13E,28:36N,\n"
        "Asha,1985-01-02,23:15,\"Indian Time, IST, +5.3\",,72:50E,18:58N,\"two\nlines\"\n");
  }
  files.answer = csv;
  list.cmdImport->click();
  // Rows were refused: the window of refused rows says it all.
  EXPECT_EQ(platform.messages.shown.size(), before);
  // The click returns while the result window is still open, which lets its text be read here; the
  // window is closed by hand below.
  ASSERT_TRUE(list.importResult);
  const QString report = list.importResult->lblImportSummary->text();
  EXPECT_TRUE(report.startsWith(QStringLiteral("2 births were saved from")))
      << report.toStdString();
  EXPECT_TRUE(report.endsWith(QStringLiteral(" 1 row was refused."))) << report.toStdString();
  ASSERT_EQ(list.importResult->lstRefused->count(), 1);
  EXPECT_EQ(list.importResult->lstRefused->item(0)->text(),
            QStringLiteral("Line 3: Please Enter Correct Date Or Month!"));
  list.importResult->close();
  EXPECT_EQ(store->Count(""), 2u);
  EXPECT_EQ(list.Model()->rowCount(), 2);
  const auto asha = store->List("asha", BirthOrder::Id, false, 0, 10);
  ASSERT_EQ(asha->size(), 1u);
  EXPECT_EQ(asha->front().note, "two\nlines");

  list.cmdImport->click();  // the same file again
  EXPECT_EQ(store->Count(""), 2u);
  ASSERT_TRUE(list.importResult);
  // Births already held are counted and left out without a question, unlike a save from the form.
  // The bad row is refused again, so the three rows come out as 0 saved, 2 held and 1 refused.
  EXPECT_EQ(list.importResult->lblImportSummary->text(),
            QStringLiteral("0 births were saved from \"%1\". 2 were in the library already. 1 "
                           "row was refused.")
                .arg(QDir::toNativeSeparators(csv)));
  list.importResult->close();

  // The three files fail at the header already: a needed column is missing, there are no bytes at
  // all, and a quote is never closed.
  const std::vector<std::pair<QByteArray, QString>> wholeFileRefusals = {
      {"name,date\nA,1990-01-01\n", QStringLiteral("names no column 'time'")},
      {"", QStringLiteral("the input is empty")},
      {"\"name,date\n", QStringLiteral("the header")},
  };
  for (const auto& [bytes, reason] : wholeFileRefusals) {
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    // The file object is still in scope when the button is clicked, so it is closed here to get
    // its bytes to disk before the import reads them.
    file.close();
    const std::size_t count = platform.messages.shown.size();
    list.cmdImport->click();
    ASSERT_EQ(platform.messages.shown.size(), count + 1) << bytes.toStdString();
    EXPECT_TRUE(Last_Message().startsWith(QStringLiteral("No birth was imported from")))
        << Last_Message().toStdString();
    EXPECT_TRUE(Last_Message().contains(reason)) << Last_Message().toStdString();
    EXPECT_EQ(platform.messages.shown.back().icon, MessageIcon::Critical);
  }
  files.answer = folder.filePath(QStringLiteral("no-such.csv"));
  list.cmdImport->click();
  EXPECT_TRUE(Last_Message().startsWith(QStringLiteral("No birth was imported from")));
  EXPECT_EQ(store->Count(""), 2u);
}

// The window's Import shows its progress and can be cancelled, while it
// reads the file or while it saves: nothing is then saved, and it says so.
TEST_F(BirthsFormTest, ImportCanBeCancelledAndKeepsNothing) {
  auto store = Library();
  AnsweringFiles files;
  Platform withFiles = platform.Get();
  withFiles.files = &files;
  FrmBirths list(*store, withFiles, &form);
  list.show();
  const QString csv = folder.filePath(QStringLiteral("many.csv"));
  {
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("name,date,time,zone,dst,lon,lat,note\n");
    // Day, hour and minute turn over like the wheels of a counter, 672 being 28 days times 24
    // hours, so no moment repeats within 40320 rows. The last row, 8999, gives 12 July at 09:13.
    // Stopping at day 28 is no limit of the calendar, only of the count.
    for (int n = 0; n < 9000; ++n) {
      // Each row another birth: another day, hour or minute.
      file.write(QStringLiteral("Ravi,1990-07-%1,%2:%3,34,no,77:13E,28:36N,row %4\n")
                     .arg(n % 28 + 1, 2, 10, QLatin1Char('0'))
                     .arg(n / 28 % 24, 2, 10, QLatin1Char('0'))
                     .arg(n / 672 % 60, 2, 10, QLatin1Char('0'))
                     .arg(n)
                     .toUtf8());
    }
  }
  files.answer = csv;
  // Both rounds use the same file, which works because a cancelled import leaves nothing that
  // would count as already held.
  for (const QString& phase : {QStringLiteral("Reading"), QStringLiteral("Saving")}) {
    bool cancelled = false;
    QTimer canceller;
    // The click below does not return until the import ends, so the cancelling has to come from a
    // timer. With an interval of 0 it fires whenever the import lets Qt handle events.
    canceller.setInterval(0);
    QObject::connect(&canceller, &QTimer::timeout, [&] {
      auto* dialog = list.findChild<QProgressDialog*>(QStringLiteral("dlgImportProgress"));
      // The label tells the phase: in the second round the timer lets Reading pass and waits for
      // Saving. The flag keeps it to a single cancel in each round.
      if (!cancelled && dialog && dialog->labelText().startsWith(phase)) {
        dialog->cancel();
        cancelled = true;
      }
    });
    canceller.start();
    const std::size_t before = platform.messages.shown.size();
    list.cmdImport->click();
    canceller.stop();
    // This fails if the import finished without the timer ever seeing the phase; the later checks
    // would then not be about cancelling at all.
    EXPECT_TRUE(cancelled) << phase.toStdString();
    ASSERT_EQ(platform.messages.shown.size(), before + 1) << phase.toStdString();
    EXPECT_TRUE(Last_Message().contains(QStringLiteral("was cancelled: no birth was saved")))
        << Last_Message().toStdString();
    // In the Saving round rows may already have been on their way in, so a count of 0 means the
    // import is kept as a whole or not at all.
    EXPECT_EQ(store->Count(""), 0u) << phase.toStdString();
    EXPECT_EQ(list.Model()->rowCount(), 0);
  }
  // Not cancelled, the whole file goes in.
  list.cmdImport->click();
  // The timer went out of scope with the loop, so nothing interrupts this run, and the full count
  // also confirms that the 9000 rows are all different births.
  EXPECT_EQ(store->Count(""), 9000u);
}

}  // namespace
}  // namespace halvarin
