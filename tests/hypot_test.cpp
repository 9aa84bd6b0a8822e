// Which elements of Hypot take the special-value routine.
#include <gtest/gtest.h>

#include "tests/rig/recording_hook.h"

namespace rig {
namespace {

// Barely within range the formula's residual underflows. The routine scales or widens instead.
TEST(Hypot, RedoesAWholeBlockAndTheTail) {
  const struct {
    const char* name;
    int blockSize;
    double unit;
  } kernels[] = {{"lumsHypot_32f_A24", 8, 0x1p-63}, {"lumsHypot_64f_A53", 4, 0x1p-511}};
  for (const auto& [name, blockSize, unit] : kernels) {
    int differences = 0;
    for (double x = 1; x < 2; x += 0.01) {
      std::vector<Values> inputs(2 * blockSize + 1, Values{x * unit, 0.7 * unit});
      inputs[2 * blockSize - 1] = {0.0, 0.0};
      const std::vector<Parts> outputs = observe(name, inputs).outputs;
      differences += outputs[0] != outputs[blockSize];
      ASSERT_EQ(outputs.back(), outputs[blockSize]) << name << ", " << x;
    }
    EXPECT_GT(differences, 0) << name;
  }
}

}  // namespace
}  // namespace rig
