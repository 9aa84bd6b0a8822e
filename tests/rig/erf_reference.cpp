#include "tests/rig/erf_reference.h"

#include "tests/rig/cases.h"

namespace rig {
namespace {

// MPFR's own erf and erfc are slow beyond this, where the continued fraction converges quickly.
constexpr double fractionBound = 3;
// Enough for 64 bits after the cancellation in 1 - erf x and the rounding of x^2.
constexpr mpfr_prec_t precision = 100;

// erfc a = e^(-a^2)/sqrt(pi) / (a + (1/2)/(a + (2/2)/(a + (3/2)/(a + ...)))), for a large a.
void erfcByFraction(mpfr_ptr y, mpfr_srcptr a) {
  const double size = mpfr_get_d(a, MPFR_RNDN);
  if (size > 30) return mpfr_set_zero(y, 1);  // less than 2^-200 of the smallest double
  Big fraction(size, precision), rootPi(0, precision);
  for (int k = 8 + 50 / size + 400 / (size * size); k > 0; --k) {
    mpfr_ui_div(fraction, k, fraction, MPFR_RNDN);
    mpfr_div_2ui(fraction, fraction, 1, MPFR_RNDN);
    mpfr_add(fraction, fraction, a, MPFR_RNDN);
  }
  mpfr_const_pi(rootPi, MPFR_RNDN);
  mpfr_sqrt(rootPi, rootPi, MPFR_RNDN);
  mpfr_sqr(y, a, MPFR_RNDN);
  mpfr_neg(y, y, MPFR_RNDN);
  mpfr_exp(y, y, MPFR_RNDN);
  mpfr_div(y, y, fraction, MPFR_RNDN);
  mpfr_div(y, y, rootPi, MPFR_RNDN);
}

int quickErfc(mpfr_ptr result, mpfr_srcptr x, mpfr_rnd_t rounding) {
  Big a(0, precision), y(0, precision);
  mpfr_abs(a, x, MPFR_RNDN);
  if (mpfr_nan_p(x) || mpfr_cmp_d(a, fractionBound) < 0) {
    mpfr_erf(y, x, MPFR_RNDN);
    return mpfr_ui_sub(result, 1, y, rounding);
  }
  erfcByFraction(y, a);
  return mpfr_signbit(x) ? mpfr_ui_sub(result, 2, y, rounding) : mpfr_set(result, y, rounding);
}

int quickErf(mpfr_ptr result, mpfr_srcptr x, mpfr_rnd_t rounding) {
  if (std::fabs(mpfr_get_d(x, MPFR_RNDN)) < fractionBound) return mpfr_erf(result, x, rounding);
  Big complement(0, precision);
  quickErfc(complement, x, MPFR_RNDN);
  return mpfr_ui_sub(result, 1, complement, rounding);
}

int quickCdfNorm(mpfr_ptr result, mpfr_srcptr x, mpfr_rnd_t rounding) {
  Big scaled(2, precision);
  mpfr_sqrt(scaled, scaled, MPFR_RNDN);
  mpfr_div(scaled, x, scaled, MPFR_RNDN);
  mpfr_neg(scaled, scaled, MPFR_RNDN);
  quickErfc(result, scaled, rounding);
  return mpfr_div_2ui(result, result, 1, rounding);
}

// MPFR has none of the inverses. The C library's erf and erfc give a start that is good to about
// 60 bits, and one Newton step on MPFR's residual makes the result independent of them.

// 1/erf'(w)
long double inverseSlope(long double w) {
  return std::exp(w * w) / (2 * std::numbers::inv_sqrtpi_v<long double>);
}

// f(w) - y
long double residual(decltype(quickErfc)& f, long double w, double y) {
  Big x(0, precision), value(0, precision);
  mpfr_set_ld(x, w, MPFR_RNDN);
  f(value, x, MPFR_RNDN);
  mpfr_sub_d(value, value, y, MPFR_RNDN);
  return value.rounded();
}

// erfinv(x) for |x| <= 1/2.
long double inverseNearZero(double x) {
  long double w = 0;
  for (int i = 0; i < 5; ++i) w -= (std::erf(w) - x) * inverseSlope(w);
  return w - residual(mpfr_erf, w, x) * inverseSlope(w);
}

// erfcinv(y) for y <= 1/2. ln erfc is concave, so Newton's method on it converges from above.
long double inverseNearPole(double y) {
  if (y <= 0) return y == 0 ? inf : NAN;
  long double w = std::sqrt(-std::log(y));
  for (int i = 0; i < 5; ++i) {
    const long double value = std::erfc(w);
    w += std::log(value / y) * value * inverseSlope(w);
  }
  return w + residual(quickErfc, w, y) * inverseSlope(w);
}

}  // namespace

Exact exactErf(const Point& p) { return exactly(quickErf)(p); }
Exact exactErfc(const Point& p) { return exactly(quickErfc)(p); }
Exact exactCdfNorm(const Point& p) { return exactly(quickCdfNorm)(p); }

// Every difference below is exact, or lies outside the domain.

Exact exactErfInv(const Point& p) {
  const double x = p[0];
  if (std::isnan(x)) return {x};
  if (std::fabs(x) <= 0.5) return {inverseNearZero(x)};
  return {std::copysign(inverseNearPole(1 - std::fabs(x)), x)};
}

Exact exactErfcInv(const Point& p) {
  const double x = p[0];
  if (std::isnan(x)) return {x};
  if (std::fabs(x - 1) < 0.5) return {inverseNearZero(1 - x)};
  return {x < 1 ? inverseNearPole(x) : -inverseNearPole(2 - x)};
}

Exact exactCdfNormInv(const Point& p) {
  return {-std::numbers::sqrt2_v<long double> * exactErfcInv({2 * p[0]})[0]};
}

}  // namespace rig
