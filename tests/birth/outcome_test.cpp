/*
 * Pins down the result type that carries either a value or a reason for refusing. Small functions
 * below refuse or return by a rule on a number, and the tests read the outcome back through
 * has_value, value and error. Asking for the side that is not held ends the process.
 */
#include "birth/outcome.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace halvarin {
namespace {

Outcome<int> Half(int n) {
  if (n % 2 != 0) return Refuse(std::to_string(n) + " is odd");
  return n / 2;
}

Check Even(int n) {
  if (n % 2 != 0) return Refuse("odd");
  return {};
}

struct KindedRefusal {
  int kind = 0;
  std::string message;
};

// Refused carries a caller's own error type, where Refuse above makes the plain one with a
// message.
Outcome<std::string, KindedRefusal> Named(int n) {
  if (n < 0) return Refused{KindedRefusal{7, "below zero"}};
  return std::to_string(n);
}

TEST(Outcome, HoldsTheValueOrTheRefusalNeverBoth) {
  const Outcome<int> half = Half(10);
  ASSERT_TRUE(half.has_value());
  EXPECT_TRUE(static_cast<bool>(half));
  EXPECT_EQ(*half, 5);
  EXPECT_EQ(half.value(), 5);

  const Outcome<int> odd = Half(7);
  ASSERT_FALSE(odd.has_value());
  EXPECT_FALSE(static_cast<bool>(odd));
  EXPECT_EQ(odd.error().message, "7 is odd");
}

TEST(Outcome, AStepThatMakesNothingIsDoneOrSaysWhy) {
  EXPECT_TRUE(Even(4).has_value());
  const Check odd = Even(3);
  ASSERT_FALSE(odd.has_value());
  EXPECT_EQ(odd.error(), Refusal{"odd"});
}

TEST(Outcome, ARefusalOfItsOwnKeepsItsKind) {
  const auto refused = Named(-1);
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error().kind, 7);
  EXPECT_EQ(refused.error().message, "below zero");
  EXPECT_EQ(*Named(12), "12");
}

TEST(Outcome, AValueThatCannotBeCopiedIsMovedOut) {
  Outcome<std::unique_ptr<int>> held = std::make_unique<int>(3);
  ASSERT_TRUE(held);
  // The move makes value() hand over the pointer itself; a unique_ptr has no copy to give.
  std::unique_ptr<int> taken = std::move(held).value();
  ASSERT_NE(taken, nullptr);
  EXPECT_EQ(*taken, 3);
}

TEST(OutcomeDeathTest, AskingARefusalForItsValueStopsTheProgram) {
  const Outcome<int> odd = Half(1);
  EXPECT_DEATH((void)odd.value(), "");
  EXPECT_DEATH((void)Even(2).error(), "");
}

}  // namespace
}  // namespace halvarin
