// What the kernels of the complex logarithm share. For z = x + iy,
// ln z = ln(x^2 + y^2)/2 + i atan2(y, x).
#pragma once

#include "complex/scalar/scalar_complex.h"
#include "frame/mask_kernel.h"

namespace lumvm {

// Near the unit circle the rounded x^2 + y^2 has lost the bits that make up its logarithm, so those
// lanes take a path of their own. A class gives nearOne(z), that logarithm as lnNearOne(z) and as
// lnFarFromOne(z), and phase(y, x).
template <class Class, class T>
struct LnKernel {
  using Z = Complex<Vector<T>>;
  static constexpr int vectorsPerPass = vectorRegisters / 4;

  // The vectors share each branch, so that their work can be interleaved.
  template <int vectors>
  static Block<Z, vectors> logarithms(const Block<Z, vectors>& z) {
    MaskOf<T> nearOne[vectors], farLanes{};
    Vector<T> logOfNorm[vectors]{};
    Block<Z, vectors> result;
#pragma GCC unroll 4
    for (int v = 0; v < vectors; ++v) {
      nearOne[v] = Class::nearOne(z[v]);
      farLanes = farLanes | ~nearOne[v];
      result.vector[v].im = Class::phase(z[v].im, z[v].re);
    }
    if (any(farLanes)) [[likely]] {
#pragma GCC unroll 4
      for (int v = 0; v < vectors; ++v) logOfNorm[v] = Class::lnFarFromOne(z[v]);
    }
#pragma GCC unroll 4
    for (int v = 0; v < vectors; ++v) {
      if (any(nearOne[v])) [[unlikely]] {
        logOfNorm[v] = select(nearOne[v], Class::lnNearOne(z[v]), logOfNorm[v]);
      }
      result.vector[v].re = logOfNorm[v] * T(0.5);
    }
    return result;
  }

  static constexpr auto blockFormula = [](const auto& z) { return logarithms(z); };
  static Z formula(Z z) { return logarithms<1>({z})[0]; }

  // No element warns.
  static Outcome<Complex<T>> specialValueRoutine(Complex<T> z) {
    return {throughDouble<scalarClog>(z)};
  }
};

}  // namespace lumvm
