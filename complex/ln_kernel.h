// What the kernels of the complex logarithm share. For z = x + iy,
// ln z = ln(x^2 + y^2)/2 + i atan2(y, x).
#pragma once

#include "complex/scalar/scalar_complex.h"
#include "frame/mask_kernel.h"

namespace lumvm {

// The elements that a screen marks take the scalar logarithm, and none of them warns.
template <class T>
struct WithLnCallout {
  static Outcome<Complex<T>> specialValueRoutine(Complex<T> z) {
    return {throughDouble<scalarClog>(z)};
  }
};

// ln|z|. Near the unit circle the rounded x^2 + y^2 has lost the bits that make up its logarithm,
// so those lanes take a path of their own. A path that no lane takes is not evaluated.
template <int lanes, class NearPath, class FarPath>
auto logOfModulus(Mask<lanes> nearOne, NearPath nearPath, FarPath farPath) {
  decltype(farPath()) logOfNorm{};
  if (any(~nearOne)) [[likely]] {
    logOfNorm = farPath();
  }
  if (any(nearOne)) [[unlikely]] {
    logOfNorm = select(nearOne, nearPath(), logOfNorm);
  }
  return logOfNorm * ScalarOf<decltype(logOfNorm)>(0.5);
}

}  // namespace lumvm
