// |x|^(2/3) for an x that is not normal, in either precision. A subnormal is scaled by 2^99, takes
// the method of cbrt_core.h, and gives back 2^66 in the scale of its table row.
#pragma once

#include "power/cbrt_core.h"

namespace lumvm {

template <class T, size_t n>
T pow2o3Scalar(T x, const T (&rcpTable)[32], const T (&rootTable)[96][2], const T (&series)[n]) {
  if (!isFinite(x) || isZero(x)) return x * x;
  const Vector<T> scaled = x * T{0x1p99};
  const auto [r, j] = reduceToCentre(scaled, rcpTable);
  const auto [power, rho] = splitExponent(scaled);
  const TwoPart root = scaledRow(rootTable, rootRow(rho, j), power * power * T{0x1p-66});
  return timesWholeSeries(root, r, series);
}

}  // namespace lumvm
