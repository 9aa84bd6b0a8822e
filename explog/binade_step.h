// A number as 2^e m with 1 <= m < 2: the reduction of a logarithm, and the table row for m.
#pragma once

#include "frame/simd/simd.h"

namespace lumvm {

template <class V>
struct Binade {
  V e;
  V m;
};

// Of 2^shift x, for a positive normal x.
template <int shift = 0>
Binade<Float4> binadeOf(Float4 x) {
  const Int4 biased = asSigned(bitsOf(x) >> fractionBits<float>);
  return {toFloat(biased - (exponentBias<float> - shift)), inUnitBinade(x)};
}

template <int shift = 0>
Binade<Double2> binadeOf(Double2 x) {
  constexpr double offset = 0x1p52 + (exponentBias<double> - shift);
  return {fromBits((bitsOf(x) >> fractionBits<double>) | bitsOf(0x1p52)) - offset, inUnitBinade(x)};
}

// The j of the cell [1 + j/256, 1 + (j + 1)/256) that holds the significand of x.
inline Bits2 cellOf256(Double2 x) { return (bitsOf(x) >> (fractionBits<double> - 8)) & 255; }

// The j of the 1 + j/2^indexBits that is nearest to the significand of x; ties go up.
template <int indexBits, Real V>
auto nearestRow(V x) {
  constexpr int dropped = fractionBits<V> - indexBits;
  return ((bitsOf(x) & fractionField<V>)+(BitsOf<V>{1} << (dropped - 1))) >> dropped;
}

// f series(f) + e logOfTwo, with f = m - 1.
template <size_t n>
Float4 logBySeries(Binade<Float4> x, const float (&series)[n], float logOfTwo) {
  const Float4 f = x.m - 1.0f;
  return f * horner(f, series) + x.e * logOfTwo;
}

}  // namespace lumvm
