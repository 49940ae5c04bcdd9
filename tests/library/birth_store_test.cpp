/*
 * Exercises the SQLite library of saved births on real files in temporary folders: its creation,
 * searches, imports, migrations, and what it does when a file is damaged, newer, or written by
 * several processes. A test that expects a writable library goes through Open_Store, one that
 * expects a refusal through Refusal_Of, and the forked children through Take_Store alone, since
 * they report by exit status. Several tests close the store by ending its block and then read the
 * file from outside, by SQL or byte for byte, so the order of closing and looking matters. The
 * default path test changes the environment of the whole process and puts it back at its end.
 */
#include "library/birth_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "library_files.h"

namespace halvarin {
namespace {

namespace fs = std::filesystem;
using namespace library_test;

// The library an opening holds, or nothing.
std::unique_ptr<BirthStore> Take_Store(StoreOpening opening) {
  // Moves the pointer out of the opening, so the caller becomes the owner. A refusal turns into
  // null and its reason is lost here, which is why callers that need the message look at the
  // opening first.
  return opening ? *std::move(opening) : nullptr;
}

// Opens a library that must be writable. The checks are EXPECT and not ASSERT because a fatal
// assertion can't be used in a function that returns a value. The result may therefore be null
// after a failure, and a caller has to test it before using it.
std::unique_ptr<BirthStore> Open_Store(const std::string& path) {
  StoreOpening opened = BirthStore::Open(path);
  EXPECT_TRUE(opened) << Said(opened);
  auto store = Take_Store(std::move(opened));
  EXPECT_TRUE(!store || !store->Read_Only()) << store->Notice();
  return store;
}

// The refusal of an opening that must fail.
StoreRefusal Refusal_Of(StoreOpening opening) {
  EXPECT_FALSE(opening) << "the library was opened";
  // error() may be read only from an opening that failed. When the library opened after all, a
  // made-up refusal with an empty message stands in, so the caller's own checks of problem and
  // text can still run.
  return opening ? StoreRefusal{StoreProblem::Failed, {}} : std::move(opening).error();
}

TEST(BirthStore, MakesAPrivateFileInAPrivateFolderWithTheSchema) {
  TempFolder folder;
  // The file sits two folders down, so the modes of both folders on the way to it are checked as
  // well as the mode of the file itself.
  const std::string path = folder.File("data/halvarin/births.sqlite");
  {
    auto store = Open_Store(path);
    ASSERT_TRUE(store);
    EXPECT_FALSE(store->Read_Only());
    ASSERT_TRUE(store->Add(Birth("Ravi")));
  }
  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  // The mask 0777 drops the file type bits that stat also puts in st_mode. What is left must be
  // 0600, reading and writing for the owner and nothing for anyone else; a folder needs 0700,
  // since its owner must also be able to enter it.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  ASSERT_EQ(::stat(folder.File("data/halvarin").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  ASSERT_EQ(::stat(folder.File("data").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  EXPECT_EQ(Sql_Number(path, "PRAGMA user_version"), kBirthSchemaVersion);
  EXPECT_EQ(Sql_Number(path, "SELECT count(*) FROM births"), 1);
  // A plain connection of its own, made after the store has closed. The WAL journal mode is kept
  // in the database file, so a new connection reports it without having set it.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  sqlite3_stmt* s = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &s, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(s), SQLITE_ROW);
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)), "wal");
  sqlite3_finalize(s);
  sqlite3_close(db);
}

// A list by name reads the births in that order from an index, birth by
// birth, instead of sorting them all before the first: what lets a list of
// any length stream.
TEST(BirthStore, TheNameOrderComesFromAnIndex) {
  TempFolder folder;
  const std::string path = folder.File("births.sqlite");
  {
    auto store = Open_Store(path);
    ASSERT_TRUE(store);
    // Added in an order that is neither the one by name nor its reverse, so a cursor that simply
    // followed the ids would give "Ravi Asha Bela" and fail.
    for (const char* name : {"Ravi", "Asha", "Bela"}) ASSERT_TRUE(store->Add(Birth(name)));
    auto cursor = store->Cursor("", BirthOrder::Name);
    ASSERT_TRUE(cursor) << Said(cursor);
    // One birth is reused for each step of the cursor. Comparing the outcome with true ends the
    // loop both at the end of the births and on an error; an error on the way would show as
    // missing names.
    SavedBirth birth;
    std::string names;
    while ((*cursor)->Next(birth) == true) names += birth.name + " ";
    EXPECT_EQ(names, "Asha Bela Ravi ");
  }
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  sqlite3_stmt* s = nullptr;
  // An index on name alone can serve this order too: SQLite ends each index entry with the rowid,
  // and id, as the integer primary key, is the rowid. Births of one name thus already lie in order
  // of id.
  ASSERT_EQ(sqlite3_prepare_v2(db, "EXPLAIN QUERY PLAN SELECT * FROM births ORDER BY name, id", -1,
                               &s, nullptr),
            SQLITE_OK);
  std::string plan;
  while (sqlite3_step(s) == SQLITE_ROW) {
    // Column 3 of EXPLAIN QUERY PLAN holds the readable detail of a step. It names the index that
    // is used, and it mentions a TEMP B-TREE when SQLite has to sort the rows itself.
    plan += reinterpret_cast<const char*>(sqlite3_column_text(s, 3));
    plan += "; ";
  }
  sqlite3_finalize(s);
  sqlite3_close(db);
  EXPECT_NE(plan.find("births_by_name"), std::string::npos) << plan;
  EXPECT_EQ(plan.find("TEMP B-TREE"), std::string::npos) << plan;
}

// An import stopped by its caller while it saves keeps nothing of it, and
// the library goes on as before.
TEST(BirthStore, AnImportStoppedOnTheWayKeepsNothing) {
  TempFolder folder;
  const std::string path = folder.File("births.sqlite");
  auto store = Open_Store(path);
  ASSERT_TRUE(store);
  ASSERT_TRUE(store->Add(Birth("Ravi")));
  std::vector<SavedBirth> births;
  for (int n = 0; n < 50; ++n) births.push_back(Birth("Asha", n));
  std::size_t told = 0;
  // With a step of 10 the callback hears 10 and answers true, then hears 20 and answers false,
  // which stops the import. By then 20 of the 50 births have been looked at, yet the count must
  // still be 1, Ravi alone.
  const auto counts = store->Add_All(
      births,
      [&](std::size_t looked) {
        told = looked;
        return looked < 20;
      },
      10);
  EXPECT_EQ(Refused_As(counts), StoreProblem::Stopped) << Said(counts);
  EXPECT_EQ(told, 20u);
  EXPECT_EQ(store->Count(""), 1u);
  // Nothing held back: the same births go in whole afterwards.
  const auto again = store->Add_All(births);
  ASSERT_TRUE(again) << Said(again);
  EXPECT_EQ(again->added, 50u);
  EXPECT_EQ(store->Count(""), 51u);
}

// Walks through the order of precedence: HALVARIN_BIRTHS is taken whole, then an absolute
// XDG_DATA_HOME, then HOME with .local/share, and with none of them the path is empty. The
// variables belong to the whole process, so each one is put back at the end.
TEST(BirthStore, TheDefaultPathFollowsTheEnvironment) {
  const char* oldBirths = std::getenv("HALVARIN_BIRTHS");
  const char* oldXdg = std::getenv("XDG_DATA_HOME");
  // The values are copied before anything is set, since setenv and unsetenv may invalidate what
  // getenv returned. After this the old pointers serve only to tell a variable that was unset from
  // one that was empty.
  const std::string keepBirths = oldBirths ? oldBirths : "";
  const std::string keepXdg = oldXdg ? oldXdg : "";
  ::unsetenv("HALVARIN_BIRTHS");
  ::setenv("XDG_DATA_HOME", "/x/data", 1);
  EXPECT_EQ(Default_Births_Path(), "/x/data/halvarin/births.sqlite");
  ::setenv("HALVARIN_BIRTHS", "/y/mine.sqlite", 1);
  EXPECT_EQ(Default_Births_Path(), "/y/mine.sqlite");
  ::unsetenv("HALVARIN_BIRTHS");
  ::unsetenv("XDG_DATA_HOME");
  const char* oldHome = std::getenv("HOME");
  const std::string keepHome = oldHome ? oldHome : "";
  ::setenv("HOME", "/home/h", 1);
  EXPECT_EQ(Default_Births_Path(), "/home/h/.local/share/halvarin/births.sqlite");
  ::setenv("XDG_DATA_HOME", "relative/data", 1);  // not a path from the root: not taken
  EXPECT_EQ(Default_Births_Path(), "/home/h/.local/share/halvarin/births.sqlite");
  ::unsetenv("XDG_DATA_HOME");
  ::unsetenv("HOME");
  EXPECT_EQ(Default_Births_Path(), "");
  // All three variables are unset at this point, so only those that existed before need setting.
  // One that was absent stays absent instead of coming back as an empty string.
  if (oldHome) ::setenv("HOME", keepHome.c_str(), 1);
  if (oldBirths) ::setenv("HALVARIN_BIRTHS", keepBirths.c_str(), 1);
  if (oldXdg) ::setenv("XDG_DATA_HOME", keepXdg.c_str(), 1);
}

// Saves a birth with awkward entries and reads it back. The note would end an SQL string and begin
// a new statement if it were pasted into the text of a query, and an unknown time leaves the time
// empty.
TEST(BirthStore, KeepsWhatWasTypedAndTheTimes) {
  TempFolder folder;
  auto store = Open_Store(folder.File("births.sqlite"));
  ASSERT_TRUE(store);
  SavedBirth b = Birth("O'Brien");
  b.note = "'); DROP TABLE births; --";
  b.place = "Pune, India";
  b.zone.clear();
  b.lon.clear();
  b.lat.clear();
  b.dst = "0";
  b.timeUnknown = true;
  b.time.clear();
  b.sky = "precise";
  b.numbering = "traditional";
  const auto id = store->Add(b);
  ASSERT_TRUE(id) << Said(id);
  const auto found = store->Find(*id);
  ASSERT_TRUE(found) << Said(found);
  EXPECT_TRUE(found->Same_Entries(b));
  // Same_Entries leaves the note out of its comparison, so the note needs a check of its own.
  EXPECT_EQ(found->note, "'); DROP TABLE births; --");
  // A time such as 2020-01-01T00:00:00Z has 20 characters: 10 for the date, the T, 8 for the time
  // and the Z. On a first save both times are the same one.
  EXPECT_EQ(found->saved.size(), 20u);
  EXPECT_EQ(found->saved, found->changed);
  // The query's own wildcards are taken as they stand.
  ASSERT_TRUE(store->Add(Birth("Percent")));
  EXPECT_EQ(store->Count("%"), 0u);
  EXPECT_EQ(store->Count("DROP TABLE"), 1u);
  EXPECT_EQ(store->Count("pune"), 1u);
  EXPECT_EQ(store->Count("perc"), 1u);
  EXPECT_EQ(store->Count(""), 2u);
}

// Add does not look for duplicates: the same birth added twice becomes two rows with two ids, and
// Same_Births gives both, the earlier first. Only Add_All skips a birth that is already there.
TEST(BirthStore, ReplacesRemovesAndFindsTheSameBirth) {
  TempFolder folder;
  auto store = Open_Store(folder.File("births.sqlite"));
  ASSERT_TRUE(store);
  const auto first = store->Add(Birth("Asha", 3));
  const auto second = store->Add(Birth("Asha", 3));
  ASSERT_TRUE(first && second);
  const auto same = store->Same_Births(Birth("Asha", 3));
  ASSERT_TRUE(same);
  EXPECT_EQ(*same, (std::vector<std::int64_t>{*first, *second}));
  SavedBirth changed = Birth("Asha", 3);
  changed.id = *first;
  changed.note = "changed";
  const auto replaced = store->Replace(changed);
  ASSERT_TRUE(replaced) << Said(replaced);
  EXPECT_EQ(store->Find(*first)->note, "changed");
  ASSERT_TRUE(store->Remove(*second));
  const auto removedAgain = store->Remove(*second);
  EXPECT_EQ(Refused_As(removedAgain), StoreProblem::NotFound);
  EXPECT_EQ(Said(removedAgain), "there is no saved birth " + std::to_string(*second));
  EXPECT_EQ(Refused_As(store->Find(*second)), StoreProblem::NotFound);
  // No birth has this id. Replace must refuse it with NotFound and not insert a new row under it.
  changed.id = 999;
  EXPECT_EQ(Refused_As(store->Replace(changed)), StoreProblem::NotFound);
}

TEST(BirthStore, ListsInEachOrderAPageAtATime) {
  TempFolder folder;
  auto store = Open_Store(folder.File("births.sqlite"));
  ASSERT_TRUE(store);
  std::vector<SavedBirth> births;
  // The second argument grows with the births already in the list, so Chandra gets 0, Asha 5 and
  // Bela 10. Order of saving, order of name and order of date then all differ, and no order can
  // pass for another.
  for (const char* name : {"Chandra", "Asha", "Bela"})
    births.push_back(Birth(name, births.size() * 5));
  ASSERT_TRUE(store->Add_All(births));
  const auto names = [&](BirthOrder order, bool descending, std::size_t offset, std::size_t count) {
    std::string text;
    const auto listed = store->List("", order, descending, offset, count);
    for (const SavedBirth& b : listed.value()) text += b.name + " ";
    return text;
  };
  EXPECT_EQ(names(BirthOrder::Id, false, 0, 10), "Chandra Asha Bela ");
  EXPECT_EQ(names(BirthOrder::Name, false, 0, 10), "Asha Bela Chandra ");
  EXPECT_EQ(names(BirthOrder::Name, true, 0, 10), "Chandra Bela Asha ");
  EXPECT_EQ(names(BirthOrder::Date, true, 0, 10), "Bela Asha Chandra ");
  // Skipping one and taking one gives the second birth by name. The offset counts in the sorted
  // order, not in the order of ids.
  EXPECT_EQ(names(BirthOrder::Name, false, 1, 1), "Bela ");
}

// A search finds the births whose name, place or note holds the query,
// letters in any case (beyond ASCII too) and wildcards as they stand, whether it goes
// through the text index (three characters or more) or reads every birth;
// the index follows every change.
TEST(BirthStore, ASearchFindsWhatItHoldsThroughTheIndexAndWithout) {
  TempFolder folder;
  auto store = Open_Store(folder.File("births.sqlite"));
  ASSERT_TRUE(store);
  std::vector<SavedBirth> births;
  // The ids start at 1 in a new library, so births[n] gets id n + 1: the birth changed at index 3
  // is found as 4, and the name "Row 29" belongs to id 30.
  for (int n = 0; n < 30; ++n) births.push_back(Birth("Row", n));
  births[3].name = "Asha Rao";
  births[4].place = "Pune, India";
  births[5].note = "50% of \"it\"_x\nsecond line";
  births[6].note = "Émile à Paris";
  births[7].place = "São Paulo, Brazil";
  births[8].place = "Östersund, Sweden";
  ASSERT_TRUE(store->Add_All(births));
  // Gives the ids found as text, each followed by a space, which makes a failure easy to read. The
  // spaces then count the births, and Count must agree with List for the same query.
  const auto ids = [&](std::string_view query) {
    std::string text;
    const auto listed = store->List(query, BirthOrder::Id, false, 0, 100);
    EXPECT_TRUE(listed) << Said(listed);
    if (!listed) return text;
    for (const SavedBirth& b : *listed) {
      text += std::to_string(b.id) + " ";
    }
    EXPECT_EQ(store->Count(query),
              static_cast<std::size_t>(std::count(text.begin(), text.end(), ' ')))
        << query;
    return text;
  };
  struct Case {
    std::string_view query;
    std::string_view found;
  };
  // A query of one or two characters, such as "a" or "SÃ", is too short for trigrams and takes the
  // way that reads every birth. As LIKE patterns "o%f" would match the "of" in note 6 and "r_w"
  // each name with "Row", so their empty results show that wildcards are taken literally. "row 2"
  // finds Row 2 as id 3, and Row 20 to Row 29 as ids 21 to 30.
  for (const Case& c : {Case{"asha", "4 "},       Case{"SHA R", "4 "},
                        Case{"a", "4 5 7 8 "},    Case{"pune, ind", "5 "},
                        Case{"ne,", "5 "},        Case{"row 2", "3 21 22 23 24 25 26 27 28 29 30 "},
                        Case{"50%", "6 "},        Case{"%", "6 "},
                        Case{"_x", "6 "},         Case{"\"it\"", "6 "},
                        Case{"t\"_x\nsec", "6 "}, Case{"o%f", ""},
                        Case{"r_w", ""},          Case{"émile", "7 "},
                        Case{"Émile", "7 "},      Case{"ÉMILE", "7 "},
                        Case{"é", "7 "},          Case{"SÃO", "8 "},
                        Case{"são", "8 "},        Case{"SÃ", "8 "},
                        Case{"ÖSTERSUND", "9 "},  Case{"östers", "9 "},
                        Case{"Ö", "9 "},          Case{"à Par", "7 "},
                        Case{"paris", "7 "},      Case{"nobody", ""}}) {
    EXPECT_EQ(ids(c.query), c.found) << c.query;
  }
  // A cursor reads what the list gives, one birth at a time.
  for (const std::string_view query : {"", "a", "row 2", "nobody"}) {
    const auto cursor = store->Cursor(query, BirthOrder::Id);
    ASSERT_TRUE(cursor) << Said(cursor);
    std::string text;
    SavedBirth birth;
    StoreOutcome<bool> next = (*cursor)->Next(birth);
    for (; next == true; next = (*cursor)->Next(birth)) text += std::to_string(birth.id) + " ";
    // This asks whether the outcome holds a value, not whether that value is true. The loop ends
    // on a held false, the end of the births, or on an error, and only the error fails here.
    EXPECT_TRUE(next) << Said(next);
    std::string listed;
    const auto page = store->List(query, BirthOrder::Id, false, 0, 100);
    ASSERT_TRUE(page) << Said(page);
    for (const SavedBirth& b : *page) listed += std::to_string(b.id) + " ";
    EXPECT_EQ(text, listed) << query;
  }
  // From here the index has to follow a change and a removal: the old name must no longer be
  // found, the new one must be, and the births that were not touched must still turn up.
  SavedBirth renamed = *store->Find(4);
  renamed.name = "Bela Iyer";
  ASSERT_TRUE(store->Replace(renamed));
  EXPECT_EQ(ids("asha"), "");
  EXPECT_EQ(ids("bela iy"), "4 ");
  ASSERT_TRUE(store->Remove(5));
  EXPECT_EQ(ids("pune"), "");
  EXPECT_EQ(ids("row 29"), "30 ");
  EXPECT_EQ(store->Integrity(), "ok");
}

// A library of the first schema is taken to this one, its births indexed
// for a search.
TEST(BirthStore, ALibraryOfTheFirstSchemaIsMigrated) {
  TempFolder folder;
  const std::string path = folder.File("births.sqlite");
  std::ofstream(path, std::ios::binary).flush();  // an empty file is an empty database
  // The tables are made by hand as the first schema had them: no text index, and no columns for
  // window, whole chart, node or houses. The version number at the end goes with that shape.
  Sql_Exec(path,
           "CREATE TABLE births (id INTEGER PRIMARY KEY, name TEXT NOT NULL, date TEXT NOT NULL,"
           " time TEXT NOT NULL, time_unknown INTEGER NOT NULL DEFAULT 0, zone TEXT NOT NULL,"
           " dst TEXT NOT NULL, lon TEXT NOT NULL, lat TEXT NOT NULL, place TEXT NOT NULL,"
           " sky TEXT NOT NULL, numbering TEXT NOT NULL, note TEXT NOT NULL,"
           " saved TEXT NOT NULL, changed TEXT NOT NULL);"
           "CREATE INDEX births_by_moment ON births (name, date, time);"
           "CREATE INDEX births_by_date ON births (date, time);"
           "CREATE INDEX births_by_saved ON births (saved);"
           "INSERT INTO births VALUES (1, 'Asha Rao', '1990-07-15', '08:30', 0, '+05:30 India',"
           " '', '77:13E', '28:36N', '', 'classic', 'classic', 'first of the old ones',"
           " '2020-01-01T00:00:00Z', '2020-01-01T00:00:00Z');"
           "PRAGMA user_version = 1;");
  {
    auto store = Open_Store(path);
    ASSERT_TRUE(store);
    // The words stand only in the old birth's note, which was saved before there was a text index.
    // Finding them shows that the migrated library searches old births as well.
    EXPECT_EQ(store->List("old ones", BirthOrder::Id, false, 0, 10).value().size(), 1u);
    ASSERT_TRUE(store->Add(Birth("Asha Iyer")));
    EXPECT_EQ(store->Count("ASHA"), 2u);
  }
  EXPECT_EQ(Sql_Number(path, "PRAGMA user_version"), kBirthSchemaVersion);
  // Asks the text index itself, as a search through the store could also succeed by reading each
  // birth. The two hits are the migrated Asha Rao and the Asha Iyer added afterwards.
  EXPECT_EQ(Sql_Number(path, "SELECT count(*) FROM births_text WHERE births_text MATCH 'asha'"), 2);
}

// A library of the second schema (before a birth kept its window and
// points) opens and reads as it did: its births have no window, the seven
// points, and keep every text they had.
TEST(BirthStore, ALibraryOfTheSecondSchemaReadsAsItDid) {
  TempFolder folder;
  const std::string path = folder.File("births.sqlite");
  std::ofstream(path, std::ios::binary).flush();
  // The text index names births as its content table, so it does not fill itself when a birth is
  // inserted. This schema has no triggers, and the 'rebuild' after the insert is what indexes
  // Mina.
  Sql_Exec(path,
           "CREATE TABLE births (id INTEGER PRIMARY KEY, name TEXT NOT NULL, date TEXT NOT NULL,"
           " time TEXT NOT NULL, time_unknown INTEGER NOT NULL DEFAULT 0, zone TEXT NOT NULL,"
           " dst TEXT NOT NULL, lon TEXT NOT NULL, lat TEXT NOT NULL, place TEXT NOT NULL,"
           " sky TEXT NOT NULL, numbering TEXT NOT NULL, note TEXT NOT NULL,"
           " saved TEXT NOT NULL, changed TEXT NOT NULL);"
           "CREATE INDEX births_by_moment ON births (name, date, time);"
           "CREATE INDEX births_by_date ON births (date, time);"
           "CREATE INDEX births_by_saved ON births (saved);"
           "CREATE VIRTUAL TABLE births_text USING fts5(name, place, note, content='births',"
           " content_rowid='id', tokenize='trigram');"
           "INSERT INTO births VALUES (1, 'Mina', '1978-11-20', '', 1, '', '0', '', '',"
           " 'Pune, India', 'precise', 'traditional', 'kept', '2021-01-01T00:00:00Z',"
           " '2021-02-01T00:00:00Z');"
           "INSERT INTO births_text (births_text) VALUES ('rebuild');"
           "PRAGMA user_version = 2;");
  {
    auto store = Open_Store(path);
    ASSERT_TRUE(store);
    const auto mina = store->Find(1);
    ASSERT_TRUE(mina) << Said(mina);
    EXPECT_EQ(mina->name, "Mina");
    EXPECT_TRUE(mina->timeUnknown);
    EXPECT_EQ(mina->time, "");
    EXPECT_EQ(mina->dst, "0");
    EXPECT_EQ(mina->place, "Pune, India");
    EXPECT_EQ(mina->sky, "precise");
    EXPECT_EQ(mina->numbering, "traditional");
    EXPECT_EQ(mina->window, "");
    EXPECT_FALSE(mina->wholeChart);
    EXPECT_EQ(mina->node, "");
    EXPECT_EQ(mina->note, "kept");
    EXPECT_EQ(mina->saved, "2021-01-01T00:00:00Z");
    EXPECT_EQ(mina->changed, "2021-02-01T00:00:00Z");
    EXPECT_EQ(store->Count("kept"), 1u);
    // The same birth under its name in capitals is the birth it holds.
    SavedBirth same = *mina;
    same.name = "MINA";
    same.note = "another note";
    EXPECT_EQ(store->Same_Births(same), std::vector<std::int64_t>{1});
    // A window is one of the entries that make a birth what it is. Mina was saved without one, so
    // the same entries with a window of 15 match nothing.
    same.window = "15";
    EXPECT_EQ(store->Same_Births(same), std::vector<std::int64_t>{});
  }
  EXPECT_EQ(Sql_Number(path, "PRAGMA user_version"), kBirthSchemaVersion);
}

// A library of the fourth schema (before a birth kept its houses) opens and
// reads as it did: its births keep every text they had, their whole chart
// and node, and no houses; once opened it is of this schema, and a birth
// saved with houses is another birth than one without.
TEST(BirthStore, ALibraryOfTheFourthSchemaReadsAsItDidAndTakesHouses) {
  TempFolder folder;
  const std::string path = folder.File("births.sqlite");
  std::ofstream(path, std::ios::binary).flush();
  // This schema already has window, whole chart and node as its last columns, and the insert gives
  // its values by position, so they must keep that order. The insert trigger is made before the
  // birth is put in, which is why no 'rebuild' is needed here.
  Sql_Exec(path,
           "CREATE TABLE births (id INTEGER PRIMARY KEY, name TEXT NOT NULL, date TEXT NOT NULL,"
           " time TEXT NOT NULL, time_unknown INTEGER NOT NULL DEFAULT 0, zone TEXT NOT NULL,"
           " dst TEXT NOT NULL, lon TEXT NOT NULL, lat TEXT NOT NULL, place TEXT NOT NULL,"
           " sky TEXT NOT NULL, numbering TEXT NOT NULL, note TEXT NOT NULL,"
           " saved TEXT NOT NULL, changed TEXT NOT NULL,"
           " time_window TEXT NOT NULL DEFAULT '', whole_chart INTEGER NOT NULL DEFAULT 0,"
           " node TEXT NOT NULL DEFAULT '');"
           "CREATE INDEX births_by_moment ON births (name, date, time);"
           "CREATE INDEX births_by_date ON births (date, time);"
           "CREATE INDEX births_by_saved ON births (saved);"
           "CREATE INDEX births_by_moment_any_case ON births (name COLLATE NOCASE, date, time);"
           "CREATE INDEX births_by_name ON births (name);"
           "CREATE VIRTUAL TABLE births_text USING fts5(name, place, note, content='births',"
           " content_rowid='id', tokenize='trigram');"
           "CREATE TRIGGER births_text_insert AFTER INSERT ON births BEGIN"
           " INSERT INTO births_text (rowid, name, place, note)"
           " VALUES (new.id, new.name, new.place, new.note); END;"
           "INSERT INTO births VALUES (1, 'Ravi', '1990-07-15', '08:30', 0, '+05:30 India', '',"
           " '77:13E', '28:36N', '', 'precise', 'classic', 'whole', '2024-01-01T00:00:00Z',"
           " '2024-02-01T00:00:00Z', '15', 1, 'true');"
           "PRAGMA application_id = 1214344310;"
           "PRAGMA user_version = 4;");
  {
    auto store = Open_Store(path);
    ASSERT_TRUE(store);
    const auto ravi = store->Find(1);
    ASSERT_TRUE(ravi) << Said(ravi);
    EXPECT_EQ(ravi->name, "Ravi");
    EXPECT_EQ(ravi->sky, "precise");
    EXPECT_EQ(ravi->window, "15");
    EXPECT_TRUE(ravi->wholeChart);
    EXPECT_EQ(ravi->node, "true");
    EXPECT_EQ(ravi->houses, "");
    EXPECT_EQ(ravi->note, "whole");
    EXPECT_EQ(ravi->saved, "2024-01-01T00:00:00Z");
    EXPECT_EQ(ravi->changed, "2024-02-01T00:00:00Z");
    EXPECT_EQ(store->Count("whole"), 1u);
    SavedBirth housed = *ravi;
    housed.houses = "koch";
    EXPECT_EQ(store->Same_Births(housed), std::vector<std::int64_t>{});
    EXPECT_EQ(store->Same_Births(*ravi), std::vector<std::int64_t>{1});
    // Add gives the copy an id of its own although it was copied from birth 1. The new id has to
    // go into housed before Replace, which would otherwise rewrite the first birth.
    const auto id = store->Add(housed);
    ASSERT_TRUE(id) << Said(id);
    EXPECT_EQ(store->Same_Births(housed), std::vector<std::int64_t>{*id});
    housed.id = *id;
    housed.houses = "campanus";
    const auto replaced = store->Replace(housed);
    ASSERT_TRUE(replaced) << Said(replaced);
  }
  EXPECT_EQ(Sql_Number(path, "PRAGMA user_version"), kBirthSchemaVersion);
  // Opened once more so that what is read comes from the file after the upgrade. The old birth
  // must still have no houses, and the new one must have the value from Replace, not the one it
  // was added with.
  auto store = Open_Store(path);
  ASSERT_TRUE(store);
  const auto listed = store->List("", BirthOrder::Id, false, 0, 10);
  ASSERT_TRUE(listed && listed->size() == 2u);
  EXPECT_EQ((*listed)[0].houses, "");
  EXPECT_EQ((*listed)[1].houses, "campanus");
  EXPECT_EQ((*listed)[1].node, "true");
  EXPECT_EQ(store->Integrity(), "ok");
}

// One birth is another when every entry is alike, the name in any case and
// the note aside; each option it keeps makes it another.
TEST(BirthStore, OneBirthIsSavedOnceTheNameInAnyCase) {
  TempFolder folder;
  auto store = Open_Store(folder.File("births.sqlite"));
  ASSERT_TRUE(store);
  SavedBirth first = Birth("Ravi Kumar", 5);
  ASSERT_TRUE(store->Add(first));
  // Each case changes a copy of the saved birth and says whether it is still the same one. The
  // lambdas capture nothing, so they convert to plain function pointers and the table needs no
  // other type.
  const struct {
    const char* what;
    void (*change)(SavedBirth&);
    bool same;
  } cases[] = {
      {"the name in capitals", [](SavedBirth& b) { b.name = "RAVI KUMAR"; }, true},
      {"another note", [](SavedBirth& b) { b.note = "other"; }, true},
      {"another name", [](SavedBirth& b) { b.name = "Ravi Kumari"; }, false},
      {"a window", [](SavedBirth& b) { b.window = "60"; }, false},
      {"the whole chart",
       [](SavedBirth& b) {
         b.wholeChart = true;
         b.node = "mean";
       },
       false},
      {"the true node",
       [](SavedBirth& b) {
         b.wholeChart = true;
         b.node = "true";
       },
       false},
      {"the whole chart's houses",
       [](SavedBirth& b) {
         b.wholeChart = true;
         b.node = "mean";
         b.houses = "placidus";
       },
       false},
      {"summer time", [](SavedBirth& b) { b.dst = "1"; }, false},
      {"the precise sky", [](SavedBirth& b) { b.sky = "precise"; }, false},
      {"an unknown time",
       [](SavedBirth& b) {
         b.timeUnknown = true;
         b.time.clear();
       },
       false},
  };
  // Sameness is judged in several places: by Same_Entries in memory, by Same_Births in the
  // library, and by Add_All both against saved births and within one import. Each case runs
  // through all of them, so a new option that is left out of one shows up here.
  for (const auto& c : cases) {
    SavedBirth other = first;
    c.change(other);
    EXPECT_EQ(other.Same_Entries(first), c.same) << c.what;
    const auto ids = store->Same_Births(other);
    ASSERT_TRUE(ids) << Said(ids);
    EXPECT_EQ(ids->size(), c.same ? 1u : 0u) << c.what;
    // An import skips it exactly when it is the same birth.
    const std::vector<SavedBirth> one = {other};
    TempFolder each;
    auto fresh = Open_Store(each.File("births.sqlite"));
    ASSERT_TRUE(fresh && fresh->Add(first));
    const auto counts = fresh->Add_All(one);
    ASSERT_TRUE(counts);
    EXPECT_EQ(counts->skipped, c.same ? 1u : 0u) << c.what;
    // And both in one file: the second is skipped exactly then.
    TempFolder empty;
    auto none = Open_Store(empty.File("births.sqlite"));
    ASSERT_TRUE(none);
    // The order matters little to the counts: a pair that is the same gives one added and one
    // skipped, a pair that differs gives two added and none skipped.
    const std::vector<SavedBirth> both = {first, other};
    const auto imported = none->Add_All(both);
    ASSERT_TRUE(imported) << Said(imported);
    EXPECT_EQ(imported->skipped, c.same ? 1u : 0u) << c.what;
    EXPECT_EQ(imported->added, c.same ? 1u : 2u) << c.what;
  }
}

// An import may be repeated without doubling anything. The list has 51 rows, 50 births and a
// repeat of the first, so the first run adds 50 and skips 1, and the second adds none and skips
// all 51.
TEST(BirthStore, AddingTheSameBirthsTwiceAddsThemOnce) {
  TempFolder folder;
  auto store = Open_Store(folder.File("births.sqlite"));
  ASSERT_TRUE(store);
  std::vector<SavedBirth> births;
  for (int n = 0; n < 50; ++n) births.push_back(Birth("Row", n));
  births.push_back(births.front());  // the same row twice in one file
  const auto first = store->Add_All(births);
  ASSERT_TRUE(first) << Said(first);
  EXPECT_EQ(first->added, 50u);
  EXPECT_EQ(first->skipped, 1u);
  const auto second = store->Add_All(births);
  ASSERT_TRUE(second);
  EXPECT_EQ(second->added, 0u);
  EXPECT_EQ(second->skipped, 51u);
  EXPECT_EQ(store->Count(""), 50u);
}

TEST(BirthStore, ANewerLibraryOpensForReadingOnlyAndIsNotWritten) {
  TempFolder folder;
  const std::string path = folder.File("births.sqlite");
  // An ASSERT that fails inside a helper returns from the helper only. This wrapper makes the test
  // stop as well, instead of going on with a file that was not made.
  ASSERT_NO_FATAL_FAILURE(Make_Newer_Library(path, "Ravi"));
  const std::string before = Bytes_Of(path);
  // Open_Store can't be used here, as it expects a library that is open for writing.
  StoreOpening opened = BirthStore::Open(path);
  ASSERT_TRUE(opened) << Said(opened);
  auto store = Take_Store(std::move(opened));
  EXPECT_TRUE(store->Read_Only());
  EXPECT_NE(store->Notice().find("newer Halvarin"), std::string::npos) << store->Notice();
  EXPECT_EQ(store->Count(""), 1u);
  EXPECT_EQ(Refused_As(store->Add(Birth("Asha"))), StoreProblem::ReadOnly);
  EXPECT_EQ(Refused_As(store->Remove(1)), StoreProblem::ReadOnly);
  // Closes the library before the bytes are compared, so that a write made while closing would be
  // noticed too.
  store.reset();
  // Compared inside EXPECT_TRUE so that a failure prints the short message and not the contents of
  // two whole files.
  EXPECT_TRUE(Bytes_Of(path) == before) << "the newer file was written";
}

// Bytes overwritten in the file, at `offset` from its start.
void Damage(const std::string& path, std::size_t offset, std::size_t count) {
  // Opening for both reading and writing keeps the contents; opening for writing alone would cut
  // the file to nothing first.
  std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
  file.seekp(static_cast<std::streamoff>(offset));
  // The value changes from byte to byte, and the cast keeps its low eight bits: the first is 0xA5,
  // the second 0xA5 ^ 0x25 = 0x80. The damaged stretch is thus not one repeated byte.
  for (std::size_t i = 0; i < count; ++i) file.put(static_cast<char>(0xA5 ^ (i * 37)));
}

TEST(BirthStore, ADamagedLibraryIsReportedAndLeftAsItWas) {
  struct Case {
    const char* what;
    std::size_t offset;
    std::size_t count;
  };
  // An SQLite file begins with a 16-byte header string, and the two bytes after it give the page
  // size. With pages of 4096 bytes, the offset 4096 * 9 is the start of the tenth page, so that
  // case leaves the header whole and spoils only what lies behind it.
  for (const Case& c : {Case{"the header", 0, 16}, Case{"a table page", 4096 * 9, 4096},
                        Case{"the page sizes", 16, 2}}) {
    SCOPED_TRACE(c.what);
    TempFolder folder;
    const std::string path = folder.File("births.sqlite");
    {
      auto store = Open_Store(path);
      ASSERT_TRUE(store);
      std::vector<SavedBirth> births;
      // Enough births that the file reaches well past the tenth page; in a short file that damage
      // would fall beyond its end.
      for (int n = 0; n < 2000; ++n) births.push_back(Birth("Row", n));
      ASSERT_TRUE(store->Add_All(births));
    }
    // The last connection's checkpoint put everything in the file itself.
    ASSERT_FALSE(fs::exists(path + "-wal"));
    Damage(path, c.offset, c.count);
    // Taken after the damage, since the rule under test is that a refused opening leaves the file
    // exactly as it found it, damaged bytes included.
    const std::string before = Bytes_Of(path);
    const auto [problem, message] = Refusal_Of(BirthStore::Open(path));
    EXPECT_EQ(problem, StoreProblem::Damaged) << message;
    EXPECT_NE(message.find("is damaged"), std::string::npos) << message;
    EXPECT_NE(message.find(".recover"), std::string::npos) << message;
    EXPECT_NE(message.find("move the file away"), std::string::npos) << message;
    EXPECT_TRUE(Bytes_Of(path) == before) << "the damaged file was written";
  }
}

// An open that finds the file as a sound check left it does not read every
// page again; a file changed since (damaged bytes included) is checked again.
TEST(BirthStore, AnUnchangedLibraryIsNotCheckedAgainButADamagedOneIs) {
  TempFolder folder;
  const std::string path = folder.File("births.sqlite");
  {
    auto store = Open_Store(path);
    ASSERT_TRUE(store);
    EXPECT_TRUE(store->Checked_At_Open());
    std::vector<SavedBirth> births;
    for (int n = 0; n < 2000; ++n) births.push_back(Birth("Row", n));
    ASSERT_TRUE(store->Add_All(births));
  }
  // A check records the file only once its last change has settled.
  bool skipped = false;
  // Each turn opens and closes the library until one opening reports that it skipped the check.
  // The bound only keeps the test from running for ever if that never happens.
  for (int tries = 0; tries < 100000 && !skipped; ++tries) {
    auto store = Open_Store(path);
    ASSERT_TRUE(store);
    skipped = !store->Checked_At_Open();
  }
  ASSERT_TRUE(skipped) << "no open took the file as checked";
  EXPECT_EQ(Open_Store(path)->Count("row 1999"), 1u);
  // The bytes are overwritten in place, so the length of the file stays the same and can't be what
  // gives the change away.
  Damage(path, 4096 * 9, 4096);
  const std::string before = Bytes_Of(path);
  const auto [problem, message] = Refusal_Of(BirthStore::Open(path));
  EXPECT_EQ(problem, StoreProblem::Damaged) << message;
  EXPECT_TRUE(Bytes_Of(path) == before) << "the damaged file was written";
}

// Children report through their exit status: 0 when all went as it should.
int Wait_For(pid_t child) {
  int status = 0;
  // A signal can interrupt waitpid before the child has ended, and then the wait starts again.
  // What comes back is the raw status, to be read with WIFEXITED and its kin.
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  return status;
}

TEST(BirthStore, TwoProcessesAddingAtOnceBothSucceed) {
  TempFolder folder;
  const std::string path = folder.File("births.sqlite");
  { ASSERT_TRUE(Open_Store(path)); }
  // The library was made and closed just above, before the fork. An SQLite connection must not be
  // carried into a child, so each process opens its own.
  constexpr int kEach = 300;
  // Both start together, when the pipe is closed.
  int gate[2];
  // Nothing is ever written to this pipe. A read from it blocks while a writing end is open
  // anywhere, so the children must close their copies too, or they would wait on themselves for
  // ever.
  ASSERT_EQ(::pipe(gate), 0);
  std::vector<pid_t> children;
  for (int who = 0; who < 2; ++who) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(gate[1]);
      char byte;
      while (::read(gate[0], &byte, 1) > 0) {
      }
      // A failed EXPECT in a child would not reach the parent's results, so the child uses no
      // gtest checks and gives each kind of failure its own exit status. It leaves by _exit, which
      // skips the exit handlers and buffers inherited from the parent.
      auto store = Take_Store(BirthStore::Open(path));
      if (!store) ::_exit(3);
      for (int n = 0; n < kEach; ++n) {
        if (!store->Add(Birth(who == 0 ? "First" : "Second", n))) ::_exit(4);
        if (n % 50 == 0) {
          std::vector<SavedBirth> some = {Birth(who == 0 ? "FirstMany" : "SecondMany", n),
                                          Birth(who == 0 ? "FirstMany" : "SecondMany", n + 1)};
          if (!store->Add_All(some)) ::_exit(5);
        }
      }
      ::_exit(0);
    }
    children.push_back(child);
  }
  ::close(gate[0]);
  ::close(gate[1]);
  for (const pid_t child : children) {
    const int status = Wait_For(child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  }
  auto store = Open_Store(path);
  ASSERT_TRUE(store);
  // "First" is also found in "FirstMany". The larger save runs at n = 0, 50, 100, 150, 200 and
  // 250, six times with two births each, which gives the 12 on top of the 300.
  EXPECT_EQ(store->Count("First"), static_cast<std::size_t>(kEach + 12));
  EXPECT_EQ(store->Count("Second"), static_cast<std::size_t>(kEach + 12));
  EXPECT_EQ(store->Integrity(), "ok");
}

// The rows of import `round`, numbered from `first`.
std::vector<SavedBirth> Import_Rows(int round, std::size_t count) {
  std::vector<SavedBirth> rows;
  rows.reserve(count);
  for (std::size_t n = 0; n < count; ++n) {
    // The comma closes the round number, so that a search for "Import1," can't also find an import
    // numbered 10. The note, such as "2/99999", tells which import a row came from and its place
    // in it.
    rows.push_back(Birth("Import" + std::to_string(round) + ",", static_cast<int>(n)));
    rows.back().note = std::to_string(round) + "/" + std::to_string(n);
  }
  return rows;
}

TEST(BirthStore, AnImportKilledAtAnyMomentKeepsExactlyTheCommittedImports) {
  TempFolder folder;
  const std::string path = folder.File("births.sqlite");
  { ASSERT_TRUE(Open_Store(path)); }
  // One round gives 100000 / 500 = 200 marks while the rows go in, and one more after the commit,
  // 201 in all. The kill is drawn from 0 to 201 marks.
  constexpr std::size_t kRows = 100000;
  constexpr std::size_t kEvery = 500;  // a progress mark every this many rows
  // A fixed seed, so that a run can be repeated with the same kill points on the same standard
  // library. Where exactly the child is when the signal arrives still varies.
  std::mt19937 random(20261216);
  int committed = 0;  // imports that are in the library
  std::vector<bool> inLibrary;
  for (int round = 0; round < 6; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    // Built before the fork, so the child inherits the rows ready-made and the parent knows
    // exactly what it was saving.
    const std::vector<SavedBirth> rows = Import_Rows(round, kRows);
    int marks[2];
    ASSERT_EQ(::pipe(marks), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(marks[0]);
      auto store = Take_Store(BirthStore::Open(path));
      if (!store) ::_exit(3);
      // Sends one byte to the parent for each report of progress and returns true to let the
      // import go on. If the byte can't be written the child ends with a status of its own, as the
      // parent's count would no longer hold.
      const auto mark = [&](std::size_t) {
        const char byte = 'r';
        if (::write(marks[1], &byte, 1) != 1) ::_exit(6);
        return true;
      };
      if (!store->Add_All(rows, mark, kEvery)) ::_exit(4);
      // Told after the commit: one more mark, then the end of the pipe.
      ::_exit(0);
    }
    ::close(marks[1]);
    // Kill it after a random number of marks: anywhere from before the first
    // row to after the commit.
    const std::size_t killAfter =
        std::uniform_int_distribution<std::size_t>(0, kRows / kEvery + 1)(random);
    std::size_t seen = 0;
    char byte;
    while (seen < killAfter && ::read(marks[0], &byte, 1) == 1) ++seen;
    ::kill(child, SIGKILL);
    const int status = Wait_For(child);
    ::close(marks[0]);
    // Both endings are fine: the signal may stop the child in the middle, or come when it has
    // already finished with status 0. Any other status means that opening, saving or reporting
    // failed.
    EXPECT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << status;

    auto store = Open_Store(path);
    ASSERT_TRUE(store);
    EXPECT_EQ(store->Integrity(), "ok");
    const std::size_t total = *store->Count("");
    // The killed import is all there or not at all.
    ASSERT_TRUE(total == committed * kRows || total == (committed + 1) * kRows)
        << total << " rows after " << committed << " committed imports, killed after " << seen
        << " marks";
    // Killed after the commit's mark, it is there; before the last row's, not.
    if (seen == kRows / kEvery + 1) {
      // All 201 marks were seen, the one told after the commit among them, so this round's rows
      // have to be there. With exactly 200 seen neither this check nor the next applies, because
      // the kill may fall on either side of the commit.
      EXPECT_EQ(total, (committed + 1) * kRows);
    }
    if (seen < kRows / kEvery) {
      EXPECT_EQ(total, committed * kRows);
    }
    // What the library really holds decides, not the number of marks. The next round measures its
    // total against this new count of committed imports.
    inLibrary.push_back(total == (committed + 1) * kRows);
    if (inLibrary.back()) ++committed;
    // Exactly the rows of the committed imports, each once.
    for (int r = 0; r <= round; ++r) {
      EXPECT_EQ(*store->Count("Import" + std::to_string(r) + ","),
                inLibrary[static_cast<std::size_t>(r)] ? kRows : 0u)
          << "import " << r;
    }
    // Descending by id with a count of one gives the row saved last. Whichever import was
    // committed last, its final row has number 99999, so the note from the slash on must be
    // "/99999". An empty library has no such row and is passed over.
    const auto last = store->List("", BirthOrder::Id, true, 0, 1);
    if (total != 0) {
      ASSERT_EQ(last->size(), 1u);
      EXPECT_EQ(last->front().note.substr(last->front().note.find('/')),
                "/" + std::to_string(kRows - 1));
    }
  }
}

TEST(BirthStore, AFullDiskDuringASaveSaysSoAndKeepsTheLibrary) {
  TempFolder folder;
  const std::string path = folder.File("births.sqlite");
  {
    auto store = Open_Store(path);
    ASSERT_TRUE(store);
    for (int n = 0; n < 20; ++n) ASSERT_TRUE(store->Add(Birth("Kept", n)));
  }
  const std::string before = Bytes_Of(path);
  int report[2];
  ASSERT_EQ(::pipe(report), 0);
  // The limit on file size is set in a child because it holds for the whole process, and lowering
  // the hard limit can't be undone without privileges. The parent stays free to write when it
  // opens the library afterwards.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(report[0]);
    auto store = Take_Store(BirthStore::Open(path));
    if (!store) ::_exit(3);
    // No file may grow past 64 kB more than the library now has: a write
    // beyond fails as on a full disk (EFBIG, with the signal ignored).
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{static_cast<rlim_t>(before.size() + 65536),
                       static_cast<rlim_t>(before.size() + 65536)};
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(7);
    SavedBirth big = Birth("Too big");
    // 4 << 20 is 4194304 bytes, far more than the 65536 that any file may still grow by, so this
    // one birth can't be stored.
    big.note.assign(4 << 20, 'x');
    const auto saved = store->Add(big);
    const std::string said = Said(saved);
    // A second refusal in the same open store, this time of an import with many small rows. It
    // shows that a failed save leaves the store able to answer properly the next time.
    std::vector<SavedBirth> many = Import_Rows(0, 20000);
    const auto imported = store->Add_All(many);
    // The message goes to the parent before the exit status is chosen: 4 if either save went
    // through, 5 if one was refused for another reason than a full disk, and 0 when both were
    // refused as they should be.
    if (::write(report[1], said.data(), said.size()) < 0) ::_exit(6);
    ::_exit(saved || imported ? 4
            : Refused_As(saved) != StoreProblem::Full || Refused_As(imported) != StoreProblem::Full
                ? 5
                : 0);
  }
  ::close(report[1]);
  std::string said;
  char buffer[512];
  // Reads until the pipe ends, which needs the parent's own writing end closed first. A child that
  // gave up early sends nothing, and then its exit status tells why.
  for (ssize_t n; (n = ::read(report[0], buffer, sizeof buffer)) > 0;)
    said.append(buffer, static_cast<std::size_t>(n));
  ::close(report[0]);
  const int status = Wait_For(child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status << ": " << said;
  EXPECT_NE(said.find("the disk is full"), std::string::npos) << said;
  EXPECT_NE(said.find("the library is as it was"), std::string::npos) << said;
  auto store = Open_Store(path);
  ASSERT_TRUE(store);
  EXPECT_EQ(store->Integrity(), "ok");
  // Just the 20 births from before: neither the big one nor a single row of the import was left
  // behind.
  EXPECT_EQ(store->Count(""), 20u);
  EXPECT_EQ(store->Count("Too big"), 0u);
  // And it takes new births again.
  EXPECT_TRUE(store->Add(Birth("After")));
}

}  // namespace
}  // namespace halvarin
