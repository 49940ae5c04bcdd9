// Many readings at once: CSV records in, one result a record out, in input
// order. The input streams through a bounded buffer, so memory stays the same
// whatever its size; worker threads may share the rows, and the output is the
// same byte for byte whatever their number.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "reading/reading.h"
#include "request/batch_row.h"
#include "request/csv_reader.h"
#include "request/entry_values.h"

namespace halvarin {

// Exit status of a batch in which at least one row was reported.
inline constexpr int kExitRowsFailed = 1;

// The largest number of worker threads a batch takes.
inline constexpr int kMaxBatchJobs = 256;

// The points a batch's CSV has columns for: the whole chart's thirteen (else
// the seven), and the houses' (the added points, the cusps and the system).
struct PointColumns {
  bool wholeChart = false;
  bool houses = false;
};

struct BatchSettings {
  bool json = false;  // JSON lines instead of CSV
  int jobs = 1;       // worker threads; 1 does all the work on the calling thread
  // The sky and the numbering of every reading; with `describe`, each JSON
  // line says which they were.
  ReadingChoice choice{};
  bool describe = false;
  // Which of the choices were given (--sky, --numbering, --whole-chart,
  // --node, --houses): those hold for every saved birth, the others are each
  // birth's own.
  ChoicesGiven given{};
  // The points the CSV's columns are for, when the rows' points differ (saved
  // births, each with its own): the widest among them, every row's cells
  // empty for the points it lacks. Nothing: the points of `choice`, which
  // every row of a file takes.
  std::optional<PointColumns> columns{};
};

// Where the results go.
class ByteSink {
 public:
  virtual ~ByteSink() = default;
  // Done, or why the bytes could not be written.
  virtual Check Write(std::string_view bytes) = 0;
};

// A file written through a temporary file that takes the file's place only
// on Commit: until then, and if the commit fails, an earlier file stays as it
// was and no partial file is left.
class OutputFile : public ByteSink {
 public:
  virtual Check Commit() = 0;
};

// A file, or standard input for "-"; refused when the file cannot be
// opened.
Outcome<std::unique_ptr<ByteSource>> Open_Input(const std::string& path);

// Refused when the batch may not write to `output`: it is the input
// (`input`, or standard input for "-") itself, the same file by device and
// inode, whatever the names or links that lead to it; done when it is another.
Check Output_Is_Input(const std::string& input, const std::string& output);

// The output file `path`, opened for writing, or why it cannot be.
// `privateFile`: readable by its owner alone (0600), as the library is.
// Its refusals are said as `command`'s ("halvarin batch: cannot write ...");
// with no command, the caller says whose they are ("cannot write ...").
Outcome<std::unique_ptr<OutputFile>> Open_Output_File(const std::string& path,
                                                      bool privateFile = false,
                                                      std::string_view command = "batch");

// Bytes held in memory, handed out at most `pieceSize` at a time.
class TextSource : public ByteSource {
 public:
  explicit TextSource(std::string text, std::size_t pieceSize = SIZE_MAX);
  Outcome<std::size_t> Read(char* buffer, std::size_t size) override;

 private:
  std::string text_;
  std::size_t pieceSize_;
  std::size_t at_ = 0;
};

// Writes to a stream.
class StreamSink : public ByteSink {
 public:
  explicit StreamSink(std::ostream& out) : out_(out) {}
  Check Write(std::string_view bytes) override;

 private:
  std::ostream& out_;
};

// Runs a batch. The first record names the columns; a missing or repeated
// column, an empty input or an unreadable header refuses the whole input
// before anything is written (kExitRefused). Each other record gives one
// result, or one line on `err`: "halvarin batch: line N: MESSAGE". The status
// is kExitOk when every row gave a result, kExitRowsFailed when some did not,
// and kExitRefused when the input could not be read or the output written.
int Run_Batch(ByteSource& in, ByteSink& out, std::ostream& err, const BatchSettings& settings);
// The same, for records from `in`: CSV, or saved births.
int Run_Batch(RecordFeed& in, ByteSink& out, std::ostream& err, const BatchSettings& settings);

}  // namespace halvarin
