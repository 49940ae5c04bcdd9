// One row of a batch, or one saved birth, read as the batch reads it: its
// cells in the batch's columns, parsed into a reading request and asked. The
// batch command, 'births add' and 'births import' and the list window's
// Import all check a row with this one reader.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "astro/precise_sky.h"
#include "library/birth_store.h"
#include "request/entry_values.h"
#include "request/place_searches.h"
#include "request/request.h"

namespace halvarin {

// What a batch row's message says of each way out of a question a batch
// cannot ask (it has no dialog).
const HowToAnswer& Batch_Answers();

// Which of a batch's choices the command named (--sky, --numbering,
// --whole-chart, --node, --houses): each one named holds for every saved
// birth, and each one not named is the birth's own.
struct ChoicesGiven {
  bool sky = false;
  bool numbering = false;
  bool wholeChart = false;
  bool node = false;
  bool houses = false;
};

// One row's cells in the batch's columns, empty for a column not given.
struct BatchRowCells {
  std::string_view name, date, time, zone, dst, lon, lat, place, window;
};

// A row's reading, kept in the reader that made it until its next row, or
// the row's refusal.
using RowAnswer = Outcome<const RequestAnswer*, RequestRefusal>;

// Reads rows one after another. Each row sets every value of the request
// anew, so one reader serves any number of rows (one per thread).
class BatchRowReader {
 public:
  BatchRowReader();

  // Reads the row's cells and asks the request under `choice`: a refusal (a
  // question included, as the refusal that says how to answer it) or the
  // reading. With `describe`, the answer says which sky and numbering made it.
  // The answer is kept in the reader until the next row (a batch of many rows
  // then makes no answer of its own for each).
  RowAnswer Read_Row_Answer(const BatchRowCells& cells, const ReadingChoice& choice, bool describe);

  // A saved birth read straight from the library (Saved_Birth_Request), not
  // from its cells: its own sky, numbering, window, whole chart, node and
  // houses, but for each of them the batch was given (`given`), which is
  // `choice`'s. The whole chart given adds the six points to a birth kept
  // with the seven; there is no way to take them away from a birth kept
  // with the whole chart. Its output says which sky and numbering made it
  // when the birth names its own or `describe` asks. The answer kept as
  // above.
  RowAnswer Read_Saved_Birth(const SavedBirth& birth, const ReadingChoice& choice,
                             const ChoicesGiven& given, bool describe);

 private:
  // `request` read into the answer kept from row to row, or its refusal (a
  // question is the refusal that says how to answer it, since a batch cannot
  // ask). With `entriesInAnswer`, the entries are the answer's own (a row of
  // a file), not the request's.
  RowAnswer Answer_Or_Refusal(ReadingRequest& request, bool entriesInAnswer = false);
  Check Read_Values(const BatchRowCells& cells);
  Check Read_Place_Values(std::string_view place, std::string_view zone, std::string_view dst,
                          std::string_view lon, std::string_view lat);

  bool hasPlace_ = false;
  // The place cell of the last place row and what it gave.
  std::string lastCell_;
  std::shared_ptr<const PlaceAnswer> lastPlace_;
  // The row's request: the place and what stands beside it. Its entries
  // (every value set anew for each row) are read straight into the answer
  // kept from row to row, which the request works on without a copy.
  ReadingRequest request_;
  std::optional<TimeWindow> window_;
  RequestAnswer answer_;
  Entries& entries_ = answer_.entries;
  // The precise sky a saved birth of its own asks for.
  std::optional<PreciseSky> precise_;
};

}  // namespace halvarin
