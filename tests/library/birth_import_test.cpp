// An import given its births one at a time: gathered beside the library
// without locking it, saved in one transaction, and nothing of it left when it
// is not saved.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "library/birth_store.h"
#include "library_files.h"

namespace halvarin {
namespace {

using namespace library_test;

std::unique_ptr<BirthImport> Begin(BirthStore& store) {
  auto import = store.Import();
  EXPECT_TRUE(import) << Said(import);
  return import ? *std::move(import) : nullptr;
}

// While an import gathers, the library is neither changed nor locked:
// another program lists it as it was and saves a birth at once; the import
// then skips that birth as one the library holds, and saves the rest in the
// order they came.
TEST(BirthImport, GathersWithoutTouchingTheLibraryThenSavesInOnePiece) {
  TempFolder folder;
  const std::string path = folder.File("births.sqlite");
  auto store = Open_Or_Fail(path);
  auto other = Open_Or_Fail(path);
  ASSERT_TRUE(store && other);
  ASSERT_TRUE(store->Add(Birth("Kept")));
  auto import = Begin(*store);
  ASSERT_TRUE(import);
  for (int n = 0; n < 40; ++n) {
    const auto added = import->Add(Birth("Asha", n));
    ASSERT_TRUE(added) << Said(added);
  }
  // The same birth again, its name in capitals and another note: once.
  SavedBirth again = Birth("ASHA", 3);
  again.note = "given twice";
  ASSERT_TRUE(import->Add(again));
  EXPECT_EQ(import->Gathered(), 40u);
  EXPECT_EQ(other->Count(""), 1u);
  EXPECT_EQ(store->Count(""), 1u);
  // Were the library locked, this would wait for the import, then fail.
  const auto meanwhile = other->Add(Birth("Asha", 7));
  ASSERT_TRUE(meanwhile) << Said(meanwhile);
  EXPECT_EQ(Sql_Number(path, "SELECT count(*) FROM births"), 2);

  std::vector<std::size_t> told;
  const auto counts = import->Save(
      [&](std::size_t looked) {
        told.push_back(looked);
        return true;
      },
      16);
  ASSERT_TRUE(counts) << Said(counts);
  EXPECT_EQ(counts->added, 39u);
  EXPECT_EQ(counts->skipped, 2u);  // given twice, and saved meanwhile
  // Every 16 gathered, then once after the commit.
  EXPECT_EQ(told, (std::vector<std::size_t>{16, 32, 40}));
  EXPECT_EQ(other->Count(""), 41u);
  const auto saved = other->List("Asha", BirthOrder::Id, false, 0, 100);
  ASSERT_TRUE(saved) << Said(saved);
  ASSERT_EQ(saved->size(), 40u);
  EXPECT_EQ(saved->front().note, "row 7");  // saved meanwhile, first
  for (std::size_t i = 1, n = 0; i < saved->size(); ++i, ++n) {
    if (n == 7) ++n;
    EXPECT_EQ((*saved)[i].note, "row " + std::to_string(n));
  }
  EXPECT_EQ(store->Integrity(), "ok");
  // Ended: it takes nothing more, and the store takes another import.
  EXPECT_EQ(Refused_As(import->Add(Birth("Late"))), StoreProblem::Failed);
  EXPECT_EQ(Refused_As(import->Save()), StoreProblem::Failed);
  import.reset();
  auto next = Begin(*store);
  ASSERT_TRUE(next);
  ASSERT_TRUE(next->Add(Birth("Asha", 0)));
  const auto none = next->Save();
  ASSERT_TRUE(none) << Said(none);
  EXPECT_EQ(none->added, 0u);
  EXPECT_EQ(none->skipped, 1u);
}

// An import given up before it is saved, or stopped while it saves, leaves
// the library as it was and nothing for the next import to find.
TEST(BirthImport, AnImportNotSavedLeavesNothingBehind) {
  TempFolder folder;
  const std::string path = folder.File("births.sqlite");
  auto store = Open_Or_Fail(path);
  ASSERT_TRUE(store);
  {
    auto import = Begin(*store);
    ASSERT_TRUE(import);
    for (int n = 0; n < 30; ++n) ASSERT_TRUE(import->Add(Birth("Gone", n)));
    // One import at a time on a library.
    EXPECT_EQ(Refused_As(store->Import()), StoreProblem::Failed);
  }
  {
    auto import = Begin(*store);
    ASSERT_TRUE(import);
    for (int n = 0; n < 30; ++n) ASSERT_TRUE(import->Add(Birth("Stopped", n)));
    const auto stopped = import->Save([](std::size_t looked) { return looked < 20; }, 10);
    EXPECT_EQ(Refused_As(stopped), StoreProblem::Stopped) << Said(stopped);
  }
  EXPECT_EQ(store->Count(""), 0u);
  auto import = Begin(*store);
  ASSERT_TRUE(import);
  ASSERT_TRUE(import->Add(Birth("New")));
  const auto counts = import->Save();
  ASSERT_TRUE(counts) << Said(counts);
  EXPECT_EQ(counts->added, 1u);
  EXPECT_EQ(counts->skipped, 0u);
  EXPECT_EQ(store->Count(""), 1u);
  EXPECT_EQ(store->Count("Gone"), 0u);
  EXPECT_EQ(store->Count("Stopped"), 0u);
}

// A library that cannot be written takes no import.
TEST(BirthImport, AReadOnlyLibraryTakesNoImport) {
  TempFolder folder;
  const std::string path = folder.File("births.sqlite");
  // A library of a newer schema opens for reading only.
  ASSERT_NO_FATAL_FAILURE(Make_Newer_Library(path, "Kept"));
  auto store = Open_Or_Fail(path);
  ASSERT_TRUE(store);
  ASSERT_TRUE(store->Read_Only());
  EXPECT_EQ(Refused_As(store->Import()), StoreProblem::ReadOnly);
}

}  // namespace
}  // namespace halvarin
