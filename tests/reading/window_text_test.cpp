// The window's lines: the phrase for the window, the degrees in the order the
// zodiac runs, named as the positions name them.
#include "reading/window_text.h"

#include <gtest/gtest.h>

#include "support/births.h"

namespace halvarin {
namespace {

using test_support::Birth;

// A window is a flag for an unknown time and a number of minutes. Whole hours drop the minutes, 90
// splits into 1 hour 30 minutes, and a count of one is singular. With the flag set the phrase
// gives the date instead, and the clock time is left out.
TEST(WindowPhrase, MinutesHoursAndTheUnknownDay) {
  struct Case {
    TimeWindow window;
    BirthData birth;
    const char* phrase;
  };
  const Case cases[] = {
      {{false, 15}, Birth(1990, 7, 15, 8, 30), "within 15 minutes of 08:30"},
      {{false, 1}, Birth(1990, 7, 15, 0, 5), "within 1 minute of 00:05"},
      {{false, 60}, Birth(1990, 7, 15, 8, 30), "within 1 hour of 08:30"},
      {{false, 120}, Birth(1990, 7, 15, 23, 59), "within 2 hours of 23:59"},
      {{false, 90}, Birth(1990, 7, 15, 8, 30), "within 1 hour 30 minutes of 08:30"},
      {{false, 721 - 1}, Birth(1990, 7, 15, 8, 30), "within 12 hours of 08:30"},
      {{false, 61}, Birth(1990, 7, 15, 8, 30), "within 1 hour 1 minute of 08:30"},
      {{true, 0}, Birth(1990, 7, 15, 8, 30), "at an unknown time on 15 July 1990"},
      {{true, 0}, Birth(1901, 1, 1, 0, 0), "at an unknown time on 1 January 1901"},
  };
  for (const Case& c : cases) EXPECT_EQ(Window_Phrase(c.birth, c.window), c.phrase);
}

// Degree n lies in sign (n - 1) / 30 at (n - 1) % 30 + 1, so 59 is 29º Taurus and 61 is 1º Gemini.
// When all degrees share a sign it is named once, at the end. The order of the input does not
// matter.
TEST(DegreeListText, InZodiacOrderNamedAsThePositionsNameThem) {
  const SabianTable table = LoadSabianTable();
  struct Case {
    std::vector<SymbolNumber> degrees;
    const char* text;
  };
  const Case cases[] = {
      {{17}, "17º Aries"},
      {{17, 18}, "17º or 18º Aries"},
      {{16, 17, 18}, "16º, 17º or 18º Aries"},
      {{18, 16, 17}, "16º, 17º or 18º Aries"},
      // Across a sign every name is given in full.
      {{59, 61}, "29º Taurus or 1º Gemini"},
      {{29, 30, 31}, "29º Aries, 30º Aries or 1º Taurus"},
      // Across the circle's end: 359, 360, 1 in the zodiac's order, though
      // sorted they read 1, 359, 360.
      {{1, 359, 360}, "29º Pisces, 30º Pisces or 1º Aries"},
      {{360, 1}, "30º Pisces or 1º Aries"},
      // A long run without a gap.
      {{11, 12, 13, 14, 15}, "any of the 5 degrees from 11º Aries to 15º Aries"},
      {{355, 356, 357, 358, 359, 360, 1, 2}, "any of the 8 degrees from 25º Pisces to 2º Aries"},
      // A run with a gap is listed in full.
      {{11, 12, 13, 15, 16}, "11º, 12º, 13º, 15º or 16º Aries"},
  };
  for (const Case& c : cases) EXPECT_EQ(Degree_List_Text(c.degrees, table), c.text);
}

// The degrees from `first` to `last` going up the circle, after 360 1.
std::vector<SymbolNumber> Run(int first, int last) {
  std::vector<SymbolNumber> degrees;
  // The step n % 360 + 1 takes 359 to 360 and 360 to 1. The test for the end comes after the push,
  // so the last degree is included and Run(9, 9) gives one degree. Both ends must lie in 1 to 360;
  // a last degree outside it would never be reached.
  for (int n = first;; n = n % 360 + 1) {
    degrees.push_back(static_cast<SymbolNumber>(n));
    if (n == last) break;
  }
  return degrees;
}

std::vector<SymbolNumber> Runs(std::initializer_list<std::pair<int, int>> runs) {
  std::vector<SymbolNumber> degrees;
  for (const auto& [first, last] : runs) {
    for (SymbolNumber n : Run(first, last)) degrees.push_back(n);
  }
  // Sorting breaks up a run that passes 360: {300, 61} turns into 1 to 61 followed by 300 to 360.
  // The text has to join the two parts again. Runs given here must not overlap, because duplicates
  // are kept.
  std::sort(degrees.begin(), degrees.end());
  return degrees;
}

TEST(DegreeListText, RunsReadAsRangesAndMostOfTheCircleByWhatIsMissing) {
  const SabianTable table = LoadSabianTable();
  struct Case {
    std::vector<SymbolNumber> degrees;
    const char* text;
  };
  // In the far north case 122 + 122 degrees are possible, and the missing ones are 62 to 119 and
  // 242 to 299, which the text names instead. A single unbroken run is still given as a range,
  // even with 359 degrees. With several short runs the count covers them all: 20 + 10 is 30.
  const Case cases[] = {
      {Runs({{1, 360}}), "every degree"},
      // The Ascendant far north on 1 June 1990: two stretches never rise.
      {Runs({{300, 61}, {120, 241}}),
       "every degree but 2º Gemini to 29º Cancer and 2º Sagittarius to 29º Capricorn"},
      {Runs({{2, 360}}), "any of the 359 degrees from 2º Aries to 30º Pisces"},
      {Runs({{120, 61}}), "any of the 302 degrees from 30º Cancer to 1º Gemini"},
      {Runs({{1, 200}, {202, 300}}), "every degree but 21º Libra and 1º Aquarius to 30º Pisces"},
      {Runs({{1, 20}, {121, 130}}),
       "any of the 30 degrees from 1º Aries to 20º Aries or from 1º Leo to 10º Leo"},
      {Runs({{1, 6}, {9, 9}, {121, 122}}),
       "any of the 9 degrees from 1º Aries to 6º Aries, 9º Aries or from 1º Leo to 2º Leo"},
      {Runs({{1, 4}, {11, 14}, {21, 24}}),
       "any of the 12 degrees from 1º Aries to 4º Aries, from 11º Aries to 14º Aries or from "
       "21º Aries to 24º Aries"},
  };
  for (const Case& c : cases) {
    const std::string text = Degree_List_Text(c.degrees, table);
    EXPECT_EQ(text, c.text);
    // The size counts bytes, and º takes two of them in UTF-8, so the line as read is somewhat
    // shorter than the limit.
    EXPECT_LT(text.size(), 120u) << text;
  }
}

TEST(WindowLine, TheIssuesExampleAndNothingForASingleDegree) {
  const SabianTable table = LoadSabianTable();
  const BirthData birth = Birth(1990, 7, 15, 8, 30);
  EXPECT_EQ(Window_Line(BodyIndex(Body::Moon), birth, {false, 60}, {16, 17, 18}, table),
            "Born within 1 hour of 08:30, the Moon could be at 16º, 17º or 18º Aries");
  EXPECT_EQ(Window_Line(BodyIndex(Body::Mars), birth, {true, 0}, {59, 61}, table),
            "Born at an unknown time on 15 July 1990, Mars could be at 29º Taurus or 1º Gemini");
  // With one degree or none there is no doubt to report, so the line stays empty.
  EXPECT_EQ(Window_Line(BodyIndex(Body::Sun), birth, {false, 60}, {112}, table), "");
  EXPECT_EQ(Window_Line(BodyIndex(Body::Sun), birth, {false, 60}, {}, table), "");

  DegreesInWindow degrees;
  // Gives each body a single degree, which yields no line; Saturn alone then gets two.
  for (auto& d : degrees) d = {5};
  degrees[static_cast<std::size_t>(BodyIndex(Body::Saturn))] = {100, 101};
  const auto lines = Window_Lines(birth, {false, 120}, degrees, table);
  for (int k = 0; k < kBodyCount; ++k) {
    // Checks both directions at once: a line for Saturn and none for the others.
    EXPECT_EQ(lines[static_cast<std::size_t>(k)].empty(), k != BodyIndex(Body::Saturn)) << k;
  }
  EXPECT_EQ(lines[static_cast<std::size_t>(BodyIndex(Body::Saturn))],
            "Born within 2 hours of 08:30, Saturn could be at 10º or 11º Cancer");
}

}  // namespace
}  // namespace halvarin
