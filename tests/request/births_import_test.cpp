// A births file is read a few rows at a time: each birth is handed on as it
// is met, long before the file's end, and none is kept.
#include "request/births_import.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace halvarin {
namespace {

// The text a piece at a time, saying how much of it was handed out.
class PieceSource : public ByteSource {
 public:
  explicit PieceSource(std::string text) : text_(std::move(text)) {}
  Outcome<std::size_t> Read(char* buffer, std::size_t size) override {
    const std::size_t n = std::min({size, kPiece, text_.size() - at_});
    std::memcpy(buffer, text_.data() + at_, n);
    at_ += n;
    return n;
  }
  std::size_t Handed() const { return at_; }
  std::size_t Size() const { return text_.size(); }

 private:
  static constexpr std::size_t kPiece = 16384;
  std::string text_;
  std::size_t at_ = 0;
};

constexpr int kRows = 60000;  // several of the reader's blocks

// kRows rows, each its own birth; every thousandth from the 500th on has a
// month the calendar lacks.
std::string Rows() {
  std::string csv = "name,date,time,zone,dst,lon,lat,note\n";
  for (int n = 0; n < kRows; ++n) {
    const bool bad = n % 1000 == 500;
    csv += "Ravi," + std::to_string(1901 + n / 28 % 150) + (bad ? "-13-" : "-07-") +
           std::to_string(10 + n % 18) + ",10:" + std::to_string(10 + n % 50) +
           ",34,,77:13E,28:36N,row " + std::to_string(n) + "\n";
  }
  return csv;
}

TEST(ReadBirthsFile, HandsEachBirthOnAsItIsMetAndKeepsNone) {
  PieceSource source(Rows());
  BirthsFile file;
  std::size_t handedAtFirst = 0;
  std::vector<std::string> notes;
  std::vector<std::uint64_t> refusedLines;
  const Check read = Read_Births_File(
      source, file,
      [&](const SavedBirth& birth) {
        if (notes.empty()) handedAtFirst = source.Handed();
        notes.push_back(birth.note);
        return true;
      },
      [&](const RefusedRow& row) {
        // The refused row is met between the births around it.
        EXPECT_EQ(notes.size(), (row.line - 2) / 1000 * 999 + 500) << row.line;
        refusedLines.push_back(row.line);
      });
  ASSERT_TRUE(read) << read.error().message;
  EXPECT_FALSE(file.stopped);
  // The first birth came before half the file was read.
  EXPECT_GT(handedAtFirst, 0u);
  EXPECT_LT(handedAtFirst, source.Size() / 2);
  EXPECT_EQ(source.Handed(), source.Size());
  ASSERT_EQ(file.births, notes.size());
  EXPECT_EQ(file.births, static_cast<std::size_t>(kRows - kRows / 1000));
  EXPECT_EQ(file.refused, static_cast<std::size_t>(kRows / 1000));
  ASSERT_EQ(refusedLines.size(), file.refused);
  EXPECT_EQ(refusedLines.front(), 502u);  // the header is line 1
  // In file order, each once.
  for (std::size_t i = 0, n = 0; i < notes.size(); ++i, ++n) {
    if (n % 1000 == 500) ++n;
    ASSERT_EQ(notes[i], "row " + std::to_string(n));
  }
}

// A birth the caller cannot take stops the reading there: nothing after it
// is read or handed on.
TEST(ReadBirthsFile, StopsAtTheBirthTheCallerDoesNotTake) {
  PieceSource source(Rows());
  BirthsFile file;
  std::size_t handed = 0;
  const Check read =
      Read_Births_File(source, file, [&](const SavedBirth&) { return ++handed < 10; });
  ASSERT_FALSE(read);
  EXPECT_TRUE(file.stopped);
  EXPECT_EQ(read.error().message, "the reading was stopped at line 11");
  EXPECT_EQ(handed, 10u);
  EXPECT_EQ(file.births, 10u);
  EXPECT_LT(source.Handed(), source.Size() / 2);
}

// A header that is not one of a births file is refused before any birth.
TEST(ReadBirthsFile, ARefusedHeaderHandsOnNoBirth) {
  PieceSource source("name,date,time,zone\nRavi,1990-07-15,10:00,34\n");
  BirthsFile file;
  bool handed = false;
  const Check read = Read_Births_File(source, file, [&](const SavedBirth&) {
    handed = true;
    return true;
  });
  ASSERT_FALSE(read);
  EXPECT_NE(read.error().message.find("the header names no column 'dst'"), std::string::npos)
      << read.error().message;
  EXPECT_FALSE(handed);
  EXPECT_FALSE(file.stopped);
}

}  // namespace
}  // namespace halvarin
