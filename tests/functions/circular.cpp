// Sin, Cos, Tan, SinCos and CIS.
#include "tests/rig/function_table.h"
#include "tests/rig/hard_inputs.h"

namespace rig {
namespace {

// The complex result is cos x + i sin x, so the cosine comes first here, while mpfr_sin_cos writes
// the sine first.
int cosSin(mpfr_ptr cosine, mpfr_ptr sine, mpfr_srcptr x, mpfr_rnd_t rounding) {
  return mpfr_sin_cos(sine, cosine, x, rounding);
}

// The kernels change their method at the thresholds. One large argument takes its whole block off
// the vector formula, so each threshold gets regions that stay below it.
Row circularRow(Reference reference, std::initializer_list<double> thresholds, const Cases& cases) {
  Regions regions = {nearQuarterTurns(0x1p40), nearQuarterTurns(largest64)};
  for (const double threshold : thresholds) {
    // Each threshold adds a region that stays within it, one of hard arguments up to it, and one
    // that straddles it. Sin_32f, with 4000 and 10000, ends up with 2 + 2 * 3 = 8 regions.
    regions = regions + Regions{uniform(-threshold, threshold), nearQuarterTurns(threshold),
                                eitherSign(around(threshold))};
  }
  return {
      .reference = reference, .ordinary = uniform(-100, 100), .regions = regions, .cases = cases};
}

// `results` is 1, or 2 for a function that returns a pair, and then each expected value is given
// for both parts. `ofInfinity` is the status for an infinite argument.
Cases commonCases(const Precision& p, int results, lumStatus ofInfinity) {
  // Of the doubles that the short reductions take, the nearest to a multiple of pi/2.
  constexpr double hardestModerate = 0x1.6c6cbc45dc8dep5;
  // 10000 is a threshold of every float row below, and -10000.001 rounds to the next float beyond
  // it in magnitude, 10000.0009765625. hardestModerate is about 45.553, close to 29 pi/2, where
  // the cosine nearly vanishes and the tangent nearly has a pole.
  const std::vector<double> hardAngles =
      p.single ? std::vector<double>{10000, -10000.001, hardestAngle32, largest32}
               : std::vector<double>{hardestAngle64, hardestModerate, -largest64};
  const auto each = [&](Value y) { return results == 1 ? Values(y) : Values{y, y}; };
  Cases cases;
  for (const double x : {inf, -inf}) cases.push_back({x, each(p.defaultNaN), ofInfinity});
  for (const double x : hardAngles) cases.push_back({x, each(accurate)});
  // The reductions need rounding to nearest.
  for (const double x : {1e-7, 1.6, 3.0, 1e22}) {
    // Four arguments in two modes make eight cases: 1e-7 is close to zero, 1.6 lies just past
    // pi/2, 3.0 just short of pi, and 1e22 far out.
    for (const Mode mode : {roundingUp, roundingDown}) {
      cases.push_back({x, each(accurate), lumOk, allClasses, mode});
    }
  }
  return cases;
}

constexpr Value subnormal32 = bits(0x80000123), subnormal64 = bits(0x8000000000000123);
// The Fast polynomial of doubles at pi/2.
constexpr double fastOne = 1.0000000060538703;

const Cases sinCases32 = {
    {0.0, 0.0},
    {-0.0, -0.0},
    {subnormal32, subnormal32},
    {floats.signallingNaN, floats.quietNaN},
    // Near 644 pi, where pi in two parts leaves no correct bit.
    {2023.18567, accurate},
};

// HA and LA must give exactly 1 at zero; the entry without a class list holds Fast just to its
// accuracy bound.
const Cases cosCases32 = {
    {0.0, 1.0, lumOk, HA | LA},
    {-0.0, 1.0, lumOk, HA | LA},
    {0.0, accurate},
    {subnormal32, accurate},
    {floats.signallingNaN, floats.quietNaN},
};

// 1.57079637 is the float nearest to pi/2 and lies just above it, so the tangent is huge and
// negative, about -2.29e7.
const Cases tanCases32 = {
    {0.0, 0.0},
    {-0.0, -0.0},
    {subnormal32, subnormal32, lumOk, HA | LA},
    {floats.signallingNaN, floats.quietNaN},
    {1.57079637, accurate},
};

// Sine first, then cosine. Between 10000 and -10000 just the sine changes its sign.
const Cases sinCosCases32 = {
    {0.0, {0.0, 1.0}},
    {-0.0, {-0.0, 1.0}},
    {subnormal32, {subnormal32, 1.0}},
    {floats.signallingNaN, {floats.quietNaN, floats.quietNaN}},
    {10000, {-0.305614382, -0.952155352}, lumOk, LA},
    {-10000, {0.305614382, -0.952155352}, lumOk, LA},
};

// Cosine first, the reverse of SinCos, so the signed zero and the subnormal show up in the second
// part.
const Cases cisCases32 = {
    {0.0, {1.0, 0.0}, lumOk, HA | LA},
    {-0.0, {1.0, -0.0}, lumOk, HA | LA},
    {-0.0, {accurate, -0.0}},
    {subnormal32, {accurate, subnormal32}},
    {floats.signallingNaN, {floats.quietNaN, floats.quietNaN}, lumOk, HA},
    {floats.signallingNaN, {anyNaN, anyNaN}},
    {16777216, {0.62632298, -0.77956367}},
    {3e38, {-0.48429477, 0.87490487}},
};

// The double pi falls short of pi by 1.22e-16, and that gap is the sine to return. Fast has its
// own expected digits: at 1 they are 4.3e-9 below the true sine, so a new polynomial needs new
// numbers. 16777217 is one above the 2^24 threshold.
const Cases sinCases64 = {
    {0.0, 0.0},
    {-0.0, -0.0},
    {subnormal64, subnormal64},
    // The payloads are odd, as if k were, and yet the NaNs keep their signs.
    {doubles.signallingNaN, doubles.quietNaN},
    {doubles.positiveSignallingNaN, doubles.positiveQuietNaN},
    {1, 0.8414709848078965, lumOk, HA | LA},
    {1, 0.8414709804934235, lumOk, Fast},
    {pi, 1.2246467991473532e-16, lumOk, HA | LA},
    {16777217, 0.10583256734754364, lumOk, HA | LA},
    {0x1p1000, -0.15920170308624243, lumOk, HA | LA},
};

// At the double pi/2 the cosine is the gap to the true pi/2, 6.12e-17. 2^24 is beyond this
// function's last threshold, 2^23.
const Cases cosCases64 = {
    {-0.0, 1.0, lumOk, HA | LA},
    {subnormal64, 1.0, lumOk, HA | LA},
    {0.0, fastOne, lumOk, Fast},
    {doubles.signallingNaN, doubles.quietNaN, lumOk, HA},
    {doubles.signallingNaN, anyNaN},
    {pi / 2, 6.123233995736766e-17, lumOk, HA | LA},
    {pi / 2, 6.123233995736757e-17, lumOk, Fast},
    {0x1p24, 0.6263229832915329, lumOk, HA | LA},
    {-1e22, 0.523214785395139, lumOk, HA | LA},
};

// The tangent at the double pi/2 is the reciprocal of the gap: 1 / 6.12e-17 is about 1.63e16,
// positive because the double lies below pi/2.
const Cases tanCases64 = {
    {0.0, 0.0},
    {-0.0, -0.0},
    {subnormal64, subnormal64},
    {doubles.signallingNaN, doubles.quietNaN},
    {1, 1.557407724654902, lumOk, LA},
    {1, 1.5574077246578348, lumOk, Fast},
    {-2, 2.185039863261519, lumOk, HA | LA},
    {pi / 2, 1.633123935319537e+16, lumOk, HA | LA},
    {pi / 2, 1.633123935283468e+16, lumOk, Fast},
};

const Cases sinCosCases64 = {
    {0.0, {0.0, 1.0}, lumOk, HA | LA},
    {0.0, {0.0, fastOne}, lumOk, Fast},
    {-0.0, {-0.0, accurate}},
    {subnormal64, {subnormal64, accurate}},
    {doubles.signallingNaN, {doubles.quietNaN, doubles.quietNaN}, lumOk, HA | LA},
    {doubles.signallingNaN, {anyNaN, anyNaN}},
    {1e6, {-0.34999350217129294, 0.9367521275331447}, lumOk, HA | LA},
};

// 65536.015 lies just past the first threshold of CIS_64fc, 65536.
const Cases cisCases64 = {
    {0.0, {1.0, 0.0}, lumOk, HA | LA},
    {0.0, {fastOne, 0.0}, lumOk, Fast},
    {-0.0, {accurate, -0.0}},
    {subnormal64, {accurate, subnormal64}},
    {doubles.signallingNaN, {anyNaN, anyNaN}},
    {1e22, {0.523214785395139, -0.8522008497671888}, lumOk, HA | LA},
    // An odd count of steps of pi/256, whose first product would round.
    {65536.015, {accurate, accurate}},
};

}  // namespace

LUM_ROW(Sin_32f) = circularRow(exactly(mpfr_sin), {4000, 10000},
                               commonCases(floats, 1, lumWarnDomain) + sinCases32);
LUM_ROW(Cos_32f) = circularRow(exactly(mpfr_cos), {10000},
                               commonCases(floats, 1, lumWarnDomain) + cosCases32);
LUM_ROW(Tan_32f) = circularRow(exactly(mpfr_tan), {10000},
                               commonCases(floats, 1, lumWarnDomain) + tanCases32);
LUM_ROW(SinCos_32f) = circularRow(exactly(mpfr_sin_cos), {10000},
                                  commonCases(floats, 2, lumWarnDomain) + sinCosCases32);
// An infinite argument gives two NaNs without a domain warning here, unlike in the four real
// functions.
LUM_ROW(CIS_32fc) = circularRow(exactly(cosSin), {10000},
                                commonCases(floats, 2, lumOk) + cisCases32);

LUM_ROW(Sin_64f) = circularRow(exactly(mpfr_sin), {90112, 0x1p24},
                               commonCases(doubles, 1, lumWarnDomain) + sinCases64);
LUM_ROW(Cos_64f) = circularRow(exactly(mpfr_cos), {90112, 0x1p23},
                               commonCases(doubles, 1, lumWarnDomain) + cosCases64);
LUM_ROW(Tan_64f) = circularRow(exactly(mpfr_tan), {128000},
                               commonCases(doubles, 1, lumWarnDomain) + tanCases64);
LUM_ROW(SinCos_64f) = circularRow(exactly(mpfr_sin_cos), {90112, 128000, 0x1p23},
                                  commonCases(doubles, 2, lumWarnDomain) + sinCosCases64);
LUM_ROW(CIS_64fc) = circularRow(exactly(cosSin), {65536, 0x1p23},
                                commonCases(doubles, 2, lumOk) + cisCases64);

}  // namespace rig
