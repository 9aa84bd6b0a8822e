/*
 * Defines the double-precision rows of Sin, Cos, Tan, SinCos and CIS. Many expected values are
 * kept apart by accuracy class, because Fast has its own digits, and `circularCases` adds the
 * arguments common to the five from `inputs`. The thresholds handed to `circularRegions` differ
 * between rows, and several tables hold an argument beyond their row's last one. If a kernel's
 * threshold moves, both need another look.
 */
#include <numbers>

#include "tests/functions/circular.h"

namespace rig {
namespace {

// The top fraction bit makes the NaN quiet; the sign and the payload 0x123 stay.
constexpr Value signalling = bits(0xfff0000000000123), madeQuiet = bits(0xfff8000000000123);
constexpr Value subnormal = bits(0x8000000000000123);
constexpr double pi = std::numbers::pi;
// The double that is nearest to a multiple of pi/2, and the nearest one that the short reductions
// take.
constexpr double hardest = 6381956970095103 * 0x1p797;
// About 45.553, close to 29 pi/2: the cosine is almost zero there and the tangent almost at a
// pole.
constexpr double hardestModerate = 0x1.6c6cbc45dc8dep5;
// 6381956970095103 is below 2^53, so `hardest` is exactly a double.
const CircularInputs inputs{bits(0xfff8000000000000), {hardest, hardestModerate, -largest64}};
// The Fast polynomial at pi/2.
constexpr double fastOne = 1.0000000060538703;

// The double pi is 1.22e-16 short of pi, which is the sine expected there; a reduction with too
// few bits of pi would lose it. At 1 Fast's digits are 4.3e-9 below the true sine, so a changed
// polynomial needs new ones.
const std::vector<Case> sinCases = {
    {0.0, 0.0},
    {-0.0, -0.0},
    {subnormal, subnormal},
    {signalling, madeQuiet, lumOk, HA},
    {signalling, anyNaN},
    {1, 0.8414709848078965, lumOk, HA | LA},
    {1, 0.8414709804934235, lumOk, Fast},
    {pi, 1.2246467991473532e-16, lumOk, HA | LA},
    {16777217, 0.10583256734754364, lumOk, HA | LA},
    {0x1p1000, -0.15920170308624243, lumOk, HA | LA},
};

// fastOne exceeds 1 by 6.05e-9, and Fast must give exactly that at zero.
const std::vector<Case> cosCases = {
    {-0.0, 1.0, lumOk, HA | LA},
    {subnormal, 1.0, lumOk, HA | LA},
    {0.0, fastOne, lumOk, Fast},
    {signalling, madeQuiet, lumOk, HA},
    {signalling, anyNaN},
    {pi / 2, 6.123233995736766e-17, lumOk, HA | LA},
    {pi / 2, 6.123233995736757e-17, lumOk, Fast},
    {0x1p24, 0.6263229832915329, lumOk, HA | LA},
    {-1e22, 0.523214785395139, lumOk, HA | LA},
};

// The double pi/2 is 6.12e-17 below the true one, and the reciprocal of that distance is the
// 1.63e16 expected.
const std::vector<Case> tanCases = {
    {0.0, 0.0},
    {-0.0, -0.0},
    {subnormal, subnormal},
    {signalling, madeQuiet},
    {1, 1.557407724654902, lumOk, LA},
    {1, 1.5574077246578348, lumOk, Fast},
    {-2, 2.185039863261519, lumOk, HA | LA},
    {pi / 2, 1.633123935319537e+16, lumOk, HA | LA},
    {pi / 2, 1.633123935283468e+16, lumOk, Fast},
};

const std::vector<Case> sinCosCases = {
    {0.0, {0.0, 1.0}, lumOk, HA | LA},
    {0.0, {0.0, fastOne}, lumOk, Fast},
    {-0.0, {-0.0, accurate}},
    {subnormal, {subnormal, accurate}},
    {signalling, {madeQuiet, madeQuiet}, lumOk, HA | LA},
    {signalling, {anyNaN, anyNaN}},
    {1e6, {-0.34999350217129294, 0.9367521275331447}, lumOk, HA | LA},
};

const std::vector<Case> cisCases = {
    {0.0, {1.0, 0.0}, lumOk, HA | LA},
    {0.0, {fastOne, 0.0}, lumOk, Fast},
    {-0.0, {accurate, -0.0}},
    {subnormal, {accurate, subnormal}},
    {signalling, {anyNaN, anyNaN}},
    {1e22, {0.523214785395139, -0.8522008497671888}, lumOk, HA | LA},
    // An odd count of steps of pi/256, whose first product would round.
    {65536.015, {accurate, accurate}},
};

}  // namespace

LUM_ROW(Sin_64f) = {.reference = exactly(mpfr_sin),
                    .ordinary = uniform(-100, 100),
                    .regions = circularRegions({90112, 0x1p24}),
                    .cases = circularCases(inputs, 1, lumWarnDomain, sinCases)};

LUM_ROW(Cos_64f) = {.reference = exactly(mpfr_cos),
                    .ordinary = uniform(-100, 100),
                    .regions = circularRegions({90112, 0x1p23}),
                    .cases = circularCases(inputs, 1, lumWarnDomain, cosCases)};

LUM_ROW(Tan_64f) = {.reference = exactly(mpfr_tan),
                    .ordinary = uniform(-100, 100),
                    .regions = circularRegions({128000}),
                    .cases = circularCases(inputs, 1, lumWarnDomain, tanCases)};

LUM_ROW(SinCos_64f) = {.reference = exactly(mpfr_sin_cos),
                       .ordinary = uniform(-100, 100),
                       .regions = circularRegions({90112, 128000, 0x1p23}),
                       .cases = circularCases(inputs, 2, lumWarnDomain, sinCosCases)};

// The parts come as cosine, then sine, and infinity raises no domain warning.
LUM_ROW(CIS_64fc) = {.reference = cisReference(),
                     .ordinary = uniform(-100, 100),
                     .regions = circularRegions({65536, 0x1p23}),
                     .cases = circularCases(inputs, 2, lumOk, cisCases)};

}  // namespace rig
