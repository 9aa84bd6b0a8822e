// What the block kernels of Sqrt, InvSqrt and Pow3o2 share: the guard, the screens, and the results
// outside the positive normal numbers. A class adds its formula, and its result for a positive
// `subnormal`.
#pragma once

#include "frame/block_kernel.h"
#include "frame/moderate.h"

namespace lumvm {

template <class T>
struct RootKernel {
  // Near both ends of the range the low parts and the seed's square are subnormal.
  static constexpr Guard guard{Sse::masked, X87::masked, Rounding::callers, Underflow::gradual};
  static constexpr int blockSize = 4 * Vector<T>::lanes;
  static constexpr Fallback fallback = Fallback::specialElements;

  static bool surelyOrdinary(const auto& x) { return allModerateAndPositive(x); }
};

// For x^(1/2) and x^(3/2). Zeros are common, so the formula takes them too.
template <class Class, class T>
struct RisingRoot : RootKernel<T> {
  static MaskOf<T> screen(Vector<T> x) { return notPositiveNormal(x) & ~(x == T(0)); }

  static Outcome<T> specialValueRoutine(T x) {
    if (isNaN(x)) return {quieted(x)};
    if (isNegative(x)) return {defaultNaN<T>, lumWarnDomain};
    return {isInfinite(x) ? x : Class::subnormal(x)};
  }
};

// For x^(-1/2).
template <class Class, class T>
struct FallingRoot : RootKernel<T> {
  static MaskOf<T> screen(Vector<T> x) { return notPositiveNormal(x); }

  static Outcome<T> specialValueRoutine(T x) {
    if (isNaN(x)) return {quieted(x)};
    if (isZero(x)) return {copySign(infinity<T>, x), lumWarnSingularity};
    if (isNegative(x)) return {defaultNaN<T>, lumWarnDomain};
    return {isInfinite(x) ? T(0) : Class::subnormal(x)};
  }
};

}  // namespace lumvm
