// The complex functions that take one element at a time.
#include <cmath>
#include <complex>
#include <numbers>

#include "tests/functions/complex_reference.h"
#include "tests/rig/function_table.h"

namespace rig {
namespace {

using Cases = std::vector<Case>;

constexpr double pi = std::numbers::pi;
constexpr Value NaN = anyNaN;
constexpr Value smallest = bits(1);

template <class T>
std::vector<T> operator+(std::vector<T> a, const std::vector<T>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The classes share one kernel, so all are held to the tightest bound.
Row loopRow(Reference reference, Region ordinary, std::vector<Region> regions, Cases cases) {
  return {.reference = reference,
          .ordinary = ordinary,
          .regions = regions,
          .bounds = {.la = 1},
          .underCallersMasks = allClasses,
          .keepsFlags = allClasses,
          .cases = cases};
}

Value negated(Value x) {
  x.number = -x.number;
  return x;
}

// The row of f(iz), or with `turnBack` of -i f(iz), from the row of f.
Row quarterTurned(Row row, bool turnBack = true) {
  const auto turned = [](Region region) {
    return Region::joint([=](Random& random) {
      const Point z = region(random);
      return Point{z[1], -z[0]};
    });
  };
  row.reference = [=, f = row.reference](const Point& z) {
    const Exact w = f({-z[1], z[0]});
    return turnBack ? Exact{w[1], -w[0]} : w;
  };
  row.ordinary = turned(row.ordinary);
  for (Region& region : row.regions) region = turned(region);
  for (Case& c : row.cases) {
    c.input = {c.input[1], negated(c.input[0])};
    if (turnBack) c.output = {c.output[1], negated(c.output[0])};
  }
  return row;
}

// On an axis the real routines get the argument itself, so these reach each of their ranges.
std::vector<Region> axes() {
  const Draw part =
      eitherSign(oneOf({binades(0x1p-80, 0x1p70), binades(0x1p-20, 0x1p12), around(1)}));
  return {{part, constant(0)}, {constant(0), part}};
}

// ---- Logarithm and power

Row log10Row(bool single) {
  constexpr double halfTurn = 0x1.5d47c4cb2fba1p0;  // pi log10 e
  const Cases cases = {{{10, 0.0}, {1, 0.0}},
                       {{1, -0.0}, {0.0, -0.0}},
                       {{-1, 0.0}, {0.0, halfTurn}},
                       {{-1, -0.0}, {0.0, -halfTurn}},
                       {{0.0, -0.0}, {-inf, -0.0}},
                       {{-0.0, 0.0}, {-inf, halfTurn}},
                       {{smallest, smallest}, {accurate, halfTurn / 4}},
                       {{inf, -2}, {inf, -0.0}},
                       {{-inf, 2}, {inf, halfTurn}},
                       {{2, -inf}, {inf, -halfTurn / 2}},
                       {{inf, inf}, {inf, halfTurn / 4}},
                       {{-inf, inf}, {inf, 0x1.05f5d39863cb9p0}},
                       {{NaN, -inf}, {inf, NaN}},
                       {{-inf, NaN}, {inf, NaN}},
                       {{2, NaN}, {NaN, NaN}},
                       {{NaN, 0.0}, {NaN, NaN}}};
  // So near the unit circle that the rounding errors of the squares cancel one another.
  const Cases cancelling = {{{0x1.fffffff7a5029p-1, 0x1.71fe6501c00e7p-15}, {accurate, accurate}}};
  return loopRow(exactComplexLog10, uniform(-100, 100), axes() + std::vector{nearUnitCircle()},
                 single ? cases : cases + cancelling);
}

// |b ln a|
long double exponentSize(const Point& ab) {
  using Complex = std::complex<long double>;
  return std::abs(Complex(ab[2], ab[3]) * std::log(Complex(ab[0], ab[1])));
}

// Bases near 1 in modulus, with exponents that take |b ln a| up to the end of the claimed range.
Region largeExponents() {
  return Region::joint([](Random& random) {
    const double radius = 1 + eitherSign(binades(0x1p-12, 0.9))(random);
    const double angle = eitherSign(binades(0x1p-12, 3))(random);
    const double size = (random.single() ? 80 : 700) / std::hypot(std::log(radius), angle);
    return Point{radius * std::cos(angle), radius * std::sin(angle), random.uniform(-size, size),
                 random.uniform(-size, size)};
  });
}

Row powRow(bool single) {
  const Cases cases = {{{2, 0.0, 10, 0.0}, {1024, 0.0}},
                       {{3, 4, 0.0, 0.0}, {1, 0.0}},
                       {{-4, -0.0, 0.5, 0.0}, {accurate, -2}},
                       {{0.0, 0.0, 1, 0.0}, {0.0, 0.0}},
                       {{0.0, 0.0, 0.0, 0.0}, {NaN, NaN}},
                       {{1, 0.0, inf, 0.0}, {NaN, NaN}},
                       {{inf, 1, 1, 1}, {inf, NaN}},
                       {{NaN, 1, 0.0, 0.0}, {NaN, NaN}},
                       {{10, 1, 400, 1}, {-inf, -inf}, lumWarnOverflow},
                       {{10, 1, 400, 0.0}, {-inf, inf}},
                       {{10, 0.0, 400, 1}, {-inf, inf}},
                       {{10, 1, -400, 1}, {0.0, 0.0}}};
  // A logarithm rounded to double would cost the first two hundreds of ulps, and |a|^2 rounded to
  // extended precision would cost the third 11.
  const Cases large = {
      {{1e300, 0.0, 1, 0.0}, {accurate, 0.0}},
      {{10, 0.0, 300, 0.0}, {accurate, 0.0}},
      {{1.0178030529694817, 0.0007798632001972532, -34649.148820668022, -25408.041503739132},
       {accurate, accurate}}};
  Row row =
      loopRow(exactComplexPow, {uniform(-10, 10), uniform(-10, 10), uniform(-4, 4), uniform(-4, 4)},
              {largeExponents(), {anyFinite(), anyFinite(), uniform(-1, 1), uniform(-1, 1)}},
              single ? cases : cases + large);
  row.bounds = {.ha = 2, .la = 2};
  row.againstModulus = allClasses;
  row.allowance = [=](Accuracy, const Point& ab, const Exact& exact, int) -> double {
    const long double size = exponentSize(ab);
    if (!(size < 0x1p60)) return unclaimed;  // the bound has outgrown the result
    // One part may be finite where the modulus is not, and the unit must follow the modulus.
    const long double beyond = std::hypot(exact[0], exact[1]) / (single ? largest32 : largest64);
    return std::max(1.0L, size / 1000) * std::max(1.0L, beyond);
  };
  row.limits = "Against the modulus; beyond |b ln a| = 1000 the bound grows in proportion.";
  return row;
}

// ---- Hyperbolic functions

Row hyperbolic(Reference reference, bool single, Cases cases) {
  const Draw quarterTurns = [](Random& random) {
    return around(std::round(binades(1, 0x1p32)(random)) * (pi / 2))(random);
  };
  // 1.04 needs the last row of the table of powers of two. From 2^30 to 2^34 the reduction starts
  // at the first entry of its table.
  const Cases edges = {{{1.04, 1}, {accurate, accurate}},
                       {{1, 0x1p30}, {accurate, accurate}},
                       {{1, 0x1.fp33}, {accurate, accurate}}};
  // The double nearest to a multiple of pi/2.
  const Cases hardest = {{{1, 0x1.6ac5b262ca1ffp849}, {accurate, accurate}}};
  return loopRow(reference, uniform(-10, 10),
                 axes() + std::vector<Region>{{uniform(-2, 2), eitherSign(quarterTurns)},
                                              {constant(0), eitherSign(quarterTurns)},
                                              {single ? uniform(-200, 200) : uniform(-1500, 1500),
                                               anyFinite()}},
                 single ? cases + edges : cases + edges + hardest);
}

// What sinh and cosh have in common.
Cases overflows() {
  return {{{1000, 2}, {-inf, inf}, lumWarnOverflow},
          {{3000, smallest}, {inf, inf}, lumWarnOverflow},
          {{1e30, -1}, {inf, -inf}, lumWarnOverflow},
          {{3000, 1}, {inf, inf}, lumWarnOverflow, allClasses, roundingTowardZero},
          {{1000, 0.0}, {inf, 0.0}},
          {{inf, 2}, {-inf, inf}},
          {{inf, -0.0}, {inf, -0.0}},
          {{inf, inf}, {inf, NaN}},
          {{inf, NaN}, {inf, NaN}},
          {{1, inf}, {NaN, NaN}},
          {{1, NaN}, {NaN, NaN}},
          {{NaN, 1}, {NaN, NaN}},
          {{NaN, inf}, {NaN, NaN}},
          {{NaN, -0.0}, {NaN, -0.0}}};
}

Cases overflowsOnNarrowing(bool single) {
  if (!single) return {};
  return {{{100, 1}, {inf, inf}, lumWarnOverflow},
          {{100, 1}, {inf, inf}, lumWarnOverflow, allClasses, roundingTowardZero}};
}

Row sinhRow(bool single) {
  return hyperbolic(exactComplexSinh, single,
                    overflows() + overflowsOnNarrowing(single) +
                        Cases{{{-0.0, 0.0}, {-0.0, 0.0}},
                              {{0.0, 2}, {-0.0, accurate}},
                              {{0.0, smallest}, {0.0, smallest}},
                              {{0.0, smallest}, {0.0, smallest}, lumOk, allClasses, noSubnormals},
                              {{-inf, 0.5}, {-inf, inf}},
                              {{-0.0, inf}, {-0.0, NaN}}});
}

Row coshRow(bool single) {
  return hyperbolic(exactComplexCosh, single,
                    overflows() + overflowsOnNarrowing(single) +
                        Cases{{{0.0, 0.0}, {1, 0.0}},
                              {{-0.0, 0.0}, {1, -0.0}},
                              {{0.0, 4}, {accurate, -0.0}},
                              {{-inf, 0.5}, {inf, -inf}},
                              {{-0.0, -inf}, {NaN, 0.0}},
                              {{0.0, NaN}, {NaN, -0.0}}});
}

Row tanhRow(bool single) {
  return hyperbolic(exactComplexTanh, single,
                    {{{-0.0, 0.0}, {-0.0, 0.0}},
                     {{1, -0.0}, {accurate, -0.0}},
                     {{-0.0, pi / 2}, {-0.0, accurate}},
                     {{600, 0.5}, {1, 0.0}},
                     {{-600, 2}, {-1, -0.0}},
                     {{inf, -0.0}, {1, -0.0}},
                     {{inf, 2}, {1, -0.0}},
                     {{-inf, -inf}, {-1, -0.0}},
                     {{inf, NaN}, {1, 0.0}},
                     {{0.0, inf}, {NaN, NaN}},
                     {{600, NaN}, {NaN, NaN}},
                     {{NaN, -0.0}, {NaN, -0.0}},
                     {{NaN, 1}, {NaN, NaN}}});
}

// ---- Inverse functions

Row inverse(Reference reference, Cases cases) {
  const Draw one = eitherSign(around(1));
  const Draw small = eitherSign(oneOf({binades(0x1p-60, 1), around(0)}));
  return loopRow(reference, uniform(-4, 4),
                 axes() + std::vector<Region>{{one, small}, {small, one}, nearUnitCircle()}, cases);
}

Row acosRow() {
  return inverse(exactComplexAcos, {{{0.0, 0.0}, {pi / 2, -0.0}},
                                    {{1, 0.0}, {0.0, -0.0}},
                                    {{-0.5, -0.0}, {accurate, 0.0}},
                                    {{2, 0.0}, {0.0, accurate}},
                                    {{-2, -0.0}, {pi, accurate}},
                                    {{1, smallest}, {accurate, accurate}},
                                    {{0.0, inf}, {pi / 2, -inf}},
                                    {{2, -inf}, {pi / 2, inf}},
                                    {{inf, 1}, {0.0, -inf}},
                                    {{-inf, -0.0}, {pi, inf}},
                                    {{inf, inf}, {pi / 4, -inf}},
                                    {{-inf, inf}, {3 * pi / 4, -inf}},
                                    {{0.0, NaN}, {pi / 2, NaN}},
                                    {{1, NaN}, {NaN, NaN}},
                                    {{-inf, NaN}, {NaN, inf}},
                                    {{NaN, inf}, {NaN, -inf}},
                                    {{NaN, 0.0}, {NaN, NaN}}});
}

Row acoshRow() {
  return inverse(exactComplexAcosh, {{{-0.0, -0.0}, {0.0, -pi / 2}},
                                     {{1, -0.0}, {0.0, -0.0}},
                                     {{-1, 0.0}, {0.0, pi}},
                                     {{-2, -0.0}, {accurate, -pi}},
                                     {{2, -inf}, {inf, -pi / 2}},
                                     {{inf, -1}, {inf, -0.0}},
                                     {{-inf, -inf}, {inf, -3 * pi / 4}},
                                     {{0.0, NaN}, {NaN, NaN}},
                                     {{-inf, NaN}, {inf, NaN}},
                                     {{NaN, -inf}, {inf, NaN}}});
}

Row asinhRow() {
  return inverse(exactComplexAsinh, {{{-0.0, 0.0}, {-0.0, 0.0}},
                                     {{-0.0, 0.5}, {-0.0, accurate}},
                                     {{-0.0, -1}, {-0.0, -pi / 2}},
                                     {{-0.0, 2}, {accurate, pi / 2}},
                                     {{-2, inf}, {-inf, pi / 2}},
                                     {{-inf, -1}, {-inf, -0.0}},
                                     {{-inf, inf}, {-inf, pi / 4}},
                                     {{-inf, NaN}, {-inf, NaN}},
                                     {{0.0, NaN}, {NaN, NaN}},
                                     {{NaN, -0.0}, {NaN, -0.0}},
                                     {{NaN, -inf}, {inf, NaN}},
                                     {{NaN, 1}, {NaN, NaN}}});
}

Row atanhRow() {
  return inverse(exactComplexAtanh, {{{-0.0, 0.0}, {-0.0, 0.0}},
                                     {{1, 0.0}, {inf, 0.0}},
                                     {{-1, -0.0}, {-inf, -0.0}},
                                     {{1, smallest}, {accurate, pi / 4}},
                                     {{2, -0.0}, {accurate, -pi / 2}},
                                     {{-0.0, 1}, {-0.0, pi / 4}},
                                     {{0.0, -inf}, {0.0, -pi / 2}},
                                     {{-2, inf}, {-0.0, pi / 2}},
                                     {{-inf, -0.0}, {-0.0, -pi / 2}},
                                     {{-0.0, NaN}, {-0.0, NaN}},
                                     {{2, NaN}, {NaN, NaN}},
                                     {{-inf, NaN}, {-0.0, NaN}},
                                     {{NaN, -inf}, {0.0, -pi / 2}},
                                     {{NaN, 0.0}, {NaN, NaN}}});
}

constexpr bool floats = true;
constexpr bool doubles = false;

}  // namespace

LUM_ROW(Log10_32fc) = log10Row(floats);
LUM_ROW(Log10_64fc) = log10Row(doubles);
LUM_ROW(Pow_32fc) = powRow(floats);
LUM_ROW(Pow_64fc) = powRow(doubles);
LUM_ROW(Powx_32fc) = powRow(floats);
LUM_ROW(Powx_64fc) = powRow(doubles);

LUM_ROW(Sinh_32fc) = sinhRow(floats);
LUM_ROW(Sinh_64fc) = sinhRow(doubles);
LUM_ROW(Cosh_32fc) = coshRow(floats);
LUM_ROW(Cosh_64fc) = coshRow(doubles);
LUM_ROW(Tanh_32fc) = tanhRow(floats);
LUM_ROW(Tanh_64fc) = tanhRow(doubles);
LUM_ROW(Sin_32fc) = quarterTurned(sinhRow(floats));
LUM_ROW(Sin_64fc) = quarterTurned(sinhRow(doubles));
LUM_ROW(Cos_32fc) = quarterTurned(coshRow(floats), false);
LUM_ROW(Cos_64fc) = quarterTurned(coshRow(doubles), false);
LUM_ROW(Tan_32fc) = quarterTurned(tanhRow(floats));
LUM_ROW(Tan_64fc) = quarterTurned(tanhRow(doubles));

LUM_ROW(Asinh_32fc) = asinhRow();
LUM_ROW(Asinh_64fc) = asinhRow();
LUM_ROW(Acosh_32fc) = acoshRow();
LUM_ROW(Acosh_64fc) = acoshRow();
LUM_ROW(Atanh_32fc) = atanhRow();
LUM_ROW(Atanh_64fc) = atanhRow();
LUM_ROW(Asin_32fc) = quarterTurned(asinhRow());
LUM_ROW(Asin_64fc) = quarterTurned(asinhRow());
LUM_ROW(Acos_32fc) = acosRow();
LUM_ROW(Acos_64fc) = acosRow();
LUM_ROW(Atan_32fc) = quarterTurned(atanhRow());
LUM_ROW(Atan_64fc) = quarterTurned(atanhRow());

}  // namespace rig
