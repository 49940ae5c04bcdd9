// What the commands write to files: through a temporary file that takes the
// target's place only when every byte is written.
#pragma once

#include <string>
#include <string_view>

#include "birth/outcome.h"

namespace halvarin {

// Writes `content` to `path` safely: done, or why not ("cannot write 'x':
// ..."). A `path` that is the library of saved births or a file kept beside
// it is refused, nothing written.
Check Write_File(const std::string& path, std::string_view content);

}  // namespace halvarin
