// Searching the atlas as the form's completer and --place do: a query from
// its first letters to the whole name, narrowed or not, 10 matches each.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "atlas/qt_atlas.h"

namespace {

void BM_FindPlaces(benchmark::State& state, const char* query) {
  std::string error;
  const halvarin::Atlas* atlas = halvarin::Shared_Atlas(&error);
  if (!atlas) {
    state.SkipWithError(error.c_str());
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(atlas->Find_Places(query, 10));
}

// One letter matches the most names: the slowest case.
BENCHMARK_CAPTURE(BM_FindPlaces, one_letter, "s")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FindPlaces, two_letters, "sa")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FindPlaces, name, "Springfield")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FindPlaces, narrowed, "Springfield, Illinois, United States")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FindPlaces, accents, "sao paulo")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
