// The complementary error function in double precision, as e^(-x^2) P(|x|) (see erfc_steps.h), with
// x^2 split so that its reduction loses nothing. LA, which also serves Fast, takes P of degree 12.
// HA takes degree 13, and carries its last two steps, the power of two and the sum in two parts.
#include "explog/exp_reduction.h"
#include "explog/tables/exp2_table128.h"
#include "explog/tables/exp2_table128_split.h"
#include "frame/block_kernel.h"
#include "special/erfc_steps.h"
#include "special/tables/erfc_fits64.h"

namespace lumvm {
namespace {

constexpr double normalBound = 0x1.a8b12fc6e4891p4;  // 26.543258454250978, the last normal result
constexpr double zeroBound = 0x1.b39dc41e48bfdp4;    // 27.226017111108366, the first to give zero

// +-e^(-x^2) = scale 2^(j/128) (1 + expm1), with the sign of x.
struct Gaussian {
  Double2 scale;
  Bits2 j;
  Double2 expm1;
};

Gaussian gaussian(Double2 x) {
  constexpr ExpGrid<double> grid{128 * log2OfE<double>, 0x1.62e43p-8, -0x1.05c610ca86c39p-36};
  constexpr double series[] = {1.0, 0.5, 0x1.5555555555555p-3, 0x1.5555555555555p-5,
                               0x1.1111111111111p-7};

  const auto [high, low] = cut<26>(abs(x));
  const auto [yHigh, yMiddle] = cut<26>(-(high * high));
  const Double2 yLow = yMiddle + ((-high * low) * 2.0 - low * low);
  const auto [rHigh, n] = reduceOn(grid, yHigh);
  const Double2 r = rHigh + yLow;
  // The scale may be subnormal, so it is built 2^154 times larger.
  const Double2 scale = orSign(scaleOf<128, 154>(n), signOf(x)) * 0x1p-154;
  return {scale, n & 127, horner(r, series) * r};
}

struct Erfc {
  static constexpr char nameText[] = "dErfc";

  static lumStatus statusOf(double x) {
    return x > normalBound && isFinite(x) ? lumWarnUnderflow : lumOk;
  }
};

struct ErfcLA : Erfc {
  static constexpr Guard guard{Sse::masked};
  // Only the routine reports, so a subnormal result is reported only in a block that the screen
  // marks, or after the last whole block.
  static constexpr int blockSize = 4;
  static constexpr Fallback fallback = Fallback::wholeBlockAndTail;

  static Mask2 screen(Double2 x) { return highWordAtLeast(x, highWord(zeroBound) + 1); }

  static Double2 formula(Double2 x) {
    const auto [coefficients, t] = quarterFitFor(abs(x), erfcFits64);
    const Double2 slowFactor = horner(t, coefficients);
    const auto [scale, j, expm1] = gaussian(x);
    const Double2 power = gather(exp2Table128, j);
    return erfcOffset(x) + (slowFactor * (expm1 * power + power)) * scale;
  }

  static Outcome<double> specialValueRoutine(double x) {
    if (isNaN(x)) return {x};
    if (x <= -zeroBound) return {2.0};
    return {x >= zeroBound ? 0.0 : onOneLane(formula, x), statusOf(x)};
  }
};

struct ErfcHA : Erfc {
  // The low part of a small normal result is subnormal.
  static constexpr Guard guard{Sse::masked, X87::untouched, Rounding::callers, Underflow::gradual};
  // The screen marks every element that reports, so nothing depends on the blocks.
  static constexpr int blockSize = 8;
  static constexpr Fallback fallback = Fallback::specialElements;

  static Mask2 screen(Double2 x) { return highWordAtLeast(x, highWord(normalBound)); }

  // coefficient + term = head + rest + error, with a head of 26 bits.
  struct ShortSum {
    Double2 head, rest, error;
  };

  // The term is the smaller and has the other sign, so the first bracket is the sum's rounding
  // error. The second is zero when rounding to nearest.
  static ShortSum shortSum(Double2 coefficient, Double2 term) {
    const Double2 sum = coefficient + term;
    const auto [head, rest] = cut<26>(sum);
    return {head, rest, (term - (sum - coefficient)) + ((term - sum) + coefficient)};
  }

  // P(a) with a short high part.
  static TwoPart<Double2> slowFactor(Double2 a) {
    const auto [c, t] = quarterFitFor(a, erfcTwoPartFits64);
    const TwoPart<Double2> constant{c[0], c[1]};
    const TwoPart<Double2> linear{c[2], c[3]};

    const ShortSum slope = shortSum(linear.high, hornerOver<4, 15>(t, c) * t);
    const Double2 slopeLow = (slope.error + linear.low) + slope.rest;

    const auto [tHigh, tLow] = cut<26>(t);
    const Double2 riseLow = (slopeLow * tLow + tLow * slope.head) + tHigh * slopeLow;
    const ShortSum value = shortSum(constant.high, slope.head * tHigh);
    return {value.head, ((value.error + riseLow) + constant.low) + value.rest};
  }

  // +-erfc |x| = (high + low) scale.
  struct Product {
    Double2 high, low, scale;
  };

  static Product product(Double2 x) {
    const auto [high, low] = slowFactor(abs(x));
    const auto [scale, j, expm1] = gaussian(x);
    const auto [powerHigh, powerLow] = gather(exp2Table128Split, j);
    const Double2 expLow = expm1 * (powerHigh + powerLow) + powerLow;
    return {high * powerHigh, (low * expLow + high * expLow) + low * powerHigh, scale};
  }

  static Double2 formula(Double2 x) {
    const auto [high, low, scale] = product(x);
    const auto [sum, error] = fastTwoSum(erfcOffset(x), high * scale);
    return (low * scale + error) + sum;
  }

  // Scaled apart, each part would be rounded to a subnormal.
  static Double2 nearUnderflow(Double2 x) {
    const auto [high, low, scale] = product(x);
    return (low + high) * scale;
  }

  static Outcome<double> specialValueRoutine(double x) {
    if (isNaN(x)) return {quieted(x)};
    const uint32_t size = highWord(abs(x));
    if (isNegative(x)) return {size >= highWord(zeroBound) ? 2.0 : onOneLane(formula, x)};
    return {size > highWord(zeroBound) ? 0.0 : onOneLane(nearUnderflow, x), statusOf(x)};
  }
};

}  // namespace

lumStatus LUM_CALL Erfc_64f_A53(const double* src, double* dst, int len) {
  return blockKernel<ErfcHA>(src, dst, len);
}

lumStatus LUM_CALL Erfc_64f_A50(const double* src, double* dst, int len) {
  return blockKernel<ErfcLA>(src, dst, len);
}

}  // namespace lumvm
