// What the scalar complex routines share: rounding a result, NaNs, and the quarter turn.
//
// An Extended that crosses a call goes through memory, slowly. So the longer routines inline
// their steps, and of two independent calls the one with the longer chain of operations comes
// first.
#pragma once

#include "complex/ext/ext_real.h"
#include "complex/scalar/scalar_complex.h"

namespace lumvm {

// Raises the SSE flags of x * x, which work on the x87 unit would not.
inline void raiseFlagsOfSquare(double x) {
  volatile double value = x;
  value = value * x;
}

inline bool isSubnormal(double x) { return biasedExponent(x) == 0 && !isZero(x); }

// Compares encodings, so that it raises no SSE flag and heeds no mode. False for a NaN.
inline bool isBelow(double x, double bound) { return magnitudeBits(x) < bitsOf(bound); }

inline Complex<double> rounded(Extended re, Extended im) {
  const Complex<double> z{static_cast<double>(re), static_cast<double>(im)};
  if (isSubnormal(z.re) || isSubnormal(z.im)) raiseFlagsOfSquare(smallestNormal<double>);
  return z;
}

// A magnitude with the sign of x, which may be a zero.
inline Extended withSignOf(Extended magnitude, double x) {
  return magnitude * signFactor(isNegative(x));
}

// The sine or cosine of an infinity or a NaN.
inline double invalidAngle(double y) { return isNaN(y) ? quieted(y) : defaultNaN<double>; }

inline bool hasNaN(Complex<double> z) { return isNaN(z.re) || isNaN(z.im); }
inline double nanOf(Complex<double> z) { return firstNaN(z.re, z.im); }

// -x, but a NaN keeps its sign. The negation is the sign bit flipped in an SSE register, where the
// 32-bit build would flip it in the upper half of the value in a general register, to be stored in
// halves and then loaded whole.
inline double opposite(double x) { return isNaN(x) ? x : -x; }

inline Complex<double> timesI(Complex<double> z) { return {opposite(z.im), z.re}; }

// -i f(i z), which makes a circular function of its hyperbolic twin.
template <auto f>
Complex<double> quarterTurned(Complex<double> z) {
  const auto [re, im] = f(timesI(z));
  return {im, opposite(re)};
}

}  // namespace lumvm
