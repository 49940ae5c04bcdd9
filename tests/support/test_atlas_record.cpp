// No test program writes into the user's home: the record of the atlas files
// found sound is kept in the build tree (HALVARIN_ATLAS_CHECKED set by hand
// wins). Set before main, so before any command opens the atlas.
#include <cstdlib>

namespace {

[[maybe_unused]] const bool kAtlasRecordChosen = [] {
  ::setenv("HALVARIN_ATLAS_CHECKED", HALVARIN_TEST_ATLAS_CHECKED, 0);
  return true;
}();

}  // namespace
