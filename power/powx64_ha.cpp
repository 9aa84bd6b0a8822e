// x^b = 2^(b log2 x) in double precision, HA: the steps of pow_step64.h with one more term in the
// logarithm. Its routine runs them too, and adds signs, subnormals and the ends of the range.
#include "power/pow_special_values.h"
#include "power/pow_step64.h"
#include "power/powx_shortcuts.h"

namespace lumvm {
namespace {

// From 2^-964 down, low-order terms of the scaled result would be subnormal.
constexpr int tinyBinade = -964;
constexpr int topBinade = 1023;

TwoPart<Double2> significandInParts(const PowProduct<Double2>& product) {
  const Double2 r = product.r();
  return powSignificand(product.shifted, r,
                        (((hornerOver<3, 4>(r, powExp2Series) * r) * r) * r) * r,
                        (hornerOver<1, 2>(r, powExp2Series) * r) * r);
}

// The significand once more, with the leading product of the table row and the series exact.
double carefulSignificand(const PowProduct<Double2>& product) {
  const auto [r, rError] = fastTwoSum(product.remainder.high[0], product.remainder.low[0]);
  const auto& [power, powerLow] = exp2Table128Pair64[stepsOf(product.shifted[0]) & 127];
  const double slope = horner(r, powExp2Series);
  const double series = r * slope;
  const auto [seriesHigh, seriesLow] = cut<29>(series);
  const double rest = slope * rError + seriesLow;
  const auto [high, middle] = cut<21>(power);
  const double smallest = powerLow + (series * powerLow + middle * rest);
  return (((smallest + rest * high) + middle * seriesHigh) + seriesHigh * high) + power;
}

// The result for a binade from -1075 to tinyBinade. Its scale is the product of two normal numbers.
double tinyPower(const PowProduct<Double2>& product, int binade, double sign) {
  const double raisedScale = powerOfTwo<double>(binade + 111);
  const double lower = sign * 0x1p-111;
  const auto [power, excess] = significandInParts(product);
  if (highWord(abs((raisedScale * power[0]) * lower)) > highWord(smallestNormal<double>)) {
    return carefulSignificand(product) * (lower * raisedScale);
  }
  const auto [powerHigh, powerLow] = cut<5>(power[0]);
  const auto [excessHigh, excessLow] = cut<21>(excess[0]);
  return (raisedScale * powerHigh) * lower +
         ((excessLow + powerLow) + excessHigh) * (lower * raisedScale);
}

double finitePower(double x, double b, double sign) {
  const Log2Reduction log2x = biasedExponent(x) == 0 ? reduceLog2(x * 0x1p52, 52) : reduceLog2(x);
  const auto [estimate, estimateError] = log2x.estimate;
  if (productExponent(b, estimate[0]) > 11) {
    return beyondRange(isNegative(b) == isNegative(estimate[0]), sign);
  }

  const Double2 sum = log2x.wLow + estimate;
  const Double2 low = ((log2x.tableLow + log2x.wLow) + estimateError) + (estimate - sum);
  const PowProduct<Double2> product =
      powProduct(broadcast(b), fastTwoSum(sum, log2x.correction<7>() + low), cutInHalves);
  const int binade = stepsOf(product.shifted[0]) >> 7;
  if (binade > topBinade + 1 || binade < -1075) return beyondRange(binade > 0, sign);
  if (binade <= tinyBinade) return tinyPower(product, binade, sign);

  // A significand below 1 still gives a finite result in the binade 2^1024.
  const auto [power, excess] = significandInParts(product);
  const double significand = sign * (excess + power)[0];
  if (binade >= topBinade) return (significand + significand) * powerOfTwo<double>(binade - 1);
  return significand * powerOfTwo<double>(binade);
}

Outcome<double> powxScalar64(double x, double b) {
  return powWithSpecialValues<NaNOperand::unchanged>(x, b, finitePower);
}

struct PowxHA {
  static constexpr Guard guard{Sse::masked, X87::doublePrecision, Rounding::nearest,
                               Underflow::gradual};
  static constexpr char nameText[] = "dPowx";
  static constexpr int blockSize = 4;
  static constexpr Fallback fallback = Fallback::wholeBlockAndTail;

  static Screened<Double2> formula(Double2 x, Double2 b) {
    constexpr double lowest = shifter128<double> + tinyBinade;
    constexpr double highest = shifter128<double> + topBinade;
    const PowProduct<Double2> product = timesLog2<7>(b, x);
    const auto [power, excess] = significandInParts(product);
    // A NaN product, from an infinite or NaN b, fails both comparisons.
    const Mask2 inRange = (product.shifted > lowest) & (product.shifted < highest);
    return {(excess + power) * powScale(product.shifted), notPositiveNormal(x) | ~inRange};
  }

  static Outcome<double> specialValueRoutine(double x, double b) { return powxScalar64(x, b); }
};

}  // namespace

lumStatus LUM_CALL Powx_64f_A53(const double* src, double b, double* dst, int len) {
  return powxBlockKernel<PowxHA>(src, b, dst, len);
}

}  // namespace lumvm
