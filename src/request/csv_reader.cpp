#include "request/csv_reader.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "request/entry_values.h"

namespace halvarin {

namespace {

// ---------------------------------------------------------------------------
// The tokenizer: a state machine fed any number of bytes at a time, so that
// a record may straddle reads.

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
  // Starts filling `records`, which is empty: no record is in progress
  // between two fillings, for a filling stops only where a record ends.
  void Begin(CsvRecords& records, std::size_t maxRows, std::size_t maxBytes) {
    records_ = &records;
    maxRows_ = maxRows;
    maxBytes_ = maxBytes;
    full_ = false;
    recordFirstField_ = 0;
    recordTextStart_ = 0;
  }

  // Takes bytes from [p, end) until they run out or a record ends with the
  // records full; returns where it stopped.
  const char* Feed(const char* p, const char* end);

  // The end of the input: closes the record in progress, if any.
  void Finish();

  // True once a record ended with `maxRows` records or `maxBytes` bytes
  // taken: the filling is done.
  bool Full() const { return full_; }

  // Done while every record keeps within the limits; else why the reading
  // stopped before the input's end: a record longer than the limit.
  Check Within_Limits() const {
    if (!stopped_) return {};
    return Refuse(
        "line " + std::to_string(recordLine_) + ": the record is longer than " +
        std::to_string(kMaxRecordBytes) + " bytes or " + std::to_string(kMaxRecordFields) +
        " fields; the input is not read past it" +
        (stoppedInQuotes_ ? " (a quoted field runs on from there: is its quote not closed?)" : ""));
  }

 private:
  enum class State { FieldStart, Unquoted, Quoted, QuoteInQuoted, Return };

  void Append(const char* from, const char* to) {
    if (from == to || overflow_) return;
    if (records_->text.size() - recordTextStart_ + static_cast<std::size_t>(to - from) >
        kMaxRecordBytes) {
      Overflow();
      return;
    }
    records_->text.append(from, to);
  }
  // A record past the limit stops the reading there, however much of it is
  // still to come (an input without line ends, as /dev/zero, never ends).
  void Overflow() {
    overflow_ = true;
    stopped_ = true;
    stoppedInQuotes_ = state_ == State::Quoted;
    records_->text.resize(recordTextStart_);
    records_->fieldEnds.resize(recordFirstField_);
  }
  void Mark(RecordProblem problem, char after = 0) {
    if (problem_ == RecordProblem::None) {
      problem_ = problem;
      after_ = after;
    }
  }
  void End_Field() {
    if (overflow_) return;
    if (records_->fieldEnds.size() - recordFirstField_ >= kMaxRecordFields) {
      Overflow();
      return;
    }
    records_->fieldEnds.push_back(static_cast<std::uint32_t>(records_->text.size()));
  }
  void End_Record();
  // A line end outside quotes ends the field and the record.
  void End_Line() {
    ++line_;
    End_Field();
    End_Record();
  }

  // Line ends inside a quoted field still count as lines: LF, CRLF and a CR
  // alone each count once, a CRLF split between two feedings included.
  void Count_Quoted_Lines(const char* p, const char* stop) {
    for (; p != stop; ++p) {
      if (*p == '\n') {
        if (!returnInQuotes_) ++line_;
        returnInQuotes_ = false;
      } else if (*p == '\r') {
        ++line_;
        returnInQuotes_ = true;
      } else {
        returnInQuotes_ = false;
      }
    }
  }

  // Checked only where a record has just ended.
  bool Check_Full() {
    full_ = records_->records.size() >= maxRows_ || records_->text.size() >= maxBytes_;
    return full_;
  }

  CsvRecords* records_ = nullptr;
  std::size_t maxRows_ = 0;
  std::size_t maxBytes_ = 0;
  bool full_ = false;
  State state_ = State::FieldStart;
  std::uint64_t line_ = 1;
  std::uint64_t recordLine_ = 1;
  std::size_t recordFirstField_ = 0;
  std::size_t recordTextStart_ = 0;
  bool recordHasBytes_ = false;  // anything but a line end since the record began
  bool returnInQuotes_ = false;  // the last byte taken inside quotes was a CR
  bool overflow_ = false;
  bool stopped_ = false;
  bool stoppedInQuotes_ = false;
  RecordProblem problem_ = RecordProblem::None;
  char after_ = 0;
};

void CsvTokenizer::End_Record() {
  if (stopped_) return;  // the record that passed the limit is no record
  CsvRecords& records = *records_;
  const std::size_t fields = records.fieldEnds.size() - recordFirstField_;
  if (recordHasBytes_ || problem_ != RecordProblem::None) {
    records.records.push_back({recordLine_, static_cast<std::uint32_t>(recordFirstField_),
                               static_cast<std::uint32_t>(fields), problem_, after_});
  } else {
    // A blank line: its one empty field goes.
    records.fieldEnds.resize(recordFirstField_);
  }
  recordFirstField_ = records.fieldEnds.size();
  recordTextStart_ = records.text.size();
  recordLine_ = line_;
  recordHasBytes_ = false;
  overflow_ = false;
  problem_ = RecordProblem::None;
  after_ = 0;
  state_ = State::FieldStart;
}

const char* CsvTokenizer::Feed(const char* p, const char* end) {
  while (p < end && !stopped_) {
    switch (state_) {
      case State::FieldStart:
        if (*p == '"') {
          ++p;
          recordHasBytes_ = true;
          returnInQuotes_ = false;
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
            if (Check_Full()) return p;
            break;
          case kReturn:
            ++p;
            state_ = State::Return;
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
        Count_Quoted_Lines(p, stop);
        Append(p, stop);
        p = stop;
        if (quote != nullptr) {
          ++p;
          state_ = State::QuoteInQuoted;
          returnInQuotes_ = false;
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
            if (Check_Full()) return p;
            break;
          case kReturn:
            ++p;
            state_ = State::Return;
            break;
          default:  // the rest of the field is read as it stands
            Mark(RecordProblem::TextAfterQuote, *p);
            state_ = State::Unquoted;
            break;
        }
        break;
      case State::Return:
        // CRLF is one line end; a CR alone is a line end too (as old Mac
        // spreadsheets write them), and the byte after it starts the next line.
        if (*p == '\n') ++p;
        End_Line();
        if (Check_Full()) return p;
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
      if (records_->fieldEnds.size() == recordFirstField_ && !recordHasBytes_ && !overflow_) return;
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
  BlockReader(ByteSource& source, std::size_t size)
      : source_(source), buffer_(std::max<std::size_t>(size, 4)) {}  // room for a byte order mark

  // The bytes not yet taken; empty at the end of the input or after an error.
  bool Fill() {
    if (at_ < size_) return true;
    if (ended_) return false;
    at_ = size_ = 0;
    while (size_ == 0) {
      const Outcome<std::size_t> n = source_.Read(buffer_.data(), buffer_.size());
      if (!n) reading_ = Refused{n.error()};
      if (!n || *n == 0) {
        ended_ = true;
        return false;
      }
      size_ = *n;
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
      const Outcome<std::size_t> n = source_.Read(buffer_.data() + size_, buffer_.size() - size_);
      if (!n) reading_ = Refused{n.error()};
      if (!n || *n == 0) ended_ = true;
      if (n) size_ += *n;
    }
    if (std::string_view(buffer_.data(), size_).substr(0, kMark.size()) == kMark) {
      at_ = kMark.size();
    }
  }

  // Done while every read went well, else why the read that failed did not.
  const Check& Reading() const { return reading_; }

 private:
  ByteSource& source_;
  std::vector<char> buffer_;
  std::size_t at_ = 0;
  std::size_t size_ = 0;
  bool ended_ = false;
  Check reading_;
};

}  // namespace

std::string Problem_Message(const CsvRecord& record) {
  switch (record.problem) {
    case RecordProblem::QuoteInField:
      return "a quote inside a field that does not start with one (quote the whole field and "
             "double each quote in it)";
    case RecordProblem::TextAfterQuote: {
      std::string message = "a closing quote is followed by ";
      const auto c = static_cast<unsigned char>(record.after);
      if (c < 0x20 || c >= 0x7F) {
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

bool Csv_Needs_Quotes(std::string_view field) {
  for (const char c : field) {
    if (Class_Of(c) != kText) return true;
  }
  return false;
}

// The bytes the tokenizer reads as more than text are the ones a field is
// quoted for.
static_assert([] {
  for (int c = 0; c < 256; ++c) {
    if ((kClassOf[static_cast<std::size_t>(c)] != kText) != Csv_Quote_Byte(static_cast<char>(c))) {
      return false;
    }
  }
  return true;
}());

class CsvReader::Impl {
 public:
  Impl(ByteSource& source, std::size_t readBlock) : reader(source, readBlock) {}
  BlockReader reader;
  CsvTokenizer tokenizer;
  bool started = false;
  bool ended = false;
  Check withinLimits;  // refused once a record passed the limits
};

CsvReader::CsvReader(ByteSource& source, std::size_t readBlock)
    : impl_(std::make_unique<Impl>(source, readBlock)) {}

CsvReader::~CsvReader() = default;

Outcome<bool> CsvReader::Read(CsvRecords& into, std::size_t maxRows, std::size_t maxBytes) {
  into.Clear();
  // The input's end, or the failure that ended it, again.
  const auto ended = [&]() -> Outcome<bool> {
    if (const Check& reading = impl_->reader.Reading(); !reading) return Refused{reading.error()};
    if (!impl_->withinLimits) return Refused{impl_->withinLimits.error()};
    return false;
  };
  if (impl_->ended) return ended();
  if (!impl_->started) {
    impl_->reader.Skip_Byte_Order_Mark();
    impl_->started = true;
  }
  BlockReader& reader = impl_->reader;
  CsvTokenizer& tokenizer = impl_->tokenizer;
  tokenizer.Begin(into, maxRows, maxBytes);
  while (true) {
    if (!reader.Fill()) {
      impl_->ended = true;
      if (reader.Reading()) tokenizer.Finish();
      return ended();
    }
    reader.Take_Until(tokenizer.Feed(reader.begin(), reader.end()));
    impl_->withinLimits = tokenizer.Within_Limits();
    if (!impl_->withinLimits) {
      impl_->ended = true;
      return ended();
    }
    // Only here may the filling stop: the bytes ran out (read more) or a
    // record ended with the records full.
    if (tokenizer.Full()) return true;
  }
}

}  // namespace halvarin
