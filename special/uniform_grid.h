// Tables with a row for each point of a uniform grid, for functions that are corrected from the
// nearest point by a short Taylor series.
#pragma once

#include "frame/simd/simd.h"

namespace lumvm {

template <class V, class Row>
struct GridPoint {
  V z;      // |x|, but the last point for anything beyond it and for a NaN
  V point;  // z rounded to the grid
  Row row;
};

// The point nearest |x| of the grid whose row j belongs to j/stepsPerUnit.
template <int stepsPerUnit, class V, class Entry, size_t rows>
auto nearestGridPoint(V x, const Entry (&table)[rows][2]) {
  using T = ScalarOf<V>;
  constexpr T lastPoint = T(rows - 1) / stepsPerUnit;
  // Its last place is one step, so the low bits of the sum count the steps.
  constexpr T rounder = powerOfTwo<T>(fractionBits<T>) / stepsPerUnit;

  const V z = min(abs(x), lastPoint);
  const V shifted = z + rounder;
  return GridPoint<V, Rows<Entry, 2>>{z, shifted - rounder,
                                      gather(table, bitsOf(shifted) - bitsOf(rounder))};
}

// A word of a packed grid holds the fraction and three exponent bits of one number, and above them
// more bits of the function's value.
template <class T>
constexpr int packedFieldBits = fractionBits<T> + 3;
template <class T>
constexpr BitsOf<T> packedField = (BitsOf<T>{1} << packedFieldBits<T>)-1;

}  // namespace lumvm
