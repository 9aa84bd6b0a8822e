// What the Erfc kernels share. erfc |x| = e^(-x^2) P(|x|), where P varies slowly and is fitted
// piece by piece, and erfc x = 2 - erfc |x| for a negative x.
#pragma once

#include "frame/simd/simd.h"

namespace lumvm {

// What +-erfc |x| is added to: 2 for a negative x, else 0.
template <class V>
V erfcOffset(V x) {
  static_assert(signBit<V> >> 1 == bitsOf(ScalarOf<V>(2)));
  return fromBits(signOf(x) >> 1);
}

// The row for `a` of a table whose row 0 serves everything below 2^firstBinade, and whose other
// rows serve the 2^partBits equal parts of each binade from there on. Any input gets a row of the
// table.
template <int firstBinade, int partBits, size_t rows, size_t columns>
Rows<double, columns> fitFor(Double2 a, const double (&fits)[rows][columns]) {
  constexpr int shift = fractionBits<double> - partBits;
  constexpr uint64_t first = (bitsOf(powerOfTwo<double>(firstBinade)) >> shift) - 1;
  constexpr double lowest = fromBits(first << shift);
  constexpr double highest = fromBits((first + rows - 1) << shift);
  return gather(fits, (bitsOf(min(max(a, lowest), highest)) >> shift) - first);
}

template <size_t columns>
struct QuarterFit {
  Rows<double, columns> coefficients;
  Double2 t;  // a less the start of its interval, which is exact
};

// For the tables whose intervals are [0, 1/4) and the quarters of the binades above.
template <size_t rows, size_t columns>
QuarterFit<columns> quarterFitFor(Double2 a, const double (&fits)[rows][columns]) {
  return {fitFor<-2, 2>(a, fits), a - where(a >= 0.25, leadingBits<3>(a))};
}

}  // namespace lumvm
