// The table's column rules, slot by slot, read through LoadSabianTable as the
// program reads it.
#include "sabian/sabian_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace halvarin {
namespace {

// Checks a table whose slots 1 to 360 each hold a sign, a symbol and an interpretation, first
// unloaded and then loaded. The fixture loads a fresh table for every test that uses it, so the
// tests share no changing state and need no order. The two column tests walk the slots once, check
// each text with the small text helpers, and compare tallies with fixed totals after the loop. The
// slots listed here are those whose interpretation must be empty.
const std::set<int> kWithoutInterpretation = {57,  73,  116, 133, 138, 174, 229,
                                              235, 241, 250, 306, 335, 344, 358};

// Characters, not bytes: UTF-8 continuation bytes do not count.
std::size_t Characters(std::string_view text) {
  // In UTF-8 é is the two bytes C3 A9; A9 masked with C0 gives 80 and is skipped, so the letter
  // counts once.
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0u) != 0x80u;
  }));
}

bool Is_Ascii(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Sentence ends: a full stop, question or exclamation mark followed by a blank
// or by the end of the text.
int Sentence_Ends(std::string_view text) {
  int ends = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // The end-of-text test comes first, so text[i + 1] is not read past the end. In a run of dots
    // only the last can count: "Wait... go." has two ends, and "3.5" has none.
    if ((c == '.' || c == '!' || c == '?') && (i + 1 == text.size() || text[i + 1] == ' ')) ++ends;
  }
  return ends;
}

bool Starts_With(std::string_view text, std::string_view prefix) {
  // substr cuts the count down when the text is shorter than the prefix, so a short text compares
  // unequal instead of throwing.
  return text.substr(0, prefix.size()) == prefix;
}

class SabianTableTest : public ::testing::Test {
 protected:
  const SabianTable table = LoadSabianTable();
};

TEST(SabianTableEmpty, EverySlotIsEmptyBeforeLoading) {
  // Built directly, without the fixture, whose table is already loaded.
  const SabianTable empty;
  for (int n = 0; n <= 360; ++n) {
    EXPECT_EQ(empty.SabianSign(n), "");
    EXPECT_EQ(empty.SabianMeaning(n), "");
    EXPECT_EQ(empty.SabianDesc(n), "");
  }
}

TEST_F(SabianTableTest, SlotZeroStaysEmptyAndOutsideIndexesAreErrors) {
  EXPECT_EQ(table.SabianSign(0), "");
  EXPECT_EQ(table.SabianMeaning(0), "");
  EXPECT_EQ(table.SabianDesc(0), "");
  // An index no caller can give stops the program, naming the slot.
  for (const int n : {-1, 361, 720, -360}) {
    const std::string fault =
        "a fault in the program: Sabian table slot " + std::to_string(n) + " is outside 0 to 360";
    // Each death check runs its call in a child process, so the loop goes on afterwards. 720 and
    // -360 show that an index is refused, not wrapped round the circle.
    EXPECT_DEATH((void)table.SabianSign(n), fault) << n;
    EXPECT_DEATH((void)table.SabianMeaning(n), fault) << n;
    EXPECT_DEATH((void)table.SabianDesc(n), fault) << n;
  }
}

TEST_F(SabianTableTest, DataIsOneEntryPerDegreeInOrder) {
  for (std::size_t i = 0; i < kSabianData.size(); ++i) {
    // The array counts from 0 and degrees from 1, so element 0 must hold degree 1; two swapped
    // entries fail here.
    EXPECT_EQ(kSabianData[i].degree, static_cast<int>(i + 1));
  }
}

TEST_F(SabianTableTest, LoadingAgainGivesTheSameTable) {
  const SabianTable again = LoadSabianTable();
  for (int n = 0; n <= 360; ++n) {
    EXPECT_EQ(again.SabianSign(n), table.SabianSign(n));
    EXPECT_EQ(again.SabianMeaning(n), table.SabianMeaning(n));
    EXPECT_EQ(again.SabianDesc(n), table.SabianDesc(n));
  }
}

TEST_F(SabianTableTest, SignOfEveryDegree) {
  // Names written out here also check kSignNames, which the loop below takes as given.
  const std::pair<int, std::string_view> spots[] = {
      {1, "Aries"},      {30, "Aries"},    {31, "Taurus"},       {60, "Taurus"},
      {61, "Gemini"},    {120, "Cancer"},  {121, "Leo"},         {180, "Virgo"},
      {181, "Libra"},    {240, "Scorpio"}, {241, "Sagittarius"}, {300, "Capricorn"},
      {301, "Aquarius"}, {331, "Pisces"},  {360, "Pisces"}};
  for (const auto& [n, sign] : spots) EXPECT_EQ(table.SabianSign(n), sign) << n;
  for (int n = 1; n <= 360; ++n) {
    // Subtracting 1 first keeps degree 30 in the first sign (29 / 30 = 0) and starts the second at
    // 31 (30 / 30 = 1); degree 360 gives index 11.
    EXPECT_EQ(table.SabianSign(n), kSignNames[static_cast<std::size_t>((n - 1) / 30)]) << n;
  }
}

TEST_F(SabianTableTest, FixedSymbols) {
  EXPECT_EQ(table.SabianMeaning(1), "A woman has risen out of the ocean, a seal is embracing her.");
  EXPECT_EQ(table.SabianMeaning(57), "An old indian woman selling beads and trinkets.");
  EXPECT_EQ(table.SabianMeaning(157), "A harem.");
  EXPECT_EQ(table.SabianMeaning(360),
            "A majestic rock formation resembling a face is idealized by a boy who takes it as "
            "his ideal of greatness, as he grows up, he begins to look like it.");
}

TEST_F(SabianTableTest, SymbolColumnRules) {
  std::set<std::string_view> distinct;
  int articleStarts = 0;
  for (int n = 1; n <= 360; ++n) {
    const std::string_view s = table.SabianMeaning(n);
    // An empty text ends the test here, because front and back below are undefined on one.
    ASSERT_FALSE(s.empty()) << n;
    distinct.insert(s);
    EXPECT_TRUE(Is_Ascii(s)) << n;
    EXPECT_TRUE(s.front() >= 'A' && s.front() <= 'Z') << n;
    EXPECT_EQ(s, std::string(s.substr(s.find_first_not_of(' ')))) << n << ": leading blank";
    const bool withoutStop = n == 13 || n == 120 || n == 212;
    EXPECT_EQ(s.back() == '.', !withoutStop) << n;
    // The three symbols without a closing stop may have no sentence end inside them either; slot
    // 208 is the only one with two.
    EXPECT_EQ(Sentence_Ends(s), withoutStop ? 0 : (n == 208 ? 2 : 1)) << n << ": " << s;
    EXPECT_GE(s.size(), n == 157 ? 8u : 9u) << n;
    EXPECT_LE(s.size(), 148u) << n;
    if (Starts_With(s, "A ") || Starts_With(s, "An ") || Starts_With(s, "The ")) ++articleStarts;
  }
  EXPECT_EQ(distinct.size(), 360u);
  EXPECT_EQ(table.SabianMeaning(157).size(), 8u);
  EXPECT_EQ(table.SabianMeaning(360).size(), 148u);
  EXPECT_GT(articleStarts, 180) << "most symbols begin with A, An or The";
}

TEST_F(SabianTableTest, InterpretationColumnRules) {
  std::set<std::string_view> distinct;
  int filled = 0, trailingBlank = 0, you = 0, the = 0, this_ = 0, other = 0, accented = 0;
  int shortest = 0, longest = 0;
  for (int n = 1; n <= 360; ++n) {
    const std::string_view d = table.SabianDesc(n);
    if (kWithoutInterpretation.count(n) != 0) {
      EXPECT_EQ(d, "") << n;
      // These slots enter no tally, so the totals below cover 360 - 14 = 346 texts.
      continue;
    }
    ASSERT_FALSE(d.empty()) << n;
    ++filled;
    distinct.insert(d);
    const std::size_t length = Characters(d);
    EXPECT_GE(length, 266u) << n;
    EXPECT_LE(length, 711u) << n;
    // A bool adds 0 or 1, so these two count the texts lying exactly on a limit; the totals of 1
    // below show that each limit is reached once.
    shortest += length == 266;
    longest += length == 711;
    const bool blank = d.size() >= 2 && d.substr(d.size() - 2) == ". ";
    trailingBlank += blank;
    EXPECT_TRUE(blank || d.back() == '.') << n << ": ends with a full stop";
    EXPECT_NE(d.front(), ' ') << n;
    EXPECT_EQ(d.find("  "), std::string_view::npos) << n << ": double blank";
    EXPECT_GE(Sentence_Ends(d), 2) << n << ": several sentences";
    // Any way of counting the openings gives the same numbers: no "Your",
    // "There" or "These" among them.
    if (Starts_With(d, "You")) {
      EXPECT_TRUE(Starts_With(d, "You ")) << n;
      ++you;
    } else if (Starts_With(d, "The")) {
      EXPECT_TRUE(Starts_With(d, "The ")) << n;
      ++the;
    } else if (Starts_With(d, "This")) {
      EXPECT_TRUE(Starts_With(d, "This ")) << n;
      ++this_;
    } else {
      ++other;
    }
    const bool hasAccent = d.find("\u00E9") != std::string_view::npos;
    accented += hasAccent;
    EXPECT_EQ(hasAccent, n == 4 || n == 10 || n == 56) << n;
    std::string plain(d);
    // Each pass swaps the two bytes of one é for a single e, so the search runs out and the loop
    // ends. A byte that is still not ASCII belongs to some other character.
    for (std::size_t at; (at = plain.find("\u00E9")) != std::string::npos;)
      plain.replace(at, 2, 1, 'e');
    EXPECT_TRUE(Is_Ascii(plain)) << n << ": only é besides plain ASCII";
  }
  EXPECT_EQ(filled, 346);
  EXPECT_EQ(distinct.size(), 346u);
  EXPECT_EQ(shortest, 1);
  EXPECT_EQ(longest, 1);
  EXPECT_EQ(trailingBlank, 154);
  EXPECT_EQ(you, 130);
  EXPECT_EQ(the, 96);
  EXPECT_EQ(this_, 29);
  // The four groups add up to the filled slots: 130 + 96 + 29 + 91 = 346.
  EXPECT_EQ(other, 91);
  EXPECT_EQ(accented, 3);
}

}  // namespace
}  // namespace halvarin
