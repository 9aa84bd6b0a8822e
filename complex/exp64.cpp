// e^z = e^x (cos y + i sin y) in double precision, each factor from a table row and a polynomial.
// LA and Fast multiply the rounded factors; HA keeps them in two parts until it rounds a product.
#include "complex/exp_steps.h"
#include "explog/exp_step64.h"
#include "explog/tables/exp2_table64.h"
#include "explog/tables/exp2_table64_rel.h"
#include "frame/block_kernel.h"
#include "frame/mask_kernel.h"
#include "trig/reduce_large_two_pi.h"
#include "trig/sin_cos_pi256_step.h"

namespace lumvm {
namespace {

// ---- LA and Fast

// Below this magnitude e^x is a normal double, so it can be scaled in its exponent field.
constexpr double normalResultBound = 0x1.6232bp9;  // 708.39599609375

Mask2 beyondNormalResults(Double2 x) { return highWordAtLeast(x, highWord(normalResultBound)); }

Double2 exponential(Double2 x) {
  constexpr double series[] = {0x1.fffffffffdb3bp-2, 0x1.555555555653ep-3, 0x1.555573f218b93p-5,
                               0x1.111112d9f549bp-7};
  const auto [r, n] = reduceOn(fineExpGrid64, x);
  const auto [high, low] = gather(exp2Table64, n & 63);
  const Double2 p = horner(r, series) * (r * r) + r;
  // The second shift drops the shifter's own bits.
  return fromBits(bitsOf((p * high + low) + high) + (n >> 6 << fractionBits<double>));
}

// From the table angle of |y|.
Complex<Double2> expByAngle(Complex<Double2> z, const TableAngle<Double2>& angle) {
  const auto sum = [](const SineTerms<Double2>& t) {
    return t.head + ((((t.sineTerm + t.lowParts) + t.secondError) + t.firstError) + t.cosineTerm);
  };
  const Double2 modulus = exponential(z.re);
  return {modulus * sum(sinCosPi256Terms(angle, 1)),
          modulus * flipSign(sum(sinCosPi256Terms(angle, 0)), signOf(z.im))};
}

struct ExpOfAnyAngle {
  static Mask2 screen(Complex<Double2> z) { return beyondNormalResults(z.re) | notFinite(z.im); }

  static Complex<Double2> formula(Complex<Double2> z) {
    return expByAngle(z, reduceLargeTwoPi(abs(z.im)));
  }

  // The kernel leaves the x87 unit alone, so the callout sets it up for itself.
  static Outcome<Complex<double>> specialValueRoutine(Complex<double> z) {
    const fpControlGuard<Guard{Sse::none, X87::extended}> extendedPrecision;
    return expCallout(z);
  }
};

struct ExpLA {
  static constexpr Guard guard{Sse::masked, X87::untouched, Rounding::nearest};
  static constexpr int blockSize = 4;
  static constexpr Fallback fallback = Fallback::wholeBlock;
  static constexpr int vectorsPerPass = 2;
  using Redo = ExpOfAnyAngle;

  // A NaN angle passes, and runs through the formula.
  static Mask2 takesBlockAlong(Complex<Double2> z) { return abs(z.im) > pi256ModerateBound; }
  static Mask2 screen(Complex<Double2> z) { return takesBlockAlong(z) | beyondNormalResults(z.re); }

  static Complex<Double2> formula(Complex<Double2> z) {
    return expByAngle(z, reducePi256(abs(z.im)));
  }
};

// ---- HA

struct ExpHA {
  // The low part of a tiny imaginary result is subnormal before the result is.
  static constexpr Guard guard{Sse::exitOnly, X87::extended, Rounding::nearest, Underflow::gradual};
  static constexpr int vectorsPerPass = 2;

  // head + tail, with a high part so short that the product of two is exact.
  static TwoPart<Double2> factor(Double2 head, Double2 tail) {
    return cut<26>(fastTwoSum(head, tail));
  }

  static TwoPart<Double2> product(TwoPart<Double2> a, TwoPart<Double2> b) {
    return {a.high * b.high, a.high * b.low + (b.high * a.low + a.low * b.low)};
  }

  static Mask2 screen(Complex<Double2> z) { return beyondExpHA(z.re) | beyondExpHA(z.im); }

  static Complex<Double2> formula(Complex<Double2> z) {
    const auto [p, n] = sexticExpStep(withinExpHA(z.re));
    const auto [high, relativeLow] = gather(exp2Table64Rel, n & 63);
    const TwoPart<Double2> modulus = factor(high, high * (p + relativeLow));
    const Double2 scale = scaleOf<64, 0>(n);

    const Double2 y = withinExpHA(z.im);
    const auto [cosine, sine] = cisPi32Parts<4>(y);
    const TwoPart<Double2> re = product(modulus, factor(cosine.high, cosine.low));

    // The sine is lifted, so that the partial products of a tiny one don't underflow.
    constexpr double lift = 0x1p100;
    const TwoPart<Double2> im = product(modulus, factor(sine.high * lift, sine.low * lift));
    const Double2 lowering = scale * (1 / lift);
    const auto [head, rest] = cut<21>(im.high);
    return {(re.high + re.low) * scale,
            withSignOfZero(head * lowering + (im.low + rest) * lowering, y)};
  }

  static Outcome<Complex<double>> specialValueRoutine(Complex<double> z) { return expCallout(z); }
};

}  // namespace

lumStatus LUM_CALL Exp_64fc_A53(const Complex64f* src, Complex64f* dst, int len) {
  return maskKernel<ExpHA>(src, dst, len);
}

lumStatus LUM_CALL Exp_64fc_A50(const Complex64f* src, Complex64f* dst, int len) {
  return blockKernel<ExpLA>(src, dst, len);
}

}  // namespace lumvm
