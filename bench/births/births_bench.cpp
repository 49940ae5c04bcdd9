// The library of saved births with 100,000 births in it: the list's first
// page, a search as one types, 'births list QUERY', an import of 100,000 rows,
// and a batch of the saved births beside the same batch from CSV.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "library/birth_store.h"

namespace halvarin {
namespace {

namespace fs = std::filesystem;

// 100,000 births, or as many as HALVARIN_BENCH_BIRTHS says (the test
// command runs every benchmark once on a few, so that a broken one fails
// there).
int Births_Count() {
  static const int count = [] {
    const char* given = std::getenv("HALVARIN_BENCH_BIRTHS");
    const int n = given ? std::atoi(given) : 0;
    return n > 0 ? n : 100000;
  }();
  return count;
}
const char* const kNames[] = {"Ravi", "Asha", "Bela", "Chandra", "Dev", "Esha", "Farid", "Gita"};

std::string Two(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// n in letters, for names (which hold letters and blanks only).
std::string Letters(int n) {
  std::string text;
  do {
    text.insert(text.begin(), static_cast<char>('a' + n % 26));
    n /= 26;
  } while (n > 0);
  return text;
}

// The import file of Births_Count() rows, in the batch's columns.
std::string Import_Csv(int round) {
  std::string csv = "name,date,time,zone,dst,lon,lat,note\n";
  for (int n = 0, births = Births_Count(); n < births; ++n) {
    csv += std::string(kNames[n % 8]) + " " + Letters(n / 8) + "," +
           std::to_string(1901 + n / 336 % 150) + "-" + Two(n / 28 % 12 + 1) + "-" +
           Two(n % 28 + 1) + "," + Two(n / 60 % 24) + ":" + Two(n % 60) + ",34,,77:13E,28:36N," +
           "round " + std::to_string(round) + " row " + std::to_string(n) + "\n";
  }
  return csv;
}

// A folder with a library of Births_Count() births, made once.
struct Library {
  fs::path folder;
  std::string path;
  std::string csv;
  Library() {
    std::string pattern = (fs::temp_directory_path() / "halvarin-bench-XXXXXX").string();
    folder = ::mkdtemp(pattern.data());
    path = (folder / "births.sqlite").string();
    csv = (folder / "births.csv").string();
    std::ofstream(csv) << Import_Csv(0);
    ::setenv("HALVARIN_BIRTHS", path.c_str(), 1);
    std::ostringstream out, err;
    if (Run_Command({"births", "import", csv}, out, err) != 0) std::abort();
    // A library in use: opened once its last change has settled, so that
    // an open finds it as the last sound check of every page left it.
    for (bool settled = false; !settled;) {
      StoreOpening opened = BirthStore::Open(path);
      if (!opened) std::abort();
      settled = !(*opened)->Checked_At_Open();
    }
  }
  ~Library() {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }
};

Library& Shared() {
  static Library library;
  return library;
}

// Opening the library and reading what a list
// fetched a page at a time shows first: the first 100 births by name.
void BM_ListFirstPage(benchmark::State& state) {
  Library& library = Shared();
  for (auto _ : state) {
    StoreOpening opened = BirthStore::Open(library.path);
    if (!opened) std::abort();
    BirthStore* store = opened->get();
    benchmark::DoNotOptimize(store->List("", BirthOrder::Name, false, 0, 100));
  }
}
BENCHMARK(BM_ListFirstPage)->Unit(benchmark::kMillisecond);

// The same, the first time after a change to the file: every page checked.
void BM_ListFirstPageAfterAChange(benchmark::State& state) {
  Library& library = Shared();
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove(library.path + "-checked");
    state.ResumeTiming();
    StoreOpening opened = BirthStore::Open(library.path);
    if (!opened) std::abort();
    BirthStore* store = opened->get();
    benchmark::DoNotOptimize(store->List("", BirthOrder::Name, false, 0, 100));
  }
}
BENCHMARK(BM_ListFirstPageAfterAChange)->Unit(benchmark::kMillisecond);

// One key more in the search box: the first page of what it matches.
void BM_SearchAsYouType(benchmark::State& state) {
  Library& library = Shared();
  StoreOpening opened = BirthStore::Open(library.path);
  if (!opened) std::abort();
  BirthStore* store = opened->get();
  const std::vector<std::string> typed = {"c", "ch", "cha", "chan", "chand", "chandr", "chandra"};
  std::size_t k = 0;
  for (auto _ : state) {
    const std::string& query = typed[k++ % typed.size()];
    benchmark::DoNotOptimize(store->List(query, BirthOrder::Name, false, 0, 100));
  }
}
BENCHMARK(BM_SearchAsYouType)->Unit(benchmark::kMillisecond);

// 'halvarin births list QUERY' as the command runs it.
void BM_BirthsListQuery(benchmark::State& state) {
  Shared();
  for (auto _ : state) {
    std::ostringstream out, err;
    benchmark::DoNotOptimize(Run_Command({"births", "list", "Chandra bc"}, out, err));
  }
}
BENCHMARK(BM_BirthsListQuery)->Unit(benchmark::kMillisecond);

// 'halvarin births import' of 100,000 new rows into a new library.
void BM_BirthsImport(benchmark::State& state) {
  Library& library = Shared();
  int round = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const std::string path =
        (library.folder / ("import" + std::to_string(round) + ".sqlite")).string();
    ::setenv("HALVARIN_BIRTHS", path.c_str(), 1);
    ++round;
    state.ResumeTiming();
    std::ostringstream out, err;
    if (Run_Command({"births", "import", library.csv}, out, err) != 0)
      state.SkipWithError("import failed");
  }
  ::setenv("HALVARIN_BIRTHS", library.path.c_str(), 1);
}
BENCHMARK(BM_BirthsImport)->Unit(benchmark::kMillisecond)->Iterations(2);

// A batch of the 100,000 saved births, and of the same births from CSV.
void BM_BatchBirths(benchmark::State& state) {
  Library& library = Shared();
  const std::string exported = (library.folder / "export.csv").string();
  {
    std::ostringstream out, err;
    Run_Command({"births", "export", "--output", exported}, out, err);
  }
  const bool fromLibrary = state.range(0) == 1;
  for (auto _ : state) {
    std::ostringstream out, err;
    const int status = fromLibrary ? Run_Command({"batch", "--births"}, out, err)
                                   : Run_Command({"batch", exported}, out, err);
    if (status != 0) state.SkipWithError("batch failed");
  }
  state.SetLabel(fromLibrary ? "batch --births" : "batch FILE (the export)");
}
BENCHMARK(BM_BatchBirths)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace halvarin

BENCHMARK_MAIN();
