// Which ordinary elements of a call follow a special one off the vector formula.
#include <gtest/gtest.h>

#include "tests/rig/recording_hook.h"

namespace rig {
namespace {

// The pattern has one character for each element of a call. The special ones stand at '*', in turn.
// The others are ordinary: 'x' if their result can change, which shows the path that they took.
struct Call {
  const char* name;
  std::vector<Values> specials;
  std::string pattern;
};

// What a result is compared with: the same call without special elements, or the element alone.
enum class Against { ordinaryCall, elementAlone };

// Two paths often agree, so it takes many trials to tell them apart.
void expectPatterns(Against against, const Region& ordinary, int trials,
                    const std::vector<Call>& calls) {
  for (const auto& [name, specials, pattern] : calls) {
    SCOPED_TRACE(name);
    const EntryPoint& entry = entryPoint(name);
    Random random(entry.signature.single(), 3);
    std::string marks(pattern.size(), '.');
    for (int trial = 0; trial < trials; ++trial) {
      std::vector<Parts> inputs = draw(entry.signature, ordinary, random, pattern.size());
      std::vector<Parts> usual = evaluate(entry, inputs);
      for (std::size_t i = 0, placed = 0; i < inputs.size(); ++i) {
        if (against == Against::elementAlone) usual[i] = evaluate(entry, {&inputs[i], 1})[0];
        if (pattern[i] == '*')
          inputs[i] = encode(entry.signature, specials[placed++ % specials.size()]);
      }
      const Observed mixed = observe(entry, inputs);
      for (std::size_t i = 0; i < inputs.size(); ++i) {
        if (mixed.outputs[i] != usual[i]) marks[i] = pattern[i] == '*' ? '*' : 'x';
      }
      for (const Report& report : mixed.reports) ASSERT_EQ(pattern[report.index], '*');
    }
    EXPECT_EQ(marks, pattern);
  }
}

TEST(Neighbours, OfArcTangents) {
  expectPatterns(Against::ordinaryCall, uniform(-10, 10), 500,
                 {
                     {"lumsAtan_32f_A21", {inf}, "........x*xxxxxx..."},
                     {"lumsAtan_32f_A21", {inf}, ".........*."},
                     {"lumsAtan_32f_A21", {anyNaN}, ".*......"},
                     {"lumsAtan2_32f_A11", {Values{0x1p-125, 1}}, "xxxxxxx*..."},
                     {"lumsAtan2_32f_A11", {Values{0, 1}}, ".........*."},
                     {"lumsArg_32fc_A11", {Values{0, 1}}, ".......*..."},
                     {"lumsAtan2_64f_A50", {Values{1, 2e77}}, "xxxxxxx*..."},
                     {"lumsArg_64fc_A50", {Values{1e-77, 1}}, "xxxxxxx*..."},
                     {"lumsArg_64fc_A50", {Values{1e-77, 1}}, ".........*."},
                     {"lumsAtan2_64f_A53", {Values{0, 1}}, "............x*xx....."},
                     {"lumsAtan2_64f_A53", {Values{0, 1}}, ".................*............."},
                     {"lumsArg_64fc_A53", {Values{0, 1}}, ".............*......."},
                 });
}

TEST(Neighbours, OfCircularFunctions) {
  expectPatterns(Against::ordinaryCall, uniform(0.8, 1.5), 50,
                 {
                     {"lumsSin_32f_A11", {4000.0}, "..*....."},
                     {"lumsSin_32f_A11", {4000.0003}, "........xx*xxxxx..."},
                     {"lumsCos_32f_A11", {10000.0}, "..*....."},
                     {"lumsCos_32f_A11", {-10000.001}, "xxxxxxx*..."},
                     {"lumsCos_32f_A11", {inf}, ".........*."},
                     {"lumsSinCos_32f_A11", {anyNaN}, "*xxxxxxx..."},
                     {"lumsCIS_32fc_A11", {10000.0}, "..*....."},
                     {"lumsCIS_32fc_A11", {10000.001}, "xx*xxxxx..."},
                     {"lumsCIS_32fc_A11", {anyNaN}, "..*....."},
                     // Eight elements from the group of four on, even into the tail.
                     {"lumsTan_32f_A11", {inf}, "x*xxxxxx........"},
                     {"lumsTan_32f_A11", {inf}, "....x*xx"},
                     {"lumsTan_32f_A11", {inf}, "....x*xxxxx"},
                     {"lumsTan_32f_A11", {inf}, "....x*xxxxxx.."},
                     {"lumsTan_32f_A11", {inf}, ".........*....."},
                     {"lumsSin_64f_A50", {16777216.0}, "..*....."},
                     {"lumsSin_64f_A50", {16777217.0}, "xx*xxxxx..."},
                     {"lumsSin_64f_A50", {anyNaN}, "..*....."},
                     {"lumsSin_64f_A26", {inf}, "..*....."},
                     // The bound is on x + pi/2.
                     {"lumsCos_64f_A50", {-8388609.0}, "..*....."},
                     {"lumsCos_64f_A50", {8388607.0}, "xx*xxxxx..."},
                     {"lumsSinCos_64f_A50", {128000.06249999999}, ".*.."},
                     {"lumsSinCos_64f_A50", {128000.0625}, "x*xx."},
                     {"lumsCIS_64fc_A50", {8388608.0}, ".*.."},
                     {"lumsCIS_64fc_A50", {8388609.0}, "x*xx."},
                     {"lumsTan_64f_A26", {128000.06249999999}, "...*."},
                     {"lumsTan_64f_A26", {128000.0625}, "..x*."},
                 });
  // In HA the paths differ only now and then.
  expectPatterns(Against::ordinaryCall, uniform(0.8, 1.5), 10000,
                 {
                     {"lumsSin_64f_A53", {90111.99999999999}, ".*.."},
                     {"lumsSin_64f_A53", {90112.0}, "x*xx."},
                     {"lumsCos_64f_A53", {anyNaN}, "....x*xx"},
                     {"lumsSinCos_64f_A53", {90111.99999999999}, ".*.."},
                     {"lumsSinCos_64f_A53", {90112.0}, "x*xx."},
                 });
}

// A pair shares one division, which a special element ends. A first element then goes to the scalar
// routine with it, and a second one gets the result that it gets alone.
TEST(Neighbours, OfExtendedTan) {
  const char* name = "lumsTan_64f_A53";
  expectPatterns(Against::ordinaryCall, uniform(0.8, 1.5), 10000,
                 {{name, {128000.0}, "..x*."}, {name, {inf}, "..*x."}});
  expectPatterns(Against::elementAlone, uniform(0.8, 1.5), 10000,
                 {{name, {128000.0}, "xxx*."}, {name, {inf}, "xx*.."}});
}

// Only a large angle takes its block off the short reduction.
TEST(Neighbours, OfComplexExp) {
  const char* name = "lumsExp_64fc_A50";
  // One of the few angles for which the two reductions lead to different last bits.
  expectPatterns(Against::elementAlone, {constant(0), constant(236.75)}, 1,
                 {
                     {name, {Values{0.0, 65536}}, ".*....."},
                     {name, {Values{0.0, -65536.001}}, "x*xx..."},
                     {name, {Values{0.0, inf}}, "....xxx*."},
                     {name, {Values{0.0, 1e9}}, ".....*."},
                     {name, {Values{0.0, anyNaN}}, ".*....."},
                     {name, {Values{800, 1}}, ".*....."},
                     {name, {Values{anyNaN, 1e9}}, "*xxx..."},
                 });
}

// Down here the formula rounds a subnormal product, and the routine doesn't.
TEST(Neighbours, OfExp) {
  expectPatterns(Against::elementAlone, uniform(-708, -707), 200,
                 {
                     {"lumsExp_64f_A50", {710.0, -800.0}, "x*xx*."},
                     {"lumsExp_64f_A26", {710.0, -800.0}, "x*xx*."},
                 });
}

// A pair shares one division, unless one of the two is special. 0.3 is not.
TEST(Neighbours, OfExtendedAtanh) {
  expectPatterns(Against::elementAlone, uniform(0.004, 0.005), 200,
                 {
                     {"lumsAtanh_64f_A53", {0.0}, ".*"},
                     {"lumsAtanh_64f_A53", {0.3}, "x*"},
                 });
}

// The slower path rounds correctly, and the formula now and then doesn't.
TEST(Neighbours, OfInvSqrt) {
  expectPatterns(Against::elementAlone, uniform(1, 4), 1000,
                 {{"lumsInvSqrt_32f_A24", {inf}, "xxxxxxx*.*"}});
}

// For this power the formula and the routine differ in the last bit.
TEST(Neighbours, OfPow) {
  expectPatterns(Against::elementAlone, {constant(3.074), constant(28.4)}, 1,
                 {
                     {"lumsPow_32f_A24", {Values{inf, 28.4}}, "........xxxxxxx*..*"},
                     {"lumsPowx_32f_A24", {Values{inf, 28.4}}, "........xxxxxxx*..*"},
                 });
}

}  // namespace
}  // namespace rig
