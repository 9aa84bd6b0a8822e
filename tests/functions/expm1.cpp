/*
 * Builds the rows for Expm1_32f and Expm1_64f through one helper. Each row passes its overflow
 * limit and the cases whose bits depend on the precision; the helper appends the cases common to
 * both and derives the random regions from the limit. The limit must be the last argument with a
 * finite result, since its negative is also used as a case and a region runs just past it.
 */
#include "tests/rig/function_table.h"

namespace rig {
namespace {

// e^x overflows above `limit`.
Row expm1(double limit, std::vector<Case> cases) {
  // The list is taken by value, so appending leaves the caller's copy alone and keeps the row's
  // own cases first. At -80, e^x is about 2e-35 and vanishes beside 1, hence exactly -1. At 1e-30
  // the true result is larger than x by 5e-61, so rounding it upwards would give the next number,
  // yet x itself is expected.
  cases.insert(cases.end(), {{0.0, 0.0},
                             {-0.0, -0.0},
                             {bits(1), bits(1)},
                             {inf, inf},
                             {-inf, -1},
                             {-80, -1},
                             {-limit, -1},
                             // The reduction needs rounding to nearest.
                             {1e-30, 1e-30, lumOk, allClasses, roundingUp},
                             {-1e-30, -1e-30, lumOk, allClasses, roundingDown}});
  // The region from -40 takes in the place where the result settles at -1: e^-40 is 4e-18, under
  // half a unit of a double just below 1. The last region goes 0.1 past `limit` so that some draws
  // overflow.
  return {.reference = exactly(mpfr_expm1),
          .ordinary = uniform(-10, 10),
          // Most cancels in the first few steps of the table on either side of zero.
          .regions = {uniform(-0.05, 0.05), uniform(-1, 1), uniform(-40, limit),
                      uniform(limit - 3, limit + 0.1)},
          .cases = cases};
}

}  // namespace

// The two arguments given by bits are neighbours near 86.643, or 125 ln 2. Their results lie on
// either side of 2^125, which is 0x7e000000.
LUM_ROW(Expm1_32f) = expm1(88.7228317, {
                                           {1, bits(0x3fdbf0a9)},
                                           {-1, bits(0xbf21d2a7)},
                                           {-0.5, bits(0xbec974d0)},
                                           {bits(0xff800123), bits(0xffc00123)},
                                           // The end of the vector formula's range, and overflow.
                                           {bits(0x42ad496b), bits(0x7dffffcc)},
                                           {bits(0x42ad496c), bits(0x7e000026)},
                                           {88.7228317, bits(0x7f7fff84)},
                                           {88.7228394, inf, lumWarnOverflow},
                                       });

// At 1e-10 the term x^2/2 is 5e-21, still visible in a double, so returning x unchanged would
// fail. The neighbours given by bits are near 707.703, or 1021 ln 2, and their results lie on
// either side of 2^1021.
LUM_ROW(Expm1_64f) = expm1(709.782712893384,
                           {
                               {1e-10, bits(0x3ddb7cdfd9dda4e3)},
                               {1, bits(0x3ffb7e151628aed3), lumOk, HA | LA},
                               {-1, bits(0xbfe43a54e4e98864), lumOk, HA | LA},
                               {bits(0xfff0000000000123), bits(0xfff8000000000123)},
                               // The end of the vector formula's range, and overflow.
                               {bits(0x40861da04cbafe43), bits(0x7fbffffffffffcf8), lumOk, HA | LA},
                               {bits(0x40861da04cbafe44), bits(0x7fc000000000007c)},
                               {709.782712893384, bits(0x7fefffffffffff2a)},
                               {709.7827128933841, inf, lumWarnOverflow},
                           });

}  // namespace rig
