// Which elements of a double-precision complex exponential follow a neighbour off the short
// reduction.
#include <gtest/gtest.h>

#include "tests/rig/recording_hook.h"

namespace rig {
namespace {

TEST(ComplexExp, OnlyALargeAngleTakesItsBlockAlong) {
  const char* name = "lumsExp_64fc_A50";
  // One of the few angles for which the two reductions lead to different last bits.
  const Values probe = {0.0, 236.75};
  const Parts plain = observe(name, {probe}).outputs[0];
  // The odd element stands at '*', and 'x' marks the results that it changes.
  const std::pair<Values, std::string> cases[] = {
      {{0.0, 65536}, ".*....."},  {{0.0, -65536.001}, "x*xx..."}, {{0.0, inf}, "....xxx*."},
      {{0.0, 1e9}, ".....*."},    {{0.0, anyNaN}, ".*....."},     {{800, 1}, ".*....."},
      {{anyNaN, 1e9}, "*xxx..."},
  };
  for (const auto& [odd, pattern] : cases) {
    std::vector<Values> inputs(pattern.size(), probe);
    inputs[pattern.find('*')] = odd;
    std::string marks;
    for (const Parts& output : observe(name, inputs).outputs) marks += output == plain ? '.' : 'x';
    marks[pattern.find('*')] = '*';
    EXPECT_EQ(marks, pattern);
  }
}

}  // namespace
}  // namespace rig
