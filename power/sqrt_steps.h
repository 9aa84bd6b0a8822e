// Square roots of positive normal numbers without a division or a square-root instruction: the
// processor's estimate of 1/sqrt(x), refined by Newton steps or by the series of modulus_steps.h.
#pragma once

#include "arith/modulus_steps.h"

namespace lumvm {

// The estimate, but zero for a zero, which a product with x then turns into a zero of its own sign.
inline Float4 sqrtSeed(Float4 x) { return unless(x == 0.0f, rsqrtEstimate(x)); }

// y (3 - r y) / 2 with y = x r: one Newton step on the seed r, times x.
inline Float4 sqrtByNewton(Float4 x) {
  const Float4 r = sqrtSeed(x);
  const Float4 y = x * r;
  return (r * y - 3.0f) * (y * -0.5f);
}

// 1/sqrt(x) over the whole normal range, to 11 bits, for two vectors. It has 21 bits, so its square
// is exact. With x = m 4^k and m in [1, 4), it is the single-precision estimate for m, times 2^-k.
// m takes the 23 leading fraction bits of x, cut, three of them from the lower word: the
// processor's estimate ignores these, but one that reads every bit, as an emulator's does, depends
// on them. For a zero it is positive and its square is finite.
inline Block<Double2, 2> rsqrtSeeds64(Double2 first, Double2 second) {
  // From a double's fraction to a float's, and from a float's to that in a double's upper word.
  constexpr int narrowing = fractionBits<double> - fractionBits<float>;
  constexpr int widening = fractionBits<float> - (fractionBits<double> - 32);
  constexpr uint32_t parityAndFraction = 0x00ffffff;
  constexpr uint32_t evenExponent = 0xffe00000;
  // From a float's bias to a double's, and the 512 that comes with k below.
  constexpr uint32_t rebias = (1023 - 127 + 512) << (fractionBits<double> - 32);

  // One binade higher the exponent field is 2 (k + 512), plus 1 where m is 2 or more.
  const Bits2 binade = bitsOf(smallestNormal<double>);
  const Bits2 a = bitsOf(first) + binade, b = bitsOf(second) + binade;
  const Bits4 raised = highWords(a, b);
  const Float4 m =
      fromBits((lowWords(a >> narrowing, b >> narrowing) & parityAndFraction) + bitsOf(1.0f));
  const Bits4 estimate = bitsOf(rsqrtEstimate(m)) >> widening;
  const Float4 words = fromBits(estimate + (rebias - ((raised & evenExponent) >> 1)));
  return {reinterpret<Double2>(interleaveLow(0.0f, words)),
          reinterpret<Double2>(interleaveHigh(0.0f, words))};
}

inline Double2 rsqrtSeed64(Double2 x) { return rsqrtSeeds64(x, x)[0]; }

// The formulas of a class that gives its result `fromSeed(x, t)`.
template <class Class>
struct Seeded64 {
  static Double2 formula(Double2 x) { return Class::fromSeed(x, rsqrtSeed64(x)); }

  static Block<Double2, 4> blockFormula(const Block<Double2, 4>& x) {
    const auto t = rsqrtSeeds64(x[0], x[1]), u = rsqrtSeeds64(x[2], x[3]);
    return {Class::fromSeed(x[0], t[0]), Class::fromSeed(x[1], t[1]), Class::fromSeed(x[2], u[0]),
            Class::fromSeed(x[3], u[1])};
  }
};

// t (1 + e)^(-1/2) up to e^degree, with e = x t^2 - 1 for the seed t.
template <size_t degree, class V>
V rsqrtBySeries(V x, V t) {
  return rootCorrection<degree>(x * (t * t) - ScalarOf<V>(1)) * t + t;
}

// A zero stays as it is.
template <size_t degree>
Double2 sqrtBySeries(Double2 x, Double2 t) {
  return rsqrtBySeries<degree>(x, t) * x;
}

// The correction of the seed t to full precision, for which x is taken in two parts.
inline Double2 fullCorrection(Double2 x, Double2 t) {
  return rootCorrection<5>(seedError(cut<21>(x), t));
}

// All but correctly rounded, as the leading product is exact. A zero may change its sign.
inline Double2 sqrtBySplitSeries(Double2 x, Double2 t) {
  return correctedRoot(x, cut<21>(x), t, fullCorrection(x, t));
}

}  // namespace lumvm
