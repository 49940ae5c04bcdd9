// Every test program reads the almanac its build made (or, in a build
// without one, none), never one installed on the machine; HALVARIN_ALMANAC
// set by hand wins. Set before main, so before any sky maps the file.
#include <cstdlib>

namespace {

[[maybe_unused]] const bool kAlmanacChosen = [] {
  ::setenv("HALVARIN_ALMANAC", HALVARIN_TEST_ALMANAC, 0);
  return true;
}();

}  // namespace
