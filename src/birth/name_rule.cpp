#include "birth/name_rule.h"

namespace halvarin {

char32_t Name_Character_Shown(char32_t c) { return c >= U'a' && c <= U'z' ? c - 32 : c; }

Check Check_Name(std::string_view name) {
  for (const char byte : name) {
    // Every byte of a character beyond ASCII has its high bit set, and no
    // such character passes: the bytes can be judged one by one.
    if (!Name_Character_Passes(static_cast<unsigned char>(byte))) {
      return Refuse(std::string(messages::kLettersOnly));
    }
  }
  return {};
}

}  // namespace halvarin
