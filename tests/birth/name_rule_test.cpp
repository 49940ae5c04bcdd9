// One rule for the characters of a name, for the form's box and the command
// line alike.
#include "birth/name_rule.h"

#include <gtest/gtest.h>

namespace halvarin {
namespace {

TEST(NameRule, LettersAToZAndTheBlankPassAndNothingElse) {
  for (char32_t c = U'A'; c <= U'Z'; ++c) EXPECT_TRUE(Name_Character_Passes(c));
  for (char32_t c = U'a'; c <= U'z'; ++c) EXPECT_TRUE(Name_Character_Passes(c));
  EXPECT_TRUE(Name_Character_Passes(U' '));
  for (const char32_t c : {U'0', U'7', U'-', U'\'', U'.', U',', U'\t', U'\u00E9', U'\u00FC',
                           U'\u00F1', U'\u0416', U'\u03A9', U'@', U'[', U'`', U'{'}) {
    EXPECT_FALSE(Name_Character_Passes(c)) << static_cast<unsigned>(c);
  }
  EXPECT_EQ(Name_Character_Shown(U'a'), U'A');
  EXPECT_EQ(Name_Character_Shown(U'z'), U'Z');
  EXPECT_EQ(Name_Character_Shown(U'Q'), U'Q');
  EXPECT_EQ(Name_Character_Shown(U' '), U' ');
}

TEST(NameRule, ANameIsRefusedWithTheFormsMessageForAnyCharacterOutsideTheRule) {
  const struct {
    const char* name;
    bool passes;
  } cases[] = {
      {"RAVI", true},
      {"Ravi Kumar", true},
      {"", true},  // an empty name is the checks' to refuse, with their own message
      {"   ", true},
      {"Jos\xC3\xA9", false},  // José
      {"Zo\xC3\xAB", false},   // Zoë
      {"O'Brien", false},
      {"Jean-Luc", false},
      {"\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD", false},  // Cyrillic
      {"R2D2", false},
      {"Ravi\tKumar", false},
      {"\xFF", false},  // not UTF-8 at all
  };
  for (const auto& c : cases) {
    const Check checked = Check_Name(c.name);
    EXPECT_EQ(checked.has_value(), c.passes) << c.name;
    if (!checked) {
      EXPECT_EQ(checked.error().message, "Please Enter only Letters");
    }
  }
}

}  // namespace
}  // namespace halvarin
