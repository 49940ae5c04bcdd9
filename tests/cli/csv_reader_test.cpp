// The CSV reader gives the same records however its input arrives: in one
// piece or in reads of any size, and whatever number of records or bytes it
// is asked to gather at a time.
#include "request/csv_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "cli/batch.h"

namespace halvarin {
namespace {

struct Row {
  std::uint64_t line = 0;
  RecordProblem problem = RecordProblem::None;
  char after = 0;
  std::vector<std::string> fields;

  bool operator==(const Row&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Row& row) {
  out << "line " << row.line << " problem " << static_cast<int>(row.problem) << " fields "
      << row.fields.size() << ":";
  for (const std::string& f : row.fields) out << " [" << f.substr(0, 40) << "](" << f.size() << ")";
  return out;
}

// A text handed out from its start, a piece at a time.
class TextPieces {
 public:
  explicit TextPieces(std::string text) : text_(std::move(text)) {}
  bool All_Out() const { return at_ == text_.size(); }
  // The next bytes, `most` at the most, copied to `buffer`; how many.
  std::size_t Next(char* buffer, std::size_t most) {
    const std::size_t n = std::min(most, text_.size() - at_);
    std::copy_n(text_.data() + at_, n, buffer);
    at_ += n;
    return n;
  }

 private:
  std::string text_;
  std::size_t at_ = 0;
};

// Reads bytes handed out at random sizes (from 1 to `largest`).
class RandomPieces : public ByteSource {
 public:
  RandomPieces(std::string text, std::uint32_t seed, std::size_t largest)
      : text_(std::move(text)), random_(seed), largest_(largest) {}
  Outcome<std::size_t> Read(char* buffer, std::size_t size) override {
    const std::size_t piece = std::uniform_int_distribution<std::size_t>(1, largest_)(random_);
    return text_.Next(buffer, std::min(size, piece));
  }

 private:
  TextPieces text_;
  std::mt19937 random_;
  std::size_t largest_;
};

// Every record of the input, gathered `maxRows` records or `maxBytes` bytes
// at a time.
std::vector<Row> Read_All(ByteSource& source, std::size_t readBlock, std::size_t maxRows,
                          std::size_t maxBytes) {
  CsvReader reader(source, readBlock);
  std::vector<Row> rows;
  CsvRecords records;
  for (Outcome<bool> more = true; more == true;) {
    more = reader.Read(records, maxRows, maxBytes);
    EXPECT_TRUE(more) << more.error().message;
    for (const CsvRecord& r : records.records) {
      Row row{r.line, r.problem, r.after, {}};
      for (std::uint32_t f = 0; f < r.fieldCount; ++f) {
        row.fields.emplace_back(records.Field(r.firstField + f));
      }
      rows.push_back(std::move(row));
    }
  }
  return rows;
}

std::vector<Row> Read_Whole(const std::string& text) {
  TextSource source(text);
  return Read_All(source, text.size() + 1, SIZE_MAX, SIZE_MAX);
}

// Random CSV: records of random sizes, every field quoted or not as it needs,
// with its expected reading. `largest` bounds a record's size.
struct Generated {
  std::string text;
  std::vector<Row> rows;
};

Generated Generate(std::mt19937& random, std::size_t records, std::size_t largest) {
  static constexpr char kAlphabet[] = "ab1:-\xC3\xA9 ,\"\r\n";
  Generated g;
  std::uint64_t line = 1;
  const auto draw = [&](std::size_t low, std::size_t high) {
    return std::uniform_int_distribution<std::size_t>(low, high)(random);
  };
  // A line ends in LF, CRLF or a CR alone; after a CR alone an LF would make
  // the two one CRLF, so the next line end is then never a bare LF.
  static constexpr const char* kLineEnds[] = {"\n", "\r\n", "\r"};
  bool afterReturn = false;
  const auto line_end = [&] {
    const char* end = kLineEnds[draw(afterReturn ? 1 : 0, 2)];
    afterReturn = end[0] == '\r' && end[1] == '\0';
    return end;
  };
  for (std::size_t r = 0; r < records; ++r) {
    if (draw(0, 9) == 0) {  // a blank line: skipped, counted
      g.text += line_end();
      ++line;
      continue;
    }
    // The size: anything up to `largest`, small sizes as likely as large.
    const double logSize = std::uniform_real_distribution<double>(0, std::log(largest))(random);
    const auto size = static_cast<std::size_t>(std::exp(logSize));
    Row row{line, RecordProblem::None, 0, {}};
    const std::size_t fields = draw(1, std::min<std::size_t>(12, size + 1));
    std::size_t left = size;
    for (std::size_t f = 0; f < fields; ++f) {
      const std::size_t length = f + 1 == fields ? left : draw(0, left / 2);
      left -= length;
      std::string field;
      // Mostly plain runs, so that large fields stay quick to make.
      const bool special = draw(0, 2) == 0;
      for (std::size_t i = 0; i < length; ++i) {
        field += special ? kAlphabet[draw(0, sizeof kAlphabet - 2)] : kAlphabet[draw(0, 4)];
      }
      if (f == 0 && fields == 1 && field.empty()) field.assign(1, 'x');  // not a blank line
      std::string written;
      if (Csv_Needs_Quotes(field) || draw(0, 5) == 0) {
        written.assign(1, '"');
        char before = 0;
        for (const char c : field) {
          if (c == '"') written += '"';
          written += c;
          // Inside quotes too, LF, CRLF and a CR alone are one line each.
          if (c == '\r' || (c == '\n' && before != '\r')) ++line;
          before = c;
        }
        written += '"';
      } else {
        written = field;
      }
      afterReturn = false;  // a field that starts with a line end is quoted
      g.text += (f == 0 ? "" : ",") + written;
      row.fields.push_back(std::move(field));
    }
    // A record ends at a line end, or at the end of the input.
    if (r + 1 < records || draw(0, 1) == 0) g.text += line_end();
    ++line;
    g.rows.push_back(std::move(row));
  }
  return g;
}

TEST(CsvReader, RandomRecordsGiveTheirFields) {
  std::mt19937 random(12);
  for (int trial = 0; trial < 40; ++trial) {
    const Generated g = Generate(random, 200, 4000);
    EXPECT_EQ(Read_Whole(g.text), g.rows) << "trial " << trial;
  }
}

// Old Mac spreadsheets end their lines in a CR alone: each is a line end, as
// LF and CRLF are, but inside quotes it is part of the field.
TEST(CsvReader, ACarriageReturnAloneEndsALine) {
  const std::vector<Row> expected = {
      {1, RecordProblem::None, 0, {"name", "note"}},
      {2, RecordProblem::None, 0, {"Ann", "a"}},
      {3, RecordProblem::None, 0, {"B\ro", "b\r\nc"}},
      {7, RecordProblem::None, 0, {"Cy", ""}},
  };
  const std::string text = "name,note\rAnn,a\r\"B\ro\",\"b\r\nc\"\r\r\nCy,\r";
  EXPECT_EQ(Read_Whole(text), expected);
  for (std::size_t piece = 1; piece <= 3; ++piece) {
    RandomPieces pieces(text, static_cast<std::uint32_t>(piece), piece);
    EXPECT_EQ(Read_All(pieces, piece, 1, 1), expected) << piece;
  }
}

// Records of every size up to the limit, read in random pieces through read
// blocks of several sizes and gathered a few records or bytes at a time.
TEST(CsvReader, HowTheBytesArriveDoesNotMatter) {
  std::mt19937 random(7);
  struct Way {
    std::size_t largestRecord, readBlock, largestPiece, maxRows, maxBytes;
  } const ways[] = {
      {4000, 64, 100, 3, 500},
      {4000, 4096, 7000, 2048, 1000},
      {4000, 1, 3, 5, 50},
      {kMaxRecordBytes, kReadBlock, 300000, 2048, std::size_t{1} << 20},
      {kMaxRecordBytes, 65536, 70000, 64, std::size_t{1} << 20},
      {kMaxRecordBytes - 100, 1000, 1 << 20, 2048, 400000},
  };
  for (const Way& way : ways) {
    for (int trial = 0; trial < 3; ++trial) {
      const std::size_t count = way.largestRecord > 10000 ? 40 : 400;
      Generated g = Generate(random, count, way.largestRecord);
      const std::vector<Row> whole = Read_Whole(g.text);
      ASSERT_EQ(whole, g.rows);
      RandomPieces pieces(g.text, static_cast<std::uint32_t>(random()), way.largestPiece);
      const std::vector<Row> pieced = Read_All(pieces, way.readBlock, way.maxRows, way.maxBytes);
      ASSERT_EQ(pieced.size(), whole.size()) << way.readBlock << " " << way.maxBytes;
      for (std::size_t i = 0; i < whole.size(); ++i) {
        ASSERT_EQ(pieced[i], whole[i]) << "record " << i << ", read block " << way.readBlock
                                       << ", gathering " << way.maxBytes << " bytes";
      }
    }
  }
}

// Malformed records are marked the same however they arrive, and the record
// after each starts where it should.
TEST(CsvReader, MalformedRecordsAreMarkedTheSameInPieces) {
  const std::string parts[] = {"a,b\n",
                               "\"x\"y,z\n",
                               "q\"r,s\n",
                               "\"c\r\n",
                               "\"d\"\rx\n",
                               "\n",
                               "\r\n",
                               "e\rf,g\r\n",
                               "\"h\"\"i\",\"j\nk\"\n",
                               std::string(3000, 'w') + "\n"};
  std::mt19937 random(3);
  for (int trial = 0; trial < 30; ++trial) {
    std::string text;
    for (int i = 0; i < 60; ++i) text += parts[random() % std::size(parts)];
    if (trial % 2 == 0) text += "\"open to the end";
    const std::vector<Row> whole = Read_Whole(text);
    for (const std::size_t block : {std::size_t{1}, std::size_t{2}, std::size_t{17}}) {
      RandomPieces pieces(text, static_cast<std::uint32_t>(random()), 9);
      EXPECT_EQ(Read_All(pieces, block, 4, 64), whole) << "trial " << trial << " block " << block;
    }
  }
}

// A header line, then zero bytes without end (as /dev/zero gives), up to a
// bound far past the limit; it counts what it handed out.
class Zeros : public ByteSource {
 public:
  Outcome<std::size_t> Read(char* buffer, std::size_t size) override {
    static constexpr std::string_view kHeader = "a,b\n";
    const std::size_t n = std::min(size, kBound - at_);
    for (std::size_t i = 0; i < n; ++i) {
      buffer[i] = at_ + i < kHeader.size() ? kHeader[at_ + i] : '\0';
    }
    at_ += n;
    return n;
  }
  std::size_t Handed_Out() const { return at_; }
  static constexpr std::size_t kBound = 64 * kMaxRecordBytes;

 private:
  std::size_t at_ = 0;
};

// Records read until the reader stops, `maxRows` at a time: each one's
// line, and why it stopped (empty at the input's end).
struct Stopped {
  std::vector<std::uint64_t> lines;
  std::string why;
};
Stopped Lines_Until_Stopped(CsvReader& reader, std::size_t maxRows) {
  Stopped stopped;
  CsvRecords records;
  for (Outcome<bool> more = true; more == true;) {
    more = reader.Read(records, maxRows, 1000);
    for (const CsvRecord& r : records.records) stopped.lines.push_back(r.line);
    if (!more) stopped.why = more.error().message;
  }
  return stopped;
}

// A record longer than the limit stops the reading as soon as it passes the
// limit, however the bytes arrive: the records before it come out, and the
// reader says where and why it stopped, quoted or not, at the end of the
// input or long before it.
TEST(CsvReader, AnOverlongRecordStopsTheReadingThere) {
  const std::string quoted = "a,b\n\"" + std::string(kMaxRecordBytes + 10, 'z') + "\",c\nd\n";
  const std::string flat = "a,b\n" + std::string(kMaxRecordBytes + 10, 'z') + "\nd\n";
  const std::string runaway = "a,b\n\"" + std::string(2 * kMaxRecordBytes, 'z') + "\nd\n";
  for (const std::string* text : {&quoted, &flat, &runaway}) {
    for (const std::size_t largest : {std::size_t{70000}, text->size()}) {
      RandomPieces pieces(*text, 5, largest);
      CsvReader reader(pieces, 4096);
      const Stopped stopped = Lines_Until_Stopped(reader, 1);
      EXPECT_EQ(stopped.lines, std::vector<std::uint64_t>{1});
      EXPECT_NE(stopped.why.find("line 2: the record is longer than 1048576 bytes"),
                std::string::npos)
          << stopped.why;
      // Asked again, it says the same: a reading that stopped never ends as
      // if the input had.
      CsvRecords records;
      const Outcome<bool> again = reader.Read(records, 1, 1000);
      ASSERT_FALSE(again);
      EXPECT_EQ(again.error().message, stopped.why);
      EXPECT_TRUE(records.records.empty());
    }
  }
  Zeros zeros;
  CsvReader reader(zeros);
  const Stopped stopped = Lines_Until_Stopped(reader, 2048);
  EXPECT_EQ(stopped.lines, std::vector<std::uint64_t>{1});
  EXPECT_NE(stopped.why.find("line 2: the record is longer"), std::string::npos) << stopped.why;
  EXPECT_LT(zeros.Handed_Out(), kMaxRecordBytes + 2 * kReadBlock);
}

// Hands out its text a few bytes at a time, then refuses to read on.
class RefusingSource : public ByteSource {
 public:
  explicit RefusingSource(std::string text) : text_(std::move(text)) {}
  Outcome<std::size_t> Read(char* buffer, std::size_t size) override {
    if (text_.All_Out()) return Refuse("cannot read 'in.csv': Input/output error");
    return text_.Next(buffer, std::min(size, std::size_t{3}));
  }

 private:
  TextPieces text_;
};

// A source that cannot read on stops the reader with the source's own words:
// the whole records before come out, the one it cut off does not, and the
// reader never passes the failure off as the input's end. A source that
// refuses its very first read (while the byte order mark is looked for)
// stops it the same way.
TEST(CsvReader, ASourceThatCannotReadStopsTheReaderWithItsMessage) {
  for (const auto& [text, lines] : std::vector<std::pair<std::string, std::vector<std::uint64_t>>>{
           {"a,b\n1,2\n3,", {1, 2}}, {"a,b\n1,2\n", {1, 2}}, {"", {}}}) {
    RefusingSource source(text);
    CsvReader reader(source, 4);
    const Stopped stopped = Lines_Until_Stopped(reader, 1);
    EXPECT_EQ(stopped.lines, lines) << text;
    EXPECT_EQ(stopped.why, "cannot read 'in.csv': Input/output error") << text;
  }
}

}  // namespace
}  // namespace halvarin
