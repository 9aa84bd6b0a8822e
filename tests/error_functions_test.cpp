// Erfc's warnings, which depend on an element's block.
#include <gtest/gtest.h>

#include "tests/rig/recording_hook.h"

namespace rig {
namespace {

// The special element is the -30 at 10, whose own result is 2 and raises no warning. With blocks
// of four it brings in 9 only, and with blocks of eight 13 as well; 20 is always in the tail.
TEST(ErrorFunctions, ErfcUnderflowIsReportedBesideASpecialElementAndInTheTail) {
  const struct {
    const char* name;
    const char* nameText;
    double subnormal;
    std::vector<int> reported;
  } kernels[] = {
      {"lumsErfc_32f_A24", "sErfc", 9.5, {9, 20}},
      {"lumsErfc_32f_A21", "sErfc", 9.5, {9, 20}},
      {"lumsErfc_32f_A11", "sErfc", 9.5, {9, 13, 17, 20}},
      {"lumsErfc_64f_A53", "dErfc", 27, {1, 9, 13, 17, 20}},
      {"lumsErfc_64f_A50", "dErfc", 27, {9, 20}},
  };
  for (const auto& [name, nameText, subnormal, reported] : kernels) {
    SCOPED_TRACE(name);
    std::vector<Values> inputs(21, 1.0);
    // Erfc 9.5 is about 4e-41 and erfc 27 about 5e-319, subnormal in float and double.
    for (const int i : {1, 9, 13, 17, 20}) inputs[i] = subnormal;
    inputs[10] = -30.0;
    const Observed observed = observe(name, inputs);
    std::vector<int> indexes;
    for (const Report& report : observed.reports) {
      indexes.push_back(report.index);
      EXPECT_EQ(report.nameText, nameText);
      EXPECT_EQ(report.stored, observed.outputs[1]);
    }
    EXPECT_EQ(indexes, reported);
  }
}

}  // namespace
}  // namespace rig
