// The double-precision kernels that share a division among a group of elements.
#include <gtest/gtest.h>

#include "tests/rig/recording_hook.h"

namespace rig {
namespace {

// A zero sends its whole group one by one, and leaves the next group to the shared division.
TEST(Division, ZeroAffectsOnlyItsOwnGroup) {
  const auto outputs = [](const std::vector<Values>& inputs) {
    return observe("lumsInv_64f_A50", inputs).outputs;
  };
  std::vector<Values> inputs;
  for (int i = 0; i < 16; ++i) inputs.push_back(1.1 + 0.37 * i);
  const std::vector<Parts> grouped = outputs(inputs);
  inputs[7] = 0.0;
  const std::vector<Parts> besideZero = outputs(inputs);

  EXPECT_FALSE(std::equal(grouped.begin(), grouped.begin() + 7, besideZero.begin()));
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(besideZero[i], i < 8 ? outputs({inputs[i]})[0] : grouped[i]) << "element " << i;
  }
}

}  // namespace
}  // namespace rig
