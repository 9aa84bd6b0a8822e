#include "tests/functions/powers_and_roots.h"

namespace rig {
namespace {

using namespace powers;

// One period of the estimate, and the ends of the range, where intermediate values are subnormal.
std::vector<Region> rootRegions(const Precision& p) {
  return {uniform(1, 4), binades(p.subnormal, p.normal * 0x1p30),
          binades(p.largest / 16, p.largest), around(p.largest)};
}

Cases negatives(const Precision& p) {
  return {{-1, p.defaultNaN, lumWarnDomain},
          {-inf, p.defaultNaN, lumWarnDomain},
          {-p.subnormal, p.defaultNaN, lumWarnDomain, allClasses, noSubnormals}};
}

Cases rootCases(const Precision& p) {
  return negatives(p) + Cases{{p.signallingNaN, p.quietedNaN},
                              {p.subnormal, accurate},
                              {p.normal, accurate},
                              {p.largest, accurate},
                              {p.largest, accurate, lumOk, allClasses, roundingUp},
                              {p.normal / 300, accurate, lumOk, allClasses, noSubnormals},
                              {p.largest / 1.8, accurate, lumOk, allClasses, noSubnormals}};
}

const Cases sqrtCases = {{0.0, 0.0},
                         {-0.0, -0.0},
                         {0.0, 0.0, lumOk, allClasses, roundingDown},
                         {inf, inf},
                         {9, 3, lumOk, HA}};

const Cases invSqrtCases = {
    {0.0, inf, lumWarnSingularity}, {-0.0, -inf, lumWarnSingularity}, {inf, 0.0}};

Exact pow3o2(const Point& p) {
  Big x(p[0]), y(0, 96);
  mpfr_sqrt(y, x, MPFR_RNDN);
  mpfr_mul(y, y, x, MPFR_RNDN);
  return {y.rounded()};
}

Cases pow3o2Cases(const Precision& p) {
  return negatives(p) + Cases{{0.0, 0.0},
                              {-0.0, 0.0, lumOk, HA | LA},
                              {-0.0, -0.0, lumOk, Fast},
                              {inf, inf},
                              {p.largest, inf},
                              {p.normal, 0.0},
                              {p.subnormal, 0.0},
                              {p.signallingNaN, p.quietedNaN, lumOk, LA | Fast}};
}

// `low` and `high` are the results between which the sum of squares is a normal number.
std::vector<Region> hypotRegions(const Precision& p, double low, double high) {
  return {{uniform(1, 2), binades(0x1p-8, 1)},
          eitherSign(binades(low / 8, low * 8)),
          binades(low, low * 0x1p16),
          binades(high / 8, high * 2),
          {around(high), binades(1, high / 0x1p8)},
          binades(p.subnormal, p.normal * 0x1p30),
          binades(p.largest / 8, p.largest)};
}

// `screened` names the classes that have a special-value routine.
Cases hypotCases(const Precision& p, unsigned screened) {
  return {{{-0.0, -0.0}, 0.0},
          {{-3, 4}, 5, lumOk, HA | LA},
          {{-0.0, -7}, 7, lumOk, HA | LA},
          {{anyNaN, 1}, anyNaN},
          {{1, anyNaN}, anyNaN},
          {{inf, anyNaN}, inf, lumOk, screened},
          {{anyNaN, -inf}, inf, lumOk, screened},
          {{1, -inf}, inf, lumOk, screened},
          {{-p.subnormal, 0.0}, p.subnormal, lumOk, screened},
          {{bits(3), bits(4)}, bits(5), lumOk, screened, noSubnormals},
          {{0.0, -p.largest}, p.largest, lumOk, screened},
          {{p.largest, 1}, p.largest, lumOk, screened},
          {{p.largest / 3, 1}, accurate, lumOk, screened, roundingDown},
          {{p.largest, p.largest}, inf, lumOk, screened}};
}

// With a margin for the rounding of the sum of squares.
double hypotFastRange(Accuracy accuracy, const Point&, const Exact& exact, int) {
  const bool inRange = exact[0] == 0 || (exact[0] > 0x1.00001p-63 && exact[0] < 0x1.ffffep63);
  return accuracy != Fast || inRange ? 1 : unclaimed;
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

LUM_ROW(Pow3o2_32f) = {
    .reference = pow3o2,
    .ordinary = uniform(0.01, 1000),
    .regions = {uniform(1, 4), binades(0x1p-101, 0x1p-80), binades(0x1p83, 0x1p86),
                around(0x1.428a3p85)},
    .cases = pow3o2Cases(floats) + Cases{{floats.signallingNaN, floats.quietedNaN},
                                         {0x1p-90, 0x1p-135, lumOk, allClasses, noSubnormals}}};

LUM_ROW(Pow3o2_64f) = {
    .reference = pow3o2,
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

LUM_ROW(Hypot_32f) = {
    .reference = exactly(mpfr_hypot),
    .ordinary = uniform(-100, 100),
    .regions = hypotRegions(floats, 0x1p-63, 0x1p64),
    .bounds = {.ha = 1.5},
    .allowance = hypotFastRange,
    .limits = "A11 holds for zero and for results from 2^-63 to 2^64.",
    .cases = hypotCases(floats, HA | LA) +
             Cases{{{floats.signallingNaN, 1}, bits(0x7fc00123), lumOk, HA | LA},
                   {{anyNaN, floats.signallingNaN}, bits(0x7fc00123), lumOk, HA | LA},
                   {{0x1p-100, 0x1p-100}, 0x1.6a09e6p-100, lumOk, HA | LA},
                   {{0x1p-63, 0x1p-64}, accurate, lumOk, allClasses, flushToZero},
                   {{inf, 0.0}, floats.defaultNaN, lumOk, Fast},
                   {{0x1p64, 0.0}, floats.defaultNaN, lumOk, Fast},
                   {{1e-20, 0.0}, inf, lumOk, Fast},
                   {{1e-30, 0.0}, 0.0, lumOk, Fast}}};

LUM_ROW(Hypot_64f) = {
    .reference = exactly(mpfr_hypot),
    .ordinary = uniform(-100, 100),
    .regions = hypotRegions(doubles, 0x1p-511, 0x1p512),
    .bounds = {.ha = 1.5},
    .cases = hypotCases(doubles, allClasses) +
             Cases{{{doubles.signallingNaN, 1}, doubles.quietedNaN},
                   {{anyNaN, doubles.signallingNaN}, doubles.quietedNaN, lumOk, HA | LA},
                   {{doubles.signallingNaN, anyNaN}, doubles.quietedNaN, lumOk, Fast},
                   {{1e300, 1e300}, 1.4142135623730952e300},
                   {{1e-310, 1e-310}, 1.4142135623731e-310},
                   {{0x1p-600, 1}, 1, lumOk, HA | LA},
                   {{1e-30, 0.0}, 1e-30, lumOk, Fast},
                   {{0x1p-511, 0x1p-512}, accurate, lumOk, allClasses, flushToZero},
                   {{1e154, 1}, accurate, lumOk, allClasses, flushToZero}}};

}  // namespace rig
