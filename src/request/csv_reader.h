// Reading CSV (RFC 4180) records from a stream of bytes. The records come out
// the same however the bytes arrive: all at once or a few at a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "birth/outcome.h"
#include "library/birth_store.h"

namespace halvarin {

// Where the CSV comes from.
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // Up to `size` bytes into `buffer`: how many were read, 0 at the end of the
  // input, or why reading failed.
  virtual Outcome<std::size_t> Read(char* buffer, std::size_t size) = 0;
};

// A record beyond these is reported and its contents dropped, so that a stray
// quote cannot make one record swallow the memory.
inline constexpr std::size_t kMaxRecordBytes = std::size_t{1} << 20;
inline constexpr std::size_t kMaxRecordFields = 4096;

// Input is read this much at a time, unless the reader is told otherwise.
inline constexpr std::size_t kReadBlock = std::size_t{1} << 20;

enum class RecordProblem : std::uint8_t {
  None,
  QuoteInField,    // a quote inside a field that does not start with one
  TextAfterQuote,  // a closing quote followed by something other than , or a line end
  Unterminated,    // the input ends inside a quoted field
  TooLong,         // more than kMaxRecordBytes bytes or kMaxRecordFields fields
};

struct CsvRecord {
  std::uint64_t line;        // the input line on which the record starts
  std::uint32_t firstField;  // into CsvRecords::fieldEnds
  std::uint32_t fieldCount;
  RecordProblem problem;
  char after;  // for TextAfterQuote: the character after the quote
};

// Whole records: the fields' bytes (quotes removed) back to back.
struct CsvRecords {
  std::string text;
  std::vector<std::uint32_t> fieldEnds;  // field f ends at fieldEnds[f], starts at fieldEnds[f - 1]
  std::vector<CsvRecord> records;
  // When the records are saved births' (SavedBirthsFeed): each record's
  // birth itself, in the records' order, which a batch reads straight
  // instead of reading its cells; empty for records read from CSV.
  std::vector<SavedBirth> births;

  void Clear() {
    text.clear();
    fieldEnds.clear();
    records.clear();
    births.clear();
  }
  std::string_view Field(std::size_t f) const {
    const std::uint32_t start = f == 0 ? 0 : fieldEnds[f - 1];
    return {text.data() + start, fieldEnds[f] - start};
  }
};

// What went wrong with a record, in words for the user.
std::string Problem_Message(const CsvRecord& record);

// True for a byte that makes a field need quotes: a comma, a quote or a line
// end.
constexpr bool Csv_Quote_Byte(char c) { return c == ',' || c == '"' || c == '\n' || c == '\r'; }

// True when a field must be quoted to be written as CSV: it holds a byte
// that asks for quotes.
bool Csv_Needs_Quotes(std::string_view field);

// Where records come from: CSV read from bytes, or records made in memory.
class RecordFeed {
 public:
  virtual ~RecordFeed() = default;
  // Clears `into`, then fills it with whole records until it holds `maxRows`
  // of them or at least `maxBytes` bytes of text, or the input ends. A record
  // is never split between two calls. True while there may be more input,
  // false at the end of the input; or why reading failed, the whole records
  // read before the failure left in `into`.
  virtual Outcome<bool> Read(CsvRecords& into, std::size_t maxRows, std::size_t maxBytes) = 0;
};

// Reads records from a source. A line ends at LF, CRLF or a CR alone, outside
// quotes; inside quotes each is part of the field (and counts as a line). Lines with nothing on
// them are skipped, but still counted. A UTF-8 byte order mark at the very start is skipped.
// Malformed quotes do not stop it: the record is marked and the rest of its
// line read on, so that the next record starts where it should. A record
// longer than kMaxRecordBytes or kMaxRecordFields stops it as soon as it
// passes the limit: the read is refused, saying so.
class CsvReader final : public RecordFeed {
 public:
  explicit CsvReader(ByteSource& source, std::size_t readBlock = kReadBlock);
  ~CsvReader() override;
  CsvReader(const CsvReader&) = delete;
  CsvReader& operator=(const CsvReader&) = delete;

  Outcome<bool> Read(CsvRecords& into, std::size_t maxRows, std::size_t maxBytes) override;

 private:
  class Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace halvarin
