/*
 * Decodes UTF-8 one code point at a time and builds from it a key of words parted by single
 * blanks. ASCII is folded by rule here, while anything beyond it goes to the caller's lookup and
 * is encoded back unchanged when the lookup has no answer. Both paths end in one small step that
 * holds separators back until a later character needs them.
 */
#include "atlas/fold.h"

namespace halvarin {

namespace {

// Above 0x10FFFF, so it cannot be mistaken for a decoded value.
constexpr char32_t kBroken = 0xFFFFFFFF;

// The next code point of `text` from `at`, moving `at` past it; a broken or
// overlong sequence gives kBroken and moves one byte.
char32_t Next_Code_Point(std::string_view text, std::size_t& at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char first = byte(at);
  if (first < 0x80) {
    ++at;
    return first;
  }
  int length = 0;
  char32_t value = 0;
  // The smallest value that needs this many bytes: C0 AF decodes to 0x2F, under 0x80, and is
  // refused as overlong.
  char32_t least = 0;
  if ((first & 0xE0) == 0xC0) {
    length = 2, value = first & 0x1F, least = 0x80;
  } else if ((first & 0xF0) == 0xE0) {
    length = 3, value = first & 0x0F, least = 0x800;
  } else if ((first & 0xF8) == 0xF0) {
    length = 4, value = first & 0x07, least = 0x10000;
  } else {
    ++at;
    return kBroken;
  }
  if (at + static_cast<std::size_t>(length) > text.size()) {
    ++at;
    return kBroken;
  }
  for (int i = 1; i < length; ++i) {
    const unsigned char next = byte(at + static_cast<std::size_t>(i));
    if ((next & 0xC0) != 0x80) {
      // Only the lead byte is given up, so in C3 41 the 'A' is still read next.
      ++at;
      return kBroken;
    }
    value = (value << 6) | (next & 0x3F);
  }
  if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
    ++at;
    return kBroken;
  }
  at += static_cast<std::size_t>(length);
  return value;
}

}  // namespace

void Append_Utf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::string Fold_Text(std::string_view text, const FoldLookup& lookup) {
  std::string out;
  out.reserve(text.size());
  bool pendingBlank = false;
  const auto add = [&](char c) {
    if (c == ' ') {
      // Blanks before the first character are forgotten, and one at the end is never written: "
      // St. John's " gives "st john s".
      pendingBlank = !out.empty();
      return;
    }
    if (pendingBlank) out += ' ';
    pendingBlank = false;
    out += c;
  };
  std::size_t at = 0;
  while (at < text.size()) {
    const char32_t c = Next_Code_Point(text, at);
    if (c < 0x80) {
      if (c >= 'A' && c <= 'Z') {
        add(static_cast<char>(c - 'A' + 'a'));
      } else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
        add(static_cast<char>(c));
      } else {
        add(' ');
      }
      continue;
    }
    if (c == kBroken) {
      add(' ');
      continue;
    }
    std::string bytes;
    if (const auto folded = lookup.Fold_Of(c)) {
      bytes.assign(*folded);
    } else {
      Append_Utf8(bytes, c);
    }
    // Folded text is not put in small letters again, so the lookup must supply it that way; an
    // empty fold leaves a waiting blank waiting.
    for (const char b : bytes) add(b);
  }
  return out;
}

}  // namespace halvarin
