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

// 1/sqrt(x) over the whole normal range, to 11 bits. It has 21 bits, so its square is exact.
// With x = m 4^k and m in [1, 4), it is the single-precision estimate for m, times 2^-k.
inline Double2 rsqrtSeed64(Double2 x) {
  // A float's fraction lies three bits to the left of that in a double's upper word.
  constexpr int widening = 3;
  constexpr uint64_t parityAndFraction = uint64_t{0x00ffffff} << 32;
  constexpr uint64_t floatOne = uint64_t{bitsOf(1.0f)} << 32;
  constexpr uint64_t evenExponent = uint64_t{0xffe00000} << 32;
  // From a float's bias to a double's, and the 511 that comes with k below.
  constexpr uint64_t rebias = uint64_t{1023 - 127 + 511} << fractionBits<double>;

  // One binade lower the exponent field is 2 (k + 511), plus 1 where m is 2 or more.
  const Bits2 lowered = bitsOf(x) - bitsOf(smallestNormal<double>);
  const Bits2 m = (lowered << widening & parityAndFraction) + floatOne;
  const Bits2 estimate = reinterpret<Bits2>(rsqrtEstimate(reinterpret<Float4>(m))) >> widening;
  return leadingBits<21>(fromBits(estimate + rebias - ((lowered & evenExponent) >> 1)));
}

// t (1 + e)^(-1/2) up to e^degree, with e = x t^2 - 1 for the seed t.
template <size_t degree, class V>
V rsqrtBySeries(V x, V t) {
  return rootCorrection<degree>(x * (t * t) - ScalarOf<V>(1)) * t + t;
}

// A zero stays as it is.
template <size_t degree>
Double2 sqrtBySeries(Double2 x) {
  return rsqrtBySeries<degree>(x, unless(x == 0.0, rsqrtSeed64(x))) * x;
}

// The correction of the seed t to full precision, for which x is taken in two parts.
inline Double2 fullCorrection(Double2 x, Double2 t) {
  return rootCorrection<5>(seedError(cut<21>(x), t));
}

// All but correctly rounded, as the leading product is exact.
inline Double2 sqrtBySplitSeries(Double2 x) {
  const Double2 t = rsqrtSeed64(x);
  return correctedRoot(x, cut<21>(x), t, fullCorrection(x, t));
}

}  // namespace lumvm
