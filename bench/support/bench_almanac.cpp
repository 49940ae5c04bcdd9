// The benchmarks read the almanac their build made; HALVARIN_ALMANAC set by
// hand wins. Set before main, so before any sky maps the file.
#include <cstdlib>

namespace {

[[maybe_unused]] const bool kAlmanacChosen = [] {
  ::setenv("HALVARIN_ALMANAC", HALVARIN_BENCH_ALMANAC, 0);
  return true;
}();

}  // namespace
