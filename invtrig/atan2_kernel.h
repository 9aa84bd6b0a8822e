// What the kernels of Atan2 share, and Arg as Atan2 of the imaginary and the real part.
#pragma once

#include "frame/elements.h"
#include "frame/fp_control_guard.h"
#include "frame/simd/x87_functions.h"
#include "invtrig/atan2_scalar.h"

namespace lumvm {

// Ordinary operands can have subnormal low parts, bounds or reciprocals, and flushing those would
// cost up to every bit of the result.
constexpr Guard atan2Guard(X87 control) {
  return {Sse::masked, control, Rounding::callers, Underflow::gradual};
}

template <class T>
struct Atan2WithCallout {
  static constexpr Guard guard = atan2Guard(X87::untouched);

  static Outcome<T> specialValueRoutine(T y, T x) { return {atan2Callout(y, x)}; }
};

template <class T, X87 control>
struct Atan2WithX87 {
  static constexpr Guard guard = atan2Guard(control);

  static Outcome<T> specialValueRoutine(T y, T x) { return {x87::atan2(y, x)}; }
};

template <class Atan2, class T>
struct Arg : Atan2 {
  static MaskOf<T> screen(Complex<Vector<T>> z) { return Atan2::screen(z.im, z.re); }
  static Vector<T> formula(Complex<Vector<T>> z) { return Atan2::formula(z.im, z.re); }

  static Outcome<T> specialValueRoutine(Complex<T> z) {
    return Atan2::specialValueRoutine(z.im, z.re);
  }
};

}  // namespace lumvm
