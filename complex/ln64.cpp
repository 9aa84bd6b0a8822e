// The complex logarithm in double precision. The real part is half the logarithm of s = x^2 + y^2,
// by a table, or within 1/16 of s = 1 by a polynomial in s - 1, which is summed from exact partial
// products. The imaginary part is the class's arc tangent (see atan2_core64.h). Nothing divides.
#include "complex/ln_kernel.h"
#include "explog/constants.h"
#include "explog/ln_rcp64_step.h"
#include "invtrig/atan2_core64.h"
#include "power/ln_rcp256_step.h"

namespace lumvm {
namespace {

using namespace atan2Core;

// v^2 as head + middle + tail, from three pieces of v whose products are exact.
struct Square {
  Double2 head;
  Double2 middle;
  Double2 tail;
};

Square threePartSquare(Double2 v) {
  const auto [a, rest] = cut<26>(v);
  const auto [b, c] = cut<26>(rest);
  const auto [middle, error] = fastTwoSum(2.0 * (a * b), 2.0 * (a * c) + b * b);
  return {a * a, middle, error + (2.0 * (b * c) + c * c)};
}

// The magnitudes of z's parts.
struct Sides {
  Double2 larger;
  Double2 smaller;

  explicit Sides(Complex<Double2> z)
      : larger(max(abs(z.re), abs(z.im))), smaller(min(abs(z.re), abs(z.im))) {}

  Mask2 nearOne() const {
    constexpr double lowest = 0x1.5e8add236a58fp-1;  // sqrt(15/32) = 0.684653197
    constexpr double highest = 0x1.07e0f66afed07p0;  // sqrt(17/16) = 1.03077641
    const Double2 excess = (larger * larger - 1.0) + smaller * smaller;
    return (larger > lowest) & (larger <= highest) & (abs(excess) <= 0.0625);
  }

  Double2 roundedNorm() const { return smaller * smaller + larger * larger; }

  // s to about 76 bits.
  TwoPart<Double2> norm() const {
    const TwoPart<Double2> big = twoPartSquare(larger), little = twoPartSquare(smaller);
    const auto heads = fastTwoSum(big.high, little.high);
    const auto withBig = fastTwoSum(heads.high, big.low);
    const auto all = fastTwoSum(withBig.high, little.low);
    return {all.high, heads.low + (withBig.low + all.low)};
  }

  // s - 1 near the unit circle, where taking 1 from the heads is exact. Only the sum of the low
  // parts is rounded.
  TwoPart<Double2> excessOverOne() const {
    const Square big = threePartSquare(larger), little = threePartSquare(smaller);
    const auto heads = fastTwoSum(big.head, little.head);
    const auto lessOne = twoSum(heads.high - 1.0, heads.low);
    const auto withBig = twoSum(lessOne.high, big.middle);
    const auto all = twoSum(withBig.high, little.middle);
    return {all.high, (((lessOne.low + withBig.low) + all.low) + big.tail) + little.tail};
  }
};

// A class gives lnFar(sides), phase(y, x), and the nearSeries c of
// ln(1 + u) = u + u^2 (c[0] + c[1] u + ...) for |u| <= 1/16.
template <class Class>
struct Ln : LnKernel<Class, double> {
  // The low parts of the smallest squares and quotients are subnormal.
  static constexpr Guard guard{Sse::masked, X87::extended, Rounding::nearest, Underflow::gradual};

  // Between these bounds the squares and their sum are normal doubles.
  static Mask2 screen(Complex<Double2> z) {
    const auto beyond = [](Double2 part) {
      return highWordOutside(abs(part), highWord(0x1p-500), highWord(0x1p500) - 1);
    };
    return beyond(z.re) | beyond(z.im);
  }

  static Mask2 nearOne(Complex<Double2> z) { return Sides(z).nearOne(); }

  static Double2 lnNearOne(Complex<Double2> z) {
    const auto [u, uLow] = Sides(z).excessOverOne();
    return u + (uLow + horner(u, Class::nearSeries) * (u * u));
  }

  static Double2 lnFarFromOne(Complex<Double2> z) { return Class::lnFar(Sides(z)); }
};

// The method of ln_rcp64_step.h for vectors, and for an argument in two parts.
template <size_t terms>
Double2 lnByRcp64(TwoPart<Double2> s, const double (&series)[terms]) {
  constexpr TwoPart<double> ln2 = lnRcp64Method.logOfTwo;
  const Double2 n = toDouble((bitsOf(s.high) >> fractionBits<double>)-exponentBias<double>);
  const Double2 m = inUnitBinade(s.high);
  const Double2 scale = inverseOfBinade(s.high);
  // The sum counts in 64ths. The mask drops the 128 that its two ones make.
  const auto [c, rowHigh, rowLow] = gather(lnRcp64Table, bitsOf(m + (0x1p46 + 1)) & 127);
  const Double2 mHigh = (m + lnRcp64Method.splitter) - lnRcp64Method.splitter;
  const Double2 rHigh = mHigh * c - 1.0;
  const Double2 rLow = c * (s.low * scale + (m - mHigh));
  const Double2 r = rHigh + rLow;
  const Double2 low = ((n * ln2.low + rowLow) + rLow) + horner(r, series) * (r * r);
  return ((n * ln2.high + rowHigh) + rHigh) + low;
}

struct LnHA : Ln<LnHA> {
  static constexpr double nearSeries[] = {
      -0x1.0000000000008p-1, 0x1.5555555555584p-2, -0x1.ffffffffd7e87p-3, 0x1.9999999955b1dp-3,
      -0x1.555556314a98ep-3, 0x1.24924a446d63p-3,  -0x1.fffc27495ce53p-4, 0x1.c71826ba0ddf7p-4,
      -0x1.9d5cf64c0cd03p-4, 0x1.7820e9766e2bp-4};

  static Double2 lnFar(Sides sides) { return lnByRcp64(sides.norm(), lnRcp64Series); }

  // high + low with a high part of 26 bits, taken from their difference. The error term restores
  // the sum.
  static TwoPart<Double2> shortNumerator(Double2 high, Double2 low) {
    const Double2 difference = high - low;
    const auto [leading, rest] = cut<26>(difference);
    return {leading, rest + (low - (difference - high))};
  }

  static Double2 phase(Double2 y, Double2 x) {
    const Anchor<Double2> anchor = nearestAnchor(abs(y), abs(x));
    const auto a = cut<26>(abs(y)), b = cut<26>(abs(x));
    const auto n = shortNumerator(anchor.numerator(a.high, b.high), anchor.numerator(a.low, b.low));
    const auto d = shortSum(anchor.denominator(a.high, b.high), anchor.denominator(a.low, b.low));
    const auto t = twoPartQuotient(n, d, reciprocalSeed<20>(d.high));
    return anchor.angle(t, excessOver(t.low + t.high, excessSeriesHA64), y, x, twoPartPi64);
  }
};

struct LnLA : Ln<LnLA> {
  static constexpr double nearSeries[] = {
      -0x1.0000000000007p-1, 0x1.555555554c16cp-2,  -0x1.ffffffffdc885p-3,
      0x1.99999a2d22d18p-3,  -0x1.5555561f1e3e6p-3, 0x1.2490ad3e330cbp-3,
      -0x1.fffc5bb8bc335p-4, 0x1.cac65688071e1p-4,  -0x1.9d43ee94fe2fcp-4};

  static Double2 lnFar(Sides sides) {
    constexpr double series[] = {-0x1.ffffffffffffp-2, 0x1.555555554daabp-2,  -0x1.ffffffd84a062p-3,
                                 0x1.99996a49acec3p-3, -0x1.5538cce361ae5p-3, 0x1.1c14b148dc8dcp-3};
    return lnByRcp64(sides.norm(), series);
  }

  static Double2 phase(Double2 y, Double2 x) {
    const Double2 d = max(abs(y), abs(x));
    const Double2 r = reciprocalSeed<20>(d);
    const auto [high, low] = cut<21>(d);
    return la(y, x, r + seedCorrection<4>((high * r - 1.0) + low * r, r));
  }
};

struct LnFast : Ln<LnFast> {
  static constexpr Guard guard{Sse::masked, X87::extended, Rounding::nearest};
  static constexpr double nearSeries[] = {-0x1.000000065cc63p-1, 0x1.5555025388a5ep-2,
                                          -0x1.ffff296d2991fp-3, 0x1.9b52e67c4d001p-3,
                                          -0x1.570ed54c3decep-3};

  static Double2 lnFar(Sides sides) {
    constexpr double series[] = {0x1.ffffffffff65dp-1, -0x1.0000180c4e9adp-1, 0x1.5555856df3d52p-2};
    const auto [k, j, offset] = reduceLn(sides.roundedNorm());
    const auto [logarithm, reciprocal] = gather(lnRcp256Table, j);
    const Double2 r = offset * reciprocal;
    return horner(r, series) * r + (logarithm + k * lnTwo<double>);
  }

  static Double2 phase(Double2 y, Double2 x) {
    const auto [numerator, denominator, base] = toOctant(abs(y), abs(x));
    const Double2 r = reciprocalSeed<20>(denominator);
    const Double2 t = numerator * (r + seedCorrection<2>(denominator * r - 1.0, r));
    return toQuadrant(oddPolynomial(t, seriesFast64) + base, y, x);
  }
};

}  // namespace

lumStatus LUM_CALL Ln_64fc_A53(const Complex64f* src, Complex64f* dst, int len) {
  return maskKernel<LnHA>(src, dst, len);
}

lumStatus LUM_CALL Ln_64fc_A50(const Complex64f* src, Complex64f* dst, int len) {
  return maskKernel<LnLA>(src, dst, len);
}

lumStatus LUM_CALL Ln_64fc_A26(const Complex64f* src, Complex64f* dst, int len) {
  return maskKernel<LnFast>(src, dst, len);
}

}  // namespace lumvm
