// Which neighbours of a special element leave the vector formula with it, and the reports' names.
#include <gtest/gtest.h>

#include "tests/rig/recording_hook.h"

namespace rig {
namespace {

// One character for each element: '*' is `odd` and the others are alike. Marks with 'x' those whose
// result the odd one changes. In the Fast class that shows which path they took.
std::string changedBy(const char* name, Value odd, std::string pattern) {
  std::vector<Values> inputs(pattern.size(), 1.4);
  const std::vector<Parts> plain = observe(name, inputs).outputs;
  inputs[pattern.find('*')] = odd;
  const std::vector<Parts> mixed = observe(name, inputs).outputs;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] != '*') pattern[i] = mixed[i] == plain[i] ? '.' : 'x';
  }
  return pattern;
}

TEST(Circular32, SpecialElementTakesItsBlockAlong) {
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
  };
  for (const auto& [name, odd, pattern] : cases) {
    EXPECT_EQ(changedBy(name, odd, pattern), pattern) << name;
  }
}

TEST(Circular32, ReportNamesFunctionAndClass) {
  const std::pair<const char*, const char*> classes[] = {
      {"A24", "HA"}, {"A21", "LA"}, {"A11", "A11"}};
  for (const std::string function : {"Sin", "Cos", "SinCos", "Tan"}) {
    for (const auto& [tag, text] : classes) {
      const Reports reports = observe("lums" + function + "_32f_" + tag, {inf}).reports;
      EXPECT_EQ(reports.at(0).nameText, "s" + function + "_" + text);
    }
  }
}

}  // namespace
}  // namespace rig
