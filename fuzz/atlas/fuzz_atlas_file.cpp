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
#include <string>
#include <vector>

#include "atlas/atlas.h"
#include "atlas/atlas_format.h"
#include "atlas/qt_atlas.h"
#include "support/damaged_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::vector<std::byte> sound = halvarin::fuzz_support::Whole_File(
      halvarin::Atlas_Path(), sizeof(halvarin::atlas_format::Header));
  auto damaged = halvarin::fuzz_support::Damaged_Copy(sound, data, size);
  if (!damaged) return 0;
  std::vector<std::byte>& bytes = damaged->bytes;
  if (damaged->seal && bytes.size() >= sizeof(halvarin::atlas_format::Header)) {
    halvarin::atlas_format::Header header;
    std::memcpy(&header, bytes.data(), sizeof header);
    header.length = bytes.size();
    std::memcpy(bytes.data(), &header, sizeof header);
    header.checksum = halvarin::Atlas_Checksum(bytes);
    std::memcpy(bytes.data(), &header, sizeof header);
  }
  const auto atlas = halvarin::Atlas::From_Bytes(bytes);
  if (!atlas) {
    if (atlas.error().message.empty()) std::abort();  // a refusal always says why
    return 0;
  }
  // A file it takes is read whole without leaving it.
  std::size_t total = 0;
  for (std::uint32_t i = 0; i < atlas->Place_Count(); i += 97) {
    const halvarin::Place place = atlas->Place_At(i);
    total += place.name.size() + place.region.size() + place.country.size() + place.timeZone.size();
  }
  for (const char* query : {"Pune", "Springfield, IL", "Sao Paulo", "Zqxxqz", "a"}) {
    for (const auto& match : atlas->Find_Places(query, 5)) {
      if (match.index >= atlas->Place_Count()) std::abort();
      total += match.place.name.size();
    }
  }
  return total == static_cast<std::size_t>(-1) ? 1 : 0;
}
