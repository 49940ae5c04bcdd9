// What the commands write to files: through a temporary file that takes the
// target's place only when every byte is written.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

namespace halvarin {

// Writes `content` to `path` safely; a failure is said on `err` and gives
// the refused status.
int Write_File(const std::string& path, std::string_view content, std::ostream& err);

}  // namespace halvarin
