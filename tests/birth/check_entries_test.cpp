/*
 * Compares what Check_Entries reports for a form's entries with one expected failure per case,
 * then tests the readers and the rounding of number texts. A case starts from a fresh copy of the
 * example entries, changes some of them and names the failure, or none, that should come back.
 * Since a failure is compared whole, message, icon and field together, a case with several faults
 * also fixes which check speaks first. The number tests call their functions directly and share
 * nothing with the table.
 */
#include "birth/check_entries.h"

#include <gtest/gtest.h>

#include <charconv>
#include <string>

#include "support/example_entries.h"

namespace halvarin {
namespace {

Entries Valid() { return test_support::Example_Entries(); }

// The name and coordinate failures are critical and point at a field; the two date failures are
// informational and point at none.
constexpr EntryFailure kName{messages::kEnterName, MessageIcon::Critical, EntryField::Name};
constexpr EntryFailure kLonD{messages::kLonDegrees, MessageIcon::Critical, EntryField::LonDegrees};
constexpr EntryFailure kLonM{messages::kLonMinutes, MessageIcon::Critical, EntryField::LonMinutes};
constexpr EntryFailure kLatD{messages::kLatDegrees, MessageIcon::Critical, EntryField::LatDegrees};
constexpr EntryFailure kLatM{messages::kLatMinutes, MessageIcon::Critical, EntryField::LatMinutes};
// kFeb and kThirty differ in nothing but their message, by the blank before the exclamation mark,
// so that blank is what tells the two date checks apart in the table.
constexpr EntryFailure kFeb{messages::kFebruary, MessageIcon::Information, EntryField::None};
constexpr EntryFailure kThirty{messages::kThirtyDayMonth, MessageIcon::Information,
                               EntryField::None};

// The table below compares against these same constants and would follow a changed wording without
// failing. The literals here pin it, double blank before Minute included.
TEST(CheckEntries, MessageTextsAreExact) {
  EXPECT_EQ(messages::kLonMinutes,
            "Please Enter Value Between 0 And 59 in the  Minute of Longitude");
  EXPECT_EQ(messages::kLatMinutes,
            "Please Enter Value Between 0 And 59 in the  Minute of Latitude");
  EXPECT_EQ(messages::kFebruary, "Please Enter Correct Date Or Month!");
  EXPECT_EQ(messages::kThirtyDayMonth, "Please Enter Correct Date Or Month !");
}

// A plain function pointer holds the change, so the lambdas in the table can capture nothing; an
// expected value of nullopt means that the entries pass.
struct Case {
  const char* label;
  void (*change)(Entries&);
  std::optional<EntryFailure> expected;
};

// GCC 12 at -O3 reports a string copy in these cases' short assignments as
// overlapping memcpy (-Wrestrict, GCC bug 105329): a false positive inside
// libstdc++, silenced for this table only.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
#endif
TEST(CheckEntries, EachCheckInItsOrder) {
  const Case cases[] = {
      {"valid", [](Entries&) {}, std::nullopt},
      {"everything empty", [](Entries& e) { e = Entries{}; }, kName},
      {"only a name",
       [](Entries& e) {
         e = Entries{};
         e.name = "A";
       },
       kLonD},
      {"name of blanks", [](Entries& e) { e.name = "   "; }, kName},
      {"name with blanks around", [](Entries& e) { e.name = "  A  "; }, std::nullopt},
      // Longitude degrees.
      {"lon 179", [](Entries& e) { e.lonDegrees = "179"; }, std::nullopt},
      {"lon 180", [](Entries& e) { e.lonDegrees = "180"; }, kLonD},
      {"lon 0", [](Entries& e) { e.lonDegrees = "0"; }, std::nullopt},
      {"lon blanks", [](Entries& e) { e.lonDegrees = "  "; }, kLonD},
      {"lon padded", [](Entries& e) { e.lonDegrees = " 12 "; }, std::nullopt},
      {"lon 12a", [](Entries& e) { e.lonDegrees = "12a"; }, kLonD},
      {"lon letters", [](Entries& e) { e.lonDegrees = "ab"; }, kLonD},
      {"lon fraction", [](Entries& e) { e.lonDegrees = "1.5"; }, kLonD},
      {"lon negative", [](Entries& e) { e.lonDegrees = "-1"; }, kLonD},
      {"lon many zeros", [](Entries& e) { e.lonDegrees = "0000000000000000000000012"; },
       std::nullopt},
      {"lon huge", [](Entries& e) { e.lonDegrees = "99999999999999999999999"; }, kLonD},
      // Longitude minutes.
      {"lon min 59", [](Entries& e) { e.lonMinutes = "59"; }, std::nullopt},
      {"lon min 60", [](Entries& e) { e.lonMinutes = "60"; }, kLonM},
      {"lon min empty", [](Entries& e) { e.lonMinutes = ""; }, kLonM},
      {"lon min 12a", [](Entries& e) { e.lonMinutes = "12a"; }, kLonM},
      {"lon min fraction", [](Entries& e) { e.lonMinutes = "12.5"; }, std::nullopt},
      {"lon min negative", [](Entries& e) { e.lonMinutes = "-1"; }, kLonM},
      {"lon min 59.5", [](Entries& e) { e.lonMinutes = "59.5"; }, kLonM},
      // Longitude comes before latitude.
      {"both bad",
       [](Entries& e) {
         e.lonMinutes = "99";
         // Minutes of 99 and degrees of 99 both lie out of range; just the longitude failure comes
         // back, since one call reports one failure.
         e.latDegrees = "99";
       },
       kLonM},
      {"lat 89", [](Entries& e) { e.latDegrees = "89"; }, std::nullopt},
      {"lat 90", [](Entries& e) { e.latDegrees = "90"; }, kLatD},
      {"lat empty", [](Entries& e) { e.latDegrees = ""; }, kLatD},
      {"lat 8x", [](Entries& e) { e.latDegrees = "8x"; }, kLatD},
      {"lat min 60", [](Entries& e) { e.latMinutes = "60"; }, kLatM},
      {"lat min empty", [](Entries& e) { e.latMinutes = ""; }, kLatM},
      // Dates.
      {"29 Feb 1904",
       [](Entries& e) {
         // Month positions count from 0, so 1 is February. 1904 divides by 4 and has a 29th.
         e.monthPosition = 1;
         e.day = 29;
         e.year = 1904;
       },
       std::nullopt},
      {"29 Feb 1901",
       [](Entries& e) {
         e.monthPosition = 1;
         e.day = 29;
         e.year = 1901;
       },
       kFeb},
      {"30 Feb 2000",
       [](Entries& e) {
         e.monthPosition = 1;
         e.day = 30;
         e.year = 2000;
       },
       kFeb},
      {"31 Feb 2001",
       [](Entries& e) {
         e.monthPosition = 1;
         // A 31st in February gets February's message, not that of the thirty-day months.
         e.day = 31;
         e.year = 2001;
       },
       kFeb},
      // The precise sky's centuries: a century year is a leap year only
      // when 400 divides it.
      {"29 Feb 1800", [](Entries& e) { e.monthPosition = 1, e.day = 29, e.year = 1800; }, kFeb},
      {"29 Feb 2000", [](Entries& e) { e.monthPosition = 1, e.day = 29, e.year = 2000; },
       std::nullopt},
      {"29 Feb 2100", [](Entries& e) { e.monthPosition = 1, e.day = 29, e.year = 2100; }, kFeb},
      {"29 Feb 2300", [](Entries& e) { e.monthPosition = 1, e.day = 29, e.year = 2300; }, kFeb},
      {"29 Feb 2396", [](Entries& e) { e.monthPosition = 1, e.day = 29, e.year = 2396; },
       std::nullopt},
      {"28 Feb 1901",
       [](Entries& e) {
         e.monthPosition = 1;
         e.day = 28;
         e.year = 1901;
       },
       std::nullopt},
      {"31 April",
       [](Entries& e) {
         // Position 3 is April. The year stays the example's, as the length of this month does not
         // depend on it.
         e.monthPosition = 3;
         e.day = 31;
       },
       kThirty},
      {"31 June",
       [](Entries& e) {
         e.monthPosition = 5;
         e.day = 31;
       },
       kThirty},
      {"31 September",
       [](Entries& e) {
         e.monthPosition = 8;
         e.day = 31;
       },
       kThirty},
      {"31 November",
       [](Entries& e) {
         // Positions 3, 5, 8 and 10 are the four months of thirty days: April, June, September and
         // November.
         e.monthPosition = 10;
         e.day = 31;
       },
       kThirty},
      {"30 April",
       [](Entries& e) {
         e.monthPosition = 3;
         e.day = 30;
       },
       std::nullopt},
      {"31 May",
       [](Entries& e) {
         // May sits between two thirty-day months and keeps its 31st; if position 4 were taken as
         // counting from 1 it would be April and fail.
         e.monthPosition = 4;
         e.day = 31;
       },
       std::nullopt},
      {"31 December",
       [](Entries& e) {
         e.monthPosition = 11;
         e.day = 31;
       },
       std::nullopt},
      {"coordinates before dates",
       [](Entries& e) {
         e.latMinutes = "x";
         e.monthPosition = 1;
         e.day = 31;
       },
       kLatM},
  };
  for (const auto& c : cases) {
    Entries entries = Valid();
    c.change(entries);
    const Outcome<void, EntryFailure> checked = Check_Entries(entries);
    // error() may be asked for only when the check failed, so success is turned into nullopt
    // first.
    EXPECT_EQ(checked ? std::nullopt : std::optional<EntryFailure>(checked.error()), c.expected)
        << c.label;
  }
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

// Whole numbers take blanks around the digits but no plus, no inner blank and no tab; the general
// reader also takes a plus, a point and an exponent.
TEST(NumberTexts, WholeAndGeneralNumbers) {
  EXPECT_EQ(Whole_Number_Text(" 42 "), 42);
  EXPECT_FALSE(Whole_Number_Text("4 2"));
  EXPECT_FALSE(Whole_Number_Text("+4"));
  EXPECT_FALSE(Whole_Number_Text("\t4"));
  EXPECT_EQ(Number_Text(" 12.5 "), 12.5);
  EXPECT_EQ(Number_Text("+7"), 7.0);
  EXPECT_EQ(Number_Text(".5"), 0.5);
  EXPECT_EQ(Number_Text("1e1"), 10.0);
  EXPECT_FALSE(Number_Text("."));
  // Reading the 1 and stopping at the e is not enough: the whole text must be a number. 0x10 and
  // 1,5 fail for the same reason.
  EXPECT_FALSE(Number_Text("1e"));
  EXPECT_FALSE(Number_Text("0x10"));
  EXPECT_FALSE(Number_Text("1,5"));
  EXPECT_FALSE(Number_Text(""));
}

TEST(NumberTexts, PlainDigitsReadAsTheGeneralRuleReadsThem) {
  const auto general = [](const std::string& text) {
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
  };
  for (int n = 0; n < 100000; ++n) {
    for (const std::string& text : {std::to_string(n), "00" + std::to_string(n)}) {
      ASSERT_EQ(Number_Text(text), general(text)) << text;
    }
  }
  // These go past the lengths tried above: 15 and 16 digits, 20 nines, which no 64-bit integer
  // holds, and a 1 behind a run of zeros.
  for (const char* digits : {"999999999999999", "1234567890123456", "99999999999999999999",
                             "000000000000000000000000001"}) {
    const std::string text = digits;
    EXPECT_EQ(Number_Text(text), general(text)) << text;
    EXPECT_EQ(Number_Text(" " + text + " "), general(text)) << text;
  }
}

TEST(NumberTexts, RoundHalfToEven) {
  // A half goes to the even neighbour, so 1.5 and 2.5 both give 2 while 13.5 gives 14; rounding
  // halves up would turn 2.5 into 3.
  const std::pair<double, int> cases[] = {{1.5, 2},   {2.5, 2},   {0.5, 0},   {12.5, 12},
                                          {13.5, 14}, {12.4, 12}, {12.6, 13}, {59.4, 59}};
  for (const auto& [value, expected] : cases) EXPECT_EQ(Round_Half_Even(value), expected) << value;
}

}  // namespace
}  // namespace halvarin
