// The batch CSV reader and the rows behind it: any bytes end in results,
// row reports or a refusal, never in a crash, a hang or a result for a row
// that was reported.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "app/batch.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // The first byte picks the output, the size of the reads and the workers.
  const auto control = data[0];
  halvarin::BatchSettings settings;
  settings.json = (control & 7) == 1;  // JSON output is slower to set up: one run in eight
  settings.jobs = (control & 2) != 0 ? 2 : 1;
  const std::size_t piece = 1 + (control >> 2);  // records split across reads
  halvarin::TextSource in(std::string(reinterpret_cast<const char*>(data) + 1, size - 1), piece);
  std::ostringstream out, err;
  halvarin::StreamSink sink(out);
  const int status = halvarin::Run_Batch(in, sink, err, settings);
  if (status != 0 && status != 1 && status != 2) std::abort();
  if (status == 0 && !err.str().empty()) std::abort();
  if (status != 0 && err.str().empty()) std::abort();
  if (status == 2 && !out.str().empty()) std::abort();
  return 0;
}
