// For z = x + iy: e^z = e^x (cos y + i sin y), ln z = ln(x^2 + y^2)/2 + i atan2(y, x), and from the
// two a^b = e^(b ln a). The range of extended precision makes scaling needless.
#include "complex/scalar/scalar_steps.h"

namespace lumvm {
namespace {

// For a finite y.
[[gnu::always_inline]] inline Complex<double> exponential(Extended x, Extended y) {
  const Extended modulus = extExp(x);
  if (y == 0) return rounded(modulus, y);
  const auto [sine, cosine] = extSinCos(y);
  return rounded(modulus * cosine, modulus * sine);
}

// x^2 with its rounding error.
inline ExtPair exactSquare(Extended x) {
  const Extended square = x * x;
  const auto [high, low] = split(x, 0x1p33 + 1);
  return {square, ((2 * low) * high + (high * high - square)) + low * low};
}

// |z|^2 rounded, with the errors of the sum, the larger square and the smaller square.
struct Norm {
  Extended value;
  Extended errors[3];

  explicit Norm(Complex<double> z) {
    const bool flat = isBelow(z.im, abs(z.re));
    const ExtPair larger = exactSquare(extAbsOfDouble(flat ? z.re : z.im));
    const ExtPair smaller = exactSquare(extAbsOfDouble(flat ? z.im : z.re));
    const auto [sum, error] = twoSum(larger.high, smaller.high);
    value = sum;
    errors[0] = error;
    errors[1] = larger.low;
    errors[2] = smaller.low;
  }

  // In this order each sum is exact for as long as the terms cancel.
  Extended plusErrors(Extended start) const {
    return ((start + errors[0]) + errors[1]) + errors[2];
  }
};

bool isNearOne(Extended norm) { return extAbs(norm - 1) <= 0.03; }

// ln|z|, for a finite z.
inline Extended logOfModulus(Complex<double> z) {
  const Extended x = z.re;
  const Extended y = z.im;
  const Extended norm = x * x + y * y;
  return 0.5L * (isNearOne(norm) ? extLog1p(Norm(z).plusErrors(norm - 1)) : extLog(norm));
}

// The same to the last bit of extended precision, for a z that is not zero either.
Extended closeLogOfModulus(Complex<double> z) {
  const Norm norm(z);
  return 0.5L * (isNearOne(norm.value) ? extLog1p(norm.plusErrors(norm.value - 1))
                                       : extLogRoundedOnce({norm.value, norm.plusErrors(0)}));
}

// Where a part is a NaN and neither is infinite, the real part is `realNaN`.
inline Complex<Extended> logarithm(Complex<double> z, double realNaN) {
  if (hasNaN(z)) return {hasInfinitePart(z) ? infinity<double> : realNaN, nanOf(z)};
  const Extended angle = extAtan2(z.im, z.re);
  return {hasInfinitePart(z) ? extInfinity : logOfModulus(z), angle};
}

// b ln a. In doubles two NaNs may meet in an operation, so each keeps its operands' order.
Complex<double> product(Complex<double> a, Complex<double> b) {
  return {multiplyInOrder(a.re, b.re) - multiplyInOrder(a.im, b.im),
          addInOrder(multiplyInOrder(a.re, b.im), multiplyInOrder(a.im, b.re))};
}

Complex<Extended> product(Complex<Extended> a, Complex<Extended> b) {
  return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re};
}

bool isOrigin(Complex<double> z) { return isZero(z.re) && isZero(z.im); }

}  // namespace

Complex<double> scalarCexp(Complex<double> z) {
  const auto [x, y] = z;
  if (isFinite(y)) return exponential(x, onX87(y));
  if (isNaN(x)) return {quieted(x), firstNaN(y, x)};
  const double nan = invalidAngle(y);
  if (!isInfinite(x)) return {nan, nan};
  if (!isNegative(x)) return {x, nan};
  return {0.0, isNaN(y) ? 0.0 : copySign(0.0, y)};
}

// Of two NaN parts, the real part is y's, as y x gives it, and the imaginary part x's.
Complex<double> scalarClog(Complex<double> z) {
  const auto [re, im] = logarithm(z, firstNaN(z.im, z.re));
  return rounded(re, im);
}

// Of two NaN parts, both parts are x's, as x y gives it.
Complex<double> scalarClog10(Complex<double> z) {
  constexpr Extended log10OfE = 0x1.bcb7b1526e50e32ap-2L;
  const auto [re, im] = logarithm(z, nanOf(z));
  Complex<double> result = rounded(re * log10OfE, im * log10OfE);
  // At +0 the pole raises its SSE flag. At -0 the extended logarithm gives the infinity.
  if (isOrigin(z) && !isNegative(z.re)) result.re = -1 / z.re;
  return result;
}

Complex<double> scalarCpow(Complex<double> a, Complex<double> b) {
  if (isOrigin(a) || !hasFiniteParts(a) || !hasFiniteParts(b)) {
    return scalarCexp(product(b, scalarClog(a)));
  }
  // The exponential turns the product's absolute error into a relative one, so nothing is rounded
  // to double on the way.
  const Complex<Extended> log{closeLogOfModulus(a), extAtan2(a.im, a.re)};
  const auto [re, im] = product({b.re, b.im}, log);
  return exponential(re, im);
}

}  // namespace lumvm
