// The reduction of the single-precision logarithms that need no table: x = 2^n (1 + f), with
// 1 + f in the binade that starts at a pivot below 1, so that f is small on both sides of x = 1.
#pragma once

#include "frame/simd/simd.h"

namespace lumvm {

constexpr float twoThirds = 0x1.555556p-1f;

struct PivotReduction32 {
  Int4 n;
  Float4 f;  // exact
};

// For a positive normal x. The subtraction borrows from the exponent where the fraction is below
// the pivot's.
inline PivotReduction32 reduceByPivot(Float4 x, float pivot) {
  const Bits4 distance = bitsOf(x) - bitsOf(pivot);
  return {.n = asSigned(distance) >> fractionBits<float>,
          .f = fromBits((distance & fractionField<float>)+bitsOf(pivot)) - 1.0f};
}

// f + f^2 (c[0] + c[1] f + ...), the form of the polynomials for ln(1 + f).
template <size_t n>
Float4 lnSeries(Float4 f, const float (&c)[n]) {
  return horner(f, c) * f * f + f;
}

}  // namespace lumvm
