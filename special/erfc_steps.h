// What the Erfc kernels share. erfc |x| = e^(-x^2) P(|x|), where P varies slowly and is fitted
// piece by piece, and erfc x = 2 - erfc |x| for a negative x.
#pragma once

#include "frame/simd/simd.h"

namespace lumvm {

// What +-erfc |x| is added to.
template <class V>
V erfcOffset(V x) {
  return where(isNegative(x), V(ScalarOf<V>(2)));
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

// y = n ln2/128 + r with n = 128 m + j, so that e^y = 2^m 2^(j/128) e^r.
struct ExpSteps {
  Double2 n;
  Bits2 j;
  Bits2 m;  // in its low 12 bits

  explicit ExpSteps(Double2 y) {
    constexpr double stepsPerUnit = 0x1.71547652b82fep7;  // 128/ln 2
    const Double2 shifted = y * stepsPerUnit + shifter<double>;
    n = shifted - shifter<double>;
    j = bitsOf(shifted) & 127;
    m = bitsOf(shifted) >> 7;
  }

  // 2^(m + offset), which must be a normal number, with the sign of x.
  Double2 signedScale(Double2 x, int offset = 0) const {
    return orSign(fromBits((m + (exponentBias<double> + offset)) << fractionBits<double>),
                  signOf(x));
  }
};

}  // namespace lumvm
