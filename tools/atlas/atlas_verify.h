// The atlas file checked as the program reads it, for the tool that builds
// it (whose own records would clash with the reader's names).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace halvarin::atlas_tool {

// Atlas_Checksum: the hash the header carries.
std::uint64_t File_Checksum(std::span<const std::byte> file);

// Why the program would refuse these bytes as an atlas; empty when it reads
// them.
std::string Refusal(std::span<const std::byte> file);

}  // namespace halvarin::atlas_tool
