// The names that the inverse error functions report under.
#include <gtest/gtest.h>

#include "tests/rig/recording_hook.h"

namespace rig {
namespace {

// The argument 3 lies outside every domain here: (-1, 1) for ErfInv, (0, 2) for ErfcInv and (0, 1)
// for CdfNormInv. So each entry point has something to report, and at(0) throws if it doesn't.
TEST(InverseErrorFunctions, ReportUnderTheirNames) {
  const std::pair<const char*, const char*> names[] = {{"lumsErfInv_64f_A53", ""},
                                                       {"lumsErfcInv_32f_A11", "sErfcInv"},
                                                       {"lumsErfcInv_64f_A50", "dErfcInv"},
                                                       {"lumsCdfNormInv_32f_A24", "sCdfNormInv"},
                                                       {"lumsCdfNormInv_64f_A26", "dCdfNormInv"}};
  for (const auto& [entry, name] : names) {
    EXPECT_EQ(observe(entry, {3.0}).reports.at(0).nameText, name);
  }
}

}  // namespace
}  // namespace rig
