#include "app/batch.h"

#include <QSaveFile>
#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <ostream>
#include <thread>
#include <vector>

#include "app/cli.h"
#include "app/entry_values.h"
#include "app/json_writer.h"
#include "app/reading_json.h"
#include "entry/reading.h"
#include "sabian/sabian_table.h"

namespace halvarin {

namespace {

// Input is read this much at a time.
constexpr std::size_t kReadBlock = std::size_t{1} << 20;
// A chunk of rows handed to a worker is cut after this many rows or bytes.
constexpr std::size_t kChunkRows = 2048;
// A JSON line carries the texts of 21 positions, some 14 kB: fewer rows a chunk.
constexpr std::size_t kJsonChunkRows = 64;
constexpr std::size_t kChunkBytes = std::size_t{1} << 20;
// A record beyond these is reported and its contents dropped, so that a stray
// quote cannot make one record swallow the memory.
constexpr std::size_t kMaxRecordBytes = std::size_t{1} << 20;
constexpr std::size_t kMaxRecordFields = 4096;

// The columns every input names, in the order of Columns::index.
constexpr std::array<std::string_view, 7> kColumnNames = {"name", "date", "time", "zone",
                                                          "dst",  "lon",  "lat"};
enum Column { kName = 0, kDate, kTime, kZone, kDst, kLon, kLat };

constexpr std::string_view kResultHeader = ",sun,moon,mercury,venus,mars,jupiter,saturn\n";
// An input with a window column gets, after the degree numbers, each body's
// degrees in the row's window, blank-separated ("17 18"), empty for a row
// without a window.
constexpr std::string_view kWindowResultHeader =
    ",sun_window,moon_window,mercury_window,venus_window,mars_window,jupiter_window,"
    "saturn_window\n";
// The optional column of a birth-time window: minutes 0 to 720, "unknown",
// or empty for none.
constexpr std::string_view kWindowColumn = "window";
constexpr auto kNoColumn = static_cast<std::uint32_t>(-1);

// ---------------------------------------------------------------------------
// A growing byte buffer written through a raw pointer: room is made once for
// the largest a row can take, then the bytes go in without further checks.

class ByteBuffer {
 public:
  char* Room(std::size_t n) {
    if (capacity_ - size_ < n) Grow(size_ + n);
    return data_.get() + size_;
  }
  void Commit(char* end) { size_ = static_cast<std::size_t>(end - data_.get()); }
  void Append(std::string_view bytes) {
    char* p = Room(bytes.size());
    std::memcpy(p, bytes.data(), bytes.size());
    size_ += bytes.size();
  }
  std::string_view View() const { return {data_.get(), size_}; }
  void Clear() { size_ = 0; }

 private:
  void Grow(std::size_t needed) {
    std::size_t capacity = std::max<std::size_t>(capacity_ * 2, 4096);
    while (capacity < needed) capacity *= 2;
    auto data = std::make_unique<char[]>(capacity);
    if (size_ != 0) std::memcpy(data.get(), data_.get(), size_);
    data_ = std::move(data);
    capacity_ = capacity;
  }

  std::unique_ptr<char[]> data_;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
};

// ---------------------------------------------------------------------------
// Records as the tokenizer leaves them for the workers.

enum class RecordProblem : std::uint8_t {
  None,
  QuoteInField,    // a quote inside a field that does not start with one
  TextAfterQuote,  // a closing quote followed by something other than , or a line end
  Unterminated,    // the input ends inside a quoted field
  TooLong,         // more than kMaxRecordBytes bytes or kMaxRecordFields fields
};

struct Record {
  std::uint64_t line;        // the input line on which the record starts
  std::uint32_t firstField;  // into Chunk::fieldEnds
  std::uint32_t fieldCount;
  RecordProblem problem;
  char after;  // for TextAfterQuote: the character after the quote
};

// Rows on their way through: the fields' bytes (quotes removed) back to back,
// and, once a worker is done, their results and reports.
struct Chunk {
  std::string text;
  std::vector<std::uint32_t> fieldEnds;  // field f ends at fieldEnds[f], starts at fieldEnds[f - 1]
  std::vector<Record> records;

  ByteBuffer out;
  std::string err;
  bool failedRows = false;
  bool done = false;  // guarded by the pipeline's mutex

  void Clear() {
    text.clear();
    fieldEnds.clear();
    records.clear();
    out.Clear();
    err.clear();
    failedRows = false;
    done = false;
  }

  std::string_view Field(std::size_t f) const {
    const std::uint32_t start = f == 0 ? 0 : fieldEnds[f - 1];
    return {text.data() + start, fieldEnds[f] - start};
  }
};

// ---------------------------------------------------------------------------
// The CSV tokenizer (RFC 4180): a state machine fed any number of bytes at a
// time, so that a record may straddle reads. A line ends at LF or CRLF; a CR
// not followed by LF is part of the field. Lines with nothing on them are
// skipped. Malformed quotes do not stop it: the record is marked and the
// rest of its line read on, so that the next record starts where it should.

enum CharClass : std::uint8_t { kText = 0, kComma, kQuote, kLineFeed, kReturn };

constexpr std::array<std::uint8_t, 256> kClassOf = [] {
  std::array<std::uint8_t, 256> table{};
  table[static_cast<unsigned char>(',')] = kComma;
  table[static_cast<unsigned char>('"')] = kQuote;
  table[static_cast<unsigned char>('\n')] = kLineFeed;
  table[static_cast<unsigned char>('\r')] = kReturn;
  return table;
}();

inline std::uint8_t Class_Of(char c) { return kClassOf[static_cast<unsigned char>(c)]; }

class CsvTokenizer {
 public:
  // Starts a new chunk: the record in progress (none, between chunks) starts
  // at its beginning.
  void Begin(Chunk& chunk) {
    chunk_ = &chunk;
    recordFirstField_ = 0;
    recordTextStart_ = 0;
  }

  // Takes bytes from [p, end) until they run out or the chunk holds
  // `maxRows` records or kChunkBytes bytes; returns where it stopped.
  const char* Feed(const char* p, const char* end, std::size_t maxRows);

  // The end of the input: closes the record in progress, if any.
  void Finish();

  bool Full(std::size_t maxRows) const {
    return chunk_->records.size() >= maxRows || chunk_->text.size() >= kChunkBytes;
  }

 private:
  enum class State { FieldStart, Unquoted, Quoted, QuoteInQuoted, ReturnInField, ReturnAfterQuote };

  void Append(const char* from, const char* to) {
    if (from == to || overflow_) return;
    if (chunk_->text.size() - recordTextStart_ + static_cast<std::size_t>(to - from) >
        kMaxRecordBytes) {
      Overflow();
      return;
    }
    chunk_->text.append(from, to);
  }
  void Overflow() {
    overflow_ = true;
    Mark(RecordProblem::TooLong);
    chunk_->text.resize(recordTextStart_);
    chunk_->fieldEnds.resize(recordFirstField_);
  }
  void Mark(RecordProblem problem, char after = 0) {
    if (problem_ == RecordProblem::None) {
      problem_ = problem;
      after_ = after;
    }
  }
  void End_Field() {
    if (overflow_) return;
    if (chunk_->fieldEnds.size() - recordFirstField_ >= kMaxRecordFields) {
      Overflow();
      return;
    }
    chunk_->fieldEnds.push_back(static_cast<std::uint32_t>(chunk_->text.size()));
  }
  void End_Record();
  // A line end outside quotes ends the field and the record.
  void End_Line() {
    ++line_;
    End_Field();
    End_Record();
  }

  Chunk* chunk_ = nullptr;
  State state_ = State::FieldStart;
  std::uint64_t line_ = 1;
  std::uint64_t recordLine_ = 1;
  std::size_t recordFirstField_ = 0;
  std::size_t recordTextStart_ = 0;
  bool recordHasBytes_ = false;  // anything but a line end since the record began
  bool overflow_ = false;
  RecordProblem problem_ = RecordProblem::None;
  char after_ = 0;
};

void CsvTokenizer::End_Record() {
  Chunk& chunk = *chunk_;
  const std::size_t fields = chunk.fieldEnds.size() - recordFirstField_;
  if (recordHasBytes_ || problem_ != RecordProblem::None) {
    chunk.records.push_back({recordLine_, static_cast<std::uint32_t>(recordFirstField_),
                             static_cast<std::uint32_t>(fields), problem_, after_});
  } else {
    // A blank line: its one empty field goes.
    chunk.fieldEnds.resize(recordFirstField_);
  }
  recordFirstField_ = chunk.fieldEnds.size();
  recordTextStart_ = chunk.text.size();
  recordLine_ = line_;
  recordHasBytes_ = false;
  overflow_ = false;
  problem_ = RecordProblem::None;
  after_ = 0;
  state_ = State::FieldStart;
}

const char* CsvTokenizer::Feed(const char* p, const char* end, std::size_t maxRows) {
  while (p < end) {
    switch (state_) {
      case State::FieldStart:
        if (*p == '"') {
          ++p;
          recordHasBytes_ = true;
          state_ = State::Quoted;
          break;
        }
        state_ = State::Unquoted;
        [[fallthrough]];
      case State::Unquoted: {
        const char* run = p;
        while (p < end && Class_Of(*p) == kText) ++p;
        if (p != run) {
          recordHasBytes_ = true;
          Append(run, p);
        }
        if (p == end) break;
        switch (Class_Of(*p)) {
          case kComma:
            ++p;
            recordHasBytes_ = true;
            End_Field();
            state_ = State::FieldStart;
            break;
          case kLineFeed:
            ++p;
            End_Line();
            if (Full(maxRows)) return p;
            break;
          case kReturn:
            ++p;
            state_ = State::ReturnInField;
            break;
          default:  // a quote inside an unquoted field: kept, and the record marked
            Mark(RecordProblem::QuoteInField);
            recordHasBytes_ = true;
            Append(p, p + 1);
            ++p;
            break;
        }
        break;
      }
      case State::Quoted: {
        const auto* quote =
            static_cast<const char*>(std::memchr(p, '"', static_cast<std::size_t>(end - p)));
        const char* stop = quote != nullptr ? quote : end;
        line_ += static_cast<std::uint64_t>(std::count(p, stop, '\n'));
        Append(p, stop);
        p = stop;
        if (quote != nullptr) {
          ++p;
          state_ = State::QuoteInQuoted;
        }
        break;
      }
      case State::QuoteInQuoted:
        switch (Class_Of(*p)) {
          case kQuote:  // "" stands for one quote
            Append(p, p + 1);
            ++p;
            state_ = State::Quoted;
            break;
          case kComma:
            ++p;
            End_Field();
            state_ = State::FieldStart;
            break;
          case kLineFeed:
            ++p;
            End_Line();
            if (Full(maxRows)) return p;
            break;
          case kReturn:
            ++p;
            state_ = State::ReturnAfterQuote;
            break;
          default:  // the rest of the field is read as it stands
            Mark(RecordProblem::TextAfterQuote, *p);
            state_ = State::Unquoted;
            break;
        }
        break;
      case State::ReturnInField:
      case State::ReturnAfterQuote:
        if (*p == '\n') {
          ++p;
          End_Line();
          if (Full(maxRows)) return p;
          break;
        }
        if (state_ == State::ReturnAfterQuote) Mark(RecordProblem::TextAfterQuote, '\r');
        recordHasBytes_ = true;
        {
          static constexpr char kReturn[] = "\r";
          Append(kReturn, kReturn + 1);
        }
        state_ = State::Unquoted;
        break;
    }
  }
  return p;
}

void CsvTokenizer::Finish() {
  switch (state_) {
    case State::FieldStart:
      // Nothing since the last line end: no record. After a comma: an empty
      // last field.
      if (chunk_->fieldEnds.size() == recordFirstField_ && !recordHasBytes_ && !overflow_) return;
      break;
    case State::Quoted:
      // Whatever else went wrong, this is what the user must fix.
      problem_ = RecordProblem::Unterminated;
      break;
    default:  // a CR at the very end of the input ends the line like CRLF
      break;
  }
  End_Field();
  End_Record();
}

// ---------------------------------------------------------------------------
// Reading the input in large blocks.

class BlockReader {
 public:
  explicit BlockReader(ByteSource& source) : source_(source), buffer_(kReadBlock) {}

  // The bytes not yet taken; empty at the end of the input or after an error.
  bool Fill() {
    if (at_ < size_) return true;
    if (ended_) return false;
    at_ = size_ = 0;
    while (size_ == 0) {
      const std::ptrdiff_t n = source_.Read(buffer_.data(), buffer_.size(), error_);
      if (n < 0) failed_ = true;
      if (n <= 0) {
        ended_ = true;
        return false;
      }
      size_ = static_cast<std::size_t>(n);
    }
    return true;
  }
  const char* begin() const { return buffer_.data() + at_; }
  const char* end() const { return buffer_.data() + size_; }
  void Take_Until(const char* p) { at_ = static_cast<std::size_t>(p - buffer_.data()); }

  // Skips a UTF-8 byte order mark at the very start of the input.
  void Skip_Byte_Order_Mark() {
    static constexpr std::string_view kMark = "\xEF\xBB\xBF";
    // The mark may arrive in pieces: gather its length first.
    while (size_ < kMark.size() && !ended_) {
      const std::ptrdiff_t n = source_.Read(buffer_.data() + size_, buffer_.size() - size_, error_);
      if (n < 0) failed_ = true;
      if (n <= 0) ended_ = true;
      if (n > 0) size_ += static_cast<std::size_t>(n);
    }
    if (std::string_view(buffer_.data(), size_).substr(0, kMark.size()) == kMark) {
      at_ = kMark.size();
    }
  }

  bool Failed() const { return failed_; }
  const std::string& Error() const { return error_; }

 private:
  ByteSource& source_;
  std::vector<char> buffer_;
  std::size_t at_ = 0;
  std::size_t size_ = 0;
  bool ended_ = false;
  bool failed_ = false;
  std::string error_;
};

// Feeds the tokenizer until the chunk is full or the input ends; true while
// there may be more input.
bool Fill_Chunk(BlockReader& reader, CsvTokenizer& tokenizer, Chunk& chunk, std::size_t maxRows) {
  tokenizer.Begin(chunk);
  while (!tokenizer.Full(maxRows)) {
    if (!reader.Fill()) {
      if (!reader.Failed()) tokenizer.Finish();
      return false;
    }
    reader.Take_Until(tokenizer.Feed(reader.begin(), reader.end(), maxRows));
  }
  return true;
}

// ---------------------------------------------------------------------------
// One row: the value rules, the reading, the result.

bool Needs_Quotes(std::string_view field) {
  for (const char c : field) {
    if (Class_Of(c) != kText) return true;
  }
  return false;
}

// At most 2 * size + 2 bytes.
char* Write_Csv_Field(char* p, std::string_view field) {
  if (!Needs_Quotes(field)) {
    std::memcpy(p, field.data(), field.size());
    return p + field.size();
  }
  *p++ = '"';
  for (const char c : field) {
    if (c == '"') *p++ = '"';
    *p++ = c;
  }
  *p++ = '"';
  return p;
}

std::string Problem_Message(const Record& record) {
  switch (record.problem) {
    case RecordProblem::QuoteInField:
      return "a quote inside a field that does not start with one (quote the whole field and "
             "double each quote in it)";
    case RecordProblem::TextAfterQuote: {
      std::string message = "a closing quote is followed by ";
      const auto c = static_cast<unsigned char>(record.after);
      if (c == '\r') {
        message += "a carriage return";
      } else if (c < 0x20 || c >= 0x7F) {
        message += "the byte " + std::to_string(c);
      } else {
        message += Quoted(std::string(1, record.after));
      }
      return message + " instead of a comma or the end of the line";
    }
    case RecordProblem::Unterminated:
      return "a quoted field is not closed: the input ends inside it";
    case RecordProblem::TooLong:
      return "the record is longer than " + std::to_string(kMaxRecordBytes) + " bytes or " +
             std::to_string(kMaxRecordFields) + " fields";
    case RecordProblem::None:
      break;
  }
  return {};
}

// Where each required column stands in a record.
struct Columns {
  std::array<std::uint32_t, kColumnNames.size()> index{};
  std::uint32_t window = kNoColumn;  // the optional window column, if named
  std::uint32_t count = 0;
};

class RowProcessor {
 public:
  RowProcessor(const Columns& columns, const BatchSettings& settings,
               const std::vector<std::string>& positionsJson)
      : columns_(columns), settings_(settings), positionsJson_(positionsJson) {}

  void Process(Chunk& chunk) {
    for (const Record& record : chunk.records) Process_Record(chunk, record);
  }

 private:
  void Process_Record(Chunk& chunk, const Record& record);
  void Fail(Chunk& chunk, const Record& record, std::string_view message) {
    chunk.err += "halvarin batch: line ";
    chunk.err += std::to_string(record.line);
    chunk.err += ": ";
    chunk.err += message;
    chunk.err += '\n';
    chunk.failedRows = true;
  }
  ValueError Read_Values(const Chunk& chunk, const Record& record);
  void Write_Csv(Chunk& chunk, const Record& record, const Reading& reading);
  void Write_Json(Chunk& chunk, const Record& record, const Reading& reading);

  const Columns& columns_;
  const BatchSettings& settings_;
  const std::vector<std::string>& positionsJson_;
  Entries entries_;  // every value is set anew for each row
  std::optional<TimeWindow> window_;
  std::string json_;
};

ValueError RowProcessor::Read_Values(const Chunk& chunk, const Record& record) {
  const auto field = [&](Column column) {
    return chunk.Field(record.firstField + columns_.index[column]);
  };
  entries_.name.assign(field(kName));
  // The reading command's order: date, time (or the window of an unknown
  // time), zone, daylight saving, longitude, latitude.
  if (ValueError error = Parse_Date_Value(field(kDate), kColumnNames[kDate], entries_)) {
    return error;
  }
  window_.reset();
  if (columns_.window != kNoColumn) {
    const std::string_view window = chunk.Field(record.firstField + columns_.window);
    if (ValueError error = Parse_Window_Value(window, kWindowColumn, true, window_)) return error;
  }
  if (window_ && window_->unknownTime) {
    // The time column is not read: the reading of an unknown time is made
    // for 12:00.
    entries_.hour = 12;
    entries_.minute = 0;
    entries_.second = 0;
  } else if (ValueError error = Parse_Time_Value(field(kTime), kColumnNames[kTime], entries_)) {
    return error;
  }
  if (ValueError error = Parse_Zone_Value(field(kZone), kColumnNames[kZone], entries_)) {
    return error;
  }
  if (ValueError error = Parse_Daylight_Saving_Value(field(kDst), kColumnNames[kDst], entries_)) {
    return error;
  }
  // An empty coordinate is one not given: both of its boxes stay empty, for
  // the checks to name, as with a missing --lon or --lat.
  if (const std::string_view lon = field(kLon); lon.empty()) {
    entries_.lonDegrees.clear();
    entries_.lonMinutes.clear();
  } else if (ValueError error = Parse_Longitude_Value(lon, kColumnNames[kLon], entries_)) {
    return error;
  }
  if (const std::string_view lat = field(kLat); lat.empty()) {
    entries_.latDegrees.clear();
    entries_.latMinutes.clear();
  } else if (ValueError error = Parse_Latitude_Value(lat, kColumnNames[kLat], entries_)) {
    return error;
  }
  return std::nullopt;
}

void RowProcessor::Process_Record(Chunk& chunk, const Record& record) {
  if (record.problem != RecordProblem::None) {
    Fail(chunk, record, Problem_Message(record));
    return;
  }
  if (record.fieldCount != columns_.count) {
    Fail(chunk, record,
         std::to_string(record.fieldCount) + (record.fieldCount == 1 ? " field" : " fields") +
             " where the header has " + std::to_string(columns_.count));
    return;
  }
  if (ValueError error = Read_Values(chunk, record)) {
    Fail(chunk, record, *error);
    return;
  }
  ReadingOutcome outcome;
  try {
    ReadingChoice choice = settings_.choice;
    choice.window = window_;
    outcome = Run_Reading(entries_, {}, choice);
  } catch (const std::exception& error) {
    // Only the precise sky can fail, when its library refuses a moment.
    Fail(chunk, record, error.what());
    return;
  }
  if (outcome.failure) {
    Fail(chunk, record, outcome.failure->message);
    return;
  }
  if (settings_.json) {
    Write_Json(chunk, record, *outcome.reading);
  } else {
    Write_Csv(chunk, record, *outcome.reading);
  }
}

void RowProcessor::Write_Csv(Chunk& chunk, const Record& record, const Reading& reading) {
  const PlanetSymbols& symbols = reading.symbols;
  const std::uint32_t first = record.firstField;
  const std::uint32_t start = first == 0 ? 0 : chunk.fieldEnds[first - 1];
  const std::uint32_t bytes = chunk.fieldEnds[first + record.fieldCount - 1] - start;
  // Every field doubled and quoted, its comma, seven numbers of up to three
  // digits with theirs, and the line end.
  char* p = chunk.out.Room(2 * std::size_t{bytes} + 3 * record.fieldCount + 4 * kBodyCount + 1);
  for (std::uint32_t f = 0; f < record.fieldCount; ++f) {
    if (f != 0) *p++ = ',';
    p = Write_Csv_Field(p, chunk.Field(first + f));
  }
  for (const SymbolNumber n : symbols) {
    *p++ = ',';
    p = std::to_chars(p, p + 3, n).ptr;
  }
  if (columns_.window == kNoColumn) {
    *p++ = '\n';
    chunk.out.Commit(p);
    return;
  }
  chunk.out.Commit(p);
  std::string windows;
  for (std::size_t k = 0; k < reading.degreesInWindow.size(); ++k) {
    windows += ',';
    if (!reading.window) continue;
    const std::vector<SymbolNumber>& degrees = reading.degreesInWindow[k];
    for (std::size_t i = 0; i < degrees.size(); ++i) {
      if (i != 0) windows += ' ';
      windows += std::to_string(degrees[i]);
    }
  }
  windows += '\n';
  chunk.out.Append(windows);
}

void RowProcessor::Write_Json(Chunk& chunk, const Record& record, const Reading& reading) {
  json_ = "{\"line\": ";
  json_ += std::to_string(record.line);
  json_ += ", \"name\": ";
  json_ += Json_String(entries_.name);
  Append_Reading_Members_Json(
      json_, reading, JsonLayout::OneLine, settings_.describe, [this](SymbolNumber n) {
        return std::string_view(positionsJson_[static_cast<std::size_t>(n)]);
      });
  json_ += "}\n";
  chunk.out.Append(json_);
}

// ---------------------------------------------------------------------------
// The header.

bool Same_Name(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char c = a[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != b[i]) return false;
  }
  return true;
}

std::string Column_List() {
  std::string list;
  for (const std::string_view name : kColumnNames) {
    if (!list.empty()) list += ',';
    list += name;
  }
  return list;
}

// The required columns' places, or the reason the header is refused.
std::optional<std::string> Read_Header(const Chunk& chunk, Columns& columns) {
  if (chunk.records.empty()) {
    return "the input is empty: its first line must name the columns " + Column_List();
  }
  const Record& header = chunk.records.front();
  const std::string where = "line " + std::to_string(header.line) + ": ";
  if (header.problem != RecordProblem::None) {
    return where + "the header: " + Problem_Message(header);
  }
  constexpr auto kUnset = static_cast<std::uint32_t>(-1);
  columns.index.fill(kUnset);
  columns.count = header.fieldCount;
  for (std::uint32_t f = 0; f < header.fieldCount; ++f) {
    const std::string_view name = chunk.Field(header.firstField + f);
    for (std::size_t c = 0; c < kColumnNames.size(); ++c) {
      if (!Same_Name(name, kColumnNames[c])) continue;
      if (columns.index[c] != kUnset) {
        return where + "the header names the column " + Quoted(kColumnNames[c]) + " twice";
      }
      columns.index[c] = f;
    }
    if (Same_Name(name, kWindowColumn)) {
      if (columns.window != kNoColumn) {
        return where + "the header names the column " + Quoted(kWindowColumn) + " twice";
      }
      columns.window = f;
    }
  }
  for (std::size_t c = 0; c < kColumnNames.size(); ++c) {
    if (columns.index[c] == kUnset) {
      return where + "the header names no column " + Quoted(kColumnNames[c]) +
             "; it needs the columns " + Column_List() + ", in any order";
    }
  }
  return std::nullopt;
}

// ---------------------------------------------------------------------------
// The pipeline: the calling thread reads and tokenizes chunks and writes
// their results in input order; workers process them. At most a fixed number
// of chunks are on their way at any time.

class Pipeline {
 public:
  Pipeline(int jobs, const std::function<std::unique_ptr<RowProcessor>()>& makeProcessor,
           ByteSink& out, std::ostream& err)
      : out_(out), err_(err) {
    const std::size_t chunks = jobs == 1 ? 1 : 2 * static_cast<std::size_t>(jobs) + 2;
    for (std::size_t i = 0; i < chunks; ++i) {
      chunks_.push_back(std::make_unique<Chunk>());
      free_.push_back(chunks_.back().get());
    }
    if (jobs == 1) {
      inline_ = makeProcessor();
      return;
    }
    for (int j = 0; j < jobs; ++j) {
      workers_.emplace_back([this, processor = makeProcessor()] { Work(*processor); });
    }
  }

  ~Pipeline() { Stop(); }

  // A chunk to fill; writes finished chunks while it waits for one.
  Chunk* Acquire() {
    while (free_.empty()) Write_Oldest();
    Chunk* chunk = free_.front();
    free_.pop_front();
    chunk->Clear();
    return chunk;
  }

  void Submit(Chunk* chunk) {
    if (inline_) {
      inline_->Process(*chunk);
      Write(*chunk);
      free_.push_back(chunk);
      return;
    }
    inFlight_.push_back(chunk);
    {
      const std::lock_guard lock(mutex_);
      queue_.push_back(chunk);
    }
    workAvailable_.notify_one();
  }

  // Writes every chunk still on its way, in order.
  void Drain() {
    while (!inFlight_.empty()) Write_Oldest();
  }

  bool Write_Failed() const { return writeFailed_; }
  const std::string& Write_Error() const { return writeError_; }
  bool Rows_Failed() const { return rowsFailed_; }

 private:
  void Work(RowProcessor& processor) {
    while (true) {
      Chunk* chunk = nullptr;
      {
        std::unique_lock lock(mutex_);
        workAvailable_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (queue_.empty()) return;
        chunk = queue_.front();
        queue_.pop_front();
      }
      processor.Process(*chunk);
      {
        const std::lock_guard lock(mutex_);
        chunk->done = true;
      }
      chunkDone_.notify_all();
    }
  }

  void Write_Oldest() {
    Chunk* chunk = inFlight_.front();
    {
      std::unique_lock lock(mutex_);
      chunkDone_.wait(lock, [chunk] { return chunk->done; });
    }
    inFlight_.pop_front();
    Write(*chunk);
    free_.push_back(chunk);
  }

  void Write(const Chunk& chunk) {
    rowsFailed_ = rowsFailed_ || chunk.failedRows;
    if (writeFailed_) return;
    if (!chunk.out.View().empty() && !out_.Write(chunk.out.View(), writeError_)) {
      writeFailed_ = true;
      return;
    }
    if (!chunk.err.empty())
      err_.write(chunk.err.data(), static_cast<std::streamsize>(chunk.err.size()));
  }

  void Stop() {
    {
      const std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    workAvailable_.notify_all();
    for (std::thread& worker : workers_) worker.join();
    workers_.clear();
  }

  ByteSink& out_;
  std::ostream& err_;
  std::vector<std::unique_ptr<Chunk>> chunks_;
  std::deque<Chunk*> free_;      // the calling thread's alone
  std::deque<Chunk*> inFlight_;  // submitted, in input order; the calling thread's alone
  std::unique_ptr<RowProcessor> inline_;
  bool writeFailed_ = false;
  bool rowsFailed_ = false;
  std::string writeError_;

  std::mutex mutex_;
  std::condition_variable workAvailable_;
  std::condition_variable chunkDone_;
  std::deque<Chunk*> queue_;
  bool stopping_ = false;
  std::vector<std::thread> workers_;
};

// The positions array of every starting degree, in the one-line layout.
std::vector<std::string> One_Line_Positions() {
  const SabianTable table = LoadSabianTable();
  std::vector<std::string> texts(kSabianSlots);
  for (SymbolNumber n = 1; n <= 360; ++n) {
    Append_Positions_Json(texts[static_cast<std::size_t>(n)], n, table, JsonLayout::OneLine);
  }
  return texts;
}

// ---------------------------------------------------------------------------
// Files.

class FileSource : public ByteSource {
 public:
  FileSource(std::FILE* file, std::string name, bool close)
      : file_(file), name_(std::move(name)), close_(close) {}
  ~FileSource() override {
    if (close_) std::fclose(file_);
  }
  std::ptrdiff_t Read(char* buffer, std::size_t size, std::string& error) override {
    const std::size_t n = std::fread(buffer, 1, size, file_);
    if (n == 0 && std::ferror(file_)) {
      error = "halvarin batch: cannot read " + name_ + ": " + std::strerror(errno);
      return -1;
    }
    return static_cast<std::ptrdiff_t>(n);
  }

 private:
  std::FILE* file_;
  std::string name_;
  bool close_;
};

class SaveFile : public OutputFile {
 public:
  explicit SaveFile(const std::string& path) : path_(path), file_(QString::fromStdString(path)) {
    file_.setDirectWriteFallback(false);
  }
  bool Open(std::string& error) {
    if (file_.open(QIODevice::WriteOnly)) return true;
    error = Message();
    return false;
  }
  bool Write(std::string_view bytes, std::string& error) override {
    if (file_.write(bytes.data(), static_cast<qint64>(bytes.size())) ==
        static_cast<qint64>(bytes.size())) {
      return true;
    }
    error = Message();
    file_.cancelWriting();
    return false;
  }
  bool Commit(std::string& error) override {
    if (file_.commit()) return true;
    error = Message();
    return false;
  }

 private:
  std::string Message() const {
    return "halvarin batch: cannot write " + Quoted(path_) + ": " +
           file_.errorString().toStdString();
  }

  std::string path_;
  QSaveFile file_;
};

}  // namespace

TextSource::TextSource(std::string text, std::size_t pieceSize)
    : text_(std::move(text)), pieceSize_(std::max<std::size_t>(pieceSize, 1)) {}

std::ptrdiff_t TextSource::Read(char* buffer, std::size_t size, std::string& /*error*/) {
  const std::size_t n = std::min({size, pieceSize_, text_.size() - at_});
  std::memcpy(buffer, text_.data() + at_, n);
  at_ += n;
  return static_cast<std::ptrdiff_t>(n);
}

bool StreamSink::Write(std::string_view bytes, std::string& error) {
  out_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (out_) return true;
  error = "halvarin batch: cannot write the output";
  return false;
}

std::unique_ptr<ByteSource> Open_Input(const std::string& path, std::string& error) {
  if (path == "-") return std::make_unique<FileSource>(stdin, "standard input", false);
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) {
    error = "halvarin batch: cannot read " + Quoted(path) + ": " + std::strerror(errno);
    return nullptr;
  }
  return std::make_unique<FileSource>(file, Quoted(path), true);
}

std::unique_ptr<OutputFile> Open_Output_File(const std::string& path, std::string& error) {
  auto file = std::make_unique<SaveFile>(path);
  if (!file->Open(error)) return nullptr;
  return file;
}

int Run_Batch(ByteSource& in, ByteSink& out, std::ostream& err, const BatchSettings& settings) {
  BlockReader reader(in);
  reader.Skip_Byte_Order_Mark();
  CsvTokenizer tokenizer;

  Chunk header;
  const bool more = Fill_Chunk(reader, tokenizer, header, 1);
  if (reader.Failed()) {
    err << reader.Error() << "\n";
    return kExitRefused;
  }
  Columns columns;
  if (const auto refusal = Read_Header(header, columns)) {
    err << "halvarin batch: " << *refusal << "\n";
    return kExitRefused;
  }
  std::string error;
  if (!settings.json) {
    std::string names;
    for (std::uint32_t f = 0; f < columns.count; ++f) {
      const std::string_view name = header.Field(f);
      const std::size_t at = names.size();
      names.resize(at + 2 * name.size() + 3);
      char* p = names.data() + at;
      if (f != 0) *p++ = ',';
      names.resize(static_cast<std::size_t>(Write_Csv_Field(p, name) - names.data()));
    }
    names += kResultHeader;
    if (columns.window != kNoColumn) {
      names.pop_back();  // the line end
      names += kWindowResultHeader;
    }
    if (!out.Write(names, error)) {
      err << error << "\n";
      return kExitRefused;
    }
  }

  const std::vector<std::string> positionsJson =
      settings.json ? One_Line_Positions() : std::vector<std::string>{};
  const std::size_t maxRows = settings.json ? kJsonChunkRows : kChunkRows;
  const int jobs = std::clamp(settings.jobs, 1, kMaxBatchJobs);
  Pipeline pipeline(
      jobs, [&] { return std::make_unique<RowProcessor>(columns, settings, positionsJson); }, out,
      err);
  bool reading = more;
  while (reading && !pipeline.Write_Failed()) {
    Chunk* chunk = pipeline.Acquire();
    reading = Fill_Chunk(reader, tokenizer, *chunk, maxRows);
    pipeline.Submit(chunk);
  }
  pipeline.Drain();

  if (pipeline.Write_Failed()) {
    err << pipeline.Write_Error() << "\n";
    return kExitRefused;
  }
  if (reader.Failed()) {
    err << reader.Error() << "\n";
    return kExitRefused;
  }
  return pipeline.Rows_Failed() ? kExitRowsFailed : kExitOk;
}

}  // namespace halvarin
