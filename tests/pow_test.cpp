// The accuracy of a Fast kernel's routine, which its row's bound doesn't show.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/rig/recording_hook.h"

namespace rig {
namespace {

// A negative base leaves the formula, so an even exponent shows the routine on any result.
TEST(Pow, FastRoutineHasFullSingleAccuracy) {
  const EntryPoint& fast = entryPoint("lumsPow_32f_A11");
  const EntryPoint& full = entryPoint("lumsPow_32f_A24");
  const Row& row = rowOf(fast);
  Random random(true, 5);
  double worst = 0;
  for (int i = 0; i < 20000; ++i) {
    const float x = random.uniform(0.5, 2);
    const double y = 2 * std::round(random.uniform(-76, 65) / std::log2(x));
    const Parts input = encode(fast.signature, {-x, y});
    const Exact exact = row.reference(decode(fast.signature, input));
    worst = std::max(worst, errorOf(full, row, input, exact, evaluate(fast, {&input, 1})[0], 0));
  }
  EXPECT_LE(worst, 0.6);
}

}  // namespace
}  // namespace rig
