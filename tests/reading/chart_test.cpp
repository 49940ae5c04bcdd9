// The chart's rules: where the labels go, the marks of the points, the
// window's tracks and the summary as text.
#include "reading/chart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "astro/precise_sky.h"
#include "reading/reading.h"
#include "support/births.h"

namespace halvarin {
namespace {

// How far apart two longitudes are round the circle, 0 to 180.
double Apart(double a, double b) { return std::abs(Arc_Between(a, b)); }

// One crowding problem: gap is the asked distance between labels in degrees, and what only names
// the case in failure messages.
struct SpreadCase {
  const char* what;
  std::vector<double> longitudes;
  double gap;
};

class SpreadLabels : public ::testing::TestWithParam<SpreadCase> {};

TEST_P(SpreadLabels, KeepTheGapTheOrderAndStayNearTheirPoints) {
  const SpreadCase& c = GetParam();
  const std::vector<double> placed = Spread_Labels(c.longitudes, c.gap);
  ASSERT_EQ(placed.size(), c.longitudes.size());
  const std::size_t n = placed.size();
  // No spacing can beat an even share of the circle. Forty labels at 12 degrees would need 480, so
  // the test expects 360 / 40 = 9 there and the asked gap wherever it fits.
  const double gap = std::min(c.gap, 360.0 / static_cast<double>(n));
  for (std::size_t i = 0; i < n; ++i) {
    EXPECT_GE(placed[i], 0.0);
    EXPECT_LT(placed[i], 360.0);
    // Every pair is compared, not just neighbours in the list, so two labels that meet across 0
    // Aries are caught too. The small slack is for rounding.
    for (std::size_t j = i + 1; j < n; ++j) {
      EXPECT_GE(Apart(placed[i], placed[j]), gap - 1e-6) << c.what << ": labels " << i << ", " << j;
    }
  }
  // No leader crosses another: each label keeps its point's turn round the
  // circle (points at one longitude in the order given).
  std::vector<std::size_t> order(n);
  for (std::size_t i = 0; i < n; ++i) order[i] = i;
  // The sort has to be stable: two points at 250 compare equal, and only a stable sort keeps them
  // in the order given.
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return c.longitudes[a] < c.longitudes[b]; });
  // Walking the labels in their points' order and back to the first, the longitude may drop only
  // where the walk passes 0 Aries. Points 0.5, 2, 358, 359.5 with labels 4, 12, 348, 356 drop
  // once, from 356 to 4. Swapping the first two labels gives 12, 4, 348, 356, which drops twice.
  int turns = 0;
  for (std::size_t k = 0; k < n; ++k) {
    const double from = placed[order[k]];
    const double to = placed[order[(k + 1) % n]];
    if (to < from) ++turns;
  }
  EXPECT_LE(turns, 1) << c.what << ": the labels go round in another order than their points";
  // A crowd spreads about its middle: the labels' mean stays the points'.
  double shift = 0;
  // Arc_Between is signed, so moves backward and forward cancel: two points at 250 with labels at
  // 245 and 255 add -5 and +5. A crowd pushed to one side would leave a remainder.
  for (std::size_t i = 0; i < n; ++i) shift += Arc_Between(c.longitudes[i], placed[i]);
  EXPECT_NEAR(shift / static_cast<double>(n), 0.0, 1e-6) << c.what;
}

// The crowded cases need more room than their points span: seven labels 11 degrees apart take 66
// degrees, while their points lie within 30. The single point at 359.99 has no pairs to compare
// and tests the upper bound of the range.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpreadLabels,
    ::testing::Values(SpreadCase{"spread out", {10, 100, 200, 300}, 10},
                      SpreadCase{"five within ten degrees", {100, 102.5, 104, 106.2, 109.5}, 9},
                      SpreadCase{"two at one longitude", {250, 250}, 10},
                      SpreadCase{"across 0 Aries", {358, 359.5, 0.5, 2}, 8},
                      SpreadCase{"all in one sign", {121, 124.5, 128, 133, 139, 144.2, 149.9}, 11},
                      SpreadCase{"more than the circle holds", std::vector<double>(40, 90.0), 12},
                      SpreadCase{"one point", {359.99}, 10}));

TEST(SpreadLabels, ALonePointKeepsItsLabelAndTwoAtOnePlaceShareIt) {
  // Results come back in the order of the input, not sorted: 100 is given last and is read from
  // placed[3]. The pair at 250 splits the gap of 10, five degrees each way, the first given taking
  // the lower place.
  const std::vector<double> placed = Spread_Labels({10, 250, 250, 100}, 10);
  EXPECT_DOUBLE_EQ(placed[0], 10);
  EXPECT_DOUBLE_EQ(placed[3], 100);
  EXPECT_NEAR(placed[1], 245, 1e-9);
  EXPECT_NEAR(placed[2], 255, 1e-9);
  // The middle of 359 and 1 is 0, not their plain average of 180. Half the gap each way gives -5
  // and 5, and the first must come back as 355.
  const std::vector<double> across = Spread_Labels({359, 1}, 10);
  EXPECT_NEAR(across[0], 355, 1e-9);
  EXPECT_NEAR(across[1], 5, 1e-9);
}

TEST(ChartMarks, GlyphsOfTheBodiesTheSignsAndTheAngles) {
  EXPECT_EQ(Point_Glyph("Sun"), "\u2609");
  EXPECT_EQ(Point_Glyph("Moon"), "\u263D");
  EXPECT_EQ(Point_Glyph("Saturn"), "\u2644");
  EXPECT_EQ(Point_Glyph("Pluto"), "\u2647");
  EXPECT_EQ(Point_Glyph("North Node"), "\u260A");
  EXPECT_EQ(Point_Glyph("Ascendant"), "Asc");
  EXPECT_EQ(Point_Glyph("Midheaven"), "MC");
  EXPECT_EQ(Point_Glyph("South Node"), "\u260B");
  EXPECT_EQ(Point_Glyph("Part of Fortune"), "\u2297");
  EXPECT_EQ(Point_Glyph("Chiron"), "\u26B7");
  EXPECT_EQ(Point_Glyph("Vertex"), "Vx");
  EXPECT_EQ(Point_Glyph("Ceres"), "Ce");
  EXPECT_EQ(Sign_Glyph(0), "\u2648");
  EXPECT_EQ(Sign_Glyph(11), "\u2653");
  // Signs are counted from 0 in steps of 30 degrees, so 120 already belongs to sign 4, and a full
  // 360 wraps to sign 0 instead of giving a thirteenth.
  EXPECT_EQ(Sign_Of_Longitude(0), 0);
  EXPECT_EQ(Sign_Of_Longitude(359.999), 11);
  EXPECT_EQ(Sign_Of_Longitude(360), 0);
  EXPECT_EQ(Sign_Of_Longitude(120), 4);
}

TEST(ChartMarks, TheAscendantIsDrawnOnTheLeftElse0Aries) {
  Chart chart;
  ChartPoint sun;
  sun.name = "Sun";
  sun.longitude = 112.5;
  chart.points.push_back(sun);
  // The Sun is already in the chart here, so this also shows that an ordinary first point does not
  // turn the wheel.
  EXPECT_EQ(Left_Longitude(chart), 0);
  ChartPoint ascendant;
  ascendant.name = "Ascendant";
  ascendant.role = ChartRole::Ascendant;
  ascendant.longitude = 201.25;
  chart.points.push_back(ascendant);
  EXPECT_EQ(Left_Longitude(chart), 201.25);
}

TEST(ReadingChart, TheExampleReadingWithAndWithoutAWindow) {
  const SabianTable table = LoadSabianTable();
  const BirthData birth = test_support::Example_Birth();
  const Reading plain = Compute_Reading(birth, {-5, -30});
  const Chart chart = Reading_Chart(plain, table, "Sabian Symbol Astrology Reading for RAVI",
                                    "15 July 1990, 08:30:00");
  ASSERT_EQ(chart.points.size(), 7u);
  EXPECT_FALSE(chart.Has_Window());
  EXPECT_TRUE(chart.windowNote.empty());
  EXPECT_EQ(chart.method, "Classic sky, classic numbering");
  const ChartPoint& sun = chart.points[0];
  EXPECT_EQ(sun.name, "Sun");
  // Classic numbering drops the fraction: 112.52 gives 112. Cancer starts at 90, so the same
  // degree is named 22 within the sign.
  EXPECT_EQ(sun.degree, 112);
  EXPECT_EQ(sun.degreeName, "22º Cancer");
  EXPECT_NEAR(sun.longitude, 112.52, 0.005);
  // Four bytes hold three characters: two digits and a degree sign that takes two bytes in UTF-8.
  EXPECT_EQ(sun.exactPosition.substr(0, 4), "22°");
  EXPECT_EQ(sun.image, table.SabianMeaning(112));
  EXPECT_EQ(chart.points[1].degreeName, "17º Aries");

  ReadingChoice choice;
  // The true flag stands for an unknown birth time; the tests below pass false with a number of
  // minutes instead.
  choice.window = TimeWindow{true, 0};
  const Reading unknown = Compute_Reading(birth, {-5, -30}, choice);
  const Chart windowed = Reading_Chart(unknown, table, "T", "B");
  ASSERT_TRUE(windowed.Has_Window());
  EXPECT_NE(windowed.windowNote.find("unknown time"), std::string::npos) << windowed.windowNote;
  // The arcs are the wheel's: the note says so only under the wheel.
  EXPECT_EQ(windowed.windowNote.find("each arc"), std::string::npos) << windowed.windowNote;
  EXPECT_EQ(Wheel_Window_Note(windowed),
            windowed.windowNote + ": each arc is a body's path in that time");
  EXPECT_TRUE(Wheel_Window_Note(chart).empty());
  // The Moon runs some 12 to 15 degrees in a day, forward; its track holds
  // the reading's own position and matches its degrees in the window.
  const ChartPoint& moon = windowed.points[1];
  // Both ends are dereferenced from here on, so the test must stop if either is absent.
  ASSERT_TRUE(moon.windowFirst && moon.windowLast);
  const double run = Arc_Between(*moon.windowFirst, *moon.windowLast);
  EXPECT_GT(run, 11.0);
  EXPECT_LT(run, 16.0);
  // Two positive arcs put the Moon strictly between the ends of its track. Signed arcs keep this
  // right even if the track crosses 0 Aries, where comparing plain longitudes would fail.
  EXPECT_GT(Arc_Between(*moon.windowFirst, moon.longitude), 0.0);
  EXPECT_GT(Arc_Between(moon.longitude, *moon.windowLast), 0.0);
  const std::vector<SymbolNumber>& degrees = unknown.degreesInWindow[1];
  // The track's ends must fall in the first and last degrees the reading lists for the Moon, at
  // index 1, under the same numbering as the chart.
  EXPECT_EQ(Degree_Number(*moon.windowFirst, Numbering::Classic), degrees.front());
  EXPECT_EQ(Degree_Number(*moon.windowLast, Numbering::Classic), degrees.back());
  EXPECT_NE(moon.windowDegrees.find("Aries"), std::string::npos) << moon.windowDegrees;
}

TEST(ReadingChart, TheWholeChartTurnsTheWheelToItsAscendant) {
  const SabianTable table = LoadSabianTable();
  const PreciseSky sky(kDefaultEphemerisFolder);
  ReadingChoice choice;
  // The choice holds only a pointer, so the sky must outlive the computing of the reading.
  choice.sky = &sky;
  choice.chart.wholeChart = true;
  // Fifteen minutes either side of the birth time, half an hour in all.
  choice.window = TimeWindow{false, 15};
  const Reading whole = Compute_Reading(test_support::Example_Birth(), {-5, -30}, choice);
  const Chart chart = Reading_Chart(whole, table, "T", "B");
  ASSERT_EQ(chart.points.size(), 13u);
  // Chart points, body names, symbols and longitudes share one index, so a change in the order of
  // any of them shows up here.
  for (std::size_t k = 0; k < chart.points.size(); ++k) {
    const ChartPoint& point = chart.points[k];
    EXPECT_EQ(point.name, kBodyNames[k]);
    EXPECT_EQ(point.degree, whole.symbols[k]) << point.name;
    EXPECT_NEAR(point.longitude, whole.positions.longitudes[k], 1e-9) << point.name;
    // Every point's track runs through its own place in the window, forward
    // or, for a body going retrograde, backward.
    ASSERT_TRUE(point.windowFirst && point.windowLast) << point.name;
    // The product is not negative when both arcs run the same way. Forward 10, 12, 15 gives 2 * 3
    // = 6 and backward 15, 12, 10 gives -3 * -2 = 6, but a place outside, as 16 in a track from 10
    // to 15, gives 6 * -1 = -6. Zero is allowed for a point at an end of its track.
    EXPECT_GE(Arc_Between(*point.windowFirst, point.longitude) *
                  Arc_Between(point.longitude, *point.windowLast),
              0.0)
        << point.name;
  }
  EXPECT_EQ(chart.points[11].role, ChartRole::Ascendant);
  EXPECT_EQ(chart.points[12].role, ChartRole::Midheaven);
  EXPECT_EQ(chart.points[10].role, ChartRole::Body);
  EXPECT_DOUBLE_EQ(Left_Longitude(chart), chart.points[11].longitude);
  // The Ascendant sweeps a few degrees in half an hour: its track says so.
  EXPECT_GT(Arc_Between(*chart.points[11].windowFirst, *chart.points[11].windowLast), 3.0);
}

TEST(ReadingChart, TheSummaryAsTextLinesUpByCharacters) {
  const SabianTable table = LoadSabianTable();
  ReadingChoice choice;
  choice.window = TimeWindow{false, 60};
  const Reading reading = Compute_Reading(test_support::Example_Birth(), {-5, -30}, choice);
  const std::string text = Summary_Text(Reading_Chart(reading, table, "T", "B"));
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < text.size();) {
    // The split relies on a newline after every line, the last included: at then lands on the
    // text's size and the loop ends.
    const std::size_t end = text.find('\n', at);
    lines.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  // Two lines come before the Sun's row at lines[2], and each of the seven points takes at least
  // three lines, so 23 is the least.
  ASSERT_GE(lines.size(), 2u + 7u * 3u);
  EXPECT_EQ(lines[0].rfind("Body", 0), 0u);
  // "Position" and each row's exact position start in the same column,
  // counted in characters (º and ° are two bytes each).
  const auto column = [](const std::string& line, const std::string& part) {
    const std::size_t at = line.find(part);
    std::size_t characters = 0;
    for (std::size_t i = 0; i < at; ++i) {
      // In UTF-8 the bytes after a character's first have 10 as their top bits. Skipping them
      // counts each character once, where byte offsets would shift a column by one for every
      // degree sign before it.
      if ((static_cast<unsigned char>(line[i]) & 0xC0) != 0x80) ++characters;
    }
    return characters;
  };
  const std::size_t position = column(lines[0], "Position");
  const std::size_t karmic = column(lines[0], "Karmic Condition");
  EXPECT_EQ(lines[2].rfind("Sun ", 0), 0u);
  // The exact position is written with ° and the degree's name with º, so each search finds its
  // own column although both begin with 22.
  EXPECT_EQ(column(lines[2], "22°"), position);
  EXPECT_EQ(column(lines[2], "22º Cancer (112)"), karmic);
  EXPECT_NE(lines[3].find(table.SabianMeaning(112)), std::string::npos);
  EXPECT_NE(text.find("In the window: "), std::string::npos);
  EXPECT_NE(text.find("Moon"), std::string::npos);
  EXPECT_NE(text.find("Saturn"), std::string::npos);
}

}  // namespace
}  // namespace halvarin
