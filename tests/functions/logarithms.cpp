// Ln, Log10 and Log1p.
#include "tests/rig/function_table.h"

namespace rig {
namespace {

// Fast warns of a NaN whose upper half is that of -infinity, as the usual one's is.
constexpr Precision doublesWithHighPayload = [] {
  Precision p = doubles;
  p.signallingNaN = bits(0xfff0000100000123);
  p.quietNaN = bits(0xfff8000100000123);
  return p;
}();

// Ln and Log10.
Cases logCases(const Precision& p, unsigned keepNaNs = 0) {
  return {
      {1.0, 0.0},
      {0.0, -inf, lumWarnSingularity},
      {-0.0, -inf, lumWarnSingularity},
      {-1.0, p.defaultNaN, lumWarnDomain},
      {-p.smallestSubnormal, p.defaultNaN, lumWarnDomain},
      {-inf, p.defaultNaN, lumWarnDomain},
      {inf, inf},
      {p.signallingNaN, p.quietNaN, lumOk, allClasses & ~keepNaNs},
      {p.signallingNaN, p.signallingNaN, lumOk, keepNaNs},
      {p.smallestSubnormal, accurate},
      {p.largest, accurate},
      // The reductions need rounding to nearest.
      {1.0, 0.0, lumOk, allClasses, roundingUp},
      {1.0, 0.0, lumOk, allClasses, roundingDown},
      {0x1.fffffep0, accurate, lumOk, allClasses, roundingDown},
  };
}

// Ln and Log10 of doubles. `likeHA` names the classes that the HA kernel serves.
Cases logCases64(unsigned likeHA) {
  const Cases own = {
      {bits(0xfff0000000000001), bits(0xfff8000000000001), lumWarnDomain, Fast},
      {1.00195, accurate},  // the end of the first row, where Fast needs its cubic term
      {1e-310, accurate, lumOk, likeHA, denormalsAreZero},
  };
  return logCases(doublesWithHighPayload, likeHA) + own;
}

Cases log1pCases(const Precision& p, unsigned loseSignOfZero = 0) {
  return {
      {0.0, 0.0},
      {-0.0, -0.0, lumOk, allClasses & ~loseSignOfZero},
      {-0.0, 0.0, lumOk, loseSignOfZero},
      {1e-30, 1e-30},
      {-p.smallestSubnormal, -p.smallestSubnormal},
      {-1.0, -inf, lumWarnSingularity},
      {-inf, p.defaultNaN, lumWarnDomain},
      {inf, inf},
      {p.signallingNaN, p.quietNaN},
      {p.largest, accurate},
      // The reductions need rounding to nearest.
      {0.0, 0.0, lumOk, allClasses, roundingUp},
      {0.0, 0.0, lumOk, allClasses, roundingDown},
      {1e-30, 1e-30, lumOk, allClasses, roundingTowardZero},
  };
}

// The results near 1 are small beside the terms that they are made of.
Regions logRegions(const Precision& p) {
  return {around(1), uniform(0.99, 1.01), uniform(0.5, 2),
          binades(p.smallestSubnormal, p.smallestNormal)};
}

Regions log1pRegions(const Precision& p, double huge) {
  return {eitherSign(binades(0x1p-60, 1)), uniform(-0.01, 0.01), uniform(-0.5, 1), around(-1),
          binades(huge, p.largest)};
}

const Cases lnCases32 = {
    {2, bits(0x3f317218)},         {10, bits(0x40135d8e), lumOk, HA | LA},
    {10, 2.30265856, lumOk, Fast}, {largest32, bits(0x42b17218)},
    {0x1p-126, bits(0xc2aeac50)},  {0x1p-149, bits(0xc2ce8ed0)},
};

const Cases lnCases64 = {
    {0x1p-1022, -708.3964185322641, lumOk, HA | LA},
    {0x1p-1074, -744.4400719213812},
};

const Cases log10Cases32 = {
    {10, 1.0, lumOk, HA},
    {100, 2.0, lumOk, HA},
    {0.1, -1.0, lumOk, HA},
    {0x1p-149, bits(0xc23369f4), lumOk, HA | LA},
};

const Cases log10Cases64 = {
    {2, 0.3010299956639812, lumOk, LA},
    {10, 1.0, lumOk, HA},
    {0x1p-1022, -307.6526555685888, lumOk, HA},
    {0x1p-1074, -323.3062153431158},
};

const Cases log1pCases32 = {
    {-0x1.000002p0, floats.defaultNaN, lumWarnDomain},
    {-0x1.fffffep-1, -16.6355323},
    {0.00195307, accurate},  // the table's multiple of ln 2 must cancel the kernel's
    // The ends of the vector formulas' ranges.
    {0x1p118, accurate},
    {0x1.000002p118, accurate},
    {0x1.fffffep126, accurate},
    {0x1p127, accurate},
};

const Cases log1pCases64 = {
    {-0x1.0000000000001p0, doubles.defaultNaN, lumWarnDomain},
    {-0x1.fffffffffffffp-1, -36.7368005696771},
    {1, 0.6931471805599453},
    // The end of the vector formulas' range, and beyond it.
    {0x1.ffffffffffp1012, accurate},
    {0x1p1013, accurate},
    {largest64, 709.782712893384},
};

}  // namespace

LUM_ROW(Ln_32f) = {
    .reference = exactly(mpfr_log),
    .ordinary = binades(1e-6, 1e6),
    .regions = logRegions(floats),
    .bounds = {.fast = 0x1p-10},
    .cases = logCases(floats) + lnCases32,
};

LUM_ROW(Ln_64f) = {
    .reference = exactly(mpfr_log),
    .ordinary = binades(1e-6, 1e6),
    .regions = logRegions(doubles),
    .cases = logCases64(HA | LA) + lnCases64,
};

LUM_ROW(Log10_32f) = {
    .reference = exactly(mpfr_log10),
    .ordinary = binades(1e-6, 1e6),
    .regions = logRegions(floats),
    .cases = logCases(floats) + log10Cases32,
};

LUM_ROW(Log10_64f) = {
    .reference = exactly(mpfr_log10),
    .ordinary = binades(1e-6, 1e6),
    .regions = logRegions(doubles),
    .cases = logCases64(HA) + log10Cases64,
};

LUM_ROW(Log1p_32f) = {
    .reference = exactly(mpfr_log1p),
    .ordinary = uniform(-0.9, 10),
    .regions = log1pRegions(floats, 0x1p116),
    .cases = log1pCases(floats) + log1pCases32,
};

LUM_ROW(Log1p_64f) = {
    .reference = exactly(mpfr_log1p),
    .ordinary = uniform(-0.9, 10),
    .regions = log1pRegions(doubles, 0x1p1011),
    .cases = log1pCases(doublesWithHighPayload, Fast) + log1pCases64,
};

}  // namespace rig
