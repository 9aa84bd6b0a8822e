// Pow and Powx.
#include <cmath>

#include "tests/rig/function_table.h"

namespace rig {
namespace {

// Far beyond the range, MPFR would take long to find that out.
Exact exactPower(const Point& in) {
  static const Reference byMpfr = exactly(mpfr_pow);
  const double binades = in[1] * std::log2(std::fabs(in[0]));
  if (std::fabs(binades) < 5000 || !std::isfinite(in[0]) || std::isnan(binades)) return byMpfr(in);
  return {std::pow(in[0], in[1])};
}

// Pairs with y log2|x| from `binades`: that is where y magnifies the logarithm's error.
Region withResultIn(Draw base, Draw binades) {
  return Region::joint([=](Random& random) {
    const double x = random.step(base(random), 0);
    const double y = std::fabs(x) == 1 || x == 0 ? 1 : binades(random) / std::log2(std::fabs(x));
    return Point{x, x < 0 ? std::round(y) : y};
  });
}

Regions powRegions(const Precision& p) {
  const Draw anyBase = binades(p.smallestSubnormal, 0.95 * p.largest);
  const Draw whole = uniform(p.minExponent(), p.maxExponent() + 1);
  const Draw ends = oneOf({uniform(p.subnormalExponent() - 3, p.minExponent() + 64),
                           uniform(p.minExponent() - 2, p.minExponent() + 1),
                           uniform(p.maxExponent() - 2, p.maxExponent() + 1.1)});
  return {withResultIn(anyBase, whole),
          withResultIn(uniform(0.5, 2), whole),
          withResultIn(uniform(0.99, 1.01), whole),
          withResultIn(around(1), whole),
          withResultIn(uniform(-2, -0.5), whole),
          withResultIn(oneOf({anyBase, uniform(0.5, 2)}), ends)};
}

// A call has one exponent, so each region has exponents that suit all its bases.
Regions powxRegions(const Precision& p) {
  const double top = p.maxExponent(), bottom = p.subnormalExponent() - 1;
  return {
      {binades(p.smallestSubnormal, 0.95 * p.largest), uniform(-1.1, 1.1)},
      {uniform(0.5, 2), uniform(bottom, -bottom)},
      {uniform(0.997, 1.003), uniform(-300 * top, 300 * top)},
      {uniform(1 - 0x1p-18, 1 + 0x1p-18), uniform(-0x1p18 * top, 0x1p18 * top)},
      {uniform(1.99, 2.01), oneOf({uniform(bottom, p.minExponent() + 64), uniform(top - 2, top)})},
      {uniform(-3, 3), [](Random& random) { return random.below(60) - 30; }},
      {eitherSign(binades(p.smallestSubnormal, 0x1p127)),
       [](Random& random) { return 1 + random.below(4); }}};
}

Cases commonCases(const Precision& p) {
  const double tiny = p.smallestSubnormal, normal = p.smallestNormal;
  return {
      {{anyNaN, -0.0}, 1.0},
      {{1, anyNaN}, 1.0},
      {{-1, anyNaN}, anyNaN},
      {{3, -0.0}, 1.0, lumOk, HA | LA},
      {{1, 1e30}, 1.0, lumOk, HA | LA},
      // Zero bases.
      {{0.0, -3}, inf, lumWarnDomain},
      {{-0.0, -3}, -inf, lumWarnDomain},
      {{-0.0, -2}, inf, lumWarnDomain},
      {{-0.0, -inf}, inf, lumWarnDomain},
      {{-0.0, 5}, -0.0},
      {{-0.0, 0.5}, 0.0},
      {{-0.0, inf}, 0.0},
      // Infinities.
      {{1, inf}, 1.0},
      {{-1, -inf}, 1.0},
      {{0.5, inf}, 0.0},
      {{-0.5, -inf}, inf},
      {{2, -inf}, 0.0},
      {{-2, inf}, inf},
      {{inf, -3}, 0.0},
      {{-inf, -3}, -0.0},
      {{-inf, 5}, -inf},
      {{-inf, 0.5}, inf},
      // Negative bases.
      {{-8, 1.0 / 3}, p.defaultNaN, lumWarnDomain},
      {{-1, p.lastOdd() / 2}, p.defaultNaN, lumWarnDomain},
      {{-2, tiny}, p.defaultNaN, lumWarnDomain},
      {{-2, -1}, -0.5},
      {{-3, 5}, -243.0},
      {{-1, p.lastOdd()}, -1.0},
      {{-1, p.lastOdd() + 1}, 1.0},
      {{-2, p.lastOdd()}, -inf},
      {{-2, -1e30}, 0.0},
      {{-3, 0.0}, 1.0},
      // The ends of the range.
      {{2, p.maxExponent() + 0.999}, accurate},
      {{2, p.maxExponent() + 1}, inf},
      {{-2, p.maxExponent() + 2}, -inf},
      {{2, p.minExponent() - 4}, normal / 16},
      {{2, p.subnormalExponent()}, tiny},
      {{-2, p.minExponent() - 99}, -0.0},
      {{tiny, 1}, tiny},
      // Other modes: the reductions need rounding to nearest, and the scaling of a subnormal base
      // must not make it zero.
      {{2, 3.001}, accurate, lumOk, Fast, roundingUp},
      {{1 + 0x1p-23, 7}, accurate, lumOk, Fast, roundingUp},
      {{2 - 0x1p-23, 7}, accurate, lumOk, Fast, roundingDown},
      {{normal / 4, 0.01}, accurate, lumOk, HA | LA, noSubnormals},
  };
}

// Where NaNs meet, in every part of the loop: of two NaNs the base's comes out, and x = 1 or y = 0
// give 1 before a NaN is looked at. `quieting` names the classes that make a NaN operand quiet.
Cases powerNaNMeetings(const Precision& p, unsigned quieting) {
  return {meeting({p.positiveQuietNaN, p.signallingNaN}, p.positiveQuietNaN),
          meeting({p.signallingNaN, p.positiveQuietNaN}, p.signallingNaN, ~quieting),
          meeting({p.signallingNaN, p.positiveQuietNaN}, p.quietNaN, quieting),
          meeting({-1, p.signallingNaN}, p.signallingNaN, ~quieting),
          meeting({-1, p.signallingNaN}, p.quietNaN, quieting),
          meeting({p.signallingNaN, -0.0}, 1.0),
          meeting({1, p.signallingNaN}, 1.0)};
}

Cases powCases32() {
  const Value base = floats.signallingNaN, exponent = bits(0x7f800456);
  return commonCases(floats) + powerNaNMeetings(floats, Fast) +
         Cases{{{base, exponent}, base, lumOk, HA | LA},
               {{base, exponent}, floats.quietNaN, lumOk, Fast},
               {{2, exponent}, exponent, lumOk, HA | LA},
               {{2, exponent}, bits(0x7fc00456), lumOk, Fast},
               {{largest32, 0.5}, accurate},
               // The logarithm's fourth power.
               {{1.00195861, 43546.03}, accurate},
               {{2, 3}, 8.0, lumOk, HA | LA, roundingUp},
               {{2, 3}, 8.0, lumOk, HA | LA, roundingDown},
               // Fast takes a subnormal for the zero that the processor sees.
               {{1e-40, 0.01}, 0.0, lumOk, Fast, noSubnormals}};
}

// `quieting` names the classes that make a NaN operand quiet.
Cases powCases64(unsigned quieting) {
  const Value base = doubles.signallingNaN, exponent = bits(0x7ff0000000000456);
  return commonCases(doubles) + powerNaNMeetings(doubles, quieting) +
         Cases{{{base, exponent}, doubles.quietNaN, lumOk, quieting},
               {{base, exponent}, base, lumOk, ~quieting},
               {{2, exponent}, bits(0x7ff8000000000456), lumOk, quieting},
               {{2, exponent}, exponent, lumOk, ~quieting},
               {{3, 0.0}, bits(0x3feffffffc27dd9e), lumOk, Fast},
               {{1, 0x1p1017}, 1.0},
               {{0x1p-1074, 0.5}, 0x1p-537},
               {{0x1p-1074, 0.5}, 0x1p-537, lumOk, allClasses, noSubnormals},
               {{2, -1021.3}, accurate, lumOk, LA, noSubnormals},
               // Rounding up, the first estimate of this logarithm would be zero.
               {{1 - 0x1p-53, 0x1p60}, accurate, lumOk, allClasses, roundingUp},
               {{1 - 0x1p-53, 0x1p200}, 0.0, lumOk, allClasses, roundingUp},
               // The Fast logarithm's fourth and fifth powers.
               {{0.999, 700000}, accurate}};
}

// The exponents that multiply, in the given classes. The products of this base differ from its
// powers, and from (x^2)^2.
template <class T>
Cases shortcutCases(unsigned classes, Value signallingNaN) {
  const T x = T(2.579);
  return {{{signallingNaN, 1}, signallingNaN, lumOk, classes},
          {{x, 2}, x * x},
          {{-x, 3}, -x * x * x, lumOk, classes},
          {{x, 4}, x * x * x * x, lumOk, classes}};
}

const Region ordinary = {uniform(0.01, 100), uniform(-10, 10)};

}  // namespace

LUM_ROW(Pow_32f) = {.reference = exactPower,
                    .ordinary = ordinary,
                    .regions = powRegions(floats),
                    .cases = powCases32()};

LUM_ROW(Pow_64f) = {.reference = exactPower,
                    .ordinary = ordinary,
                    .regions = powRegions(doubles),
                    .cases = powCases64(allClasses)};

LUM_ROW(Powx_32f) = {.reference = exactPower,
                     .ordinary = ordinary,
                     .regions = powxRegions(floats),
                     .cases = powCases32() + shortcutCases<float>(Fast, floats.signallingNaN)};

LUM_ROW(Powx_64f) = {
    .reference = exactPower,
    .ordinary = ordinary,
    .regions = powxRegions(doubles),
    .cases = powCases64(LA | Fast) + shortcutCases<double>(LA | Fast, doubles.signallingNaN)};

}  // namespace rig
