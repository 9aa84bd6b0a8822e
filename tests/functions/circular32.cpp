/*
 * Defines the five single-precision rows of the circular functions. A row draws ordinary arguments
 * from -100 to 100, gets its regions from the thresholds of its kernel, and takes fixed cases from
 * `circularCases`, which joins the function's own table with shared ones built from `inputs`. The
 * number of results and the status for infinity passed there must fit the function: 2 for the
 * pairs, and lumOk just for CIS.
 */
#include "tests/functions/circular.h"

namespace rig {
namespace {

// Quieting sets the top fraction bit and keeps sign and payload: 0xff800123 becomes 0xffc00123.
constexpr Value signalling = bits(0xff800123), madeQuiet = bits(0xffc00123);
constexpr Value subnormal = bits(0x80000123);
// The float that is nearest to a multiple of pi/2.
constexpr double hardest = 16367173 * 0x1p72;
// 16367173 is below 2^24, so `hardest` is exactly a float. -10000.001 rounds to the float next
// beyond 10000 in magnitude, past the threshold that all five rows use.
const CircularInputs inputs{bits(0xffc00000), {10000, -10000.001, hardest, largest32}};

const std::vector<Case> sinCases = {
    {0.0, 0.0},
    {-0.0, -0.0},
    {subnormal, subnormal},
    {signalling, madeQuiet},
    // Near 644 pi, where pi in two parts leaves no correct bit.
    {2023.18567, accurate},
};

const std::vector<Case> cosCases = {
    {0.0, 1.0, lumOk, HA | LA}, {-0.0, 1.0, lumOk, HA | LA}, {0.0, accurate},
    {subnormal, accurate},      {signalling, madeQuiet},
};

// The float nearest to pi/2 lies above it, so 1.57079637 asks for a large negative tangent.
const std::vector<Case> tanCases = {
    {0.0, 0.0},
    {-0.0, -0.0},
    {subnormal, subnormal, lumOk, HA | LA},
    {signalling, madeQuiet},
    {1.57079637, accurate},
};

const std::vector<Case> sinCosCases = {
    {0.0, {0.0, 1.0}},
    {-0.0, {-0.0, 1.0}},
    {subnormal, {subnormal, 1.0}},
    {signalling, {madeQuiet, madeQuiet}},
    {10000, {-0.305614382, -0.952155352}, lumOk, LA},
    {-10000, {0.305614382, -0.952155352}, lumOk, LA},
};

// Cosine first, then sine. Outside HA a signalling NaN may come back as any NaN.
const std::vector<Case> cisCases = {
    {0.0, {1.0, 0.0}, lumOk, HA | LA},
    {-0.0, {1.0, -0.0}, lumOk, HA | LA},
    {-0.0, {accurate, -0.0}},
    {subnormal, {accurate, subnormal}},
    {signalling, {madeQuiet, madeQuiet}, lumOk, HA},
    {signalling, {anyNaN, anyNaN}},
    {16777216, {0.62632298, -0.77956367}},
    {3e38, {-0.48429477, 0.87490487}},
};

}  // namespace

LUM_ROW(Sin_32f) = {.reference = exactly(mpfr_sin),
                    .ordinary = uniform(-100, 100),
                    .regions = circularRegions({4000, 10000}),
                    .cases = circularCases(inputs, 1, lumWarnDomain, sinCases)};

LUM_ROW(Cos_32f) = {.reference = exactly(mpfr_cos),
                    .ordinary = uniform(-100, 100),
                    .regions = circularRegions({10000}),
                    .cases = circularCases(inputs, 1, lumWarnDomain, cosCases)};

LUM_ROW(Tan_32f) = {.reference = exactly(mpfr_tan),
                    .ordinary = uniform(-100, 100),
                    .regions = circularRegions({10000}),
                    .cases = circularCases(inputs, 1, lumWarnDomain, tanCases)};

LUM_ROW(SinCos_32f) = {.reference = exactly(mpfr_sin_cos),
                       .ordinary = uniform(-100, 100),
                       .regions = circularRegions({10000}),
                       .cases = circularCases(inputs, 2, lumWarnDomain, sinCosCases)};

LUM_ROW(CIS_32fc) = {.reference = cisReference(),
                     .ordinary = uniform(-100, 100),
                     .regions = circularRegions({10000}),
                     .cases = circularCases(inputs, 2, lumOk, cisCases)};

}  // namespace rig
