// Memory for a whole data file read at start: the almanac, tens of
// megabytes. It is read, not mapped, so that a file copied over it or cut
// short while the program runs changes nothing the program holds.
//
// The memory is asked for in 2 MiB pages where the system gives them (Linux's
// transparent huge pages, on request): filling 25 MB of ordinary 4 KiB pages
// costs six thousand page faults, which on some machines made reading the
// atlas cost several times the reading it served. Where huge pages are not
// given, the memory is ordinary memory and nothing else changes.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <memory>

#include "birth/outcome.h"

namespace halvarin {

struct LargeBytesFree {
  void operator()(std::byte* bytes) const noexcept { std::free(bytes); }
};

using LargeBytes = std::unique_ptr<std::byte[], LargeBytesFree>;

// `size` bytes, not initialised; refused when the system has not so much
// memory to give.
Outcome<LargeBytes> Large_Bytes(std::size_t size);

}  // namespace halvarin
