/*
 * Pins down the time zone table and the lookups on it: the order of the entries, the correction
 * stored with each, and the search by text. A position ties them together: Zone_Position turns a
 * text into one, and Zone_Calculation turns one into a correction. Positions are plain indexes
 * into ZoneTable, so moving an entry changes what they select.
 */
#include "birth/zone_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace halvarin {
namespace {

TEST(ZoneTable, HoldsTheListInItsOrder) {
  ASSERT_EQ(ZoneTable.size(), 71u);
  const std::pair<int, std::string_view> spots[] = {
      {0, "Alaska/Hawaii Daylight Time,AHDT,-9.0"},
      {11, "Azores Time, AT, -2.0"},
      {29, "Greenwich Mean Time,GMT,0.0"},
      {34, "Indian Time, IST, +5.3"},
      {35, "Int'l Date Line East,IDLE,+12.0"},
      {50, "Newfoundland Standard Time,NST,-3.5"},
      {52, "North Sumatra Time,NST,+6.5"},
      {56, "South Australia Daylight Time,SAD,+10.5"},
      {57, "South Australia Daylight Time,SDT,+10.5"},
      {61, "Universal Time, UT, 0.0"},
      {62, "USSR Zone 10,UZ10,+11.0"},
      {63, "USSR Zone 3,USZ3,+4.0"},
      {70, "Yukon War Time,YWT,-8.0"},
  };
  for (const auto& [position, text] : spots) {
    EXPECT_EQ(ZoneTable[static_cast<std::size_t>(position)].text, text) << position;
  }
}

TEST(ZoneTable, EveryCorrectionIsTheOffsetReversed) {
  for (std::size_t p = 0; p < ZoneTable.size(); ++p) {
    const ZoneRow& row = ZoneTable[p];
    const std::string text(row.text);
    double offset = std::stod(text.substr(text.rfind(',') + 1));
    // Read as a decimal, +5.3 would be 318 minutes and give -5 and -18, while the table holds -5
    // and -30, so this entry is compared with 5.5 hours.
    if (row.text == "Indian Time, IST, +5.3") offset = 5.5;  // the one irregular text
    // Division and remainder both cut towards zero, so the two parts share a sign: offset -3.5
    // gives 210, split into 3 and 30, and +10.5 gives -630, split into -10 and -30.
    const int minutes = static_cast<int>(std::lround(-offset * 60));
    EXPECT_EQ(row.correctionHours, minutes / 60) << text;
    EXPECT_EQ(row.correctionMinutes, minutes % 60) << text;
    // Minutes never carry the opposite sign to the hours.
    EXPECT_GE(row.correctionHours * row.correctionMinutes, 0) << text;
  }
}

TEST(ZoneCalculation, SetsTheCorrectionOfTheSelectedEntry) {
  struct Case {
    int position;
    ZoneCorrection expected;
  } const cases[] = {
      {29, {0, 0}},  {61, {0, 0}},    {34, {-5, -30}}, {50, {3, 30}}, {46, {-13, 0}},
      {36, {12, 0}}, {5, {-10, -30}}, {32, {10, 30}},  {0, {9, 0}},   {70, {8, 0}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Zone_Calculation(c.position, {7, 30}), c.expected) << c.position;
  }
}

TEST(ZoneCalculation, NoSelectionKeepsThePreviousCorrection) {
  // 71 is the first position past the end.
  for (const int position : {-1, 71, 1000}) {
    EXPECT_EQ(Zone_Calculation(position, {-5, -30}), (ZoneCorrection{-5, -30})) << position;
  }
}

TEST(ZonePosition, FindsExactTextsOnly) {
  EXPECT_EQ(Zone_Position("Indian Time, IST, +5.3"), 34);
  EXPECT_EQ(Zone_Position("South Australia Standard Time,SAST,+9.5"), 58);
  EXPECT_FALSE(Zone_Position("indian time, ist, +5.3"));
  EXPECT_FALSE(Zone_Position("Indian Time"));
}

}  // namespace
}  // namespace halvarin
