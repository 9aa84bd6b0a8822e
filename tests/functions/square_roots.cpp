// Sqrt, InvSqrt and Pow3o2.
#include "tests/rig/function_table.h"

namespace rig {
namespace {

// One period of the estimate, and the ends of the range, where intermediate values are subnormal.
Regions rootRegions(const Precision& p) {
  // Since sqrt(4x) is 2 sqrt(x), the range from 1 to 4 meets every significand with both an even
  // and an odd exponent.
  return {uniform(1, 4), binades(p.smallestSubnormal, p.smallestNormal * 0x1p30),
          binades(p.largest / 16, p.largest), around(p.largest)};
}

// Shared by all three functions. -0.0 is left out because it counts as a zero, not a domain error.
// The negative subnormal must still warn under noSubnormals, where the processor's own arithmetic
// would take it for -0.0.
Cases negativeCases(const Precision& p) {
  return {{-1, p.defaultNaN, lumWarnDomain},
          {-inf, p.defaultNaN, lumWarnDomain},
          {-p.smallestSubnormal, p.defaultNaN, lumWarnDomain, allClasses, noSubnormals}};
}

// Sqrt and InvSqrt share these. Zeros and infinity are kept apart in sqrtCases and invSqrtCases
// because the two functions answer them differently.
Cases rootCases(const Precision& p) {
  return negativeCases(p) +
         Cases{{p.signallingNaN, p.quietNaN},
               {p.smallestSubnormal, accurate},
               {p.smallestNormal, accurate},
               {p.largest, accurate},
               {p.largest, accurate, lumOk, allClasses, roundingUp},
               {p.smallestNormal / 300, accurate, lumOk, allClasses, noSubnormals},
               {p.largest / 1.8, accurate, lumOk, allClasses, noSubnormals}};
}

const Cases sqrtCases = {{0.0, 0.0},
                         {-0.0, -0.0},
                         {0.0, 0.0, lumOk, allClasses, roundingDown},
                         {inf, inf},
                         {9, 3, lumOk, HA}};

// Zero is a pole here, and the infinity takes the sign of the zero.
const Cases invSqrtCases = {
    {0.0, inf, lumWarnSingularity}, {-0.0, -inf, lumWarnSingularity}, {inf, 0.0}};

// Computes x * sqrt(x), so 4 gives 2 and then 8. The root has to come first because the product
// overwrites y. Each MPFR call rounds to the precision of y, and rounded() then supplies the
// result.
Exact exactPow3o2(const Point& p) {
  Big x(p[0]), y(0, 96);
  mpfr_sqrt(y, x, MPFR_RNDN);
  mpfr_mul(y, y, x, MPFR_RNDN);
  return {y.rounded()};
}

// The sign of a zero result depends on the class: -0.0 gives +0 in HA and LA but -0.0 in Fast. HA
// has no signalling NaN case here because its answer differs between the precisions, so the rows
// add it.
Cases pow3o2Cases(const Precision& p) {
  return negativeCases(p) + Cases{{0.0, 0.0},
                                  {-0.0, 0.0, lumOk, HA | LA},
                                  {-0.0, -0.0, lumOk, Fast},
                                  {inf, inf},
                                  {p.largest, inf},
                                  {p.smallestNormal, 0.0},
                                  {p.smallestSubnormal, 0.0},
                                  {p.signallingNaN, p.quietNaN, lumOk, LA | Fast}};
}

}  // namespace

LUM_ROW(Sqrt_32f) = {.reference = exactly(mpfr_sqrt),
                     .ordinary = uniform(0.01, 1000),
                     .regions = rootRegions(floats),
                     .cases = rootCases(floats) + sqrtCases};

LUM_ROW(Sqrt_64f) = {.reference = exactly(mpfr_sqrt),
                     .ordinary = uniform(0.01, 1000),
                     .regions = rootRegions(doubles),
                     .cases = rootCases(doubles) + sqrtCases};

LUM_ROW(InvSqrt_32f) = {.reference = exactly(mpfr_rec_sqrt),
                        .ordinary = uniform(0.01, 1000),
                        .regions = rootRegions(floats),
                        .ownReportOrder = HA,
                        .cases = rootCases(floats) + invSqrtCases};

LUM_ROW(InvSqrt_64f) = {.reference = exactly(mpfr_rec_sqrt),
                        .ordinary = uniform(0.01, 1000),
                        .regions = rootRegions(doubles),
                        .cases = rootCases(doubles) + invSqrtCases};

// The last region surrounds the overflow threshold: 0x1.428a3p85 is about 2^(256/3), whose 3/2
// power is 2^128. At the other end, 2^-90 gives 2^-135, a subnormal that must survive
// noSubnormals.
LUM_ROW(Pow3o2_32f) = {
    .reference = exactPow3o2,
    .ordinary = uniform(0.01, 1000),
    .regions = {uniform(1, 4), binades(0x1p-101, 0x1p-80), binades(0x1p83, 0x1p86),
                around(0x1.428a3p85)},
    .cases = pow3o2Cases(floats) + Cases{{floats.signallingNaN, floats.quietNaN},
                                         {0x1p-90, 0x1p-135, lumOk, allClasses, noSubnormals}}};

// The cases walk both ends of the range. 2^-716 gives 2^-1074, the smallest subnormal, and 2^-717
// gives 2^-1075.5, less than half of that, so it rounds to zero. Overflow starts near 2^(2048/3),
// about 0x1.966p682, so 0x1.96p682 stays finite and 0x1.97p682 gives infinity.
LUM_ROW(Pow3o2_64f) = {
    .reference = exactPow3o2,
    .ordinary = uniform(0.01, 1000),
    .regions = {uniform(1, 4), binades(0x1p-718, 0x1p-680), binades(0x1p-682, 0x1p-670),
                binades(0x1p680, 0x1p684), around(0x1.965fea53d6e3dp682)},
    .cases = pow3o2Cases(doubles) + Cases{{doubles.signallingNaN, doubles.signallingNaN, lumOk, HA},
                                          {4, 8, lumOk, HA},
                                          {0x1p-700, 0x1p-1050},
                                          {0x1p-716, 0x1p-1074},
                                          {0x1p-717, 0.0},
                                          {0x1.3p-680, accurate, lumOk, allClasses, noSubnormals},
                                          {0x1p682, accurate},
                                          {0x1.96p682, accurate},
                                          {0x1.97p682, inf}}};

}  // namespace rig
