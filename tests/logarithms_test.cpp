// Which elements the Fast Log10 leaves to the x87 unit.
#include <gtest/gtest.h>

#include "tests/rig/recording_hook.h"

namespace rig {
namespace {

TEST(Logarithms, Log10FastRedoesAWholeBlockButNotTheTail) {
  // The polynomial is far from correctly rounded here, and the x87 unit's logarithm is not.
  const double x = 1.25;
  const Parts byFormula = observe("lumsLog10_32f_A11", {x}).outputs[0];
  const Parts byX87 = observe("lumsLog10_32f_A11", {x, x, x, x, x, x, x, inf}).outputs[0];
  ASSERT_NE(byFormula, byX87);

  const Observed mixed = observe("lumsLog10_32f_A11", {x, x, x, 0.0, x, x, x, x, -1.0, x});
  EXPECT_EQ(mixed.outputs[7], byX87);
  EXPECT_EQ(mixed.outputs[9], byFormula);
}

}  // namespace
}  // namespace rig
