// x^y = 2^(y log2 x) for one element, in two-part arithmetic. Three table factors bring the
// significand m close to a constant c0 near log2(e): with m c1 c2 c3 = c0 + w, log2 m is the sum of
// three table values, w itself and a small polynomial in w.
#include "power/pow_scalar.h"

#include "power/pow_product_step.h"
#include "power/pow_special_values.h"
#include "power/tables/exp2_table128_pair.h"
#include "power/tables/exp2_table128_pair64.h"
#include "power/tables/log2_stages32.h"
#include "power/tables/log2_stages64.h"

namespace lumvm {
namespace {

template <class T>
struct StageRow {
  T factor;
  T high;
  T low;
};

template <class T>
struct Method;

template <>
struct Method<double> {
  static constexpr auto& firstStage = log2Stages64First;
  static constexpr auto& secondStage = log2Stages64Second;
  static constexpr auto& thirdStage = log2Stages64Third;
  static constexpr double halvedFrom = 0x1.7cp0;  // the first stage has log2(m/2) from here on
  static constexpr int bitsPerStage = 4;
  static constexpr auto& powersOfTwo = exp2Table128Pair64;
  static constexpr int subnormalShift = 200;
  static constexpr double log2Correction[] = {0x1.9c3a6966457e8p-24, -0x1.62e4346694107p-2,
                                              0x1.47fd462b6dee1p-3, -0x1.550472a9012d8p-4};
  static constexpr double exp2Series[] = {0x1.62e42fefa39efp-1, 0x1.ebfbdff82c58fp-3,
                                          0x1.c6b08d704a0cp-5, 0x1.3b2ab6fba4e77p-7,
                                          0x1.5d87fe78a6731p-10};

  // The high parts are multiples of 2^-42, so their sum with the exponent is exact.
  static TwoPart<double> tableSum(double exponent, StageRow<double> a, StageRow<double> b,
                                  StageRow<double> c) {
    return {((exponent + a.high) + b.high) + c.high, a.low + (b.low + c.low)};
  }
};

template <>
struct Method<float> {
  static constexpr auto& firstStage = log2Stages32First;
  static constexpr auto& secondStage = log2Stages32Second;
  static constexpr auto& thirdStage = log2Stages32Third;
  static constexpr float halvedFrom = 0x1.7p0f;
  static constexpr int bitsPerStage = 2;
  static constexpr auto& powersOfTwo = exp2Table128Pair;
  static constexpr int subnormalShift = 64;
  static constexpr float log2Correction[] = {0x1.d4c6d2p-11f, -0x1.6386bap-2f, 0x1.48ded2p-3f,
                                             -0x1.563d42p-4f};
  static constexpr float exp2Series[] = {0x1.62e43p-1f, 0x1.ebfbep-3f, 0x1.c6b08ep-5f};

  // Beside a large exponent a float has no room for the high parts, so their errors are kept.
  static TwoPart<float> tableSum(float exponent, StageRow<float> a, StageRow<float> b,
                                 StageRow<float> c) {
    const auto [first, firstError] = fastTwoSum(exponent, a.high);
    const auto [second, secondError] = fastTwoSum(first, b.high);
    const auto [third, thirdError] = fastTwoSum(second, c.high);
    return {third, c.low + (b.low + (a.low + (thirdError + (firstError + secondError))))};
  }
};

// The row that the fraction bits of x select, leaving out the first `skipped`.
template <class T, size_t rows>
StageRow<T> rowFor(const T (&table)[rows][3], T x, int skipped) {
  constexpr int width = std::bit_width(rows);  // the index bits, and one to round by
  const size_t window = bitsOf(x) >> (fractionBits<T> - skipped - width) & ((1u << width) - 1);
  const auto& [factor, high, low] = table[(window + 1) / 2];
  return {factor, high, low};
}

template <class T>
struct Logarithm {
  TwoPart<T> value;
  T estimate;
};

// log2 x for a positive x, and a first estimate of it.
template <class T>
Logarithm<T> log2ByStages(T x) {
  using M = Method<T>;
  const int shift = biasedExponent(x) == 0 ? M::subnormalShift : 0;
  if (shift != 0) x *= powerOfTwo<T>(shift);
  const T m = inUnitBinade(x);
  const int exponent = biasedExponent(x) - exponentBias<T> - shift + (m >= M::halvedFrom);

  const StageRow<T> first = rowFor(M::firstStage, m, 0);
  const T once = m * first.factor;
  const StageRow<T> second = rowFor(M::secondStage, once, M::bitsPerStage);
  const T twice = once * second.factor;
  const StageRow<T> third = rowFor(M::thirdStage, twice, 2 * M::bitsPerStage);
  const T thrice = twice * third.factor;

  // The product of the factors is exact, so this is all that the three roundings lost.
  const auto [mHigh, mLow] = splitInHalves(m);
  const auto [cHigh, cLow] = splitInHalves((first.factor * second.factor) * third.factor);
  const T wLow = (((mHigh * cHigh - thrice) + cHigh * mLow) + mHigh * cLow) + mLow * cLow;
  const T wHigh = thrice - M::thirdStage[0][0];
  const T w = wHigh + wLow;

  const TwoPart<T> tables = M::tableSum(static_cast<T>(exponent), first, second, third);
  const auto [estimate, estimateError] = fastTwoSum(tables.high, wHigh);
  const auto [corrected, correctedError] = fastTwoSum(estimate, horner(w, M::log2Correction) * w);
  const auto [sum, sumError] = fastTwoSum(corrected, tables.low + (wLow + estimateError));
  return {{sum, sumError + correctedError}, estimate};
}

// sign 2^scale (power + excess), where the sum is between 1/2 and 4.
template <class T>
T scaledResult(T power, T excess, int scale, T sign) {
  constexpr int lowestNormal = 1 - exponentBias<T>;
  const auto [sum, sumError] = fastTwoSum(power, excess);
  const int exponent = biasedExponent(sum) - exponentBias<T> + scale;
  if (exponent > exponentBias<T> || exponent < lowestNormal - fractionBits<T> - 10) {
    return beyondRange(exponent > 0, sign);
  }
  if (exponent >= lowestNormal) {
    return sign * fromBits(bitsOf(sum) + (static_cast<BitsOf<T>>(scale) << fractionBits<T>));
  }

  const T raisedScale = powerOfTwo<T>(scale + Method<T>::subnormalShift);
  const T lower = sign * powerOfTwo<T>(-Method<T>::subnormalShift);
  if (exponent < lowestNormal - 10) return lower * (sum * raisedScale);
  // So close to the normal range, rounding twice would show. The high half still scales exactly.
  const auto [high, low] = splitInHalves(sum);
  return (high * raisedScale) * lower + ((low + sumError) * raisedScale) * lower;
}

template <class T>
T finitePower(T x, T y, T sign) {
  const auto [log2x, estimate] = log2ByStages(x);
  const int size = productExponent(y, estimate);
  if (size >= 11) return beyondRange(isNegative(y) == isNegative(estimate), sign);
  if (size <= -62) return sign;

  const PowProduct<T> product = powProduct(y, log2x, splitInHalves<T>);
  const int n = stepsOf(product.shifted);
  const T r = product.r();
  const auto& [power, powerLow] = Method<T>::powersOfTwo[n & 127];
  const T excess = (horner(r, Method<T>::exp2Series) * r) * power + powerLow;
  return scaledResult(power, excess, n >> 7, sign);
}

// Under denormals-are-zero a subnormal compares equal to zero, and here becomes one.
float asProcessorSees(float x) { return x == 0 ? x + x : x; }

}  // namespace

Outcome<double> powScalar64(double x, double y) {
  return powWithSpecialValues<NaNOperand::quieted>(x, y, finitePower<double>);
}

Outcome<float> powScalar_32f_A11(float x, float y) {
  return powWithSpecialValues<NaNOperand::quieted>(asProcessorSees(x), asProcessorSees(y),
                                                   finitePower<float>);
}

}  // namespace lumvm
