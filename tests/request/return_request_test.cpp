// The year the Solar Return dialog asks first: the year of the program's
// clock in universal time, held within the years a return can be asked for.
#include "request/return_request.h"

#include <gtest/gtest.h>

#include <limits>

namespace halvarin {
namespace {

TEST(FirstReturnYear, IsTheClocksYearInUniversalTimeWithinTheReturnsYears) {
  const struct {
    const char* what;
    double julianDay;  // universal time
    int year;
  } cases[] = {
      {"2027-03-01 12:00", 2461466.0, 2027},
      // Already 2027 on the clocks east of Greenwich, not yet in UT.
      {"2026-12-31 23:59:30", 2461406.499652778, 2026},
      {"2027-01-01 00:00", 2461406.5, 2027},
      {"1800-01-01 00:00", 2378496.5, 1800},
      {"2399-12-31 23:59", 2597641.4993055556, 2399},
      // Outside the years: held at their ends.
      {"1799-12-31 12:00", 2378496.0, 1800},
      {"2400-01-01 00:00", 2597641.5, 2399},
      {"far ahead", 1e12, 2399},
      {"far back", -1e12, 1800},
      {"no day", std::numeric_limits<double>::quiet_NaN(), 1800},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(First_Return_Year(c.julianDay), c.year) << c.what;
  }
  EXPECT_EQ(kFirstReturnYear, 1800);
  EXPECT_EQ(kLastReturnYear, 2399);
}

}  // namespace
}  // namespace halvarin
