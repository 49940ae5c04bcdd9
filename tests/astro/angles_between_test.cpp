// The aspects: which pairs are within orb by the table, the orb, and
// applying or separating as the points move, across 0 Aries too.
#include "astro/angles_between.h"

#include <gtest/gtest.h>

#include <optional>

namespace halvarin {
namespace {

// When kind is empty the orb and applying fields are not looked at, so those rows carry 0 and
// false as filler.
struct Case {
  const char* what;
  AspectPoint a;
  AspectPoint b;
  std::optional<AspectKind> kind;  // none: no aspect
  double orb;
  bool applying;
};

// Short names keep each point in the table on one line as longitude, degrees per day and orb
// class.
constexpr OrbClass L = OrbClass::Luminary;
constexpr OrbClass P = OrbClass::Planet;
constexpr OrbClass A = OrbClass::Angle;
constexpr OrbClass S = OrbClass::Sensitive;

// Applying follows the orb, not the gap between the points. With the far point at 178 moving -1 a
// day, the gap shrinks to 177 but the orb from 180 grows from 2 to 3, so the row expects false. An
// orb equal to the limit still counts, as the trine at exactly 7 shows, and two points keeping the
// same distance are not applying.
const Case kCases[] = {
    {"the Sun closing on Jupiter",
     {10, 1, L},
     {10.07, 0.1, P},
     AspectKind::Conjunction,
     0.07,
     true},
    {"the Sun past Jupiter", {10.07, 1, L}, {10, 0.1, P}, AspectKind::Conjunction, 0.07, false},
    {"across 0 Aries", {359, 1, L}, {1, 0, P}, AspectKind::Conjunction, 2, true},
    {"across 0 Aries, the other way", {1, 1, L}, {359, 0, P}, AspectKind::Conjunction, 2, false},
    {"a retrograde planet meeting", {20, -0.5, P}, {18, 0.2, P}, AspectKind::Conjunction, 2, true},
    {"opposition short of 180, closing", {0, 0, P}, {178, -1, P}, AspectKind::Opposition, 2, false},
    {"opposition short of 180, the far one moving on",
     {0, 0, P},
     {178, 1, P},
     AspectKind::Opposition,
     2,
     true},
    {"opposition past 180", {0, 1, L}, {182, 0, P}, AspectKind::Opposition, 2, true},
    {"square from below, widening", {0, 0, P}, {88, 1, P}, AspectKind::Square, 2, true},
    {"square from above, widening", {0, 0, P}, {92, 1, P}, AspectKind::Square, 2, false},
    {"square behind, across 0 Aries", {10, 0, P}, {282, -1, P}, AspectKind::Square, 2, true},
    {"trine at 7 degrees for planets", {0, 0, P}, {127, 0.1, P}, AspectKind::Trine, 7, false},
    {"trine beyond 7 for planets", {0, 0, P}, {127.5, 0, P}, std::nullopt, 0, false},
    {"square at 7.5 for the luminaries", {0, 13, L}, {97.5, 1, L}, AspectKind::Square, 7.5, true},
    {"sextile at 6.5 for the luminaries", {0, 0, L}, {66.5, 0, L}, std::nullopt, 0, false},
    {"sextile at 5.9 for the luminaries", {0, 0, L}, {65.9, 0, L}, AspectKind::Sextile, 5.9, false},
    {"the Sun to the Ascendant takes the angle's 5",
     {0, 1, L},
     {125.5, 360, A},
     std::nullopt,
     0,
     false},
    {"the Sun to the Ascendant within 5",
     {0, 1, L},
     {124.9, 360, A},
     AspectKind::Trine,
     4.9,
     false},
    {"the node's 2 degrees", {0, 1, L}, {2.5, -0.05, S}, std::nullopt, 0, false},
    {"the node within 2", {0, 1, L}, {1.5, -0.05, S}, AspectKind::Conjunction, 1.5, true},
    {"nothing between 15 and 45", {0, 0, L}, {30, 0, L}, std::nullopt, 0, false},
    {"standing still to each other", {0, 1, P}, {60, 1, P}, AspectKind::Sextile, 0, false},
};

TEST(Aspects, ATableOfPairs) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    const AspectPoint points[] = {c.a, c.b};
    const std::vector<Aspect> found = Find_Aspects(points);
    if (!c.kind) {
      EXPECT_TRUE(found.empty());
      continue;
    }
    // Asserted rather than expected, since the lines below index the first element.
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].first, 0);
    EXPECT_EQ(found[0].second, 1);
    EXPECT_EQ(found[0].kind, *c.kind);
    // Differences such as 10.07 - 10 are not exact in binary, hence the small tolerance.
    EXPECT_NEAR(found[0].orb, c.orb, 1e-9);
    EXPECT_EQ(found[0].applying, c.applying);
  }
}

TEST(Aspects, OrbsComeFromTheOneTableAndPairsTakeTheNarrower) {
  EXPECT_EQ(Allowed_Orb(L, L, AspectKind::Conjunction), 8);
  EXPECT_EQ(Allowed_Orb(L, L, AspectKind::Sextile), 6);
  EXPECT_EQ(Allowed_Orb(L, P, AspectKind::Square), 7);
  // The same pair the other way round, to show that the order of the classes does not matter.
  EXPECT_EQ(Allowed_Orb(P, L, AspectKind::Square), 7);
  EXPECT_EQ(Allowed_Orb(A, L, AspectKind::Opposition), 5);
  EXPECT_EQ(Allowed_Orb(S, A, AspectKind::Sextile), 1.5);
  EXPECT_EQ(Allowed_Orb(OrbClass::Chiron, P, AspectKind::Trine), 3);
}

TEST(Aspects, ApplyingMatchesTheOrbAMomentLater) {
  // Applying means the orb a moment later is smaller: move every pair of a
  // small chart a millionth of a day and compare.
  const AspectPoint chart[] = {{10.3, 0.98, L},  {95.7, 13.1, L},  {14.2, 1.4, P},
                               {251.1, -0.3, P}, {183.4, 0.05, P}, {131.6, 360, A},
                               {71.9, -0.05, S}, {308.7, 0.02, P}};
  const std::vector<Aspect> now = Find_Aspects(chart);
  // Keeps the loop below from passing on an empty or nearly empty list.
  ASSERT_GE(now.size(), 4u);
  AspectPoint later[std::size(chart)];
  for (std::size_t i = 0; i < std::size(chart); ++i) {
    later[i] = chart[i];
    // The step is small enough that even the point turning 360 degrees a day moves just 0.00036,
    // so no pair should pass exactness or leave its orb. The longitudes need no wrapping, as the
    // highest starts at 308.7.
    later[i].longitude += chart[i].degreesPerDay * 1e-6;
  }
  const std::vector<Aspect> next = Find_Aspects(later);
  // The two lists are compared index by index, so they must hold the same pairs in the same order.
  ASSERT_EQ(next.size(), now.size());
  for (std::size_t i = 0; i < now.size(); ++i) {
    ASSERT_EQ(next[i].first, now[i].first);
    ASSERT_EQ(next[i].second, now[i].second);
    // For the points at 10.3 and 251.1 the arc is 119.2, an orb of 0.8 from the trine. They move
    // 0.98 and -0.3 a day, so the arc widens towards 120, the orb shrinks and the pair must be
    // marked applying.
    EXPECT_EQ(now[i].applying, next[i].orb < now[i].orb)
        << now[i].first << "-" << now[i].second << " " << Aspect_Name(now[i].kind);
  }
}

}  // namespace
}  // namespace halvarin
