// UTF-8, as every text the program reads and writes is: where one character
// ends, and which it is.
#pragma once

#include <cstddef>
#include <string_view>

namespace halvarin {

// The length in bytes of the well-formed UTF-8 sequence `text` starts with
// (1 to 4), its code point in `point` when given; 0 when `text` starts with
// a byte that begins no such sequence, an overlong form, a surrogate or a
// sequence cut short. `text` must not be empty.
std::size_t Utf8_Sequence(std::string_view text, char32_t* point = nullptr);

}  // namespace halvarin
