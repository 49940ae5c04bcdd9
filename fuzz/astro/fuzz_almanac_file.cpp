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
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "astro/almanac.h"
#include "astro/almanac_format.h"

namespace {

namespace fmt = halvarin::almanac_format;

std::vector<std::byte> Sound_Almanac() {
  std::ifstream in(halvarin::Almanac_Path(), std::ios::binary);
  const std::vector<char> chars((std::istreambuf_iterator<char>(in)),
                                std::istreambuf_iterator<char>());
  if (chars.size() < sizeof(fmt::Header)) std::abort();  // built beside it
  std::vector<std::byte> bytes(chars.size());
  std::memcpy(bytes.data(), chars.data(), chars.size());
  return bytes;
}

std::uint32_t Word(const std::uint8_t* at) {
  std::uint32_t word;
  std::memcpy(&word, at, sizeof word);
  return word;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::vector<std::byte> sound = Sound_Almanac();
  if (size < 5) return 0;
  const bool seal = (data[0] & 1) != 0;
  const bool cut = (data[0] & 2) != 0;
  std::vector<std::byte> bytes = sound;
  for (std::size_t at = 5; at + 5 <= size; at += 5) {
    bytes[Word(data + at) % bytes.size()] ^= std::byte{data[at + 4]};
  }
  if (cut) bytes.resize(Word(data + 1) % (bytes.size() + 1));
  if (seal && bytes.size() >= sizeof(fmt::Header)) {
    std::uint64_t sum = fmt::kChecksumStart;
    for (std::size_t at = sizeof(fmt::Header); at + 8 <= bytes.size(); at += 8) {
      std::uint64_t word;
      std::memcpy(&word, bytes.data() + at, 8);
      sum = fmt::Checksum_Step(sum, word);
    }
    std::memcpy(bytes.data() + offsetof(fmt::Header, checksum), &sum, sizeof sum);
  }
  std::string error;
  const auto almanac = halvarin::Almanac::From_Bytes(bytes, error);
  if (!almanac) {
    if (error.empty()) std::abort();  // a refusal always says why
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
