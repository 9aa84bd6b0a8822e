#include "tests/rig/function_table.h"

namespace rig {
namespace {

using Cases = std::vector<Case>;

Cases joined(Cases common, const Cases& own) {
  common.insert(common.end(), own.begin(), own.end());
  return common;
}

Cases acoshCases(double largest, Value nan, Value otherNaN, unsigned classes) {
  Cases cases = {{1.0, 0.0},
                 {inf, inf},
                 {largest, accurate},
                 // Terms that cancel at 1 must leave +0.
                 {1.0, 0.0, lumOk, allClasses, roundingUp},
                 {1.0, 0.0, lumOk, allClasses, roundingDown}};
  for (const double x : {0.9999999, 1e-40, 0.0, -0.0, -1.0, -largest, -inf}) {
    cases.push_back({x, nan, lumWarnDomain, classes});
    cases.push_back({x, otherNaN, lumWarnDomain, allClasses & ~classes});
  }
  return cases;
}

Cases asinhCases(double largest, double subnormal) {
  return {{0.0, 0.0},
          {-0.0, -0.0},
          {-subnormal, -subnormal},
          {1e-30, 1e-30},
          {inf, inf},
          {-inf, -inf},
          {-largest, accurate},
          {0.0, 0.0, lumOk, allClasses, roundingDown}};
}

Cases atanhCases(double belowOne, double subnormal) {
  return {{0.0, 0.0},
          {-0.0, -0.0},
          {-subnormal, -subnormal},
          {-belowOne, accurate},
          {1.0, inf, lumWarnSingularity},
          {-1.0, -inf, lumWarnSingularity}};
}

}  // namespace

LUM_ROW(Acosh_32f) = {
    .reference = exactly(mpfr_acosh),
    .ordinary = uniform(1, 100),
    .regions = {around(1), uniform(1, 1.6), uniform(1.4, 8), around(4), binades(1e18, 1e20)},
    .cases = joined(acoshCases(largest32, bits(0xffc00000), bits(0x7fffffff), Fast),
                    {{bits(0x7f800123), bits(0x7f800123)},
                     {bits(0xff800123), bits(0xff800123), lumOk, HA | LA},
                     {bits(0xff800123), bits(0xffc00123), lumOk, Fast},
                     {4.0, accurate},
                     // Either side of where the square overflows.
                     {0x1.fffffep63, accurate},
                     {0x1.8p64, accurate}})};

LUM_ROW(Acosh_64f) = {
    .reference = exactly(mpfr_acosh),
    .ordinary = uniform(1, 100),
    .regions = {around(1), uniform(1, 1.002), uniform(1, 1.3), around(1.13001), around(0x1p512)},
    .cases = joined(acoshCases(largest64, bits(0x7fffffffffffffff), bits(0xfff8000000000000), HA),
                    {{bits(0x7ff0000000000123), bits(0x7ff8000000000123)},
                     {bits(0xfff0000000000123), bits(0x7fffffffffffffff), lumOk, HA},
                     {bits(0xfff0000000000123), bits(0xfff8000000000123), lumOk, LA | Fast},
                     {0x1.fffffffffffffp511, accurate},
                     {0x1p512, accurate}})};

LUM_ROW(Asinh_32f) = {.reference = exactly(mpfr_asinh),
                      .ordinary = uniform(-100, 100),
                      .regions = {uniform(-1.5, 1.5), uniform(1, 8), around(-4),
                                  binades(1e-9, 1e-2), binades(1e18, 1e20)},
                      .cases = joined(asinhCases(largest32, 1e-40),
                                      {{bits(0xff800123), bits(0xff800123)},
                                       {0x1p-27, accurate},
                                       {-4.0, accurate},
                                       {0x1.fffffep63, accurate},
                                       {0x1p64, accurate},
                                       // Rounded up, the square plus one would overflow.
                                       {0x1.fffffep63, accurate, lumOk, Fast, roundingUp}})};

LUM_ROW(Asinh_64f) = {.reference = exactly(mpfr_asinh),
                      .ordinary = uniform(-100, 100),
                      .regions = {uniform(-1.5, 1.5), around(-0.5625), binades(1e-3, 2e-2),
                                  around(1e154), uniform(0x1p-9, 0x1.00000ap-9)},
                      .cases = joined(asinhCases(largest64, 1e-310),
                                      {{bits(0xfff0000000000123), bits(0xfff8000000000123)},
                                       {0x1p-9, accurate},
                                       {0.5625, accurate},
                                       {-1e154, accurate}})};

LUM_ROW(Atanh_32f) = {
    .reference = exactly(mpfr_atanh),
    .ordinary = uniform(-0.99, 0.99),
    .regions = {around(1), uniform(0.45, 0.85), around(-0.5), around(0.6), around(0.75)},
    .ownReportOrder = allClasses,
    .cases = joined(atanhCases(0x1.fffffep-1, 1e-40),
                    {{0x1.000002p0, bits(0xffc00000), lumWarnDomain},
                     {-inf, bits(0xffc00000), lumWarnDomain},
                     {bits(0x7f800123), bits(0x7f800123)}})};

LUM_ROW(Atanh_64f) = {
    .reference = exactly(mpfr_atanh),
    .ordinary = uniform(-0.99, 0.99),
    .regions = {around(1), uniform(0.45, 0.65), around(-0.5), binades(2e-3, 2e-2)},
    .ownReportOrder = LA | Fast,
    .cases = joined(atanhCases(0x1.fffffffffffffp-1, 1e-310),
                    {{0x1.0000000000001p0, bits(0xfff8000000000000), lumWarnDomain, LA | Fast},
                     {0x1.0000000000001p0, bits(0x7fffffffffffffff), lumWarnDomain, HA},
                     {-inf, bits(0xfff8000000000000), lumWarnDomain, LA | Fast},
                     {-inf, bits(0xffffffffffffffff), lumWarnDomain, HA},
                     {bits(0xfff0000000000123), bits(0xfff0000000000123), lumOk, LA | Fast},
                     {bits(0xfff0000000000123), bits(0xffffffffffffffff), lumOk, HA}})};

}  // namespace rig
