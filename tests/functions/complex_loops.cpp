// The complex functions that take one element at a time.
#include <cmath>
#include <complex>

#include "tests/rig/complex_reference.h"
#include "tests/rig/function_table.h"
#include "tests/rig/hard_inputs.h"

namespace rig {
namespace {

// The classes share one kernel, so all are held to the tightest bound.
Row loopRow(Reference reference, Region ordinary, Regions regions, const Cases& cases) {
  // Rows that need other bounds replace them afterwards, as `powRow` does.
  return {.reference = reference,
          .ordinary = ordinary,
          .regions = regions,
          .bounds = {.la = 1},
          .underCallersMasks = allClasses,
          .keepsFlags = allClasses,
          .cases = cases};
}

// NaNs to tell apart where they meet: a negative signalling one, which comes out quiet, and a
// positive quiet one.
struct NaNs {
  // The order matters: `nansOf` fills these by position, and the rows unpack them by position.
  Value nan, quiet, other;
};

NaNs nansOf(const Precision& p) { return {p.signallingNaN, p.quietNaN, p.positiveQuietNaN}; }

// Changes only `number` in its own copy, so whatever else a Value holds passes through as it was.
Value negated(Value x) {
  x.number = -x.number;
  return x;
}

// The row of f(iz), or with `turnBack` of -i f(iz), from the row of f.
Row quarterTurned(Row row, bool turnBack = true) {
  // Multiplies by -i, which undoes the multiplication by i inside the new function. A point (a, b)
  // of f becomes (b, -a), and i times that is (a, b) again, so f still sees the very points its
  // regions were chosen for.
  const auto turned = [](const Point& z) { return Point{z[1], -z[0]}; };
  // `f` keeps the old reference, since `row.reference` is being overwritten here.
  row.reference = [=, f = row.reference](const Point& z) {
    const Exact w = f({-z[1], z[0]});
    return turnBack ? Exact{w[1], -w[0]} : w;
  };
  row.ordinary = row.ordinary.mapped(turned);
  for (Region& region : row.regions) region = region.mapped(turned);
  // For example, the sinh case {1000, 2} with {-inf, inf} becomes the sin case {2, -1000} with
  // {inf, inf}. For cos the output stays {-inf, inf}, as nothing is turned back.
  for (Case& c : row.cases) {
    // Only parts 0 and 1 are carried over, so this suits functions of one complex argument and not
    // Pow, whose exponent would be lost.
    c.input = {c.input[1], negated(c.input[0])};
    if (turnBack) c.output = {c.output[1], negated(c.output[0])};
  }
  return row;
}

// On an axis the real routines get the argument itself, so these reach each of their ranges.
Regions axes() {
  // The wide span reaches the extreme ranges, the narrower one puts more points where the
  // functions change shape, and the last crowds 1.
  const Draw part =
      eitherSign(oneOf({binades(0x1p-80, 0x1p70), binades(0x1p-20, 0x1p12), around(1)}));
  return {{part, constant(0)}, {constant(0), part}};
}

// ---- Logarithm and power

Row log10Row(const Precision& p) {
  // All angles of Ln are scaled by log10 e here, so this takes the place of pi.
  constexpr double halfTurn = 0x1.5d47c4cb2fba1p0;  // pi log10 e
  // As with Ln, a zero y picks the side of the negative real axis by its sign. The literal
  // expected for {-inf, inf} is three quarters of `halfTurn`, about 1.0233.
  const Cases cases = {
      {{10, 0.0}, {1, 0.0}},
      {{1, -0.0}, {0.0, -0.0}},
      {{-1, 0.0}, {0.0, halfTurn}},
      {{-1, -0.0}, {0.0, -halfTurn}},
      {{0.0, -0.0}, {-inf, -0.0}},
      {{-0.0, 0.0}, {-inf, halfTurn}},
      {{bits(1), bits(1)}, {accurate, halfTurn / 4}},
      {{inf, -2}, {inf, -0.0}},
      {{-inf, 2}, {inf, halfTurn}},
      {{2, -inf}, {inf, -halfTurn / 2}},
      {{inf, inf}, {inf, halfTurn / 4}},
      {{-inf, inf}, {inf, 0x1.05f5d39863cb9p0}},
      {{anyNaN, -inf}, {inf, anyNaN}},
      {{-inf, anyNaN}, {inf, anyNaN}},
      {{2, anyNaN}, {anyNaN, anyNaN}},
      {{anyNaN, 0.0}, {anyNaN, anyNaN}},
      // Unlike Ln, x's NaN in both parts.
      meeting({p.positiveQuietNaN, p.signallingNaN}, {p.positiveQuietNaN, p.positiveQuietNaN})};
  // So near the unit circle that the rounding errors of the squares cancel one another.
  const Cases cancelling = {{{0x1.fffffff7a5029p-1, 0x1.71fe6501c00e7p-15}, {accurate, accurate}}};
  // The extra case is left out for floats because its parts need all 53 bits. There x falls short
  // of 1 by about 1.044 * 2^-30, so x^2 lacks about 2.089 * 2^-30, and y^2 supplies almost exactly
  // that.
  return loopRow(exactComplexLog10, uniform(-100, 100), axes() + Regions{nearUnitCircle()},
                 p.single ? cases : cases + cancelling);
}

// |b ln a|
long double exponentSize(const Point& ab) {
  using Complex = std::complex<long double>;
  // Parts 0 and 1 hold the base a, parts 2 and 3 the exponent b. A zero base makes the logarithm
  // infinite, so the result can be infinite or NaN, which the caller must allow for.
  return std::abs(Complex(ab[2], ab[3]) * std::log(Complex(ab[0], ab[1])));
}

// Bases near 1 in modulus, with exponents that take |b ln a| up to the end of the claimed range.
Region largeExponents() {
  return Region::joint([](Random& random) {
    // Stays between 0.1 and 1.9, so its logarithm below is finite.
    const double radius = 1 + eitherSign(binades(0x1p-12, 0.9))(random);
    // At least 2^-12 in size, which keeps the divisor below away from zero.
    const double angle = eitherSign(binades(0x1p-12, 3))(random);
    // The divisor is |ln a|. Each part of b may reach `size`, so |b| may reach sqrt 2 times that,
    // and |b ln a| at most about 990 in double, just inside the 1000 that `powRow` claims, or 113
    // in float.
    const double size = (random.single() ? 80 : 700) / std::hypot(std::log(radius), angle);
    return Point{radius * std::cos(angle), radius * std::sin(angle), random.uniform(-size, size),
                 random.uniform(-size, size)};
  });
}

Row powRow(const Precision& p) {
  // The power is computed as e^(b ln a), and the special cases follow from that. A zero base to
  // the power zero meets 0 times -inf and gives NaNs. For {10, 1, 400, 1} the angle is 400 *
  // 0.0997 + 2.308 = 42.17, or 4.48 past six full turns, where cos and sin are both negative,
  // hence {-inf, -inf}. Without the imaginary part of b it is 2.17 past them, hence {-inf, inf}.
  const Cases cases = {
      {{2, 0.0, 10, 0.0}, {1024, 0.0}},
      {{3, 4, 0.0, 0.0}, {1, 0.0}},
      {{-4, -0.0, 0.5, 0.0}, {accurate, -2}},
      {{0.0, 0.0, 1, 0.0}, {0.0, 0.0}},
      {{0.0, 0.0, 0.0, 0.0}, {anyNaN, anyNaN}},
      {{1, 0.0, inf, 0.0}, {anyNaN, anyNaN}},
      {{inf, 1, 1, 1}, {inf, anyNaN}},
      {{anyNaN, 1, 0.0, 0.0}, {anyNaN, anyNaN}},
      {{10, 1, 400, 1}, {-inf, -inf}, lumWarnOverflow},
      {{10, 1, 400, 0.0}, {-inf, inf}},
      {{10, 0.0, 400, 1}, {-inf, inf}},
      {{10, 1, -400, 1}, {0.0, 0.0}},
      // b ln a = (b.re Lr - b.im Li, b.re Li + b.im Lr) gives the first NaN in that order, with
      // ln a = (y x, x x) where both parts of a are NaNs.
      meeting({2, p.positiveQuietNaN, p.quietNaN, 1}, {p.quietNaN, p.quietNaN}),
      meeting({p.positiveQuietNaN, p.quietNaN, 1, 0.0}, {p.quietNaN, p.positiveQuietNaN}),
      meeting({p.defaultNaN, p.positiveQuietNaN, p.signallingNaN, p.defaultNaN},
              {p.quietNaN, p.quietNaN})};
  // A logarithm rounded to double would cost the first two hundreds of ulps, and |a|^2 rounded to
  // extended precision would cost the third 11.
  const Cases large = {
      {{1e300, 0.0, 1, 0.0}, {accurate, 0.0}},
      {{10, 0.0, 300, 0.0}, {accurate, 0.0}},
      {{1.0178030529694817, 0.0007798632001972532, -34649.148820668022, -25408.041503739132},
       {accurate, accurate}}};
  // The large cases are for double only, since a base of 1e300 or a result of 10^300 does not fit
  // a float.
  Row row =
      loopRow(exactComplexPow, {uniform(-10, 10), uniform(-10, 10), uniform(-4, 4), uniform(-4, 4)},
              {largeExponents(), {anyFinite(), anyFinite(), uniform(-1, 1), uniform(-1, 1)}},
              p.single ? cases : cases + large);
  // Replaces the whole set of bounds from `loopRow`, not just the two named here.
  row.bounds = {.ha = 2, .la = 2};
  // The error is measured against |a^b|, because a part can come arbitrarily close to zero while
  // the other is large, and its own size would then be too strict a unit.
  row.againstModulus = allClasses;
  // Capturing by copy also copies the Precision behind the reference `p`, so the lambda does not
  // depend on the caller's object.
  row.allowance = [=](Accuracy, const Point& ab, const Exact& exact, int) -> double {
    const long double size = exponentSize(ab);
    // Written as a negated comparison so that a NaN size, as from a zero base with a zero
    // exponent, is unclaimed too.
    if (!(size < 0x1p60)) return unclaimed;  // the bound has outgrown the result
    // One part may be finite where the modulus is not, and the unit must follow the modulus.
    const long double beyond = std::hypot(exact[0], exact[1]) / p.largest;
    // Both factors start at 1 and only grow. With |b ln a| at 5000 the first is 5, and with a
    // modulus of twice the largest finite number the second is 2.
    return std::max(1.0L, size / 1000) * std::max(1.0L, beyond);
  };
  // The 1000 and 2^60 here are those of the allowance above, so they must change together.
  row.limits =
      "In every class the bound holds for the power a^b while |b ln a| is at most 1000. Beyond "
      "that it grows in proportion, and from 2^60 on nothing is promised.";
  return row;
}

// ---- Hyperbolic functions

Row hyperbolicRow(const Precision& p, Reference reference, const Cases& cases) {
  // Picks a whole number of quarter turns up to 2^32 and then a point close by. There sin or cos
  // is almost zero, so an error in reducing y would show up in full.
  const Draw quarterTurns = [](Random& random) {
    return around(std::round(binades(1, 0x1p32)(random)) * (pi / 2))(random);
  };
  // 1.04 needs the last row of the table of powers of two. From 2^30 to 2^34 the reduction starts
  // at the first entry of its table.
  const Cases edges = {{{1.04, 1}, {accurate, accurate}},
                       {{1, 0x1p30}, {accurate, accurate}},
                       {{1, 0x1.fp33}, {accurate, accurate}}};
  // Kept apart because this angle is meant for double and is added only in that precision.
  const Cases hardest = {{{1, hardestAngle64}, {accurate, accurate}}};
  // The last region runs past the end of the finite range even for the smallest y. The results
  // grow like e^x / 2, and beside the smallest subnormal that overflows only from about 1454.9 in
  // double and 192.7 in float, inside 1500 and 200.
  return loopRow(
      reference, uniform(-10, 10),
      axes() + Regions{{uniform(-2, 2), eitherSign(quarterTurns)},
                       {constant(0), eitherSign(quarterTurns)},
                       {p.single ? uniform(-200, 200) : uniform(-1500, 1500), anyFinite()}},
      p.single ? cases + edges : cases + edges + hardest);
}

// What sinh and cosh have in common.
Cases overflowCases(const Precision& p) {
  // For large positive x both functions approach e^x / 2, so one list serves both. With negative x
  // the signs differ, and those cases are left to each row. An angle of exactly zero keeps its
  // zero part, and no warning is listed for it.
  const Cases common = {{{1000, 2}, {-inf, inf}, lumWarnOverflow},
                        {{3000, bits(1)}, {inf, inf}, lumWarnOverflow},
                        {{1e30, -1}, {inf, -inf}, lumWarnOverflow},
                        {{3000, 1}, {inf, inf}, lumWarnOverflow, allClasses, roundingTowardZero},
                        {{1000, 0.0}, {inf, 0.0}},
                        {{inf, 2}, {-inf, inf}},
                        {{inf, -0.0}, {inf, -0.0}},
                        {{inf, inf}, {inf, anyNaN}},
                        {{inf, anyNaN}, {inf, anyNaN}},
                        {{1, inf}, {anyNaN, anyNaN}},
                        {{1, anyNaN}, {anyNaN, anyNaN}},
                        {{anyNaN, 1}, {anyNaN, anyNaN}},
                        {{anyNaN, inf}, {anyNaN, anyNaN}},
                        {{anyNaN, -0.0}, {anyNaN, -0.0}}};
  // cosh 100 is about 1.3e43, which a double holds but a float does not, so the overflow comes
  // only when the result is narrowed. Infinity is expected even when rounding toward zero.
  const Cases onNarrowing = {
      {{100, 1}, {inf, inf}, lumWarnOverflow},
      {{100, 1}, {inf, inf}, lumWarnOverflow, allClasses, roundingTowardZero}};
  return p.single ? common + onNarrowing : common;
}

Row sinhRow(const Precision& p) {
  const auto [nan, quiet, other] = nansOf(p);
  // The result is sinh x cos y + i cosh x sin y, from which the signs follow. For {0.0, 2}, cos 2
  // is negative and turns the zero real part into -0.0. With x zero and y the smallest subnormal,
  // y itself must come back, even with subnormals switched off.
  return hyperbolicRow(
      p, exactComplexSinh,
      overflowCases(p) + Cases{{{-0.0, 0.0}, {-0.0, 0.0}},
                               {{0.0, 2}, {-0.0, accurate}},
                               {{0.0, bits(1)}, {0.0, bits(1)}},
                               {{0.0, bits(1)}, {0.0, bits(1)}, lumOk, allClasses, noSubnormals},
                               {{-inf, 0.5}, {-inf, inf}},
                               {{-0.0, inf}, {-0.0, anyNaN}},
                               // sinh x and sin y
                               meeting({nan, other}, {quiet, other}),
                               meeting({other, nan}, {other, quiet}),
                               meeting({nan, -inf}, {quiet, p.defaultNaN}),
                               meeting({-inf, nan}, {-inf, quiet})});
}

Row coshRow(const Precision& p) {
  const auto [nan, quiet, other] = nansOf(p);
  // The result is cosh x cos y + i sinh x sin y. For {0.0, 4}, sin 4 is negative, so the imaginary
  // zero is -0.0, and for {-inf, 0.5} sinh gives the imaginary part its minus sign.
  return hyperbolicRow(p, exactComplexCosh,
                       overflowCases(p) + Cases{{{0.0, 0.0}, {1, 0.0}},
                                                {{-0.0, 0.0}, {1, -0.0}},
                                                {{0.0, 4}, {accurate, -0.0}},
                                                {{-inf, 0.5}, {inf, -inf}},
                                                {{-0.0, -inf}, {anyNaN, 0.0}},
                                                {{0.0, anyNaN}, {anyNaN, -0.0}},
                                                meeting({-inf, nan}, {inf, quiet}),
                                                meeting({-0.0, nan}, {quiet, 0.0}),
                                                meeting({nan, -0.0}, {quiet, -0.0})});
}

Row tanhRow(const Precision& p) {
  const auto [nan, quiet, other] = nansOf(p);
  // For large |x| the real part tends to 1 with the sign of x, and the imaginary part shrinks like
  // 4 e^(-2|x|) sin y cos y. At x = 600 that is near 10^-521, below every subnormal, so only a
  // signed zero is left: positive for y = 0.5 and negative for y = 2, where the cosine is
  // negative.
  return hyperbolicRow(p, exactComplexTanh,
                       {{{-0.0, 0.0}, {-0.0, 0.0}},
                        {{1, -0.0}, {accurate, -0.0}},
                        {{-0.0, pi / 2}, {-0.0, accurate}},
                        {{600, 0.5}, {1, 0.0}},
                        {{-600, 2}, {-1, -0.0}},
                        {{inf, -0.0}, {1, -0.0}},
                        {{inf, 2}, {1, -0.0}},
                        {{-inf, -inf}, {-1, -0.0}},
                        {{inf, anyNaN}, {1, 0.0}},
                        {{0.0, inf}, {anyNaN, anyNaN}},
                        {{600, anyNaN}, {anyNaN, anyNaN}},
                        {{anyNaN, -0.0}, {anyNaN, -0.0}},
                        {{anyNaN, 1}, {anyNaN, anyNaN}},
                        // A NaN x gives both parts, but a NaN y the imaginary one.
                        meeting({nan, other}, {quiet, other}),
                        meeting({other, nan}, {other, quiet}),
                        meeting({nan, -inf}, {quiet, quiet}),
                        meeting({-0.0, nan}, {quiet, quiet})});
}

// ---- Inverse functions

Row inverseRow(Reference reference, const Cases& cases) {
  // These functions have their singular points at 1 and -1 or at i and -i. Paired with `small` in
  // either order, this draw surrounds all four, so one set of regions serves every inverse
  // function.
  const Draw one = eitherSign(around(1));
  const Draw small = eitherSign(oneOf({binades(0x1p-60, 1), around(0)}));
  return loopRow(reference, uniform(-4, 4),
                 axes() + Regions{{one, small}, {small, one}, nearUnitCircle()}, cases);
}

Row acosRow(const Precision& p) {
  const auto [nan, quiet, other] = nansOf(p);
  // The imaginary part has the opposite sign to y, also when y is a zero or an infinity: {1, 0.0}
  // gives -0.0 and {2, -inf} gives inf. For infinite inputs the real part is the angle of the
  // point, such as 3 pi / 4 for {-inf, inf}.
  return inverseRow(exactComplexAcos, {{{0.0, 0.0}, {pi / 2, -0.0}},
                                       {{1, 0.0}, {0.0, -0.0}},
                                       {{-0.5, -0.0}, {accurate, 0.0}},
                                       {{2, 0.0}, {0.0, accurate}},
                                       {{-2, -0.0}, {pi, accurate}},
                                       {{1, bits(1)}, {accurate, accurate}},
                                       {{0.0, inf}, {pi / 2, -inf}},
                                       {{2, -inf}, {pi / 2, inf}},
                                       {{inf, 1}, {0.0, -inf}},
                                       {{-inf, -0.0}, {pi, inf}},
                                       {{inf, inf}, {pi / 4, -inf}},
                                       {{-inf, inf}, {3 * pi / 4, -inf}},
                                       {{0.0, anyNaN}, {pi / 2, anyNaN}},
                                       {{1, anyNaN}, {anyNaN, anyNaN}},
                                       {{-inf, anyNaN}, {anyNaN, inf}},
                                       {{anyNaN, inf}, {anyNaN, -inf}},
                                       {{anyNaN, 0.0}, {anyNaN, anyNaN}},
                                       // -asinh y, whose sign a NaN takes too
                                       meeting({-0.0, nan}, {pi / 2, other}),
                                       meeting({nan, -inf}, {quiet, inf}),
                                       meeting({-inf, nan}, {quiet, inf})});
}

Row acoshRow(const Precision& p) {
  const auto [nan, quiet, other] = nansOf(p);
  // Unlike acos, the real part is never negative and the imaginary part takes the sign of y. That
  // sign matters on the real axis to the left of 1, where {-1, 0.0} gives pi but {-2, -0.0} gives
  // -pi.
  return inverseRow(exactComplexAcosh, {{{-0.0, -0.0}, {0.0, -pi / 2}},
                                        {{1, -0.0}, {0.0, -0.0}},
                                        {{-1, 0.0}, {0.0, pi}},
                                        {{-2, -0.0}, {accurate, -pi}},
                                        {{2, -inf}, {inf, -pi / 2}},
                                        {{inf, -1}, {inf, -0.0}},
                                        {{-inf, -inf}, {inf, -3 * pi / 4}},
                                        {{0.0, anyNaN}, {anyNaN, anyNaN}},
                                        {{-inf, anyNaN}, {inf, anyNaN}},
                                        {{anyNaN, -inf}, {inf, anyNaN}},
                                        meeting({-inf, nan}, {inf, quiet}),
                                        meeting({nan, -inf}, {inf, quiet})});
}

Row asinhRow(const Precision& p) {
  const auto [nan, quiet, other] = nansOf(p);
  // The cuts lie on the imaginary axis beyond i and -i, so there the sign of a zero x picks the
  // side. Up to them, as in {-0.0, 0.5}, the real part remains a zero with the sign of x. Past
  // them, as in {-0.0, 2}, it is a number, and the imaginary part stays at pi / 2.
  return inverseRow(exactComplexAsinh, {{{-0.0, 0.0}, {-0.0, 0.0}},
                                        {{-0.0, 0.5}, {-0.0, accurate}},
                                        {{-0.0, -1}, {-0.0, -pi / 2}},
                                        {{-0.0, 2}, {accurate, pi / 2}},
                                        {{-2, inf}, {-inf, pi / 2}},
                                        {{-inf, -1}, {-inf, -0.0}},
                                        {{-inf, inf}, {-inf, pi / 4}},
                                        {{-inf, anyNaN}, {-inf, anyNaN}},
                                        {{0.0, anyNaN}, {anyNaN, anyNaN}},
                                        {{anyNaN, -0.0}, {anyNaN, -0.0}},
                                        {{anyNaN, -inf}, {inf, anyNaN}},
                                        {{anyNaN, 1}, {anyNaN, anyNaN}},
                                        meeting({-inf, nan}, {-inf, quiet}),
                                        meeting({nan, -inf}, {inf, quiet}),
                                        meeting({nan, -0.0}, {quiet, -0.0})});
}

Row atanhRow(const Precision& p) {
  const auto [nan, quiet, other] = nansOf(p);
  // At 1 and -1 the result is infinite, but the smallest y beside 1 already makes it finite. The
  // real part is then half of ln(2 / y), about 372.6 in double and 52.0 in float, with an angle of
  // pi / 4. At infinity the real part is a zero with the sign of x, and the imaginary part is pi /
  // 2 with the sign of y.
  return inverseRow(exactComplexAtanh, {{{-0.0, 0.0}, {-0.0, 0.0}},
                                        {{1, 0.0}, {inf, 0.0}},
                                        {{-1, -0.0}, {-inf, -0.0}},
                                        {{1, bits(1)}, {accurate, pi / 4}},
                                        {{2, -0.0}, {accurate, -pi / 2}},
                                        {{-0.0, 1}, {-0.0, pi / 4}},
                                        {{0.0, -inf}, {0.0, -pi / 2}},
                                        {{-2, inf}, {-0.0, pi / 2}},
                                        {{-inf, -0.0}, {-0.0, -pi / 2}},
                                        {{-0.0, anyNaN}, {-0.0, anyNaN}},
                                        {{2, anyNaN}, {anyNaN, anyNaN}},
                                        {{-inf, anyNaN}, {-0.0, anyNaN}},
                                        {{anyNaN, -inf}, {0.0, -pi / 2}},
                                        {{anyNaN, 0.0}, {anyNaN, anyNaN}},
                                        meeting({-0.0, nan}, {-0.0, quiet}),
                                        meeting({-inf, nan}, {-0.0, quiet})});
}

}  // namespace

LUM_ROW(Log10_32fc) = log10Row(floats);
LUM_ROW(Log10_64fc) = log10Row(doubles);
LUM_ROW(Pow_32fc) = powRow(floats);
LUM_ROW(Pow_64fc) = powRow(doubles);
// Powx shares the row of Pow, so a change to `powRow` affects both functions.
LUM_ROW(Powx_32fc) = powRow(floats);
LUM_ROW(Powx_64fc) = powRow(doubles);

LUM_ROW(Sinh_32fc) = sinhRow(floats);
LUM_ROW(Sinh_64fc) = sinhRow(doubles);
LUM_ROW(Cosh_32fc) = coshRow(floats);
LUM_ROW(Cosh_64fc) = coshRow(doubles);
LUM_ROW(Tanh_32fc) = tanhRow(floats);
LUM_ROW(Tanh_64fc) = tanhRow(doubles);
// sin z = -i sinh(iz), so the sinh row is turned at both ends.
LUM_ROW(Sin_32fc) = quarterTurned(sinhRow(floats));
LUM_ROW(Sin_64fc) = quarterTurned(sinhRow(doubles));
// cos z = cosh(iz) needs no turn of the result, hence the `false`.
LUM_ROW(Cos_32fc) = quarterTurned(coshRow(floats), false);
LUM_ROW(Cos_64fc) = quarterTurned(coshRow(doubles), false);
// tan z = -i tanh(iz), the same pattern as sin.
LUM_ROW(Tan_32fc) = quarterTurned(tanhRow(floats));
LUM_ROW(Tan_64fc) = quarterTurned(tanhRow(doubles));

LUM_ROW(Asinh_32fc) = asinhRow(floats);
LUM_ROW(Asinh_64fc) = asinhRow(doubles);
LUM_ROW(Acosh_32fc) = acoshRow(floats);
LUM_ROW(Acosh_64fc) = acoshRow(doubles);
LUM_ROW(Atanh_32fc) = atanhRow(floats);
LUM_ROW(Atanh_64fc) = atanhRow(doubles);
// asin z = -i asinh(iz), and atan below follows from atanh in the same way. acos equals pi / 2 -
// asin z, which no quarter turn gives, so it has a row of its own.
LUM_ROW(Asin_32fc) = quarterTurned(asinhRow(floats));
LUM_ROW(Asin_64fc) = quarterTurned(asinhRow(doubles));
LUM_ROW(Acos_32fc) = acosRow(floats);
LUM_ROW(Acos_64fc) = acosRow(doubles);
LUM_ROW(Atan_32fc) = quarterTurned(atanhRow(floats));
LUM_ROW(Atan_64fc) = quarterTurned(atanhRow(doubles));

}  // namespace rig
