#include <cmath>
#include <numbers>

#include "tests/functions/error_function.h"
#include "tests/rig/function_table.h"

namespace rig {
namespace {

// MPFR has none of these functions. The C library's erf and erfc give a start that is good to about
// 60 bits, and one Newton step on MPFR's residual makes the result independent of them.

constexpr mpfr_prec_t precision = 96;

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

// Every difference below is exact, or lies outside the domain.

Exact erfInv(const Point& p) {
  const double x = p[0];
  if (std::isnan(x)) return {x};
  if (std::fabs(x) <= 0.5) return {inverseNearZero(x)};
  return {std::copysign(inverseNearPole(1 - std::fabs(x)), x)};
}

Exact erfcInv(const Point& p) {
  const double x = p[0];
  if (std::isnan(x)) return {x};
  if (std::fabs(x - 1) < 0.5) return {inverseNearZero(1 - x)};
  return {x < 1 ? inverseNearPole(x) : -inverseNearPole(2 - x)};
}

Exact cdfNormInv(const Point& p) {
  return {-std::numbers::sqrt2_v<long double> * erfcInv({2 * p[0]})[0]};
}

struct Precision {
  double epsilon;  // the distance from 1 to the number below it
  double smallestNormal;
  double smallest;
  Value signallingNaN, quietedNaN, defaultNaN;
};

constexpr Precision floats{0x1p-24,          0x1p-126,         0x1p-149,
                           bits(0x7f800123), bits(0x7fc00123), bits(0xffc00000)};
constexpr Precision doubles{0x1p-53,
                            0x1p-1022,
                            0x1p-1074,
                            bits(0x7ff0000000000123),
                            bits(0x7ff8000000000123),
                            bits(0xfff8000000000000)};

Row erfInvRow(const Precision& p, std::vector<Case> cases) {
  cases.insert(cases.end(), {{0.0, 0.0},
                             {-0.0, -0.0},
                             {1, inf, lumWarnSingularity},
                             {-1, -inf, lumWarnSingularity},
                             {1 + 2 * p.epsilon, p.defaultNaN, lumWarnDomain},
                             {inf, p.defaultNaN, lumWarnDomain},
                             {-inf, p.defaultNaN, lumWarnDomain},
                             {p.signallingNaN, p.quietedNaN},
                             {-p.smallest, -p.smallest},
                             // The ends of the table.
                             {p.epsilon, accurate},
                             {1.5 * p.epsilon, accurate},
                             {1 - p.epsilon, accurate}});
  const Draw nearPole = [=](Random& random) { return 1 - binades(p.epsilon, 1)(random); };
  return {.reference = erfInv,
          .ordinary = uniform(-0.999, 0.999),
          .regions = {eitherSign(nearPole), eitherSign(binades(p.epsilon / 4, 1)),
                      eitherSign(binades(p.smallest, 4 * p.smallestNormal))},
          .cases = cases};
}

// For ErfcInv and CdfNormInv: the domain is [0, end], and the value at 0 is `pole`.
Row quantileRow(Reference reference, double end, double pole, const Precision& p) {
  const double tailBound = p.epsilon * end / 2;
  const Draw nearEnd = [=](Random& random) { return end * (1 - binades(p.epsilon, 1)(random)); };
  // Only the inexact exception is masked, so an infinity or a NaN made by arithmetic would trap.
  const Mode trapping{.mxcsr = 0x1000};
  return {.reference = reference,
          .ordinary = uniform(0.001 * end, 0.999 * end),
          .regions = {binades(tailBound, end), nearEnd, around(end / 2), around(tailBound),
                      binades(p.smallest, tailBound)},
          .underCallersMasks = allClasses,
          .cases = {
              {end / 2, std::copysign(0.0, -pole)},
              {0.0, pole, lumWarnSingularity, allClasses, trapping},
              {-0.0, pole, lumWarnSingularity},
              {end, -pole, lumWarnSingularity, allClasses, trapping},
              {end * (1 + 2 * p.epsilon), p.defaultNaN, lumWarnDomain},
              {-p.smallest, p.defaultNaN, lumWarnDomain, allClasses, trapping},
              {inf, p.defaultNaN, lumWarnDomain, allClasses, trapping},
              {-inf, p.defaultNaN, lumWarnDomain},
              {p.signallingNaN, p.quietedNaN, lumOk, allClasses, trapping},
              // The ends of the table, and of the tail.
              {end * (1 - p.epsilon), accurate},
              {tailBound, accurate},
              {tailBound * (1 - p.epsilon), accurate},
              {p.smallestNormal, accurate},
              {p.smallestNormal - p.smallest, accurate},
              {p.smallest, accurate},
              {p.smallestNormal / 100, accurate, lumOk, allClasses, noSubnormals},
          }};
}

}  // namespace

LUM_ROW(ErfInv_32f) = erfInvRow(floats, {});

// The largest argument with a subnormal result: rounding up would carry out of the fraction field.
LUM_ROW(ErfInv_64f) = erfInvRow(doubles, {{bits(0x00120dd750429b6c), bits(0x000fffffffffffff),
                                           lumOk, HA | LA, roundingUp},
                                          {bits(0x00120dd750429b6d), 0x1p-1022, lumOk, HA | LA}});

LUM_ROW(ErfcInv_32f) = quantileRow(erfcInv, 2, inf, floats);
LUM_ROW(ErfcInv_64f) = quantileRow(erfcInv, 2, inf, doubles);
LUM_ROW(CdfNormInv_32f) = quantileRow(cdfNormInv, 1, -inf, floats);
LUM_ROW(CdfNormInv_64f) = quantileRow(cdfNormInv, 1, -inf, doubles);

}  // namespace rig
