#include "cli/batch.h"

#include <sys/stat.h>
#include <unistd.h>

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
#include <span>
#include <thread>
#include <variant>
#include <vector>

#include "cli/cli.h"
#include "cli/json_writer.h"
#include "cli/reading_json.h"
#include "platform/safe_file.h"
#include "reading/reading.h"
#include "request/batch_row.h"
#include "request/births_import.h"
#include "request/csv_reader.h"
#include "request/entry_values.h"
#include "request/request.h"
#include "sabian/sabian_table.h"

namespace halvarin {

namespace {

// A chunk of rows handed to a worker is cut after this many rows or bytes.
constexpr std::size_t kChunkRows = 2048;
// A JSON line carries the texts of 21 positions, some 14 kB: fewer rows a chunk.
constexpr std::size_t kJsonChunkRows = 64;
constexpr std::size_t kChunkBytes = std::size_t{1} << 20;

// The columns every input names, in the order of Columns::index, then the
// columns an input may add: the place (with it, zone, dst, lon and lat may be
// left out, and their empty cells give way to the place) and the birth-time
// window (minutes 0 to 720, "unknown", or empty for none).
constexpr std::array<std::string_view, 9> kColumnNames = {"name", "date", "time",  "zone",  "dst",
                                                          "lon",  "lat",  "place", "window"};
enum Column { kName = 0, kDate, kTime, kZone, kDst, kLon, kLat, kPlace, kWindow };
constexpr std::size_t kRequiredColumns = 7;
// A column carried through whose cells may hold line breaks and tabs, as a
// saved birth's note does: they go out quoted.
constexpr std::string_view kFreeTextColumn = "note";
constexpr auto kUnset = static_cast<std::uint32_t>(-1);

// The result columns, one a point in the order of the display's tabs: the
// seven, and for the whole chart six more.
constexpr std::array<std::string_view, kPointCount> kResultColumns = {
    "sun",    "moon",    "mercury", "venus", "mars",      "jupiter",  "saturn",
    "uranus", "neptune", "pluto",   "node",  "ascendant", "midheaven"};
// ",sun,moon,...,saturn\n" and so on for the points a reading gives; an
// input with a window column gets, after the degree numbers, each point's
// degrees in the row's window ("sun_window" ...), blank-separated ("17 18"),
// empty for a row without a window. A name the input's columns already have
// (compared without regard to case, as spreadsheets do) is followed by
// "_reading" ("sun_reading"), and by a number too should that be taken
// ("sun_reading_2"): no two columns of the output have one name.
// With houses, after the points: the added points' columns
// ("descendant" ... "chiron", Chiron's empty where its file is missing),
// the cusps' ("house_1" ... "house_12") and "house_system", the windows of
// the points and cusps after the others'.
constexpr std::array<std::string_view, kExtraPointCount> kAddedColumns = {
    "descendant", "imum_coeli", "south_node", "part_of_fortune", "vertex", "chiron"};

std::vector<std::string> Result_Columns(int pointCount, bool houses) {
  std::vector<std::string> columns;
  for (int k = 0; k < pointCount; ++k) {
    columns.emplace_back(kResultColumns[static_cast<std::size_t>(k)]);
  }
  if (!houses) return columns;
  for (const std::string_view name : kAddedColumns) columns.emplace_back(name);
  for (int h = 1; h <= kHouseCount; ++h) columns.push_back("house_" + std::to_string(h));
  // The system the cusps are in, which is Porphyry's where the one asked
  // has no answer: never numbers of another system unsaid.
  columns.emplace_back("house_system");
  return columns;
}

std::string Result_Header(int pointCount, bool houses, bool window,
                          std::vector<std::string> taken) {
  const auto lower = [](std::string_view text) {
    std::string folded(text);
    for (char& c : folded) {
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return folded;
  };
  for (std::string& name : taken) name = lower(name);
  const auto is_taken = [&taken](const std::string& name) {
    return std::find(taken.begin(), taken.end(), name) != taken.end();
  };
  std::string names;
  const std::vector<std::string> columns = Result_Columns(pointCount, houses);
  for (int pass = 0; pass < (window ? 2 : 1); ++pass) {
    for (const std::string& column : columns) {
      if (pass == 1 && column == "house_system") continue;
      std::string name = column;
      if (pass == 1) name += "_window";
      if (is_taken(name)) {
        const std::string base = name + "_reading";
        name = base;
        for (int n = 2; is_taken(name); ++n) name = base + "_" + std::to_string(n);
      }
      taken.push_back(name);
      names += ',';
      names += name;
    }
  }
  names += '\n';
  return names;
}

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
// Rows on their way through: the records, and, once a worker is done, their
// results and reports.
struct Chunk {
  CsvRecords csv;
  ByteBuffer out;
  std::string err;
  bool failedRows = false;
  // Rows whose place has close namesakes in other clocks, and what the first
  // of them is told, with its line.
  std::size_t namesakeRows = 0;
  std::string firstNamesakes;
  bool done = false;  // guarded by the pipeline's mutex

  void Clear() {
    csv.Clear();
    out.Clear();
    err.clear();
    failedRows = false;
    namesakeRows = 0;
    firstNamesakes.clear();
    done = false;
  }
};

// ---------------------------------------------------------------------------
// One row: the value rules, the reading, the result.

// At most 2 * size + 2 bytes.
char* Write_Csv_Field(char* p, std::string_view field) {
  // Copied as it stands until a byte asks for quotes, as almost none does;
  // then written again from its start, quoted.
  char* const start = p;
  for (const char c : field) {
    if (Csv_Quote_Byte(c)) {
      p = start;
      *p++ = '"';
      for (const char d : field) {
        if (d == '"') *p++ = '"';
        *p++ = d;
      }
      *p++ = '"';
      return p;
    }
    *p++ = c;
  }
  return p;
}

// The texts of the degree numbers 0 to 360, each up to three digits, so
// that a row's numbers are copied, not worked out.
struct DegreeTexts {
  std::array<std::array<char, 3>, 361> digits{};
  std::array<std::uint8_t, 361> sizes{};
  DegreeTexts() {
    for (int n = 0; n <= 360; ++n) {
      char* end = std::to_chars(digits[static_cast<std::size_t>(n)].data(),
                                digits[static_cast<std::size_t>(n)].data() + 3, n)
                      .ptr;
      sizes[static_cast<std::size_t>(n)] =
          static_cast<std::uint8_t>(end - digits[static_cast<std::size_t>(n)].data());
    }
  }
};

// At most 3 bytes.
char* Write_Degree(char* p, SymbolNumber n) {
  static const DegreeTexts texts;
  if (n < 0 || n > 360) return std::to_chars(p, p + 3, n).ptr;
  const auto at = static_cast<std::size_t>(n);
  std::memcpy(p, texts.digits[at].data(), 3);
  return p + texts.sizes[at];
}

// Where each required column stands in a record.
struct Columns {
  std::array<std::uint32_t, kColumnNames.size()> index{};
  std::uint32_t count = 0;
  std::vector<std::string> names;  // as the header gives them, for messages
  // The note column, free text of any number of lines, or kUnset.
  std::uint32_t freeText = kUnset;
};

// True when a byte of `bytes` lies outside printable ASCII: only then need the
// text be checked cell by cell, as UTF-8 without control characters. Eight
// bytes are judged at a time: a word holds such a byte when one has its high
// bit set, is below 0x20 or is 0x7F (each test exact for the word as a whole).
bool Beyond_Printable_Ascii(std::string_view bytes) {
  constexpr std::uint64_t kOnes = 0x0101010101010101;
  constexpr std::uint64_t kHigh = 0x8080808080808080;
  std::size_t at = 0;
  for (; at + 8 <= bytes.size(); at += 8) {
    std::uint64_t word = 0;
    std::memcpy(&word, bytes.data() + at, 8);
    const std::uint64_t below = (word - 0x20 * kOnes) & ~word & kHigh;
    const std::uint64_t del = word ^ (0x7F * kOnes);
    const std::uint64_t isDel = (del - kOnes) & ~del & kHigh;
    if (((word & kHigh) | below | isDel) != 0) return true;
  }
  for (; at < bytes.size(); ++at) {
    const auto byte = static_cast<unsigned char>(bytes[at]);
    if (byte < 0x20 || byte >= 0x7F) return true;
  }
  return false;
}

// The number of points the result columns are for.
std::size_t Point_Count(const PointColumns& points) {
  return static_cast<std::size_t>(points.wholeChart ? kPointCount : kBodyCount);
}

class RowProcessor {
 public:
  RowProcessor(const Columns& columns, const BatchSettings& settings, const PointColumns& points,
               const std::vector<std::string>& positionsJson)
      : columns_(columns), settings_(settings), points_(points), positionsJson_(positionsJson) {}

  void Process(Chunk& chunk) {
    for (const CsvRecord& record : chunk.csv.records) Process_Record(chunk, record);
  }

 private:
  void Process_Record(Chunk& chunk, const CsvRecord& record);
  void Fail(Chunk& chunk, const CsvRecord& record, std::string_view message) {
    chunk.err += "halvarin batch: line ";
    chunk.err += std::to_string(record.line);
    chunk.err += ": ";
    chunk.err += message;
    chunk.err += '\n';
    chunk.failedRows = true;
  }
  void Write_Csv(Chunk& chunk, const CsvRecord& record, const Reading& reading);
  void Write_Json(Chunk& chunk, const CsvRecord& record, const RequestAnswer& answer);

  const Columns& columns_;
  const BatchSettings& settings_;
  const PointColumns& points_;  // the points the result columns are for
  const std::vector<std::string>& positionsJson_;
  BatchRowReader row_;
  std::string json_;
};

void RowProcessor::Process_Record(Chunk& chunk, const CsvRecord& record) {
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
  // Every cell is one line of text, carried-through ones too: a byte that is
  // not UTF-8 would turn up as something else in the output, and a control
  // character would reach a terminal or the next program raw. The note
  // column may hold line breaks and tabs: its cells go out quoted.
  const std::uint32_t first = record.firstField;
  const std::uint32_t start = first == 0 ? 0 : chunk.csv.fieldEnds[first - 1];
  const std::uint32_t end = chunk.csv.fieldEnds[first + record.fieldCount - 1];
  if (Beyond_Printable_Ascii(std::string_view(chunk.csv.text).substr(start, end - start))) {
    for (std::uint32_t f = 0; f < record.fieldCount; ++f) {
      const std::string what = "the cell of column " + Quoted(columns_.names[f]);
      if (Check text = f == columns_.freeText ? Check_Note_Value(chunk.csv.Field(first + f), what)
                                              : Check_Text_Value(chunk.csv.Field(first + f), what);
          !text) {
        Fail(chunk, record, text.error().message);
        return;
      }
    }
  }
  const auto field = [&](Column column) {
    return columns_.index[column] == kUnset
               ? std::string_view()
               : chunk.csv.Field(record.firstField + columns_.index[column]);
  };
  const BatchRowCells cells = {field(kName), field(kDate),  field(kTime),
                               field(kZone), field(kDst),   field(kLon),
                               field(kLat),  field(kPlace), field(kWindow)};
  // A saved birth is read straight from the library, not from its cells.
  const std::size_t at = static_cast<std::size_t>(&record - chunk.csv.records.data());
  const RowAnswer found = at < chunk.csv.births.size()
                              ? row_.Read_Saved_Birth(chunk.csv.births[at], settings_.choice,
                                                      settings_.given, settings_.describe)
                              : row_.Read_Row_Answer(cells, settings_.choice, settings_.describe);
  if (!found) {
    Fail(chunk, record, found.error().message);
    return;
  }
  const RequestAnswer& answer = **found;
  // The columns were chosen for the points the births kept when the batch
  // began; a birth changed since to more points than they hold cannot be
  // written under them.
  if (!settings_.json && (Symbols_Of(answer.reading).size() > Point_Count(points_) ||
                          (answer.reading.houses && !points_.houses))) {
    Fail(chunk, record,
         "the birth was changed while the batch ran: it now keeps points the output has no "
         "columns for (run the batch again)");
    return;
  }
  if (answer.namesakes) {
    if (chunk.namesakeRows++ == 0) {
      chunk.firstNamesakes = "line " + std::to_string(record.line) + ": " + *answer.namesakes;
    }
  }
  if (settings_.json) {
    Write_Json(chunk, record, answer);
  } else {
    Write_Csv(chunk, record, answer.reading);
  }
}

void RowProcessor::Write_Csv(Chunk& chunk, const CsvRecord& record, const Reading& reading) {
  const std::span<const SymbolNumber> symbols = Symbols_Of(reading);
  // The columns' points may be more than the row's (saved births, each with
  // its own): a point the row lacks has an empty cell.
  const std::size_t pointColumns = Point_Count(points_);
  const std::uint32_t first = record.firstField;
  const std::uint32_t start = first == 0 ? 0 : chunk.csv.fieldEnds[first - 1];
  const std::uint32_t bytes = chunk.csv.fieldEnds[first + record.fieldCount - 1] - start;
  // Every field doubled and quoted, its comma, a number of up to three digits
  // with its comma for each point, and the line end.
  char* p = chunk.out.Room(2 * std::size_t{bytes} + 3 * record.fieldCount + 4 * pointColumns + 1);
  for (std::uint32_t f = 0; f < record.fieldCount; ++f) {
    if (f != 0) *p++ = ',';
    p = Write_Csv_Field(p, chunk.csv.Field(first + f));
  }
  for (const SymbolNumber n : symbols) {
    *p++ = ',';
    p = Write_Degree(p, n);
  }
  for (std::size_t k = symbols.size(); k < pointColumns; ++k) *p++ = ',';
  if (columns_.index[kWindow] == kUnset && !points_.houses) {
    *p++ = '\n';
    chunk.out.Commit(p);
    return;
  }
  chunk.out.Commit(p);
  std::string tail;
  const auto degree_list = [&tail](const std::vector<SymbolNumber>& degrees) {
    for (std::size_t i = 0; i < degrees.size(); ++i) {
      if (i != 0) tail += ' ';
      tail += std::to_string(degrees[i]);
    }
  };
  // The added points', the cusps' and the system's cells.
  constexpr std::size_t kHouseCells = kExtraPointCount + kHouseCount + 1;
  if (points_.houses && !reading.houses) tail.append(kHouseCells, ',');
  if (points_.houses && reading.houses) {
    for (std::size_t e = 0; e < reading.extraSymbols.size(); ++e) {
      tail += ',';
      if (reading.houses->Has(static_cast<ExtraPoint>(e))) {
        tail += std::to_string(reading.extraSymbols[e]);
      }
    }
    for (const SymbolNumber n : reading.cuspSymbols) tail += ',' + std::to_string(n);
    tail += ',';
    tail += House_System_Name(reading.houses->used);
  }
  if (columns_.index[kWindow] != kUnset) {
    const bool window = reading.window.has_value();
    for (std::size_t k = 0; k < pointColumns; ++k) {
      tail += ',';
      if (window && k < symbols.size()) degree_list(reading.degreesInWindow[k]);
    }
    if (points_.houses) {
      const bool houses = window && reading.houses;
      for (const auto& degrees : reading.extraDegreesInWindow) {
        tail += ',';
        if (houses) degree_list(degrees);
      }
      for (const auto& degrees : reading.cuspDegreesInWindow) {
        tail += ',';
        if (houses) degree_list(degrees);
      }
    }
  }
  tail += '\n';
  chunk.out.Append(tail);
}

void RowProcessor::Write_Json(Chunk& chunk, const CsvRecord& record, const RequestAnswer& answer) {
  json_ = "{\"line\": ";
  json_ += std::to_string(record.line);
  json_ += ", \"name\": ";
  json_ += Json_String(answer.entries.name);
  Append_Zone_Members_Json(json_, answer.entries, answer.place ? &*answer.place : nullptr,
                           JsonLayout::OneLine);
  // A saved birth that names its own sky or numbering says which made it.
  Append_Reading_Members_Json(
      json_, answer.reading, JsonLayout::OneLine, answer.describe, [this](SymbolNumber n) {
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
  for (const std::string_view name : std::span(kColumnNames).first(kRequiredColumns)) {
    if (!list.empty()) list += ',';
    list += name;
  }
  return list;
}

// The columns the header names, or why the header is refused.
Outcome<Columns> Read_Header(const Chunk& chunk) {
  if (chunk.csv.records.empty()) {
    return Refuse("the input is empty: its first line must name the columns " + Column_List());
  }
  const CsvRecord& header = chunk.csv.records.front();
  const std::string where = "line " + std::to_string(header.line) + ": ";
  if (header.problem != RecordProblem::None) {
    return Refuse(where + "the header: " + Problem_Message(header));
  }
  Columns columns;
  columns.index.fill(kUnset);
  columns.count = header.fieldCount;
  for (std::uint32_t f = 0; f < header.fieldCount; ++f) {
    const std::string_view name = chunk.csv.Field(header.firstField + f);
    if (Check text = Check_Utf8_Value(name, "the header"); !text) {
      return Refuse(where + text.error().message);
    }
    columns.names.emplace_back(name);
    if (Same_Name(name, kFreeTextColumn)) columns.freeText = f;
    for (std::size_t c = 0; c < kColumnNames.size(); ++c) {
      if (!Same_Name(name, kColumnNames[c])) continue;
      if (columns.index[c] != kUnset) {
        return Refuse(where + "the header names the column " + Quoted(kColumnNames[c]) + " twice");
      }
      columns.index[c] = f;
    }
  }
  const bool hasPlace = columns.index[kPlace] != kUnset;
  for (std::size_t c = 0; c < kRequiredColumns; ++c) {
    const bool placeGives = c == kZone || c == kDst || c == kLon || c == kLat;
    if (columns.index[c] == kUnset && !(hasPlace && placeGives)) {
      return Refuse(where + "the header names no column " + Quoted(kColumnNames[c]) +
                    "; it needs the columns " + Column_List() + ", in any order");
    }
  }
  return columns;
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

  // Done while every write went out, else why the first that failed did not.
  const Check& Written() const { return written_; }
  bool Rows_Failed() const { return rowsFailed_; }
  std::size_t Namesake_Rows() const { return namesakeRows_; }
  const std::string& First_Namesakes() const { return firstNamesakes_; }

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
    if (namesakeRows_ == 0) firstNamesakes_ = chunk.firstNamesakes;
    namesakeRows_ += chunk.namesakeRows;
    if (!written_) return;
    if (!chunk.out.View().empty()) {
      written_ = out_.Write(chunk.out.View());
      if (!written_) return;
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
  Check written_;
  bool rowsFailed_ = false;
  std::size_t namesakeRows_ = 0;
  std::string firstNamesakes_;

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
  Outcome<std::size_t> Read(char* buffer, std::size_t size) override {
    const std::size_t n = std::fread(buffer, 1, size, file_);
    if (n == 0 && std::ferror(file_)) {
      return Refuse("cannot read " + name_ + ": " + std::strerror(errno));
    }
    return n;
  }

 private:
  std::FILE* file_;
  std::string name_;
  bool close_;
};

class SaveFile : public OutputFile {
 public:
  SaveFile(const std::string& path, bool privateFile, std::string_view command)
      : file_(path, privateFile),
        said_(command.empty() ? std::string() : "halvarin " + std::string(command) + ": ") {}
  Check Open() { return Said(file_.Open()); }
  Check Write(std::string_view bytes) override { return Said(file_.Write(bytes)); }
  Check Commit() override { return Said(file_.Commit()); }

 private:
  // A step of the file, its refusal naming the file.
  Check Said(Check step) const {
    if (step) return step;
    return Refuse(said_ + "cannot write " + Quoted_Name(file_.Path()) + ": " +
                  step.error().message);
  }

  SafeFile file_;
  std::string said_;  // whose refusals they are: "halvarin batch: "
};

}  // namespace

TextSource::TextSource(std::string text, std::size_t pieceSize)
    : text_(std::move(text)), pieceSize_(std::max<std::size_t>(pieceSize, 1)) {}

Outcome<std::size_t> TextSource::Read(char* buffer, std::size_t size) {
  const std::size_t n = std::min({size, pieceSize_, text_.size() - at_});
  std::memcpy(buffer, text_.data() + at_, n);
  at_ += n;
  return n;
}

Check StreamSink::Write(std::string_view bytes) {
  out_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (out_) return {};
  if (auto* output = dynamic_cast<FdOutput*>(out_.rdbuf()); output && output->Error() != 0) {
    Check refused = Refuse(std::string("halvarin batch: cannot write standard output: ") +
                           std::strerror(output->Error()));
    output->Mark_Reported();
    return refused;
  }
  return Refuse("halvarin batch: cannot write the output");
}

Outcome<std::unique_ptr<ByteSource>> Open_Input(const std::string& path) {
  if (path == "-") {
    return std::unique_ptr<ByteSource>(
        std::make_unique<FileSource>(stdin, "standard input", false));
  }
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) {
    const std::string reason = std::strerror(errno);
    return Refuse("cannot read " + Quoted_Name(path) + ": " + reason);
  }
  return std::unique_ptr<ByteSource>(std::make_unique<FileSource>(file, Quoted_Name(path), true));
}

Check Output_Is_Input(const std::string& input, const std::string& output) {
  struct stat in {
  }, out{};
  const int got = input == "-" ? ::fstat(STDIN_FILENO, &in) : ::stat(input.c_str(), &in);
  // Only a regular file can be replaced by what is read from it: a terminal
  // both read and written is no conflict.
  if (got != 0 || !S_ISREG(in.st_mode) || ::stat(output.c_str(), &out) != 0) return {};
  if (in.st_dev != out.st_dev || in.st_ino != out.st_ino) return {};
  return Refuse("halvarin batch: the output " + Quoted_Name(output) + " is the input " +
                (input == "-" ? std::string("(standard input)") : Quoted_Name(input)) +
                " itself: the readings would take its place; write them to another file");
}

Outcome<std::unique_ptr<OutputFile>> Open_Output_File(const std::string& path, bool privateFile,
                                                      std::string_view command) {
  auto file = std::make_unique<SaveFile>(path, privateFile, command);
  if (Check opened = file->Open(); !opened) return Refused{std::move(opened).error()};
  return std::unique_ptr<OutputFile>(std::move(file));
}

int Run_Batch(ByteSource& in, ByteSink& out, std::ostream& err, const BatchSettings& settings) {
  CsvReader reader(in);
  return Run_Batch(reader, out, err, settings);
}

int Run_Batch(RecordFeed& reader, ByteSink& out, std::ostream& err, const BatchSettings& settings) {
  Chunk header;
  const Outcome<bool> more = reader.Read(header.csv, 1, kChunkBytes);
  if (!more) {
    err << "halvarin batch: " << more.error().message << "\n";
    return kExitRefused;
  }
  Outcome<Columns> named = Read_Header(header);
  if (!named) {
    err << "halvarin batch: " << named.error().message << "\n";
    return kExitRefused;
  }
  const Columns columns = *std::move(named);
  // The result columns' points: those every row takes, or the widest the
  // rows take.
  const PointColumns points = settings.columns.value_or(
      PointColumns{settings.choice.chart.wholeChart, settings.choice.houses.has_value()});
  if (!settings.json) {
    std::string names;
    for (std::uint32_t f = 0; f < columns.count; ++f) {
      const std::string_view name = header.csv.Field(f);
      const std::size_t at = names.size();
      names.resize(at + 2 * name.size() + 3);
      char* p = names.data() + at;
      if (f != 0) *p++ = ',';
      names.resize(static_cast<std::size_t>(Write_Csv_Field(p, name) - names.data()));
    }
    std::vector<std::string> taken;
    for (std::uint32_t f = 0; f < columns.count; ++f) taken.emplace_back(header.csv.Field(f));
    names += Result_Header(points.wholeChart ? kPointCount : kBodyCount, points.houses,
                           columns.index[kWindow] != kUnset, std::move(taken));
    if (const Check written = out.Write(names); !written) {
      err << written.error().message << "\n";
      return kExitRefused;
    }
  }

  const std::vector<std::string> positionsJson =
      settings.json ? One_Line_Positions() : std::vector<std::string>{};
  const std::size_t maxRows = settings.json ? kJsonChunkRows : kChunkRows;
  const int jobs = std::clamp(settings.jobs, 1, kMaxBatchJobs);
  Pipeline pipeline(
      jobs,
      [&] { return std::make_unique<RowProcessor>(columns, settings, points, positionsJson); }, out,
      err);
  // The rows read before a read that failed are still made and written.
  Outcome<bool> read = *more;
  while (read == true && pipeline.Written()) {
    Chunk* chunk = pipeline.Acquire();
    read = reader.Read(chunk->csv, maxRows, kChunkBytes);
    pipeline.Submit(chunk);
  }
  pipeline.Drain();

  if (const Check& written = pipeline.Written(); !written) {
    err << written.error().message << "\n";
    return kExitRefused;
  }
  if (!read) {
    err << "halvarin batch: " << read.error().message << "\n";
    return kExitRefused;
  }
  // The readings went out at the places taken; the person is told how many
  // rows took a place that has close namesakes in other clocks, and the
  // first of them.
  if (const std::size_t rows = pipeline.Namesake_Rows(); rows != 0) {
    err << "halvarin batch: " << rows << (rows == 1 ? " row takes" : " rows take")
        << " a place that may not be the one meant: close namesakes in other clocks, or a far "
           "larger place a typing slip away (the first, "
        << pipeline.First_Namesakes() << ")\n";
  }
  return pipeline.Rows_Failed() ? kExitRowsFailed : kExitOk;
}

}  // namespace halvarin
