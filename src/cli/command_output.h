// What the commands write to files: through a temporary file that takes the
// target's place only when every byte is written.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

namespace halvarin {

// Writes `content` to `path` safely for `command` ("reading", "timeline"),
// whose name a failure is said with on `err`, giving the refused status. A
// `path` that is the library of saved births or a file kept beside it is
// refused, nothing written.
int Write_File(std::string_view command, const std::string& path, std::string_view content,
               std::ostream& err);

}  // namespace halvarin
