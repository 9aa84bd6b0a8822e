/*
 * Infers which path an array element took from what observe returns: the order of the warnings, or
 * outputs that differ between equal inputs. Special elements are placed so that they affect one
 * block and leave another, or the tail, to compare with.
 */
#include <gtest/gtest.h>

#include "tests/rig/recording_hook.h"

namespace rig {
namespace {

TEST(SquareRoots, InvSqrtHAReportsTheZerosOfAWholeBlockFirst) {
  const std::vector<Values> inputs = {-1, 0.0, 1, 1, 1, 1, 1, 1, -1, 0.0};
  // The zero at 1 precedes the -1 at 0 within the block of eight, but the tail, 8 and 9, reports
  // in index order.
  EXPECT_EQ(observe("lumsInvSqrt_32f_A24", inputs).reports, (Reports{{lumWarnSingularity, 1},
                                                                     {lumWarnDomain, 0},
                                                                     {lumWarnDomain, 8},
                                                                     {lumWarnSingularity, 9}}));
}

// The slower path rounds correctly, and the formula now and then doesn't.
TEST(SquareRoots, InvSqrtHARedoesAWholeBlockButNotTheTail) {
  int differences = 0;
  for (double x = 1; x < 4; x += 0.003) {
    const Parts alone = observe("lumsInvSqrt_32f_A24", {x}).outputs[0];
    // The infinity at 7 spoils the first block; the one at 9 must leave its tail neighbour 8
    // unchanged.
    const auto mixed = observe("lumsInvSqrt_32f_A24", {x, x, x, x, x, x, x, inf, x, inf}).outputs;
    differences += mixed[0] != alone;
    ASSERT_EQ(mixed[8], alone) << x;
  }
  EXPECT_GT(differences, 0);
}

// Barely within range the formula's residual underflows. The routine scales or widens instead.
TEST(SquareRoots, HypotRedoesAWholeBlockAndTheTail) {
  const struct {
    const char* name;
    int blockSize;
    double unit;
  } kernels[] = {{"lumsHypot_32f_A24", 8, 0x1p-63}, {"lumsHypot_64f_A53", 4, 0x1p-511}};
  for (const auto& [name, blockSize, unit] : kernels) {
    int differences = 0;
    for (double x = 1; x < 2; x += 0.01) {
      std::vector<Values> inputs(2 * blockSize + 1, Values{x * unit, 0.7 * unit});
      // With blocks of 8, this zero pair at 15 makes elements 8 to 15 redo, while 0 to 7 keep the
      // formula and 16 is the tail.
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
