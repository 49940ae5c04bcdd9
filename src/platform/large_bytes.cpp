#include "platform/large_bytes.h"

#include <cstdlib>
#include <limits>
#include <string>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace halvarin {

namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;

}  // namespace

Outcome<LargeBytes> Large_Bytes(std::size_t size) {
  // aligned_alloc wants a size that is a whole number of its alignment.
  const std::size_t pages = size / kHugePage + (size % kHugePage != 0 || size == 0 ? 1 : 0);
  void* memory = pages <= std::numeric_limits<std::size_t>::max() / kHugePage
                     ? std::aligned_alloc(kHugePage, pages * kHugePage)
                     : nullptr;
  if (memory == nullptr) return Refuse("no memory for its " + std::to_string(size) + " bytes");
#if defined(__linux__) && defined(MADV_HUGEPAGE)
  // Only advice: where the system declines, the pages are ordinary ones.
  ::madvise(memory, pages * kHugePage, MADV_HUGEPAGE);
#endif
  return LargeBytes(static_cast<std::byte*>(memory));
}

}  // namespace halvarin
