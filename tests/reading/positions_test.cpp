/*
 * Checks that a degree from 1 to 360 turns into a body's three named and numbered positions, and
 * that a longitude turns into a place in degrees, minutes and seconds of a sign. The position
 * tests read symbols and interpretations from the Sabian table their fixture loads, while the
 * exact place tests pass no table. Names and numbers are written out by hand, and the longer texts
 * are mostly compared with the table's own entry for the same degree.
 */
#include "reading/positions.h"

#include <gtest/gtest.h>

#include <cmath>

namespace halvarin {
namespace {

class PositionsTest : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, so each one starts with its own freshly loaded
  // table.
  const SabianTable table = LoadSabianTable();
};

TEST(NextDegree, RunsInACircle) {
  EXPECT_EQ(Next_Degree(1), 2);
  EXPECT_EQ(Next_Degree(359), 360);
  EXPECT_EQ(Next_Degree(360), 1);
}

TEST_F(PositionsTest, StepsThroughThreeDegrees) {
  struct Case {
    // The three positions are the start and the next two degrees round the circle: 359 gives 359,
    // 360 and 1, so the last one falls in Aries.
    SymbolNumber start;
    std::array<std::pair<const char*, const char*>, 3> expected;  // name, number
  } const cases[] = {
      {359, {{{"29º Pisces", "359"}, {"30º Pisces", "360"}, {"1º Aries", "1"}}}},
      {360, {{{"30º Pisces", "360"}, {"1º Aries", "1"}, {"2º Aries", "2"}}}},
      {30, {{{"30º Aries", "30"}, {"1º Taurus", "31"}, {"2º Taurus", "32"}}}},
      {1, {{{"1º Aries", "1"}, {"2º Aries", "2"}, {"3º Aries", "3"}}}},
      {135, {{{"15º Leo", "135"}, {"16º Leo", "136"}, {"17º Leo", "137"}}}},
      {112, {{{"22º Cancer", "112"}, {"23º Cancer", "113"}, {"24º Cancer", "114"}}}},
  };
  for (const auto& c : cases) {
    const BodyPositions positions = Body_Positions(c.start, table);
    for (std::size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(positions[i].name, c.expected[i].first) << c.start << " position " << i;
      EXPECT_EQ(positions[i].number, c.expected[i].second) << c.start << " position " << i;
      const int n = std::stoi(c.expected[i].second);
      EXPECT_EQ(positions[i].degree, n);
      EXPECT_EQ(positions[i].symbol, table.SabianMeaning(n));
      EXPECT_EQ(positions[i].interpretation, table.SabianDesc(n));
    }
  }
}

TEST_F(PositionsTest, NameUsesTheMasculineOrdinalIndicator) {
  // "º" is U+00BA, two bytes in UTF-8: C2 BA (not the degree sign U+00B0).
  EXPECT_EQ(Position_Name(135, table), "15\xC2\xBA Leo");
}

TEST_F(PositionsTest, DegreeWithoutInterpretation) {
  const PositionTexts p = Position_Texts(57, table);
  EXPECT_EQ(p.name, "27º Taurus");
  EXPECT_EQ(p.symbol, "An old indian woman selling beads and trinkets.");
  EXPECT_EQ(p.number, "57");
  EXPECT_EQ(p.interpretation, "");
}

TEST_F(PositionsTest, EachBodyFillsItsOwnIndex) {
  const PlanetSymbols symbols = {112, 17, 359, 360, 30, 1, 57};
  const auto all = Reading_Positions(symbols, table);
  for (std::size_t k = 0; k < symbols.size(); ++k) {
    EXPECT_EQ(all[k], Body_Positions(symbols[k], table)) << kBodyNames[k];
  }
  EXPECT_EQ(all[0][0].name, "22º Cancer");
  EXPECT_EQ(all[6][2].number, "59");
}

TEST_F(PositionsTest, ADegreeOutsideTheTableIsAnError) {
  // EXPECT_DEATH makes the call in a child process and matches the message on its standard error,
  // so the test program itself goes on.
  EXPECT_DEATH((void)Position_Texts(361, table), "Sabian table slot 361 is outside 0 to 360");
  EXPECT_DEATH((void)Position_Texts(-1, table), "Sabian table slot -1 is outside 0 to 360");
}

TEST(ExactPosition, WholeArcSecondsPassedWithinTheSign) {
  struct Case {
    int body;
    double longitude;
    const char* text;
  };
  // Parts of a second are dropped, not rounded: 7.5 seconds shows as 07, and 300.999722222, a hair
  // under 59'59", shows as 59'58".
  const Case cases[] = {
      {0, 90 + 22 + 31 / 60.0 + 7.5 / 3600, "Sun 22\u00B031'07\" Cancer"},
      {1, 0.0, "Moon 0\u00B000'00\" Aries"},
      {1, 360.0, "Moon 0\u00B000'00\" Aries"},  // the classic engines' full circle
      {6, 359.99999999, "Saturn 29\u00B059'59\" Pisces"},
      {2, 30.0, "Mercury 0\u00B000'00\" Taurus"},
      {3, std::nextafter(30.0, 0.0), "Venus 29\u00B059'59\" Aries"},
      {4, 245 + 9.0 / 60, "Mars 5\u00B009'00\" Sagittarius"},
      {5, 300.999722222, "Jupiter 0\u00B059'58\" Aquarius"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Exact_Position_Text(c.body, c.longitude), c.text) << c.longitude;
  }
}

TEST(ExactPosition, LiesInTheDegreeTheReadingCountsFrom) {
  // Longitudes just below each whole degree: the place shown never rounds up
  // into the next degree.
  for (int degree = 1; degree <= 360; ++degree) {
    const double lambda = std::nextafter(static_cast<double>(degree), 0.0);
    const std::string text = Exact_Position_Text(0, lambda);
    // Degree 30 ends at longitude 30, so it gives (30 - 1) % 30 = 29 in sign 0, while degree 31
    // gives 0 in sign 1.
    const int inSign = (degree - 1) % 30;
    const std::string expected =
        "Sun " + std::to_string(inSign) + "\u00B059'59\" " +
        std::string(kSignNames[static_cast<std::size_t>((degree - 1) / 30)]);
    ASSERT_EQ(text, expected) << degree;
  }
}

}  // namespace
}  // namespace halvarin
