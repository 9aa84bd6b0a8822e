#include <gtest/gtest.h>

#include "tests/rig/recording_hook.h"

namespace rig {
namespace {

TEST(Exponentials, Exp64RedoesAWholeBlockButNotTheTail) {
  for (const char* entry : {"lumsExp_64f_A50", "lumsExp_64f_A26"}) {
    // Down here the formula rounds a subnormal product, and the routine doesn't.
    int changed = 0;
    for (double x = -708; x < -707; x += 1.0 / 64) {
      const Parts byFormula = observe(entry, {x}).outputs[0];
      const Observed mixed = observe(entry, {x, 710.0, x, x, -800.0, x});
      changed += mixed.outputs[0] != byFormula;
      ASSERT_EQ(mixed.outputs[5], byFormula);
      ASSERT_EQ(mixed.reports, (Reports{{lumWarnOverflow, 1}, {lumWarnUnderflow, 4}}));
      ASSERT_EQ(mixed.reports[0].nameText, "dExp");
    }
    EXPECT_GT(changed, 0) << entry;
  }
}

}  // namespace
}  // namespace rig
