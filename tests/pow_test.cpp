// What the powers' rows can't say: the accuracy of a Fast kernel's routine, results that depend on
// their block, and the names in reports.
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

TEST(Pow, OnlyAWholeBlockFollowsItsSpecialElementToTheRoutine) {
  const Values lastBitDiffers = {3.074, 28.4};
  std::vector<Values> inputs(19, lastBitDiffers);
  inputs[15][0] = inputs[18][0] = inf;
  for (const char* name : {"lumsPow_32f_A24", "lumsPowx_32f_A24"}) {
    const std::vector<Parts> outputs = observe(name, inputs).outputs;
    EXPECT_NE(outputs[8], outputs[7]) << name;
    EXPECT_EQ(outputs[16], outputs[7]) << name;
  }
}

TEST(Pow, ReportCarriesItsKernelsName) {
  const std::pair<const char*, const char*> names[] = {{"lumsPow_32f_A24", "sPow"},
                                                       {"lumsPowx_32f_A24", "sPowx"},
                                                       {"lumsPowx_64f_A53", "dPowx"},
                                                       {"lumsPow_64f_A53", ""}};
  for (const auto& [entry, text] : names) {
    EXPECT_EQ(observe(entry, {Values{0.0, -1.0}}).reports.at(0).nameText, text);
  }
}

}  // namespace
}  // namespace rig
