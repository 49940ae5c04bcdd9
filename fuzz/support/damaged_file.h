// A data file damaged as a fuzzer's input says, for the targets that feed
// the readers of the atlas and the almanac damaged copies of the real files:
//   input: flags (bit 0: seal, bit 1: cut), 4 bytes of the length kept, then
//   any number of (4 bytes of offset, 1 byte turned over) edits.
// Sealing (making the header's length and checksum right again, as a tool
// that meant the damage would) is the file's own business: the target does
// it when `seal` is set.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace halvarin::fuzz_support {

// The whole file at `path`; the target stops when it is shorter than
// `smallest` (the targets are built beside the files they damage).
inline std::vector<std::byte> Whole_File(const std::string& path, std::size_t smallest) {
  std::ifstream in(path, std::ios::binary);
  const std::vector<char> chars((std::istreambuf_iterator<char>(in)),
                                std::istreambuf_iterator<char>());
  if (chars.size() < smallest) std::abort();
  std::vector<std::byte> bytes(chars.size());
  std::memcpy(bytes.data(), chars.data(), chars.size());
  return bytes;
}

struct DamagedFile {
  std::vector<std::byte> bytes;
  bool seal = false;
};

// `sound` with the input's edits made and, when asked, cut short; nothing
// for an input too short to say its flags.
inline std::optional<DamagedFile> Damaged_Copy(const std::vector<std::byte>& sound,
                                               const std::uint8_t* data, std::size_t size) {
  if (size < 5) return std::nullopt;
  const auto word = [&](std::size_t at) {
    std::uint32_t value;
    std::memcpy(&value, data + at, sizeof value);
    return value;
  };
  DamagedFile damaged{sound, (data[0] & 1) != 0};
  std::vector<std::byte>& bytes = damaged.bytes;
  for (std::size_t at = 5; at + 5 <= size; at += 5) {
    bytes[word(at) % bytes.size()] ^= std::byte{data[at + 4]};
  }
  if ((data[0] & 2) != 0) bytes.resize(word(1) % (bytes.size() + 1));
  return damaged;
}

}  // namespace halvarin::fuzz_support
