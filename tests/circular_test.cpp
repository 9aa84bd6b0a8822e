// What the circular functions' rows can't say.
#include <gtest/gtest.h>

#include "tests/rig/recording_hook.h"

namespace rig {
namespace {

// After a special element, to the end of its block of 64, an element gets the result that it gets
// alone. Elsewhere it shares a division with its neighbour, which now and then shows.
TEST(Circular, TangentSharesNoDivisionAfterSpecialElement) {
  const char* name = "lumsTan_64f_A53";
  Random random(false, 1);
  int differing[3] = {};
  for (int trial = 0; trial < 1000; ++trial) {
    std::vector<Values> inputs;
    for (int i = 0; i < 96; ++i) inputs.push_back(i == 32 ? inf : random.uniform(-100, 100));
    const std::vector<Parts> outputs = observe(name, inputs).outputs;
    for (int i = 0; i < 96; ++i) {
      differing[i / 32] += outputs[i] != observe(name, {inputs[i]}).outputs[0];
    }
  }
  EXPECT_GT(differing[0], 0);
  EXPECT_EQ(differing[1], 0);
  EXPECT_GT(differing[2], 0);
}

TEST(Circular, OneArrayForBothResultsKeepsTheLastStored) {
  const double x[] = {0, 0, 0, 0, 0, 1e22};
  std::vector<double> y(6);
  EXPECT_EQ(entryPoint("lumsSinCos_64f_A53").call({x, x, y.data(), y.data(), 6}), lumOk);
  EXPECT_EQ(y, (std::vector<double>{1, 1, 1, 1, 0, 0.523214785395139}));
}

}  // namespace
}  // namespace rig
