/*
 * Decodes the one UTF-8 sequence at the front of a text: the lead byte fixes its length and
 * smallest allowed code point, continuation bytes add six bits each, and a last test refuses what
 * the bit patterns alone let through.
 */
#include "birth/utf8_text.h"

namespace halvarin {

std::size_t Utf8_Sequence(std::string_view s, char32_t* point) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char lead = byte(0);
  std::size_t length = 0;
  unsigned min = 0;
  unsigned code = 0;
  if (lead < 0x80) {
    if (point) *point = lead;
    return 1;
  }
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, min = 0x80, code = lead & 0x1Fu;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, min = 0x800, code = lead & 0x0Fu;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, min = 0x10000, code = lead & 0x07u;
  } else {
    return 0;
  }
  if (s.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0u) != 0x80u) return 0;
    code = (code << 6) | (byte(i) & 0x3Fu);
  }
  // E0 80 80 decodes to 0, below the 0x800 a three-byte form must reach, so it is refused as
  // overlong.
  if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  if (point) *point = code;
  return length;
}

}  // namespace halvarin
