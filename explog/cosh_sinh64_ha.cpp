// cosh x and sinh x in double precision, HA. With |x| = n ln2/64 + r, the halves of 2^(n/64) and
// 2^(-n/64) come in two parts each, and the terms of the addition theorems are summed from the
// smallest up. Near zero sinh is its Taylor polynomial, in extended precision.
#include "explog/constants.h"
#include "explog/exp_step64.h"
#include "explog/hyperbolic_kernel.h"
#include "frame/block_kernel.h"
#include "frame/simd/extended.h"

namespace lumvm {
namespace {

using enum Hyperbolic;

template <Hyperbolic f>
struct ByTwoHalves {
  static constexpr int blockSize = 4;
  static constexpr Fallback fallback = Fallback::specialElements;

  // f(a) = rising.high +- falling.high + rest.
  struct Terms {
    Double2 risingHigh;
    Double2 fallingHigh;
    Double2 rest;
  };

  // 2^(n/64)/2
  static TwoPart<Double2> halfPower(Bits2 n) {
    return scaledRow(exp2Table64Trunc, n & 63, scaleOf<64, -1>(n));
  }

  static Terms termsOf(Double2 a) {
    const auto [r, n] = reduceOn(expGrid64, a);
    const TwoPart<Double2> rising = halfPower(n);
    const TwoPart<Double2> falling = halfPower(-n);
    const Double2 sum = (rising.high + rising.low) + (falling.high + falling.low);
    const Double2 difference = (rising.high + rising.low) - (falling.high + falling.low);
    const Double2 value = f == cosh ? sum : difference;
    const Double2 slope = f == cosh ? difference : sum;

    const Double2 r2 = r * r;
    const Double2 even = evenPart(r2, expSeries64) * r2;    // cosh r - 1
    const Double2 odd = oddPart(r2, expSeries64) * r2 * r;  // sinh r - r
    const Double2 change = (even * value + odd * slope) + r * slope;
    return {rising.high, falling.high,
            (f == cosh ? change + falling.low : change - falling.low) + rising.low};
  }

  // From here on the exponent of e^-a would wrap around.
  static Mask2 isLarge(Double2 x) { return ~(abs(x) < 0x1.62336f49c3c5p9); }  // 708.4018337446123

  static Outcome<double> large(double x) {
    if (isNaN(x)) return {allOnesNaN<double>};
    return largeHyperbolic<f>(x, [](Double2 a) {
      const ExpReduction<double> reduced = reduceOn(expGrid64, a);
      // Just below overflow the whole scale would be 2^1024.
      return expSignificand64(reduced) * scaleOf<64, -2>(reduced.n) * 2.0;
    });
  }
};

struct CoshHA : ByTwoHalves<cosh> {
  static constexpr Guard guard{Sse::masked, X87::masked, Rounding::nearest};
  static constexpr char nameText[] = "dCosh";

  static Mask2 screen(Double2 x) { return isLarge(x); }

  static Double2 formula(Double2 x) {
    const auto [rising, falling, rest] = termsOf(abs(x));
    return (rest + falling) + rising;
  }

  static Outcome<double> specialValueRoutine(double x) { return large(x); }
};

struct SinhHA : ByTwoHalves<sinh> {
  static constexpr Guard guard{Sse::masked, X87::extended, Rounding::nearest};
  static constexpr char nameText[] = "dSinh";

  static constexpr double tinyBound = 0x1.1eb85p-5;  // 0.034999996423721313
  // Below this the result lies in a lower binade than the falling half, so it would feel the
  // rounding of a sum with that. There the high parts are subtracted first, which is exact.
  static constexpr double cancellingBound = 0x1.facfcp-3;  // 0.2474665641784668

  static Mask2 screen(Double2 x) { return (abs(x) < tinyBound) | isLarge(x); }

  static Double2 formula(Double2 x) {
    const auto [rising, falling, rest] = termsOf(abs(x));
    const Mask2 cancels = abs(x) < cancellingBound;
    const Double2 y = (rest - unless(cancels, falling)) + (rising - where(cancels, falling));
    return bySymmetry<sinh>(y, x);
  }

  static Outcome<double> specialValueRoutine(double x) {
    if (magnitudeBits(x) >= bitsOf(tinyBound)) return large(x);
    constexpr Extended series[] = {1.0L / 6, 1.0L / 120, 1.0L / 5040};
    const Extended y = x;
    const Extended y2 = y * y;
    return {static_cast<double>(y + y * (y2 * horner(y2, series)))};
  }
};

}  // namespace

lumStatus LUM_CALL Cosh_64f_A53(const double* src, double* dst, int len) {
  return blockKernel<CoshHA>(src, dst, len);
}

lumStatus LUM_CALL Sinh_64f_A53(const double* src, double* dst, int len) {
  return blockKernel<SinhHA>(src, dst, len);
}

}  // namespace lumvm
