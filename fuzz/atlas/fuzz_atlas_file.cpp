// The atlas file damaged in any way: the input names bytes of the real atlas
// to change, where to cut it short, and whether to make its length and
// checksum right again afterwards (as a tool that meant the damage would), so
// that the checks behind the checksum are reached too. The reader refuses the
// file or reads a sound one: never a crash, a read outside it, or a search
// that leaves it.
//   input: flags (bit 0: seal, bit 1: cut), 4 bytes of the length kept, then
//   any number of (4 bytes of offset, 1 byte turned over) edits.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "atlas/atlas.h"
#include "atlas/atlas_format.h"
#include "atlas/qt_atlas.h"

namespace {

std::vector<std::byte> Sound_Atlas() {
  std::ifstream in(halvarin::Atlas_Path(), std::ios::binary);
  const std::vector<char> chars((std::istreambuf_iterator<char>(in)),
                                std::istreambuf_iterator<char>());
  if (chars.size() < sizeof(halvarin::atlas_format::Header)) std::abort();  // built beside it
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
  static const std::vector<std::byte> sound = Sound_Atlas();
  if (size < 5) return 0;
  const bool seal = (data[0] & 1) != 0;
  const bool cut = (data[0] & 2) != 0;
  std::vector<std::byte> bytes = sound;
  for (std::size_t at = 5; at + 5 <= size; at += 5) {
    bytes[Word(data + at) % bytes.size()] ^= std::byte{data[at + 4]};
  }
  if (cut) bytes.resize(Word(data + 1) % (bytes.size() + 1));
  if (seal && bytes.size() >= sizeof(halvarin::atlas_format::Header)) {
    halvarin::atlas_format::Header header;
    std::memcpy(&header, bytes.data(), sizeof header);
    header.length = bytes.size();
    std::memcpy(bytes.data(), &header, sizeof header);
    header.checksum = halvarin::Atlas_Checksum(bytes);
    std::memcpy(bytes.data(), &header, sizeof header);
  }
  std::string error;
  const auto atlas = halvarin::Atlas::From_Bytes(bytes, error);
  if (!atlas) {
    if (error.empty()) std::abort();  // a refusal always says why
    return 0;
  }
  // A file it takes is read whole without leaving it.
  std::size_t total = 0;
  for (std::uint32_t i = 0; i < atlas->Place_Count(); i += 97) {
    const halvarin::Place place = atlas->Place_At(i);
    total += place.name.size() + place.region.size() + place.country.size() +
             place.timeZone.size();
  }
  for (const char* query : {"Pune", "Springfield, IL", "Sao Paulo", "Zqxxqz", "a"}) {
    for (const auto& match : atlas->Find_Places(query, 5)) {
      if (match.index >= atlas->Place_Count()) std::abort();
      total += match.place.name.size();
    }
  }
  return total == static_cast<std::size_t>(-1) ? 1 : 0;
}
