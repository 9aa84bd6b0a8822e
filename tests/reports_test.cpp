// What differs from kernel to kernel in the reports: their name text and their order.
#include <gtest/gtest.h>

#include "tests/rig/recording_hook.h"

namespace rig {
namespace {

// Each row's input is one for which the kernel must report: 2.0 lies outside acos's domain, and
// e^710 exceeds the largest double, about e^709.78. An empty text is an expectation too, of a
// report without a name.
TEST(Reports, CarryTheKernelsNameText) {
  const struct {
    const char* name;
    // One element's operands, so {0.0, -1.0} is the single call 0^-1.
    Values input;
    const char* nameText;
  } kernels[] = {
      {"lumsAcos_32f_A11", 2.0, "sAcos"},
      {"lumsAcos_32f_A21", 2.0, ""},
      {"lumsAsin_32f_A24", 2.0, "sAsin"},
      {"lumsAsin_64f_A53", 2.0, ""},
      {"lumsCdfNormInv_32f_A24", 3.0, "sCdfNormInv"},
      {"lumsCdfNormInv_64f_A26", 3.0, "dCdfNormInv"},
      {"lumsCos_32f_A11", inf, "sCos_A11"},
      {"lumsCos_32f_A21", inf, "sCos_LA"},
      {"lumsCos_32f_A24", inf, "sCos_HA"},
      {"lumsCosh_32f_A21", 1000.0, ""},
      {"lumsCosh_32f_A24", 1000.0, "sCosh"},
      {"lumsCosh_64f_A50", 1000.0, ""},
      {"lumsCosh_64f_A53", 1000.0, "dCosh"},
      {"lumsErfInv_64f_A53", 3.0, ""},
      {"lumsErfcInv_32f_A11", 3.0, "sErfcInv"},
      {"lumsErfcInv_64f_A50", 3.0, "dErfcInv"},
      {"lumsExp_64f_A26", 710.0, "dExp"},
      {"lumsExp_64f_A50", 710.0, "dExp"},
      {"lumsLog10_32f_A11", 0.0, "sLog10"},
      {"lumsPow_32f_A24", {0.0, -1.0}, "sPow"},
      {"lumsPow_64f_A53", {0.0, -1.0}, ""},
      {"lumsPowx_32f_A24", {0.0, -1.0}, "sPowx"},
      {"lumsPowx_64f_A53", {0.0, -1.0}, "dPowx"},
      {"lumsSinCos_32f_A11", inf, "sSinCos_A11"},
      {"lumsSinCos_32f_A21", inf, "sSinCos_LA"},
      {"lumsSinCos_32f_A24", inf, "sSinCos_HA"},
      {"lumsSinCos_64f_A50", inf, "dSinCos_LA"},
      {"lumsSin_32f_A11", inf, "sSin_A11"},
      {"lumsSin_32f_A21", inf, "sSin_LA"},
      {"lumsSin_32f_A24", inf, "sSin_HA"},
      {"lumsSin_64f_A50", inf, ""},
      {"lumsSinh_32f_A11", 1000.0, ""},
      {"lumsSinh_32f_A24", 1000.0, ""},
      {"lumsSinh_64f_A50", 1000.0, "dSinh"},
      {"lumsSinh_64f_A53", 1000.0, "dSinh"},
      {"lumsTan_32f_A11", inf, "sTan_A11"},
      {"lumsTan_32f_A21", inf, "sTan_LA"},
      {"lumsTan_32f_A24", inf, "sTan_HA"},
      {"lumsTan_64f_A26", inf, "dTan_LA"},
      {"lumsTan_64f_A50", inf, "dTan_LA"},
      {"lumsTan_64f_A53", inf, "dTan_HA"},
  };
  // Only the first report counts here. With no report, at(0) throws, so a silent kernel fails the
  // test.
  for (const auto& [name, input, nameText] : kernels) {
    EXPECT_EQ(observe(name, std::vector<Values>(1, input)).reports.at(0).nameText, nameText)
        << name;
  }
}

// The whole list is compared, so a missing, extra or swapped report fails. With blocks of four,
// the atanh inputs give 1 before 0 from the first block, 5 from the second, then 8 and 9 from the
// tail in plain order.
TEST(Reports, ComeInTheKernelsOrder) {
  constexpr lumStatus pole = lumWarnSingularity, domain = lumWarnDomain;
  const struct {
    // Kernels that share one expected order. Each gets its own call.
    std::vector<const char*> names;
    // The length matters: ten elements are one block of eight or two of four, plus a tail of two.
    // The fillers must stay silent, as -708 does for exp, where e^-708 is still a normal double.
    std::vector<Values> inputs;
    // Each is a status and the index of its element in the call.
    Reports reports;
  } calls[] = {
      // In a whole block, of eight or of four, the elements outside the domain come first.
      {{"lumsAtanh_32f_A11", "lumsAtanh_32f_A21", "lumsAtanh_32f_A24"},
       {1.0, 2.0, 0.5, 0.5, 0.5, -3.0, 0.5, 0.5, -1.0, 2.0},
       {{domain, 1}, {domain, 5}, {pole, 0}, {pole, 8}, {domain, 9}}},
      {{"lumsAtanh_64f_A50"},
       {1.0, 2.0, 0.5, 0.5, 0.5, -3.0, 0.5, 0.5, -1.0, 2.0},
       {{domain, 1}, {pole, 0}, {domain, 5}, {pole, 8}, {domain, 9}}},
      // In a whole block the zeros come first.
      {{"lumsInvSqrt_32f_A24"},
       {-1, 0.0, 1, 1, 1, 1, 1, 1, -1, 0.0},
       {{pole, 1}, {domain, 0}, {domain, 8}, {pole, 9}}},
      // A block that is redone reports once, and before the tail.
      {{"lumsExp_64f_A50", "lumsExp_64f_A26"},
       {-708, 710, -708, -708, -800, -708},
       {{lumWarnOverflow, 1}, {lumWarnUnderflow, 4}}},
      {{"lumsLog10_32f_A11"},
       {1.25, 1.25, 1.25, 0.0, 1.25, 1.25, 1.25, 1.25, -1, 1.25},
       {{pole, 3}, {domain, 8}}},
  };
  for (const auto& [names, inputs, reports] : calls) {
    for (const char* name : names) EXPECT_EQ(observe(name, inputs).reports, reports) << name;
  }
}

}  // namespace
}  // namespace rig
