// The sine, cosine and tangent of one finite double of any size, a little over half an ulp off at
// most. They need rounding to nearest. Infinities and NaNs are the business of callouts.h.
#pragma once

#include "frame/elements.h"

namespace lumvm {

double scalarSin(double x);
double scalarCos(double x);
Both<double> scalarSinCos(double x);  // the sine, then the cosine
double scalarTan(double x);

// Those of the double-precision Fast kernels, for |x| >= 2^17. They give up a few bits.
double sinScalar_64f_A26(double x);
double cosScalar_64f_A26(double x);
Both<double> sinCosScalar_64f_A26(double x);

// Below 2^-252 the powers of x in the polynomials would underflow.
constexpr bool isTinyAngle(double x) { return biasedExponent(x) < exponentBias<double> - 252; }

// The sine or tangent of a tiny angle: x, by arithmetic that heeds the underflow mode.
inline double oddOfTinyAngle(double x) { return isZero(x) ? x : (x * 0x1p55 - x) * 0x1p-55; }

}  // namespace lumvm
