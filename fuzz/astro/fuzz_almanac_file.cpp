// The almanac file damaged in any way: the input names bytes of the real
// almanac to change, where to cut it short, and whether to make its checksum
// right again afterwards (as a tool that meant the damage would), so that the
// checks behind the checksum are reached too. The reader refuses the file or
// reads a sound one, whose answers are longitudes: never a crash, a read
// outside it, a NaN or a reading that runs long.
//   input: flags (bit 0: seal, bit 1: cut), 4 bytes of the length kept, then
//   any number of (4 bytes of offset, 1 byte turned over) edits.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "astro/almanac.h"
#include "astro/almanac_format.h"
#include "support/damaged_file.h"

namespace {

namespace fmt = halvarin::almanac_format;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::vector<std::byte> sound =
      halvarin::fuzz_support::Whole_File(halvarin::Almanac_Path(), sizeof(fmt::Header));
  auto damaged = halvarin::fuzz_support::Damaged_Copy(sound, data, size);
  if (!damaged) return 0;
  std::vector<std::byte>& bytes = damaged->bytes;
  if (damaged->seal && bytes.size() >= sizeof(fmt::Header)) {
    std::uint64_t sum = fmt::kChecksumStart;
    for (std::size_t at = sizeof(fmt::Header); at + 8 <= bytes.size(); at += 8) {
      std::uint64_t word;
      std::memcpy(&word, bytes.data() + at, 8);
      sum = fmt::Checksum_Step(sum, word);
    }
    std::memcpy(bytes.data() + offsetof(fmt::Header, checksum), &sum, sizeof sum);
  }
  const auto almanac = halvarin::Almanac::From_Bytes(bytes);
  if (!almanac) {
    if (almanac.error().message.empty()) std::abort();  // a refusal always says why
    return 0;
  }
  const double first = almanac->First_Day(), last = almanac->Last_Day();
  for (int step = 0; step <= 64; ++step) {
    const double day = first + (last - first) * step / 64;
    for (int body = 0; body <= fmt::kLastBody; ++body) {
      if (const auto longitude = almanac->Longitude(body, day)) {
        if (!(*longitude >= 0 && *longitude < 360)) std::abort();
      }
    }
  }
  return 0;
}
