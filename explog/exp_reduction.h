// The reduction x = n ln2/N + r, with an integer n and r within about ln2/2N of zero.
// It needs rounding to nearest.
#pragma once

#include "explog/constants.h"
#include "frame/simd/simd.h"

namespace lumvm {

// From here up e^x overflows: 88.7228394 and 709.7827128933841.
template <class T>
constexpr T expOverflowBound = 0x1.62e43p6f;
template <>
inline constexpr double expOverflowBound<double> = 0x1.62e42fefa39fp9;

// The step ln2/N. Its high part is short, so that n times it is exact.
template <class T>
struct ExpGrid {
  T stepsPerUnit;
  T stepHigh;
  T stepLow;
};

// N = 1 needs no table.
constexpr ExpGrid<float> expGrid1Float{log2OfE<float>, lnTwoInParts<float>.high,
                                       lnTwoInParts<float>.low};

template <class T>
struct ExpReduction {
  Vector<T> r;
  Vector<BitsOf<T>> n;  // in the low bits; the shifter's own stand above, until a shift drops them
};

template <class T>
ExpReduction<T> reduceOn(const ExpGrid<T>& grid, Vector<T> x) {
  const Vector<T> shifted = x * grid.stepsPerUnit + shifter<T>;
  const Vector<T> n = shifted - shifter<T>;
  return {(x - n * grid.stepHigh) - n * grid.stepLow, bitsOf(shifted)};
}

// 2^(floor(n/N) + offset), which must be normal; or 0 in the binade below the normal range.
template <int N, int offset, class Bits>
auto scaleOf(Vector<Bits> n) {
  using Result = decltype(fromBits(n));
  constexpr int shift = fractionBits<Result> - std::countr_zero(unsigned{N});
  return fromBits(((n + (exponentBias<Result> + offset) * N) << shift) & exponentField<Result>);
}

}  // namespace lumvm
