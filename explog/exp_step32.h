// The single-precision exponential step. With x = n ln2/128 + r and n = 128 m + j,
// e^x = 2^m 2^(j/128) e^r: a scale from exponent bits, one table row, and a quadratic in r.
#pragma once

#include "explog/tables/exp2_table128_float.h"
#include "frame/simd/simd.h"

namespace lumvm {

// Below this magnitude e^x is a normal float, so its scale can be built from exponent bits.
constexpr float expNormalBound32 = 0x1.5d58ap6f;  // 87.3365479

struct ExpReduction32 {
  Float4 r;     // within about ln2/256 of zero
  Bits4 j;      // n mod 128
  Bits4 scale;  // the encoding of 2^m
};

inline ExpReduction32 reduceExp32(Float4 x) {
  constexpr float stepsPerUnit = 0x1.715476p7f;  // 128/ln 2
  constexpr float stepHigh = 0x1.63p-8f;         // ln2/128 to 9 bits, so that n times it is exact
  constexpr float stepLow = -0x1.bd0106p-20f;
  // Its encoding over 128 is a multiple of 512, so only m survives the shift into the exponent.
  constexpr float roundingShifter = 0x1.6p23f;

  const Float4 shifted = x * stepsPerUnit + roundingShifter;
  const Float4 n = shifted - roundingShifter;
  return {.r = (x - n * stepHigh) - n * stepLow,
          .j = bitsOf(shifted) & 127,
          .scale = ((bitsOf(shifted) >> 7) + exponentBias<float>) << fractionBits<float>};
}

// 2^(j/128) e^r. The table's low part is relative to its high part, so it joins the series.
inline Float4 expSignificand32(Float4 r, Bits4 j) {
  const auto [high, relativeLow] = gather(exp2Table128Float, j);
  return ((r * r) * 0.5f + (relativeLow + r)) * high + high;
}

// e^x for |x| < expNormalBound32.
inline Float4 expStep32(Float4 x) {
  const auto [r, j, scale] = reduceExp32(x);
  return expSignificand32(r, j) * fromBits(scale);
}

}  // namespace lumvm
