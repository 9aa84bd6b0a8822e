// a b + c d in two parts, within a relative 2^-104 however nearly the products cancel: both are
// formed exactly, from pieces of their factors. Factors of any size are first taken apart into
// significand and exponent.
#pragma once

#include "frame/elements.h"

namespace lumvm {

// x y with its rounding error. Every operation after the first is exact in any rounding mode: no
// product of pieces has more than 53 bits, and each takes away the leading bits of what is left.
template <class T>
TwoPart<T> productOfPieces(T x, T y) {
  const auto [xHigh, xRest] = cut<26>(x);
  const auto [yHigh, yRest] = cut<26>(y);
  const auto [yMiddle, yLow] = cut<26>(yRest);
  const T product = x * y;
  const T leading = ((xHigh * yHigh - product) + xHigh * yRest) + xRest * yHigh;
  return {product, (leading + xRest * yMiddle) + xRest * yLow};
}

// The high part is the rounded sum.
template <class T>
TwoPart<T> sumOfProducts(T a, T b, T c, T d) {
  const TwoPart<T> first = productOfPieces(a, b);
  const TwoPart<T> second = productOfPieces(c, d);
  const TwoPart<T> highs = twoSum(first.high, second.high);
  // When the high parts cancel the low ones lead, so their sum keeps its error too.
  const TwoPart<T> lows = twoSum(first.low, second.low);
  const TwoPart<T> sum = fastTwoSum(highs.high, highs.low + lows.high);
  return fastTwoSum(sum.high, sum.low + lows.low);
}

// The lanes with a part below 2^-459, where a product of pieces could underflow, or with a part
// whose upper 32 bits, without the sign, exceed `lastHighWord`.
inline Mask2 needsScaling(Complex<Double2> a, Complex<Double2> b, uint32_t lastHighWord) {
  const auto partsOutside = [=](Complex<Double2> z) {
    const Bits4 words = highWords(bitsOf(z.re), bitsOf(z.im)) & ~signBit<float>;
    return bitsOf(outside(words, highWord(0x1p-459), lastHighWord));
  };
  const Bits4 parts = partsOutside(a) | partsOutside(b);
  return {fromBits(shuffle<0, 0, 1, 1>(parts, parts) | shuffle<2, 2, 3, 3>(parts, parts)).native};
}

// significand * 2^exponent
template <class T>
struct WithExponent {
  T significand;
  int exponent;

  friend WithExponent operator-(WithExponent x) { return {-x.significand, x.exponent}; }
};

// A finite x with its significand in [1, 2). A zero gets an exponent that makes its products
// smaller than any other.
inline WithExponent<double> takeApart(double x) {
  if (x == 0) return {0, -4 * exponentBias<double>};
  const int lift = biasedExponent(x) == 0 ? 53 : 0;
  const double normal = x * powerOfTwo<double>(lift);
  return {fromBits((bitsOf(normal) & ~exponentField<double>) | bitsOf(1.0)),
          biasedExponent(normal) - exponentBias<double> - lift};
}

inline Complex<WithExponent<double>> takeApart(Complex<double> z) {
  return {takeApart(z.re), takeApart(z.im)};
}

// A product more than 79 binades below the other is left out.
inline WithExponent<TwoPart<double>> sumOfProducts(WithExponent<double> a, WithExponent<double> b,
                                                   WithExponent<double> c, WithExponent<double> d) {
  const int first = a.exponent + b.exponent;
  const int second = c.exponent + d.exponent;
  const int larger = first > second ? first : second;
  const auto scale = [=](int e) { return larger - e > 79 ? 0.0 : powerOfTwo<double>(e - larger); };
  return {sumOfProducts(a.significand * scale(first), b.significand, c.significand * scale(second),
                        d.significand),
          larger};
}

// x rounded to a double, with overflow and gradual underflow as in the mode in force.
inline Outcome<double> putTogether(WithExponent<TwoPart<double>> x) {
  if (x.significand.high == 0) return {0.0};
  const auto [leading, trailing] = splitInHalves(x.significand.high);
  const double rest = trailing + x.significand.low;
  const auto [sum, sumExponent] = takeApart(leading + rest);
  const int e = x.exponent + sumExponent;
  if (e >= 1024) return {sum * 0x1p1023 * 0x1p1023, lumWarnOverflow};
  if (e >= -1022) return {sum * powerOfTwo<double>(e)};
  if (e < -1075) return {sum * 0x1p-1022 * 0x1p-1022};

  const double lifted = powerOfTwo<double>(e + 53);
  // So many bits are lost down here that it hardly matters that the sum was rounded before.
  if (e < -1035) return {sum * lifted * 0x1p-53};
  // The leading part is short enough to stay exact, so there is one rounding: that of the rest.
  const double normalizer = powerOfTwo<double>(-sumExponent);
  return {leading * normalizer * lifted * 0x1p-53 + rest * normalizer * lifted * 0x1p-53};
}

inline Outcome<Complex<double>> putTogether(Complex<WithExponent<TwoPart<double>>> z) {
  const Outcome<double> re = putTogether(z.re);
  const Outcome<double> im = putTogether(z.im);
  return {{re.result, im.result}, re.status != lumOk ? re.status : im.status};
}

// a b in two parts, for vectors that need no scaling or for an element that is taken apart.
template <class T>
auto twoPartProduct(Complex<T> a, Complex<T> b) {
  return Complex{sumOfProducts(a.re, b.re, -a.im, b.im), sumOfProducts(a.im, b.re, a.re, b.im)};
}

// The same for a conj(b). Only parts of a are negated, so those of b are cut into pieces once.
template <class T>
auto twoPartProductByConj(Complex<T> a, Complex<T> b) {
  return Complex{sumOfProducts(a.re, b.re, a.im, b.im), sumOfProducts(a.im, b.re, -a.re, b.im)};
}

}  // namespace lumvm
