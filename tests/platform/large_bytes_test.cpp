#include "platform/large_bytes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>

namespace halvarin {
namespace {

TEST(LargeBytes, GivesMemoryOfTheSizeAskedFor) {
  for (const std::size_t size :
       {std::size_t{0}, std::size_t{1}, std::size_t{2} << 20, (std::size_t{2} << 20) + 1}) {
    const Outcome<LargeBytes> bytes = Large_Bytes(size);
    ASSERT_TRUE(bytes) << size << ": " << bytes.error().message;
    ASSERT_NE(bytes->get(), nullptr) << size;
    // Every byte asked for can be written and read back.
    std::memset(bytes->get(), 0x5a, size);
    if (size > 0) {
      EXPECT_EQ(bytes->get()[size - 1], std::byte{0x5a}) << size;
    }
  }
}

// More than any system has (its pages would not even fit the size's type)
// is a refusal that says how much was asked for, never a throw.
TEST(LargeBytes, RefusesWhatCannotBeGivenAndSaysHowMuch) {
  const std::size_t most = std::numeric_limits<std::size_t>::max();
  const Outcome<LargeBytes> bytes = Large_Bytes(most);
  ASSERT_FALSE(bytes);
  EXPECT_EQ(bytes.error().message, "no memory for its " + std::to_string(most) + " bytes");
}

}  // namespace
}  // namespace halvarin
