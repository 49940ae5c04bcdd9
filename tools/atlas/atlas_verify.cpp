/*
 * Runs the atlas reader's own checksum and parser over a file's bytes, so the build tool judges
 * its output by the reader's rules.
 */
#include "atlas_verify.h"

#include "atlas/atlas.h"

namespace halvarin::atlas_tool {

std::uint64_t File_Checksum(std::span<const std::byte> file) { return Atlas_Checksum(file); }

std::string Refusal(std::span<const std::byte> file) {
  const Outcome<Atlas> atlas = Atlas::From_Bytes(file);
  if (atlas) return {};
  // An empty string already means the bytes were read, so an error without a message gets a stock
  // text; otherwise that refusal would pass for success.
  return atlas.error().message.empty() ? "the atlas is not sound" : atlas.error().message;
}

}  // namespace halvarin::atlas_tool
