// Which neighbours of a special element leave the vector formula with it, and the reports' names.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/rig/recording_hook.h"

namespace rig {
namespace {

// One character for each element: '*' is `odd`, and the others are ordinary. Marks with 'x' those
// whose result the odd one ever changes, which shows the path that they took. In HA two paths
// differ only now and then, hence the many trials.
std::string changedBy(const char* name, Value odd, std::string pattern) {
  const std::size_t oddOne = pattern.find('*');
  std::ranges::replace(pattern, 'x', '.');
  Random random(false, 1);
  for (int trial = 0; trial < (std::string_view(name).ends_with("A53") ? 10000 : 50); ++trial) {
    std::vector<Values> inputs(pattern.size(), random.uniform(0.8, 1.5));
    const std::vector<Parts> plain = observe(name, inputs).outputs;
    inputs[oddOne] = odd;
    const std::vector<Parts> mixed = observe(name, inputs).outputs;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
      if (i != oddOne && mixed[i] != plain[i]) pattern[i] = 'x';
    }
  }
  return pattern;
}

TEST(Circular, SpecialElementTakesItsBlockAlong) {
  const std::tuple<const char*, Value, const char*> cases[] = {
      {"lumsSin_32f_A11", 4000.0, "..*....."},
      {"lumsSin_32f_A11", 4000.0003, "........xx*xxxxx..."},
      {"lumsCos_32f_A11", 10000.0, "..*....."},
      {"lumsCos_32f_A11", -10000.001, "xxxxxxx*..."},
      {"lumsCos_32f_A11", inf, ".........*."},
      {"lumsSinCos_32f_A11", anyNaN, "*xxxxxxx..."},
      {"lumsCIS_32fc_A11", 10000.0, "..*....."},
      {"lumsCIS_32fc_A11", 10000.001, "xx*xxxxx..."},
      {"lumsCIS_32fc_A11", anyNaN, "..*....."},
      // Eight elements from the group of four on, even into the tail.
      {"lumsTan_32f_A11", inf, "x*xxxxxx........"},
      {"lumsTan_32f_A11", inf, "....x*xx"},
      {"lumsTan_32f_A11", inf, "....x*xxxxx"},
      {"lumsTan_32f_A11", inf, "....x*xxxxxx.."},
      {"lumsTan_32f_A11", inf, ".........*....."},
      {"lumsSin_64f_A50", 16777216.0, "..*....."},
      {"lumsSin_64f_A50", 16777217.0, "xx*xxxxx..."},
      {"lumsSin_64f_A50", anyNaN, "..*....."},
      {"lumsSin_64f_A26", inf, "..*....."},
      {"lumsSin_64f_A53", 90111.99999999999, ".*.."},
      {"lumsSin_64f_A53", 90112.0, "x*xx."},
      {"lumsCos_64f_A53", anyNaN, "....x*xx"},
      // The bound is on x + pi/2.
      {"lumsCos_64f_A50", -8388609.0, "..*....."},
      {"lumsCos_64f_A50", 8388607.0, "xx*xxxxx..."},
      {"lumsSinCos_64f_A53", 90111.99999999999, ".*.."},
      {"lumsSinCos_64f_A53", 90112.0, "x*xx."},
      {"lumsSinCos_64f_A50", 128000.06249999999, ".*.."},
      {"lumsSinCos_64f_A50", 128000.0625, "x*xx."},
      {"lumsCIS_64fc_A50", 8388608.0, ".*.."},
      {"lumsCIS_64fc_A50", 8388609.0, "x*xx."},
      {"lumsTan_64f_A26", 128000.06249999999, "...*."},
      {"lumsTan_64f_A26", 128000.0625, "..x*."},
      // The first of the pair goes to the scalar routine.
      {"lumsTan_64f_A53", 128000.0, "..x*."},
      {"lumsTan_64f_A53", inf, "..*.."},
  };
  for (const auto& [name, odd, pattern] : cases) {
    EXPECT_EQ(changedBy(name, odd, pattern), pattern) << name;
  }
}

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

TEST(Circular, ReportNamesFunctionAndClass) {
  const std::pair<const char*, const char*> classes[] = {
      {"A24", "HA"}, {"A21", "LA"}, {"A11", "A11"}};
  for (const std::string function : {"Sin", "Cos", "SinCos", "Tan"}) {
    for (const auto& [tag, text] : classes) {
      const Reports reports = observe("lums" + function + "_32f_" + tag, {inf}).reports;
      EXPECT_EQ(reports.at(0).nameText, "s" + function + "_" + text);
    }
  }
  const std::pair<const char*, const char*> doubles[] = {{"lumsSin_64f_A50", ""},
                                                         {"lumsSinCos_64f_A50", "dSinCos_LA"},
                                                         {"lumsTan_64f_A53", "dTan_HA"},
                                                         {"lumsTan_64f_A50", "dTan_LA"},
                                                         {"lumsTan_64f_A26", "dTan_LA"}};
  for (const auto& [name, text] : doubles) {
    EXPECT_EQ(observe(name, {inf}).reports.at(0).nameText, text) << name;
  }
}

}  // namespace
}  // namespace rig
