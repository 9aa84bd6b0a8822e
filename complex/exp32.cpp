// e^z = e^x (cos y + i sin y) in single precision. LA and Fast multiply the single-precision steps
// for the exponential and the sine; HA takes table steps in double precision and rounds once.
#include "complex/exp_steps.h"
#include "explog/exp_step32.h"
#include "explog/exp_step64.h"
#include "explog/tables/exp2_table64_rel.h"
#include "frame/mask_kernel.h"
#include "trig/sin_cos_step32.h"

namespace lumvm {
namespace {

// The x87 state is the callout's. The reductions need rounding to nearest.
constexpr Guard expGuard{Sse::exitOnly, X87::extended, Rounding::nearest};

struct ExpLA {
  static constexpr Guard guard = expGuard;

  static Mask4 screen(Complex<Float4> z) {
    return magnitudeAbove(z.re, expNormalBound32) | magnitudeAbove(z.im, moderateAngleBound32);
  }

  // As sinCosStep32, but the square doesn't wait for the last part of pi/2, which hardly moves it.
  static Both<Float4> sinCos(Float4 y) {
    const Multiple<Float4> quadrant = nearestMultiple(y, twoOverPi<float>);
    const Float4 rough = subtractOver<0, 2>(y, quadrant.k, halfPiInFourFloats);
    const Float4 r = subtractOver<3, 3>(rough, quadrant.k, halfPiInFourFloats);
    const Float4 square = rough * rough;
    return turnByQuadrant(
        quadrant, {horner(square, sineCoefficients32) * r, horner(square, cosineCoefficients32)});
  }

  static Complex<Float4> formula(Complex<Float4> z) {
    const Float4 modulus = expStep32(z.re);
    const auto [sine, cosine] = sinCos(z.im);
    return {cosine * modulus, sine * modulus};
  }

  static Outcome<Complex<float>> specialValueRoutine(Complex<float> z) { return expCallout(z); }
};

struct ExpHA {
  static constexpr Guard guard = expGuard;
  static constexpr int vectorsPerPass = 1;
  // Up to here e^x is a finite float, so no part can overflow when it is narrowed.
  static constexpr float finiteResultBound = 88.0f;

  static Complex<Double2> wideExp(Double2 x, Double2 y) {
    constexpr double series[] = {0.5, 0x1.5555555555555p-3};
    const auto [r, n] = reduceOn(fineExpGrid64, x);
    const auto [high, relativeLow] = gather(exp2Table64Rel, n & 63);
    const Double2 p = horner(r, series) * r * r + r;
    const Double2 modulus = (high + high * (p + relativeLow)) * scaleOf<64, 0>(n);
    const auto [cosine, sine] = cisPi32Parts<3>(y);
    return {modulus * (cosine.high + cosine.low), modulus * (sine.high + sine.low)};
  }

  static Mask4 outOfRange(Complex<Float4> z) { return beyondExpHA(z.re) | beyondExpHA(z.im); }

  static Mask4 screen(Complex<Float4> z) {
    return outOfRange(z) | (asSigned(bitsOf(z.re)) > bitsOf(finiteResultBound));
  }

  static Complex<Float4> formula(Complex<Float4> z) {
    const Float4 x = withinExpHA(z.re);
    const Float4 y = withinExpHA(z.im);
    const Complex<Double2> low = wideExp(widenLowExactly(x), widenLowExactly(y));
    const Complex<Double2> high = wideExp(widenHighExactly(x), widenHighExactly(y));
    return {narrow(low.re, high.re), withSignOfZero(narrow(low.im, high.im), y)};
  }

  // An element within the formula's range comes here only for its status.
  static Outcome<Complex<float>> specialValueRoutine(Complex<float> z) {
    if (any(outOfRange(broadcast(z)))) return expCallout(z);
    return withOverflowStatus(onOneLane(formula, z), z);
  }
};

}  // namespace

lumStatus LUM_CALL Exp_32fc_A24(const Complex32f* src, Complex32f* dst, int len) {
  return maskKernel<ExpHA>(src, dst, len);
}

lumStatus LUM_CALL Exp_32fc_A21(const Complex32f* src, Complex32f* dst, int len) {
  return maskKernel<ExpLA>(src, dst, len);
}

}  // namespace lumvm
