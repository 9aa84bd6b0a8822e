// The scalar complex routines: one element at a time, computed in extended precision and rounded
// once to double. Zeros, infinities and NaNs are cases of their own, and there is no status.
//
// They need the x87 unit as X87::extended sets it. They may leave x87 flags, and they raise the SSE
// underflow flag for a subnormal result. A file that only calls them needs no x87 unit itself.
#pragma once

#include "frame/elements.h"

namespace lumvm {

Complex<double> scalarCexp(Complex<double> z);
Complex<double> scalarClog(Complex<double> z);
Complex<double> scalarClog10(Complex<double> z);
Complex<double> scalarCpow(Complex<double> a, Complex<double> b);
Complex<double> scalarCsqrt(Complex<double> z);

Complex<double> scalarCsinh(Complex<double> z);
Complex<double> scalarCcosh(Complex<double> z);
Complex<double> scalarCtanh(Complex<double> z);
Complex<double> scalarCsin(Complex<double> z);
Complex<double> scalarCcos(Complex<double> z);
Complex<double> scalarCtan(Complex<double> z);

Complex<double> scalarCasinh(Complex<double> z);
Complex<double> scalarCacosh(Complex<double> z);
Complex<double> scalarCatanh(Complex<double> z);
Complex<double> scalarCasin(Complex<double> z);
Complex<double> scalarCacos(Complex<double> z);
Complex<double> scalarCatan(Complex<double> z);

// Conversions by the x87 unit, which keep subnormals and round to nearest whatever the SSE unit's
// modes are.
Complex<double> exactDoubles(Complex<float> z);
Complex<float> nearestFloats(Complex<double> z);

inline Complex<double> exactDoubles(Complex<double> z) { return z; }

// A routine on elements of either precision. Floats are widened exactly, and the result is
// narrowed in the SSE unit's modes.
template <auto routine, class T, class... Rest>
Complex<T> throughDouble(Complex<T> z, Rest... rest) {
  const auto [re, im] = routine(exactDoubles(z), exactDoubles(rest)...);
  return {static_cast<T>(re), static_cast<T>(im)};
}

}  // namespace lumvm
