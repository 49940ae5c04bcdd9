// Just enough JSON for the command line's output.
#pragma once

#include <string>
#include <string_view>

namespace halvarin {

// `text` as a JSON string with its quotes. UTF-8 passes through; bytes that
// are not valid UTF-8 become U+FFFD, control characters are escaped.
std::string Json_String(std::string_view text);

// The length of the valid UTF-8 sequence at the start of `text` (overlong
// forms, surrogates and values beyond U+10FFFF refused), or 0 when it is not
// one; its code point in `point` when one is asked for.
std::size_t Utf8_Sequence(std::string_view text, char32_t* point = nullptr);

// The shortest decimal form that reads back as the same double.
std::string Json_Number(double value);

}  // namespace halvarin
