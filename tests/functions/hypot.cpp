// Hypot, and Abs of a complex number.
#include "tests/rig/function_table.h"

namespace rig {
namespace {

// `low` and `high` are the results between which the sum of squares is a normal number.
Regions hypotRegions(const Precision& p, double low, double high) {
  // A braced pair holds a separate draw for each argument. For floats the limits are 2^-63 and
  // 2^64, whose squares are 2^-126, the smallest normal number, and 2^128, just past the largest.
  // The regions straddle both limits, and the pair with `around(high)` puts one argument at the
  // upper limit while the other is at least 2^8 smaller.
  return {{uniform(1, 2), binades(0x1p-8, 1)},
          eitherSign(binades(low / 8, low * 8)),
          binades(low, low * 0x1p16),
          binades(high / 8, high * 2),
          {around(high), binades(1, high / 0x1p8)},
          binades(p.smallestSubnormal, p.smallestNormal * 0x1p30),
          binades(p.largest / 8, p.largest)};
}

// `screened` names the classes that have a special-value routine.
Cases hypotCases(const Precision& p, unsigned screened) {
  // An infinity outranks a NaN, so {inf, anyNaN} gives inf. The 3-4-5 triangle made of subnormals
  // has squares that underflow to zero, so it needs scaling, here even in a mode without
  // subnormals. Two largest numbers give infinity with the status lumOk, not an overflow warning.
  return {{{-0.0, -0.0}, 0.0},
          {{-3, 4}, 5, lumOk, HA | LA},
          {{-0.0, -7}, 7, lumOk, HA | LA},
          {{anyNaN, 1}, anyNaN},
          {{1, anyNaN}, anyNaN},
          {{inf, anyNaN}, inf, lumOk, screened},
          {{anyNaN, -inf}, inf, lumOk, screened},
          {{1, -inf}, inf, lumOk, screened},
          {{-p.smallestSubnormal, 0.0}, p.smallestSubnormal, lumOk, screened},
          {{bits(3), bits(4)}, bits(5), lumOk, screened, noSubnormals},
          {{0.0, -p.largest}, p.largest, lumOk, screened},
          {{p.largest, 1}, p.largest, lumOk, screened},
          {{p.largest / 3, 1}, accurate, lumOk, screened, roundingDown},
          {{p.largest, p.largest}, inf, lumOk, screened}};
}

// The ends of the vector formulas' range, and parts about as far apart as the split allows.
Regions absRegions(const Precision& p) {
  // The range from 2^-66 to 2^-60 straddles 2^-63, where squares of floats leave the normal range.
  // Starting 2^-20 below the smallest normal number still leaves a few bits in a float: 2^-146 is
  // eight times the smallest subnormal.
  return {eitherSign(binades(0x1p-36, 0x1p-32)),
          eitherSign(binades(0x1p31, 0x1p34)),
          {uniform(1, 2), binades(0x1p-8, 1)},
          binades(0x1p-66, 0x1p-60),
          binades(p.smallestNormal * 0x1p-20, p.smallestNormal * 0x1p30),
          binades(p.largest / 8, p.largest)};
}

// Each pair is the real and the imaginary part. The classes outside `screened` get no expectation
// here for infinities or extreme sizes, so a row that leaves one out has to list that class's
// results itself.
Cases absCases(const Precision& p, unsigned screened) {
  // The 3-4-5 triangle is required to be exact for HA alone, while hypotCases asks it of LA too.
  // Both parts being -0.0 must still give 0.0, since a modulus has no negative zero.
  return {{{-0.0, -0.0}, 0.0},
          {{-3, 4}, 5, lumOk, HA},
          {{anyNaN, 1}, anyNaN},
          {{1, anyNaN}, anyNaN},
          {{inf, anyNaN}, inf, lumOk, screened},
          {{anyNaN, -inf}, inf, lumOk, screened},
          {{-inf, 1}, inf, lumOk, screened},
          {{bits(1), 0.0}, bits(1), lumOk, screened},
          {{bits(3), bits(4)}, bits(5), lumOk, screened},
          {{0.0, -p.largest}, p.largest, lumOk, screened},
          {{p.largest, p.largest}, inf, lumOk, screened}};
}

// With a margin for the rounding of the sum of squares.
double fastRange(Accuracy accuracy, const Point&, const Exact& exact, int) {
  // `exact[0]` is the exact result. The margins are a relative 2^-20 on each side: 0x1.00001p-63
  // is just above 2^-63, and 0x1.ffffep63 just below 2^64. Zero is let in separately because it
  // lies below the lower limit.
  const bool inRange = exact[0] == 0 || (exact[0] > 0x1.00001p-63 && exact[0] < 0x1.ffffep63);
  // The condition groups as (not Fast, or in range), so HA and LA get 1 for any result. An exact
  // result of 2^-70 gives 1 for HA but `unclaimed` for Fast.
  return accuracy != Fast || inRange ? 1 : unclaimed;
}

// Rows that use fastRange carry this text with it, so the two must change together. The text gives
// the plain limits, without the margin.
constexpr char fastLimits[] =
    "A11 meets its bound only where the result is zero or lies between 2^-63 and 2^64.";

}  // namespace

// The last four cases pin what Fast gives outside fastRange. They follow the squares: 2^64 squared
// overflows a float, 1e-20 squared is a subnormal, and 1e-30 squared is zero. With {2^-63, 2^-64}
// the result is in range, but the smaller square, 2^-128, is subnormal; flushing it would give
// 2^-63, about 11% too small.
LUM_ROW(Hypot_32f) = {
    .reference = exactly(mpfr_hypot),
    .ordinary = uniform(-100, 100),
    .regions = hypotRegions(floats, 0x1p-63, 0x1p64),
    .bounds = {.ha = 1.5},
    .allowance = fastRange,
    .limits = fastLimits,
    .cases = hypotCases(floats, HA | LA) + nanMeetings(floats, 1, Fast) +
             Cases{// HA and LA give y's NaN without its sign, so another payload tells it apart.
                   meeting({floats.positiveQuietNaN, bits(0xff800456)}, bits(0x7fc00456), HA | LA),
                   meeting({bits(0xff800456), floats.positiveQuietNaN}, floats.positiveQuietNaN,
                           HA | LA),
                   {{floats.signallingNaN, 1}, floats.positiveQuietNaN, lumOk, HA | LA},
                   {{anyNaN, floats.signallingNaN}, floats.positiveQuietNaN, lumOk, HA | LA},
                   {{anyNaN, floats.signallingNaN}, floats.quietNaN, lumOk, Fast},
                   {{0x1p-100, 0x1p-100}, 0x1.6a09e6p-100, lumOk, HA | LA},
                   {{0x1p-63, 0x1p-64}, accurate, lumOk, allClasses, flushToZero},
                   {{inf, 0.0}, floats.defaultNaN, lumOk, Fast},
                   {{0x1p64, 0.0}, floats.defaultNaN, lumOk, Fast},
                   {{1e-20, 0.0}, inf, lumOk, Fast},
                   {{1e-30, 0.0}, 0.0, lumOk, Fast}}};

// Here Fast is screened as well, so the row needs no allowance or limits. The limits 2^-511 and
// 2^512 square to 2^-1022 and 2^1024. At 1e300 the squares overflow although the result is finite,
// and at 1e-310 they vanish, so both need scaling. The number given to nanMeetings selects the
// argument whose NaN is returned: 1 for y, 0 for x.
LUM_ROW(Hypot_64f) = {
    .reference = exactly(mpfr_hypot),
    .ordinary = uniform(-100, 100),
    .regions = hypotRegions(doubles, 0x1p-511, 0x1p512),
    .bounds = {.ha = 1.5},
    // Of two NaNs, Fast gives x's: its special elements go to the routine of complex Abs.
    .cases = hypotCases(doubles, allClasses) + nanMeetings(doubles, 1, HA | LA) +
             nanMeetings(doubles, 0, Fast) +
             Cases{{{doubles.signallingNaN, 1}, doubles.quietNaN},
                   {{anyNaN, doubles.signallingNaN}, doubles.quietNaN, lumOk, HA | LA},
                   {{doubles.signallingNaN, anyNaN}, doubles.quietNaN, lumOk, Fast},
                   {{1e300, 1e300}, 1.4142135623730952e300},
                   {{1e-310, 1e-310}, 1.4142135623731e-310},
                   {{0x1p-600, 1}, 1, lumOk, HA | LA},
                   {{1e-30, 0.0}, 1e-30, lumOk, Fast},
                   {{0x1p-511, 0x1p-512}, accurate, lumOk, allClasses, flushToZero},
                   {{1e154, 1}, accurate, lumOk, allClasses, flushToZero}}};

// When both parts are NaN the real part's wins, so nanMeetings gets 0, and the first case shows it
// with two different payloads. Fast is left out of the screened classes and its results are listed
// instead: 1e20 squares to 1e40, beyond the largest float, and is expected to give a NaN where the
// true result is 1e20.
LUM_ROW(Abs_32fc) = {
    .reference = exactly(mpc_abs),
    .ordinary = uniform(-100, 100),
    .regions = absRegions(floats),
    .allowance = fastRange,
    .limits = fastLimits,
    .cases = absCases(floats, HA | LA) + nanMeetings(floats, 0) +
             Cases{meeting({bits(0x7fc00001), bits(0xffc00002)}, bits(0x7fc00001)),
                   {{floats.signallingNaN, bits(0x7fc00456)}, floats.quietNaN, lumOk, HA | LA},
                   {{inf, 0.0}, anyNaN, lumOk, Fast},
                   {{1e20, 0.0}, anyNaN, lumOk, Fast},
                   {{1e-20, 0.0}, inf, lumOk, Fast},
                   {{1e-30, 0.0}, 0.0, lumOk, Fast},
                   {{0x1p-63, 0x1p-64}, accurate, lumOk, allClasses, flushToZero}}};

// The classes are all screened, so this row needs neither fastRange nor its text. The square of
// 1e-300 underflows to zero in a double, so returning 1e-300 shows that small parts are handled
// without squaring them as they stand.
LUM_ROW(Abs_64fc) = {
    .reference = exactly(mpc_abs),
    .ordinary = uniform(-100, 100),
    .regions = absRegions(doubles),
    .cases = absCases(doubles, allClasses) + nanMeetings(doubles, 0) +
             Cases{{{1, doubles.signallingNaN}, doubles.quietNaN}, {{1e-300, 0.0}, 1e-300}}};

}  // namespace rig
