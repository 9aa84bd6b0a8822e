// The reduction for fractional powers. The significand of x is c (1 + r), where c is the centre of
// its thirty-second of [1, 2), so that a power of it is a tabulated power of c times a short
// polynomial in r.
#pragma once

#include "frame/simd/simd.h"
#include "power/tables/pow3o2_rcp_table.h"

namespace lumvm {

template <class T>
struct CentreReduction {
  Vector<T> r;          // at most 1/65 in magnitude
  Vector<BitsOf<T>> j;  // 0 to 31: c = 1 + (2j + 1)/64
};

// `rcpTable` holds -1/c. Reads only the fraction of x, so it takes any input.
template <class T>
CentreReduction<T> reduceToCentre(Vector<T> x, const T (&rcpTable)[32]) {
  const auto fraction = bitsOf(x) & fractionField<T>;
  const Vector<T> significand = fromBits(fraction | bitsOf(T{1}));
  const Vector<T> centre = fromBits(bitsOf(leadingBits<6>(significand)) | bitsOf(T{1 + 0x1p-6}));
  const auto j = fraction >> (fractionBits<T> - 5);
  // The difference is exact.
  return {(centre - significand) * gather(rcpTable, j), j};
}

inline CentreReduction<double> reduceToCentre(Double2 x) {
  return reduceToCentre(x, pow3o2RcpTable);
}

}  // namespace lumvm
