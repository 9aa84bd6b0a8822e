// What the Atanh kernels on the SSE unit share: the sign, the poles and all that lies beyond them.
#pragma once

#include "frame/block_kernel.h"

namespace lumvm {

// Class::ofMagnitude(a) is atanh a for 0 <= a < 1.
template <class Class, class T>
struct AtanhKernel {
  static constexpr Guard guard{Sse::masked, X87::masked};
  static constexpr int blockSize = 2 * Vector<T>::lanes;
  static constexpr Fallback fallback = Fallback::specialElements;
  static constexpr lumStatus reportOrder[] = {lumWarnDomain, lumWarnSingularity};

  static MaskOf<T> screen(Vector<T> x) { return ~(abs(x) < T{1}); }
  static Vector<T> formula(Vector<T> x) { return orSign(Class::ofMagnitude(abs(x)), signOf(x)); }

  static Outcome<T> specialValueRoutine(T x) {
    if (isNaN(x)) return {x};
    if (abs(x) == 1) return {copySign(infinity<T>, x), lumWarnSingularity};
    return {defaultNaN<T>, lumWarnDomain};
  }
};

}  // namespace lumvm
