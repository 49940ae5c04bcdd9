/*
 * Hands the raw bytes to the reader's own checksum and loader.
 */
#include "atlas_verify.h"

#include "atlas/atlas.h"

namespace halvarin::atlas_tool {

std::uint64_t File_Checksum(std::span<const std::byte> file) { return Atlas_Checksum(file); }

std::string Refusal(std::span<const std::byte> file) {
  std::string error;
  if (Atlas::From_Bytes(file, error)) return {};
  // A failure without a message still needs text, as empty means accepted.
  return error.empty() ? "the atlas is not sound" : error;
}

}  // namespace halvarin::atlas_tool
