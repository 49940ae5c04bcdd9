// The library against what happens to its files: damage the open's check
// cannot see, a damaged search index, odd files beside it, and an output
// that would take its place.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "library/birth_store.h"
#include "library_files.h"

namespace halvarin {
namespace {

using namespace library_test;

// Runs `body` in a child process that the alarm ends after a minute: a
// call that waits for ever fails the test instead of hanging the suite.
// True when the child ended by itself with status 0.
template <typename Body>
bool In_A_Child_That_Cannot_Hang(Body body) {
  const pid_t child = ::fork();
  if (child == 0) {
    ::alarm(60);
    ::_exit(body() ? 0 : 1);
  }
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Damage a disk makes below the file system may leave the file's times as
// they were, and the record of the last sound check then vouches for a
// damaged file. The first query that meets the damage drops the record:
// nothing is written through that store, and the next open checks every
// page and refuses the file.
TEST(LibrarySafety, DamageMetByAQueryDropsTheCheckedRecord) {
  TempFolder folder;
  const std::string path = folder.File("births.sqlite");
  Make_Library(path, 2000);
  // Every page after the schema's: any read of the births meets it.
  Damage(path, 4096 * 3, static_cast<std::size_t>(fs::file_size(path)) - 4096 * 3);
  Record_As_Checked(path);
  const std::string before = Bytes_Of(path);
  auto store = Open_Or_Fail(path);
  ASSERT_TRUE(store);
  ASSERT_FALSE(store->Checked_At_Open()) << "the record was not taken";
  const auto listed = store->List("", BirthOrder::Id, false, 0, SIZE_MAX);
  EXPECT_EQ(Refused_As(listed), StoreProblem::Damaged) << Said(listed);
  EXPECT_FALSE(fs::exists(path + "-checked"));
  const auto added = store->Add(Birth("Asha"));
  EXPECT_EQ(Refused_As(added), StoreProblem::Damaged) << Said(added);
  EXPECT_NE(Said(added).find("nothing was written"), std::string::npos) << Said(added);
  store.reset();
  const auto refusal = Refusal_Of(path);
  ASSERT_TRUE(refusal);
  EXPECT_EQ(refusal->problem, StoreProblem::Damaged) << refusal->message;
  EXPECT_TRUE(Bytes_Of(path) == before) << "the damaged file was written";
}

// The page check does not read the search index: an index whose structure
// was lost (the births' pages all sound) is found by the open's check of
// the index, and then every search reads the births themselves, no change
// is made, and 'check' with the rebuild makes the index again.
TEST(LibrarySafety, ADamagedSearchIndexIsFoundAndSearchesStillFindEveryBirth) {
  TempFolder folder;
  const std::string path = folder.File("births.sqlite");
  Make_Library(path, 300);
  // The index's structure record, zeroed: the index then looks empty.
  Sql_Exec(path, "UPDATE births_text_data SET block = zeroblob(length(block)) WHERE id = 10");
  const std::string before = Bytes_Of(path);
  {
    auto store = Open_Or_Fail(path);
    ASSERT_TRUE(store);
    EXPECT_TRUE(store->Read_Only());
    EXPECT_NE(store->Notice().find("search index"), std::string::npos) << store->Notice();
    EXPECT_NE(store->Notice().find("--rebuild-index"), std::string::npos) << store->Notice();
    for (const char* query : {"with some", "wi", "some", "row 29"}) {
      SCOPED_TRACE(query);
      const std::size_t expected = std::string(query) == "row 29" ? 11 : 300;
      EXPECT_EQ(store->Count(query), expected);
      const auto births = store->List(query, BirthOrder::Name, false, 0, SIZE_MAX);
      ASSERT_TRUE(births);
      EXPECT_EQ(births->size(), expected);
    }
    EXPECT_EQ(Refused_As(store->Add(Birth("Asha"))), StoreProblem::Damaged);
    EXPECT_EQ(Refused_As(store->Remove(1)), StoreProblem::Damaged);
  }
  EXPECT_TRUE(Bytes_Of(path) == before) << "the file was written";
  EXPECT_FALSE(fs::exists(path + "-checked"));

  const auto found = BirthStore::Check(path, false);
  ASSERT_TRUE(found) << Said(found);
  EXPECT_FALSE(found->sound);
  EXPECT_TRUE(found->indexDamaged);
  EXPECT_FALSE(found->indexRebuilt);
  EXPECT_TRUE(Bytes_Of(path) == before) << "a check without the rebuild wrote the file";
  const auto rebuilt = BirthStore::Check(path, true);
  ASSERT_TRUE(rebuilt) << Said(rebuilt);
  EXPECT_TRUE(rebuilt->sound) << rebuilt->message;
  EXPECT_TRUE(rebuilt->indexRebuilt);
  EXPECT_EQ(rebuilt->births, 300u);
  const auto again = BirthStore::Check(path, false);
  ASSERT_TRUE(again) << Said(again);
  EXPECT_TRUE(again->sound) << again->message;
  EXPECT_FALSE(again->indexDamaged);

  auto store = Open_Or_Fail(path);
  ASSERT_TRUE(store);
  EXPECT_FALSE(store->Read_Only()) << store->Notice();
  EXPECT_EQ(store->Count("with some"), 300u);
  EXPECT_TRUE(store->Add(Birth("Asha")));
}

// When the record spares the open its check, a search that meets a
// damaged index falls back to reading the births, and the record goes.
TEST(LibrarySafety, ASearchThatMeetsADamagedIndexFallsBackToTheBirths) {
  TempFolder folder;
  const std::string path = folder.File("births.sqlite");
  Make_Library(path, 300);
  // A leaf of the index whose first bytes no longer make sense: a search
  // that reads it is told the index is damaged.
  Sql_Exec(path,
           "UPDATE births_text_data SET block = x'FFFFFFFF' || substr(block, 5)"
           " WHERE id = (SELECT max(id) FROM births_text_data)");
  Record_As_Checked(path);
  auto store = Open_Or_Fail(path);
  ASSERT_TRUE(store);
  ASSERT_FALSE(store->Checked_At_Open());
  EXPECT_EQ(store->Count("with some"), 300u);
  EXPECT_EQ(store->Count("row 29"), 11u);
  const auto births = store->List("row 2", BirthOrder::Id, false, 0, SIZE_MAX);
  ASSERT_TRUE(births) << Said(births);
  EXPECT_EQ(births->size(), 111u);
  EXPECT_TRUE(store->Read_Only());
  EXPECT_FALSE(fs::exists(path + "-checked"));
}

// A FIFO where the record of the last check is kept is not waited on; the
// library opens and works, and a FIFO or a folder where SQLite keeps its own
// files is refused, saying what stands there.
TEST(LibrarySafety, OddFilesBesideTheLibraryNeitherHangNorAreUsed) {
  TempFolder folder;
  const std::string path = folder.File("births.sqlite");
  Make_Library(path, 3);
  ASSERT_EQ(::mkfifo((path + "-checked").c_str(), 0600), 0);
  EXPECT_TRUE(In_A_Child_That_Cannot_Hang([&] {
    StoreOpening opened = BirthStore::Open(path);
    return opened && (*opened)->Count("") == 3u && (*opened)->Add(Birth("Asha", 7)).has_value();
  }));
  ASSERT_EQ(::unlink((path + "-checked").c_str()), 0);
  struct Case {
    const char* beside;
    bool fifo;
    const char* said;
  };
  for (const Case& c : {Case{"-wal", true, "a FIFO"}, Case{"-shm", true, "a FIFO"},
                        Case{"-journal", false, "a folder"}}) {
    SCOPED_TRACE(c.beside);
    const std::string odd = path + c.beside;
    ASSERT_EQ(c.fifo ? ::mkfifo(odd.c_str(), 0600) : ::mkdir(odd.c_str(), 0700), 0);
    const std::string before = Bytes_Of(path);
    EXPECT_TRUE(In_A_Child_That_Cannot_Hang([&] {
      const auto refusal = Refusal_Of(path);
      return refusal && refusal->problem == StoreProblem::Unavailable &&
             refusal->message.find(odd + ", which is " + c.said) != std::string::npos;
    }));
    EXPECT_TRUE(Bytes_Of(path) == before);
    ASSERT_EQ(c.fifo ? ::unlink(odd.c_str()) : ::rmdir(odd.c_str()), 0);
  }
  // And the library itself: a FIFO is refused without waiting on it.
  const std::string fifo = folder.File("fifo.sqlite");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_TRUE(In_A_Child_That_Cannot_Hang([&] {
    const auto refusal = Refusal_Of(fifo);
    return refusal && refusal->message.find("is a FIFO, not a file") != std::string::npos;
  }));
}

// An output that is the library, by any name or link, or a file kept beside
// it, is named as such; another file is not.
TEST(LibrarySafety, AnOutputThatIsTheLibraryIsKnownByAnyNameOrLink) {
  TempFolder folder;
  const std::string path = folder.File("births.sqlite");
  Make_Library(path, 1);
  auto open = Open_Or_Fail(path);  // while open, the write-ahead log is there
  ASSERT_TRUE(open && open->Add(Birth("Asha", 1)));
  ASSERT_TRUE(fs::exists(path + "-wal"));
  fs::create_symlink(path, folder.File("link.sqlite"));
  fs::create_hard_link(path, folder.File("hard.sqlite"));
  fs::create_symlink(path + "-wal", folder.File("wal-link"));
  fs::create_symlink(path + "-journal", folder.File("journal-link"));  // leads nowhere yet
  fs::create_directory(folder.File("sub"));
  const std::string library = folder.File("sub/../births.sqlite");
  struct Case {
    std::string output;
    const char* said;  // nothing when it may be written
  };
  const std::vector<Case> cases = {
      {path, "is the births library"},
      {folder.File("link.sqlite"), "is the births library"},
      {folder.File("hard.sqlite"), "is the births library"},
      {folder.File("./births.sqlite"), "is the births library"},
      {path + "-wal", "keeps beside it"},
      {folder.File("wal-link"), "keeps beside it"},
      {path + "-shm", "keeps beside it"},
      {folder.File("journal-link"), "keeps beside it"},
      {path + "-checked", "keeps beside it"},
      {folder.File("births.csv"), nullptr},
      {folder.File("births.sqlite-walnut"), nullptr},
      {"-", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.output);
    for (const std::string& named : {path, library, folder.File("link.sqlite")}) {
      const Check apart = Output_Not_Library(c.output, named);
      if (c.said == nullptr) {
        EXPECT_TRUE(apart) << apart.error().message;
      } else {
        ASSERT_FALSE(apart) << named;
        EXPECT_NE(apart.error().message.find(c.said), std::string::npos) << apart.error().message;
      }
    }
  }
}

}  // namespace
}  // namespace halvarin
