/*
 * Computes reference values for complex functions at 120 bits and rounds to long double only at
 * the end. A point's doubles become Wide numbers, pass through real identities and leave as the
 * two parts of an Exact. The logarithm also serves the power, and the upper half-plane root serves
 * both the square root and the inverse functions built on Roots. Those work on |y| and put the
 * sign back afterwards, so that a negative zero still picks its side of a branch cut.
 */
#include "tests/rig/complex_reference.h"

#include <cmath>

namespace rig {
namespace {

// An MPFR number with operators. Its 120 bits hold the square of a double exactly.
class Wide {
 public:
  // Left implicit so that plain doubles can stand in expressions such as 4 * x.
  Wide(double x = 0) : big_(x, 120) {}
  // Copies the value into storage of its own, at the same precision and so without rounding.
  Wide(const Wide& other) : Wide() { mpfr_set(big_, other.big_, MPFR_RNDN); }

  mpfr_ptr get() const { return big_; }
  long double rounded() const { return big_.rounded(); }

 private:
  // Mutable because mpfr_sum takes an array of non-const pointers, even to terms it only reads.
  mutable Big big_;
};

// Calls f in MPFR's order: result, operands, rounding. The operands must be Wide already, hence
// Wide(5000) in saturated.
template <class Function, class... Arguments>
Wide at(Function f, const Arguments&... x) {
  Wide y;
  f(y.get(), x.get()..., MPFR_RNDN);
  return y;
}

Wide operator+(const Wide& a, const Wide& b) { return at(mpfr_add, a, b); }
Wide operator-(const Wide& a, const Wide& b) { return at(mpfr_sub, a, b); }
Wide operator*(const Wide& a, const Wide& b) { return at(mpfr_mul, a, b); }
Wide operator/(const Wide& a, const Wide& b) { return at(mpfr_div, a, b); }

struct WideComplex {
  Wide re;
  Wide im;
};

Exact rounded(const Wide& re, const Wide& im) { return {re.rounded(), im.rounded()}; }

// cos y + i sin y
WideComplex phase(const Wide& y) { return {at(mpfr_cos, y), at(mpfr_sin, y)}; }

// Beyond this, e^x times any double is out of a double's range.
Wide saturated(const Wide& x) { return at(mpfr_max, at(mpfr_min, x, Wide(5000)), Wide(-5000)); }

// x^2 + y^2 - 1, rounded once.
Wide excessOverOne(const Wide& x, const Wide& y) {
  // For x = 1 and y = 2^-100 the single rounding gives 2^-200. Adding in two steps would round 1 +
  // 2^-200 to 1 and leave 0.
  const Wide xx = x * x, yy = y * y, minusOne = -1;
  const mpfr_ptr terms[] = {xx.get(), yy.get(), minusOne.get()};
  Wide sum;
  mpfr_sum(sum.get(), terms, 3, MPFR_RNDN);
  return sum;
}

WideComplex logarithm(const Wide& x, const Wide& y) {
  const Wide excess = excessOverOne(x, y);
  // Near modulus 1 the rounded sum of squares has lost the digits that decide the logarithm, so
  // log1p takes the excess itself.
  const bool nearOne = std::fabs(excess.rounded()) < 0.5;
  return {0.5 * (nearOne ? at(mpfr_log1p, excess) : at(mpfr_log, x * x + y * y)),
          at(mpfr_atan2, y, x)};
}

// The root of x + iy, for y >= 0.
WideComplex upperRoot(const Wide& x, const Wide& y) {
  // Adding |x| avoids cancellation. For -3 + 4i the modulus is 5, larger is 2 and smaller is 4 /
  // (2 * 2) = 1. As x is negative they swap, giving 1 + 2i.
  const Wide larger = at(mpfr_sqrt, 0.5 * (at(mpfr_sqrt, x * x + y * y) + at(mpfr_abs, x)));
  // At the origin larger is 0 too, and the division would give NaN.
  const Wide smaller = mpfr_zero_p(y.get()) ? y : 0.5 * y / larger;
  return mpfr_sgn(x.get()) < 0 ? WideComplex{smaller, larger} : WideComplex{larger, smaller};
}

// The inverse sine and cosine of z = x + i|y|, from sqrt(1 + z) and the conjugate of sqrt(1 - z).
// All their parts are positive, so nothing cancels.
struct Roots {
  Roots(double x, double y)
      : plus(upperRoot(1 + Wide(x), std::fabs(y))), minus(upperRoot(1 - Wide(x), std::fabs(y))) {}

  // The real part of sqrt(1 - z^2). Its atan2 with x is the real part of the inverse sine.
  Wide cosineOfAsin() const { return plus.re * minus.re + plus.im * minus.im; }
  long double acos() const { return 2 * at(mpfr_atan2, minus.re, plus.re).rounded(); }
  // The size of the imaginary part, without its sign. For z = 2, plus is sqrt(3) and minus is i,
  // so this is asinh(sqrt(3)) = 1.317, which is acosh 2.
  long double height() const {
    return at(mpfr_asinh, plus.re * minus.im + plus.im * minus.re).rounded();
  }

  WideComplex plus;
  WideComplex minus;
};

long double withSignOf(long double magnitude, double x) {
  return std::signbit(x) ? -magnitude : magnitude;
}

}  // namespace

Exact exactComplexLn(const Point& z) {
  const auto [re, im] = logarithm(z[0], z[1]);
  return rounded(re, im);
}

Exact exactComplexLog10(const Point& z) {
  static const Wide ln10 = at(mpfr_log, Wide(10));
  const auto [re, im] = logarithm(z[0], z[1]);
  return rounded(re / ln10, im / ln10);
}

Exact exactComplexExp(const Point& z) {
  // Clamping keeps the modulus finite, so that a sine of exactly 0 gives 0 and not the NaN of
  // infinity times 0.
  const Wide modulus = at(mpfr_exp, saturated(z[0]));
  const auto [cosine, sine] = phase(z[1]);
  return rounded(modulus * cosine, modulus * sine);
}

Exact exactComplexSqrt(const Point& z) {
  const auto [re, im] = upperRoot(z[0], std::fabs(z[1]));
  return {re.rounded(), withSignOf(im.rounded(), z[1])};
}

// As good as a double while |b ln a| is below 2^60.
Exact exactComplexPow(const Point& ab) {
  const auto [re, im] = logarithm(ab[0], ab[1]);
  // For a = b = i, ln a is i pi/2, so the modulus is e^(-pi/2) = 0.2079 and the phase is 0.
  const Wide modulus = at(mpfr_exp, saturated(ab[2] * re - ab[3] * im));
  const auto [cosine, sine] = phase(ab[2] * im + ab[3] * re);
  return rounded(modulus * cosine, modulus * sine);
}

Exact exactComplexSinh(const Point& z) {
  const Wide x = saturated(z[0]);
  const auto [cosine, sine] = phase(z[1]);
  return rounded(at(mpfr_sinh, x) * cosine, at(mpfr_cosh, x) * sine);
}

Exact exactComplexCosh(const Point& z) {
  const Wide x = saturated(z[0]);
  const auto [cosine, sine] = phase(z[1]);
  return rounded(at(mpfr_cosh, x) * cosine, at(mpfr_sinh, x) * sine);
}

Exact exactComplexTanh(const Point& z) {
  // Unclamped, a huge x would end in infinity over infinity. Clamped, the real part comes to 1 or
  // -1.
  const Wide sinh = at(mpfr_sinh, saturated(z[0]));
  const auto [cosine, sine] = phase(z[1]);
  const Wide denominator = sinh * sinh + cosine * cosine;
  return rounded(sinh * at(mpfr_sqrt, 1 + sinh * sinh) / denominator, sine * cosine / denominator);
}

Exact exactComplexAsinh(const Point& z) {
  // The parts are swapped because asinh(x + iy) is asin(y + ix) with its parts exchanged.
  const Roots roots(z[1], z[0]);
  return {withSignOf(roots.height(), z[0]),
          at(mpfr_atan2, Wide(z[1]), roots.cosineOfAsin()).rounded()};
}

Exact exactComplexAcosh(const Point& z) {
  const Roots roots(z[0], z[1]);
  return {roots.height(), withSignOf(roots.acos(), z[1])};
}

Exact exactComplexAcos(const Point& z) {
  const Roots roots(z[0], z[1]);
  return {roots.acos(), -withSignOf(roots.height(), z[1])};
}

Exact exactComplexAtanh(const Point& z) {
  const Wide x = std::fabs(z[0]), y = z[1];
  // For z = 0.5 this is log1p(8) / 4 = 0.5493. At z = 1 the division gives infinity, the pole.
  const Wide re = 0.25 * at(mpfr_log1p, 4 * x / ((1 - x) * (1 - x) + y * y));
  // At z = 1 the excess is +0, and 0 - excess stays +0, which makes the angle 0 and not pi.
  const Wide im = 0.5 * at(mpfr_atan2, 2 * y, 0 - excessOverOne(x, y));
  return {withSignOf(re.rounded(), z[0]), im.rounded()};
}

}  // namespace rig
