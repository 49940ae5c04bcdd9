// Opening the library: a schema number that cannot be right, another
// program's SQLite file, and a library that may be read but not written.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "library/birth_store.h"
#include "library_files.h"

namespace halvarin {
namespace {

using namespace library_test;

// The schema number's four bytes at 60, big-endian, written into the file
// as a flipped bit or a bad copy would leave them.
void Write_Schema_Number(const std::string& path, std::uint32_t number) {
  std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
  file.seekp(60);
  for (int shift = 24; shift >= 0; shift -= 8) file.put(static_cast<char>(number >> shift));
}

// A schema number below 1, or one that does not fit the tables there, or
// beyond any schema a Halvarin writes, is damage: refused with the damage
// message (never a migration indexed by it), the file as it was, nothing
// made beside it.
TEST(LibraryOpen, ASchemaNumberThatCannotBeRightIsRefusedAsDamage) {
  const struct {
    const char* what;
    std::uint32_t number;
  } cases[] = {
      {"-2", 0xFFFFFFFEu},
      {"-1", 0xFFFFFFFFu},
      {"its top bit flipped", 0x80000003u},
      {"zero", 0},
      {"one", 1},
      {"two", 2},
      {"three", 3},
      {"four", 4},
      {"256", 256},
      {"a bit of its third byte", 0x00010003u},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder folder;
    const std::string path = folder.File("births.sqlite");
    Make_Library(path, 20);
    ASSERT_FALSE(fs::exists(path + "-wal"));
    Write_Schema_Number(path, c.number);
    const std::string before = Bytes_Of(path);
    for (int again = 0; again < 2; ++again) {
      const auto refusal = Refusal_Of(path);
      ASSERT_TRUE(refusal);
      EXPECT_EQ(refusal->problem, StoreProblem::Damaged) << refusal->message;
      EXPECT_NE(refusal->message.find("is damaged (its schema number"), std::string::npos)
          << refusal->message;
      EXPECT_NE(refusal->message.find(".recover"), std::string::npos) << refusal->message;
    }
    EXPECT_TRUE(Bytes_Of(path) == before) << "the file was written";
    EXPECT_FALSE(fs::exists(path + "-wal"));
    EXPECT_FALSE(fs::exists(path + "-shm"));
    // The check finds the damage: it is its answer, not a check that failed.
    const auto checked = BirthStore::Check(path, true);
    ASSERT_TRUE(checked) << Said(checked);
    EXPECT_FALSE(checked->sound);
    EXPECT_NE(checked->message.find(" is damaged"), std::string::npos) << checked->message;
  }
}

// Another program's SQLite file, marked with its own application id or
// holding tables none of which is a library's, is refused as what it is:
// no table, trigger or schema number added, its journal mode as it was, and
// no file left beside it. A library of ours is marked, an older one without
// the mark too, once it is opened.
TEST(LibraryOpen, AnotherProgramsFileIsRefusedAndLeftAsItWas) {
  const struct {
    const char* what;
    const char* sql;
  } cases[] = {
      {"tables of its own",
       "CREATE TABLE notes (id INTEGER PRIMARY KEY, text TEXT);"
       "INSERT INTO notes (text) VALUES ('mine');"},
      {"in WAL mode",
       "PRAGMA journal_mode = WAL; CREATE TABLE notes (text TEXT);"
       "INSERT INTO notes VALUES ('mine');"},
      {"its own application id", "PRAGMA application_id = 1234; CREATE TABLE births (x);"},
      {"its own id and no table", "PRAGMA application_id = 77;"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder folder;
    const std::string path = folder.File("other.sqlite");
    std::ofstream(path, std::ios::binary).close();  // another program made it
    Sql_Exec(path, c.sql);
    ASSERT_FALSE(fs::exists(path + "-wal"));
    const std::string before = Bytes_Of(path);
    const auto refusal = Refusal_Of(path);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->problem, StoreProblem::Foreign) << refusal->message;
    EXPECT_NE(refusal->message.find("another program's SQLite database"), std::string::npos)
        << refusal->message;
    EXPECT_TRUE(Bytes_Of(path) == before) << "the file was written";
    EXPECT_FALSE(fs::exists(path + "-wal"));
    EXPECT_FALSE(fs::exists(path + "-shm"));
    EXPECT_FALSE(fs::exists(path + "-checked"));
    EXPECT_EQ(Refused_As(BirthStore::Check(path, true)), StoreProblem::Foreign);
    EXPECT_TRUE(Bytes_Of(path) == before) << "the check wrote the file";
  }

  TempFolder folder;
  const std::string path = folder.File("births.sqlite");
  Make_Library(path, 2);
  EXPECT_EQ(Sql_Number(path, "PRAGMA application_id"), kBirthsApplicationId);
  Sql_Exec(path, "PRAGMA application_id = 0");  // as a library made before the mark
  {
    StoreOpening opened = BirthStore::Open(path);
    ASSERT_TRUE(opened) << Said(opened);
    EXPECT_EQ((*opened)->Count(""), 2u);
  }
  EXPECT_EQ(Sql_Number(path, "PRAGMA application_id"), kBirthsApplicationId);
}

// A library that may be read but not written (here a file 0444 in a folder
// 0555, read by a user who owns neither for writing; a read-only mount acts
// alike): its births are listed, searched, found and read a birth at a time;
// every change is refused, saying the library is read-only; nothing is
// written or made beside it.
TEST(LibraryOpen, ALibraryThatCannotBeWrittenIsReadAndNeverChanged) {
  TempFolder folder;
  const std::string path = folder.File("births.sqlite");
  Make_Library(path, 40);
  const std::string before = Bytes_Of(path);
  const bool read = As_A_Reader_Only(folder.Path(), [&] {
    bool ok = true;
    const auto expect = [&](bool condition, const char* what) {
      if (!condition) std::fprintf(stderr, "not so: %s\n", what);
      ok = ok && condition;
    };
    expect(!Library_Writable(path), "the reason is known before opening");
    StoreOpening opened = BirthStore::Open(path);
    if (!opened) {
      std::fprintf(stderr, "%s\n", opened.error().message.c_str());
      return false;
    }
    BirthStore* store = opened->get();
    expect(store->Read_Only(), "read-only");
    expect(store->Notice().find("the library is read-only") != std::string::npos, "notice");
    expect(store->Count("") == 40u, "count");
    expect(store->Count("with some") == 40u, "search");
    expect(store->Count("row 3") == 11u, "search of the notes");
    const auto births = store->List("", BirthOrder::Name, false, 0, 10);
    expect(births && births->size() == 10u, "a page");
    expect(store->Find(1).has_value(), "find");
    auto cursor = store->Cursor("", BirthOrder::Id);
    SavedBirth birth;
    std::size_t given = 0;
    bool readToTheEnd = cursor.has_value();
    if (readToTheEnd) {
      StoreOutcome<bool> next = (*cursor)->Next(birth);
      for (; next == true; next = (*cursor)->Next(birth)) ++given;
      readToTheEnd = next.has_value();
    }
    expect(given == 40u && readToTheEnd, "the cursor");
    const auto added = store->Add(Birth("Asha"));
    expect(Refused_As(added) == StoreProblem::ReadOnly, "add refused as read-only");
    expect(Said(added).find("the library is read-only") != std::string::npos, "said");
    SavedBirth changed = *store->Find(1);
    changed.note = "changed";
    expect(!store->Replace(changed), "replace refused");
    expect(!store->Remove(1), "remove refused");
    const SavedBirth all[] = {Birth("Bela", 99)};
    expect(!store->Add_All(all), "import refused");
    return ok;
  });
  EXPECT_TRUE(read);
  EXPECT_TRUE(Bytes_Of(path) == before) << "the read-only library was written";
  EXPECT_FALSE(fs::exists(path + "-wal"));
  EXPECT_FALSE(fs::exists(path + "-shm"));
}

}  // namespace
}  // namespace halvarin
