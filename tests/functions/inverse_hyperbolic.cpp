// Acosh, Asinh and Atanh.
#include "tests/rig/function_table.h"

namespace rig {
namespace {

// Builds the cases that both Acosh rows share. Inputs below 1 warn of a domain error, but which
// NaN comes back depends on the class, so each goes in twice: with `nan` for `classes` and with
// `otherNaN` for the rest of allClasses. The two masks must stay complementary, or a class would
// be held to two answers or to none. In the float row `classes` is Fast, so -1 must give the
// default NaN in Fast and 0x7fffffff elsewhere.
Cases acoshCases(const Precision& p, Value nan, Value otherNaN, unsigned classes) {
  Cases cases = {{1.0, 0.0},
                 {inf, inf},
                 {p.largest, accurate},
                 // Terms that cancel at 1 must leave +0.
                 {1.0, 0.0, lumOk, allClasses, roundingUp},
                 {1.0, 0.0, lumOk, allClasses, roundingDown}};
  for (const double x : {0.9999999, 1e-40, 0.0, -0.0, -1.0, -p.largest, -inf}) {
    cases.push_back({x, nan, lumWarnDomain, classes});
    cases.push_back({x, otherNaN, lumWarnDomain, allClasses & ~classes});
  }
  return cases;
}

// Asinh is odd and close to x near zero, so zeros keep their signs and tiny inputs come back
// unchanged: at 1e-30 the next term, x^3/6, is about 2e-61 of x. `subnormal` is a parameter
// because 1e-40 is subnormal as a float but not as a double.
Cases asinhCases(const Precision& p, double subnormal) {
  return {{0.0, 0.0},
          {-0.0, -0.0},
          {-subnormal, -subnormal},
          {1e-30, 1e-30},
          {inf, inf},
          {-inf, -inf},
          {-p.largest, accurate},
          {0.0, 0.0, lumOk, allClasses, roundingDown}};
}

// 1 and -1 are poles, so they give infinities with a singularity warning. Inputs beyond them are
// domain errors whose NaN depends on precision and class, so each row supplies its own.
Cases atanhCases(const Precision& p, double subnormal) {
  return {{0.0, 0.0},
          {-0.0, -0.0},
          {-subnormal, -subnormal},
          {p.epsilon() / 2 - 1, accurate},
          {1.0, inf, lumWarnSingularity},
          {-1.0, -inf, lumWarnSingularity}};
}

}  // namespace

LUM_ROW(Acosh_32f) = {
    .reference = exactly(mpfr_acosh),
    .ordinary = uniform(1, 100),
    .regions = {around(1), uniform(1, 1.6), uniform(1.4, 8), around(4), binades(1e18, 1e20)},
    .cases = acoshCases(floats, floats.defaultNaN, bits(0x7fffffff), Fast) +
             Cases{{floats.positiveSignallingNaN, floats.positiveSignallingNaN},
                   {floats.signallingNaN, floats.signallingNaN, lumOk, HA | LA},
                   {floats.signallingNaN, floats.quietNaN, lumOk, Fast},
                   {4.0, accurate},
                   // Either side of where the square overflows.
                   {0x1.fffffep63, accurate},
                   {0x1.8p64, accurate}}};

// Here HA is the class with the all-ones NaN, the reverse of the float row. 0x1p512 squares to
// 2^1024, past the largest double, while the square of its lower neighbour still fits.
LUM_ROW(Acosh_64f) = {
    .reference = exactly(mpfr_acosh),
    .ordinary = uniform(1, 100),
    .regions = {around(1), uniform(1, 1.002), uniform(1, 1.3), around(1.13001), around(0x1p512)},
    .cases = acoshCases(doubles, bits(0x7fffffffffffffff), doubles.defaultNaN, HA) +
             Cases{{doubles.positiveSignallingNaN, doubles.positiveQuietNaN},
                   {doubles.signallingNaN, bits(0x7fffffffffffffff), lumOk, HA},
                   {doubles.signallingNaN, doubles.quietNaN, lumOk, LA | Fast},
                   {0x1.fffffffffffffp511, accurate},
                   {0x1p512, accurate}}};

// The square of 0x1.fffffep63 lies just above 2^128 - 2^105. Rounding up makes it the largest
// float, 2^128 - 2^104, and adding one in the same mode then gives infinity.
LUM_ROW(Asinh_32f) = {
    .reference = exactly(mpfr_asinh),
    .ordinary = uniform(-100, 100),
    .regions = {uniform(-1.5, 1.5), uniform(1, 8), around(-4), binades(1e-9, 1e-2),
                binades(1e18, 1e20)},
    .cases = asinhCases(floats, 1e-40) + Cases{{floats.signallingNaN, floats.signallingNaN},
                                               {0x1p-27, accurate},
                                               {-4.0, accurate},
                                               {0x1.fffffep63, accurate},
                                               {0x1p64, accurate},
                                               // Rounded up, the square plus one would overflow.
                                               {0x1.fffffep63, accurate, lumOk, Fast, roundingUp}}};

LUM_ROW(Asinh_64f) = {
    .reference = exactly(mpfr_asinh),
    .ordinary = uniform(-100, 100),
    .regions = {uniform(-1.5, 1.5), around(-0.5625), binades(1e-3, 2e-2), around(1e154),
                uniform(0x1p-9, 0x1.00000ap-9)},
    .cases = asinhCases(doubles, 1e-310) + Cases{{doubles.signallingNaN, doubles.quietNaN},
                                                 {0x1p-9, accurate},
                                                 {0.5625, accurate},
                                                 {-1e154, accurate}}};

// 0x1.000002p0 is 1 + 2^-23, the next float above 1, so a domain error must be told apart from the
// pole one step below it.
LUM_ROW(Atanh_32f) = {
    .reference = exactly(mpfr_atanh),
    .ordinary = uniform(-0.99, 0.99),
    .regions = {around(1), uniform(0.45, 0.85), around(-0.5), around(0.6), around(0.75)},
    .ownReportOrder = allClasses,
    .cases = atanhCases(floats, 1e-40) +
             Cases{{0x1.000002p0, floats.defaultNaN, lumWarnDomain},
                   {-inf, floats.defaultNaN, lumWarnDomain},
                   {floats.positiveSignallingNaN, floats.positiveSignallingNaN}}};

// Invalid inputs are split by class: LA and Fast give the default NaN, while HA gives an all-ones
// NaN whose sign follows the input, 0x7fff... just above 1 and 0xffff... for -inf.
LUM_ROW(Atanh_64f) = {
    .reference = exactly(mpfr_atanh),
    .ordinary = uniform(-0.99, 0.99),
    .regions = {around(1), uniform(0.45, 0.65), around(-0.5), binades(2e-3, 2e-2)},
    .ownReportOrder = LA | Fast,
    .cases = atanhCases(doubles, 1e-310) +
             Cases{{0x1.0000000000001p0, doubles.defaultNaN, lumWarnDomain, LA | Fast},
                   {0x1.0000000000001p0, bits(0x7fffffffffffffff), lumWarnDomain, HA},
                   {-inf, doubles.defaultNaN, lumWarnDomain, LA | Fast},
                   {-inf, bits(0xffffffffffffffff), lumWarnDomain, HA},
                   {doubles.signallingNaN, doubles.signallingNaN, lumOk, LA | Fast},
                   {doubles.signallingNaN, bits(0xffffffffffffffff), lumOk, HA}}};

}  // namespace rig
