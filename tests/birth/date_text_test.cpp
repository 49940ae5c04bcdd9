// The digits read out of a date or clock text.
#include "birth/date_text.h"

#include <gtest/gtest.h>

namespace halvarin {
namespace {

// A read gives back the whole run of digits asked for or fails: 123 has too few for a count of 4,
// and position 2 of 15 lies at its end.
TEST(ReadDigits, TakesExactlyTheDigitsAskedFor) {
  struct Case {
    std::string_view text;
    std::size_t from;
    std::size_t count;
    bool read;
    int value;
  };
  const Case cases[] = {
      {"1990-07-15", 0, 4, true, 1990}, {"1990-07-15", 5, 2, true, 7},
      {"1990-07-15", 8, 2, true, 15},   {"08:30", 3, 2, true, 30},
      {"0000", 0, 4, true, 0},          {"1990-07-15", 3, 2, false, 0},
      {"12a4", 0, 4, false, 0},         {"12 4", 0, 4, false, 0},
      {"123", 0, 4, false, 0},          {"1990-07-1", 8, 2, false, 0},
      {"15", 2, 1, false, 0},
  };
  for (const Case& c : cases) {
    // The start value of -1 shows that a successful read stores its result, as 0000 must give 0.
    int value = -1;
    EXPECT_EQ(Read_Digits(c.text, c.from, c.count, value), c.read)
        << c.text << " from " << c.from << " count " << c.count;
    if (c.read) {
      EXPECT_EQ(value, c.value) << c.text;
    }
  }
}

}  // namespace
}  // namespace halvarin
