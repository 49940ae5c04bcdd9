// A fault in the program, never a thing a person can cause: a step asked for
// what its callers always check first (a table slot past its end, a sky asked
// for points it cannot give). It is not refused, for no message could tell a
// person what to change: the program says which fault it met and stops.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace halvarin {

[[noreturn]] inline void Program_Fault(std::string_view what) {
  std::fprintf(stderr, "halvarin: a fault in the program: %.*s\n", static_cast<int>(what.size()),
               what.data());
  std::abort();
}

}  // namespace halvarin
