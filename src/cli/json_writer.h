// Just enough JSON for the command line's output.
#pragma once

#include <string>
#include <string_view>

#include "birth/utf8_text.h"

namespace halvarin {

// `text` as a JSON string with its quotes. UTF-8 passes through; bytes that
// are not valid UTF-8 become U+FFFD, control characters are escaped.
std::string Json_String(std::string_view text);

// The shortest decimal form that reads back as the same double.
std::string Json_Number(double value);

}  // namespace halvarin
