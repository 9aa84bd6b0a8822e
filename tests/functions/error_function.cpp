/*
 * Computes references for erf, erfc and the normal distribution function with 100-bit
 * intermediates, and lists the arguments on which the kernels are tested against them. quickErfc
 * does the central work: below 3 in magnitude it subtracts MPFR's erf from 1, and from there on it
 * evaluates a continued fraction. The other two references reduce to it, quickErf only for large
 * arguments. Each row combines its reference with random ranges and with a shared list of cases,
 * to which joined appends those of one precision. quickErfc has external linkage because the
 * inverse functions use it for their Newton residual.
 */
#include "tests/functions/error_function.h"

#include <cmath>

#include "tests/rig/function_table.h"

namespace rig {
namespace {

// MPFR's own erf and erfc are slow beyond this, where the continued fraction converges quickly.
constexpr double fractionBound = 3;
// Enough for 64 bits after the cancellation in 1 - erf x and the rounding of x^2.
constexpr mpfr_prec_t precision = 100;

// erfc a = e^(-a^2)/sqrt(pi) / (a + (1/2)/(a + (2/2)/(a + (3/2)/(a + ...)))), for a large a.
void erfcByFraction(mpfr_ptr y, mpfr_srcptr a) {
  // The double serves only to choose the cutoff and the number of terms; the arithmetic below uses
  // the full a.
  const double size = mpfr_get_d(a, MPFR_RNDN);
  if (size > 30) return mpfr_set_zero(y, 1);  // less than 2^-200 of the smallest double
  Big fraction(size, precision), rootPi(0, precision);
  // The fraction is evaluated from the inside out, with a itself standing in for the tail. Fewer
  // terms are needed as a grows: 69 at 3, but 10 at 30.
  for (int k = 8 + 50 / size + 400 / (size * size); k > 0; --k) {
    // One step replaces fraction by a + (k/2)/fraction, so after k = 1 it holds the whole
    // denominator.
    mpfr_ui_div(fraction, k, fraction, MPFR_RNDN);
    mpfr_div_2ui(fraction, fraction, 1, MPFR_RNDN);
    mpfr_add(fraction, fraction, a, MPFR_RNDN);
  }
  mpfr_const_pi(rootPi, MPFR_RNDN);
  mpfr_sqrt(rootPi, rootPi, MPFR_RNDN);
  // An absolute error in a^2 becomes a relative error of the exponential. With a^2 up to 900 and
  // 100 bits in y, that is about 2^-91.
  mpfr_sqr(y, a, MPFR_RNDN);
  mpfr_neg(y, y, MPFR_RNDN);
  mpfr_exp(y, y, MPFR_RNDN);
  mpfr_div(y, y, fraction, MPFR_RNDN);
  mpfr_div(y, y, rootPi, MPFR_RNDN);
}

}  // namespace

// The intermediate y is kept at 100 bits and only the last operation rounds to the caller's
// precision and mode.
int quickErfc(mpfr_ptr result, mpfr_srcptr x, mpfr_rnd_t rounding) {
  Big a(0, precision), y(0, precision);
  mpfr_abs(a, x, MPFR_RNDN);
  // NaN must be caught first, as a comparison with it yields 0 and tells nothing; mpfr_erf then
  // passes it on. Below 3 erfc is at least 2.2e-5, so the subtraction cancels only about 16 of the
  // 100 bits.
  if (mpfr_nan_p(x) || mpfr_cmp_d(a, fractionBound) < 0) {
    mpfr_erf(y, x, MPFR_RNDN);
    return mpfr_ui_sub(result, 1, y, rounding);
  }
  // The fraction needs a positive argument, so a negative x goes through erfc(-a) = 2 - erfc(a).
  erfcByFraction(y, a);
  return mpfr_signbit(x) ? mpfr_ui_sub(result, 2, y, rounding) : mpfr_set(result, y, rounding);
}

namespace {

// A NaN fails the comparison and reaches quickErfc, which propagates it. For large x the
// complement is tiny or close to 2, and subtracting it from 1 loses nothing that matters.
int quickErf(mpfr_ptr result, mpfr_srcptr x, mpfr_rnd_t rounding) {
  if (std::fabs(mpfr_get_d(x, MPFR_RNDN)) < fractionBound) return mpfr_erf(result, x, rounding);
  Big complement(0, precision);
  quickErfc(complement, x, MPFR_RNDN);
  return mpfr_ui_sub(result, 1, complement, rounding);
}

// Uses erfc(-x/sqrt 2)/2. The negation turns the left tail into a small erfc that is computed
// directly: x = -6 becomes 4.243 and takes the continued fraction, with no cancellation. Halving
// is exact, so the rounding happens once, in quickErfc.
int cdfNorm(mpfr_ptr result, mpfr_srcptr x, mpfr_rnd_t rounding) {
  Big scaled(2, precision);
  mpfr_sqrt(scaled, scaled, MPFR_RNDN);
  mpfr_div(scaled, x, scaled, MPFR_RNDN);
  mpfr_neg(scaled, scaled, MPFR_RNDN);
  quickErfc(result, scaled, rounding);
  return mpfr_div_2ui(result, result, 1, rounding);
}

// The first list is taken by value, so appending never changes the caller's copy.
std::vector<Case> joined(std::vector<Case> cases, std::initializer_list<Case> more) {
  cases.insert(cases.end(), more);
  return cases;
}

// Each quiet NaN is its signalling partner with the top fraction bit set; sign and payload 0x123
// stay, so a test can tell whether a kernel preserves them.
constexpr Value signalling32 = bits(0xff800123), quiet32 = bits(0xffc00123);
constexpr Value signalling64 = bits(0xfff0000000000123), quiet64 = bits(0xfff8000000000123);

// At clamp the result must already be 1. For 3.9296875 the distance to 1 is about 2.7e-8, less
// than 2^-25, half the spacing of floats below 1.
std::vector<Case> erfCases(double clamp) {
  return {{0.0, 0.0},
          {-0.0, -0.0},
          {bits(0x1234), accurate},
          {clamp, 1.0},
          {-1e30, -1.0},
          {inf, 1.0},
          {-inf, -1.0},
          // The grid point must be the nearest in every mode.
          {0.0125, accurate, lumOk, allClasses, roundingUp},
          {0.0265, accurate, lumOk, allClasses, roundingUp},
          {-1e-20, accurate, lumOk, allClasses, roundingUp}};
}

// Zero as the result of a finite argument is an underflow and warns; at infinity it is the exact
// limit and does not.
std::vector<Case> erfcCases() {
  return {{0.0, 1.0, lumOk, HA | LA},
          {-0.0, 1.0, lumOk, HA | LA},
          {bits(1), accurate},
          {inf, 0.0},
          {-inf, 2.0},
          {1e30, 0.0, lumWarnUnderflow},
          {-1e30, 2.0},
          {-6, 2.0}};
}

// The two parameters are adjacent numbers on either side of the point where the result becomes
// zero. Adding 0.5 to the first moves back among the subnormal results.
std::vector<Case> cdfNormCases(double lastNonZero, double firstZero) {
  return {{0.0, 0.5},
          {-0.0, 0.5},
          {bits(1), 0.5},
          {inf, 1.0},
          {-inf, 0.0},
          {40, 1.0},
          {lastNonZero, bits(1)},
          {lastNonZero + 0.5, accurate},
          {firstZero, 0.0, lumWarnUnderflow},
          {-1e30, 0.0, lumWarnUnderflow}};
}

}  // namespace

// HA clears the sign of the NaN but keeps its payload; LA and Fast keep both.
LUM_ROW(Erf_32f) = {
    .reference = exactly(quickErf),
    .ordinary = uniform(-4, 4),
    .regions = {uniform(0, 0.07), around(0.013671875), around(3.9296875)},
    .cases = joined(erfCases(3.9296875), {{signalling32, quiet32, lumOk, LA | Fast},
                                          {signalling32, bits(0x7fc00123), lumOk, HA}})};

LUM_ROW(Erf_64f) = {
    .reference = exactly(quickErf),
    .ordinary = uniform(-4, 4),
    .regions = {uniform(0, 0.14), around(0.02734375), uniform(4, 6.1)},
    .cases = joined(erfCases(5.9921875), {{signalling64, quiet64, lumOk, LA | Fast},
                                          {signalling64, bits(0x7ff8000000000123), lumOk, HA}})};

// Status and value may depend on whether an argument is computed in a block or alone, so Place
// separates such cases. The result passes 2^-126 near 9.19455 and 2^-150, half the smallest
// subnormal, near 10.0542.
LUM_ROW(Erfc_32f) = {
    .reference = exactly(quickErfc),
    .ordinary = uniform(-4, 4),
    .regions = {uniform(0, 0.5), uniform(4, 10.2), around(9.19455), around(-3.8325)},
    .cases = joined(erfcCases(),
                    {{signalling32, quiet32, lumOk, HA | LA},
                     {signalling32, signalling32, lumOk, Fast},
                     {-3.83250666, bits(0x3fffffff), lumOk, HA | LA, {}, Place::inBlock},
                     {-3.83250666, 2.0, lumOk, HA | LA, {}, Place::alone},
                     // Down to zero.
                     {bits(0x41131cdf), accurate},
                     {9.19454956, accurate, lumOk, allClasses, {}, Place::inBlock},
                     {9.19454956, accurate, lumWarnUnderflow, allClasses, {}, Place::alone},
                     {10.0541954, 0.0, lumOk, HA | LA, {}, Place::inBlock},
                     {10.0541954, 0.0, lumWarnUnderflow, HA | LA, {}, Place::alone},
                     {10.0541954, bits(1), lumWarnUnderflow, Fast, {}, Place::alone},
                     {bits(0x4120ddfd), 0.0, lumWarnUnderflow}})};

// The same two thresholds lie at about 26.54326, where erfc reaches 2^-1022, and 27.226, where it
// reaches 2^-1075.
LUM_ROW(Erfc_64f) = {
    .reference = exactly(quickErfc),
    .ordinary = uniform(-4, 4),
    .regions = {uniform(0, 0.5), uniform(-7, 27.3), uniform(26, 27.3),
                eitherSign(around(26.54326))},
    .cases =
        joined(erfcCases(),
               {{signalling64, quiet64, lumOk, HA},
                {signalling64, signalling64, lumOk, LA | Fast},
                {-27, 2.0},
                {26.5, accurate, lumOk, allClasses, flushToZero},
                // Down to zero.
                {26.543258454250978, accurate},
                {bits(0x403a8b12fc6e4892), accurate, lumWarnUnderflow, HA},
                {bits(0x403a8b12fc6e4892), accurate, lumWarnUnderflow, LA | Fast, {}, Place::alone},
                {bits(0x403b39dc41e48bfc), bits(1), lumWarnUnderflow, allClasses, {}, Place::alone},
                {27.226017111108366, 0.0, lumWarnUnderflow, allClasses, {}, Place::alone},
                {bits(0x403b39dcffffffff), 0.0, lumOk, LA | Fast, {}, Place::inBlock},
                {bits(0x403b39dd00000000), 0.0, lumWarnUnderflow}})};

// At -14.167 the true value is about 1.05 times 2^-150, almost midway between 0 and the smallest
// subnormal, so the classes may differ on it.
LUM_ROW(CdfNorm_32f) = {
    .reference = exactly(cdfNorm),
    .ordinary = uniform(-5, 5),
    .regions = {uniform(-14.3, -5), uniform(-0.1, 0.1), around(-14.170185)},
    .cases = joined(cdfNormCases(-14.1701851, -14.1701860), {{signalling32, quiet32},
                                                             {-14.1640625, bits(1)},
                                                             {-14.167, 0.0, lumOk, HA | LA},
                                                             {-14.167, bits(1), lumOk, Fast}})};

LUM_ROW(CdfNorm_64f) = {
    .reference = exactly(cdfNorm),
    .ordinary = uniform(-5, 5),
    .regions = {uniform(-38.6, 9), uniform(-38.6, -36), uniform(-0.1, 0.1), around(-38.485408)},
    .cases = joined(cdfNormCases(-38.485408335567335, -38.48540833556734),
                    {{signalling64, quiet64},
                     {bits(0xc0433e21dc3f3bd6), bits(1), lumOk, HA | LA},
                     {-37.484368279208482, accurate, lumOk, LA, roundingDown}})};

}  // namespace rig
