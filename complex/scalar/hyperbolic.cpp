// For z = x + iy: sinh z = sinh x cos y + i cosh x sin y, cosh z = cosh x cos y + i sinh x sin y,
// and tanh z = (sinh x cosh x + i sin y cos y)/(sinh^2 x + cos^2 y), in which nothing cancels.
// The circular functions are these at iz.
#include "complex/scalar/scalar_steps.h"

namespace lumvm {
namespace {

// The imaginary part of tanh z far from the imaginary axis: a zero with the sign of sin 2y.
double vanishingPart(double y) {
  if (!isFinite(y)) return isNaN(y) ? 0.0 : copySign(0.0, y);
  const auto [sine, cosine] = extSinCos(y);
  return copySign(0.0, static_cast<double>(sine * cosine));
}

}  // namespace

// In sinh and cosh the products also serve an x that is zero, huge, infinite or a NaN: the sine and
// cosine of a finite nonzero y are never zero.

Complex<double> scalarCsinh(Complex<double> z) {
  const auto [x, y] = z;
  if (isZero(y)) return rounded(extSinh(x), y);
  if (!isFinite(y)) {
    return rounded(isFinite(x) && !isZero(x) ? invalidAngle(y) : Extended{extSinh(x)},
                   invalidAngle(y));
  }
  const auto [sine, cosine] = extSinCos(y);
  const auto [sinh, cosh] = extSinhCosh(x);
  return rounded(sinh * cosine, cosh * sine);
}

Complex<double> scalarCcosh(Complex<double> z) {
  const auto [x, y] = z;
  if (isZero(y)) return rounded(extCosh(x), isNaN(x) ? y : flipSign(y, signOf(x)));
  if (!isFinite(y)) {
    const double nan = invalidAngle(y);
    if (isZero(x)) return {nan, isNaN(y) ? opposite(x) : flipSign(x, signOf(y))};
    return {isInfinite(x) ? infinity<double> : nan, nan};
  }
  if (!isBelow(x, 2048) && isFinite(x)) raiseFlagsOfSquare(largestFinite<double>);
  const auto [sine, cosine] = extSinCos(y);
  const auto [sinh, cosh] = extSinhCosh(x);
  return rounded(cosh * cosine, sinh * sine);
}

Complex<double> scalarCtanh(Complex<double> z) {
  const auto [x, y] = z;
  if (isNaN(x)) return {quieted(x), isZero(y) ? y : firstNaN(y, x)};
  if (isInfinite(x)) return {copySign(1.0, x), vanishingPart(y)};
  if (!isFinite(y)) return {invalidAngle(y), invalidAngle(y)};
  if (isZero(x)) return rounded(x, extTan(y));
  // The subtraction only makes the result inexact.
  if (!isBelow(x, 512)) return {copySign(1.0, x) - smallestNormal<double>, vanishingPart(y)};

  const auto [sine, cosine] = extSinCos(y);
  const auto [sinh, cosh] = extSinhCosh(x);
  const Extended denominator = sinh * sinh + cosine * cosine;
  return rounded((sinh * cosh) / denominator, (sine * cosine) / denominator);
}

Complex<double> scalarCsin(Complex<double> z) { return quarterTurned<scalarCsinh>(z); }
Complex<double> scalarCcos(Complex<double> z) { return scalarCcosh(timesI(z)); }
Complex<double> scalarCtan(Complex<double> z) { return quarterTurned<scalarCtanh>(z); }

}  // namespace lumvm
