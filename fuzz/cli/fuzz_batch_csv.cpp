// The batch CSV reader and the rows behind it: any bytes end in results,
// row reports or a refusal, never in a crash, a hang or a result for a row
// that was reported. The reader gives the same records however the bytes
// arrive.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "cli/batch.h"
#include "request/csv_reader.h"

namespace {

// Every record as text: line, problem, fields.
std::vector<std::string> Records(halvarin::ByteSource& source, std::size_t readBlock,
                                 std::size_t maxRows, std::size_t maxBytes) {
  halvarin::CsvReader reader(source, readBlock);
  halvarin::CsvRecords records;
  std::vector<std::string> all;
  bool more = true;
  while (more) {
    more = reader.Read(records, maxRows, maxBytes) == true;
    for (const halvarin::CsvRecord& r : records.records) {
      std::string text = std::to_string(r.line) + ":" + std::to_string(static_cast<int>(r.problem));
      for (std::uint32_t f = 0; f < r.fieldCount; ++f) {
        text += '\0';
        text += records.Field(r.firstField + f);
      }
      all.push_back(std::move(text));
    }
  }
  return all;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // The first byte picks the output, the size of the reads and the workers.
  const auto control = data[0];
  const std::string input(reinterpret_cast<const char*>(data) + 1, size - 1);
  const std::size_t piece = 1 + (control >> 2);  // records split across reads

  halvarin::TextSource whole(input);
  halvarin::TextSource pieces(input, piece);
  if (Records(whole, input.size() + 4, SIZE_MAX, SIZE_MAX) !=
      Records(pieces, 1 + (control & 7), 1 + (control & 3), 1 + (control >> 3))) {
    std::abort();
  }

  halvarin::BatchSettings settings;
  settings.json = (control & 7) == 1;  // JSON output is slower to set up: one run in eight
  settings.jobs = (control & 2) != 0 ? 2 : 1;
  halvarin::TextSource in(input, piece);
  std::ostringstream out, err;
  halvarin::StreamSink sink(out);
  const int status = halvarin::Run_Batch(in, sink, err, settings);
  if (status != 0 && status != 1 && status != 2) std::abort();
  if (status == 0 && !err.str().empty()) std::abort();
  if (status != 0 && err.str().empty()) std::abort();
  if (status == 2 && !out.str().empty()) std::abort();
  return 0;
}
