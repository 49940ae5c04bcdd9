// Which characters a name may hold: one rule for the main form's name box and
// for every name the command line takes, so that the two never disagree.
#pragma once

#include <string_view>

#include "birth/outcome.h"

namespace halvarin {

namespace messages {
inline constexpr std::string_view kLettersOnly = "Please Enter only Letters";
}  // namespace messages

// True for the letters "A" to "Z" and "a" to "z" and the blank. The form
// shows a small letter as its capital; Backspace and Enter are keys, not
// characters of a name.
inline bool Name_Character_Passes(char32_t c) {
  return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') || c == U' ';
}

// The capital a typed small letter becomes in the name box; other characters
// stay as they are.
char32_t Name_Character_Shown(char32_t c);

// Done when every character of the UTF-8 `name` passes, else refused with
// the message the form shows for a character that does not ("Please Enter
// only Letters"). A byte that is not plain ASCII belongs to no letter the
// rule lets through.
Check Check_Name(std::string_view name);

}  // namespace halvarin
