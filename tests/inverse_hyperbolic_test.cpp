// What the inverse hyperbolic functions make of an element's neighbours.
#include <gtest/gtest.h>

#include "tests/rig/recording_hook.h"

namespace rig {
namespace {

constexpr lumStatus pole = lumWarnSingularity, domain = lumWarnDomain;

TEST(InverseHyperbolic, AtanhReportsABlocksDomainElementsBeforeItsPoles) {
  const std::vector<Values> inputs = {1.0, 2.0, 0.5, 0.5, 0.5, -3.0, 0.5, 0.5, -1.0, 2.0};
  const Reports byEights = {{domain, 1}, {domain, 5}, {pole, 0}, {pole, 8}, {domain, 9}};
  const Reports byFours = {{domain, 1}, {pole, 0}, {domain, 5}, {pole, 8}, {domain, 9}};
  for (const char* name : {"lumsAtanh_32f_A11", "lumsAtanh_32f_A21", "lumsAtanh_32f_A24"}) {
    EXPECT_EQ(observe(name, inputs).reports, byEights) << name;
  }
  EXPECT_EQ(observe("lumsAtanh_64f_A50", inputs).reports, byFours);
}

// The pair shares one division, unless one of the two is special.
TEST(InverseHyperbolic, ExtendedAtanhDependsOnlyOnAnOrdinaryPartner) {
  const auto first = [](const std::vector<Values>& inputs) {
    return observe("lumsAtanh_64f_A53", inputs).outputs[0];
  };
  int changed = 0;
  for (double x = 0.004; x < 0.005; x += 1e-5) {
    EXPECT_EQ(first({x, 0.0}), first({x}));
    changed += first({x, 0.3}) != first({x});
  }
  EXPECT_GT(changed, 0);
}

}  // namespace
}  // namespace rig
