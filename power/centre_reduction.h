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
  const Vector<T> significand = inUnitBinade(x);
  const Vector<T> centre = fromBits(bitsOf(leadingBits<6>(significand)) | bitsOf(T{1 + 0x1p-6}));
  const auto j = (bitsOf(x) & fractionField<T>) >> (fractionBits<T> - 5);
  // The difference is exact.
  return {(centre - significand) * gather(rcpTable, j), j};
}

inline CentreReduction<double> reduceToCentre(Double2 x) {
  return reduceToCentre(x, pow3o2RcpTable);
}

// power (1 + r p(r)), for a power in one part or in two. The small terms are added first.

template <class T, size_t n>
Vector<T> timesSeries(Vector<T> power, Vector<T> r, const T (&p)[n]) {
  return horner(r, p) * (power * r) + power;
}

template <class T, size_t n>
Vector<T> timesSeries(TwoPart<Vector<T>> power, Vector<T> r, const T (&p)[n]) {
  return (horner(r, p) * (power.high * r) + power.low) + power.high;
}

// The same for the special-value routines, which form r p(r) before its product with the power.
template <class T, size_t n>
T timesWholeSeries(TwoPart<Vector<T>> power, Vector<T> r, const T (&p)[n]) {
  return (((r * horner(r, p)) * power.high + power.low) + power.high)[0];
}

}  // namespace lumvm
