#include "tests/functions/circular.h"

namespace rig {
namespace {

constexpr Value defaultNaN = bits(0xffc00000);
constexpr Value signalling = bits(0xff800123), madeQuiet = bits(0xffc00123);
constexpr Value subnormal = bits(0x80000123);
// The float that is nearest to a multiple of pi/2.
constexpr double hardest = 16367173 * 0x1p72;

// A function's own cases, and those of every function with one result.
std::vector<Case> withCommonCases(std::vector<Case> cases) {
  cases.insert(cases.end(), {{inf, defaultNaN, lumWarnDomain},
                             {-inf, defaultNaN, lumWarnDomain},
                             {signalling, madeQuiet},
                             {10000, accurate},
                             {-10000.001, accurate},
                             {hardest, accurate},
                             {largest32, accurate},
                             // The reductions need rounding to nearest.
                             {1e-7, accurate, lumOk, allClasses, roundingUp},
                             {3, accurate, lumOk, allClasses, roundingDown},
                             {1e22, accurate, lumOk, allClasses, roundingUp}});
  return cases;
}

}  // namespace

LUM_ROW(Sin_32f) = {.reference = exactly(mpfr_sin),
                    .ordinary = uniform(-100, 100),
                    .regions = circularRegions({4000, 10000}),
                    .cases = withCommonCases({
                        {0.0, 0.0},
                        {-0.0, -0.0},
                        {subnormal, subnormal},
                        // Near 644 pi, where pi in two parts leaves no correct bit.
                        {2023.18567, accurate},
                    })};

LUM_ROW(Cos_32f) = {.reference = exactly(mpfr_cos),
                    .ordinary = uniform(-100, 100),
                    .regions = circularRegions({10000}),
                    .cases = withCommonCases({
                        {0.0, 1.0, lumOk, HA | LA},
                        {-0.0, 1.0, lumOk, HA | LA},
                        {0.0, accurate},
                        {subnormal, accurate},
                    })};

LUM_ROW(Tan_32f) = {.reference = exactly(mpfr_tan),
                    .ordinary = uniform(-100, 100),
                    .regions = circularRegions({10000}),
                    .cases = withCommonCases({
                        {0.0, 0.0},
                        {-0.0, -0.0},
                        {subnormal, subnormal, lumOk, HA | LA},
                        {1.57079637, accurate},
                    })};

LUM_ROW(SinCos_32f) = {.reference = exactly(mpfr_sin_cos),
                       .ordinary = uniform(-100, 100),
                       .regions = circularRegions({10000}),
                       .cases = {
                           {0.0, {0.0, 1.0}},
                           {-0.0, {-0.0, 1.0}},
                           {subnormal, {subnormal, 1.0}},
                           {inf, {defaultNaN, defaultNaN}, lumWarnDomain},
                           {-inf, {defaultNaN, defaultNaN}, lumWarnDomain},
                           {signalling, {madeQuiet, madeQuiet}},
                           {10000, {-0.305614382, -0.952155352}, lumOk, LA},
                           {-10000, {0.305614382, -0.952155352}, lumOk, LA},
                           {hardest, {accurate, accurate}},
                           {1e-7, {accurate, accurate}, lumOk, allClasses, roundingUp},
                       }};

LUM_ROW(CIS_32fc) = {.reference = cisReference(),
                     .ordinary = uniform(-100, 100),
                     .regions = circularRegions({10000}),
                     .cases = {
                         {0.0, {1.0, 0.0}, lumOk, HA | LA},
                         {-0.0, {1.0, -0.0}, lumOk, HA | LA},
                         {-0.0, {accurate, -0.0}},
                         {subnormal, {accurate, subnormal}},
                         {inf, {defaultNaN, defaultNaN}},
                         {-inf, {defaultNaN, defaultNaN}},
                         {signalling, {madeQuiet, madeQuiet}, lumOk, HA},
                         {signalling, {anyNaN, anyNaN}},
                         {16777216, {0.62632298, -0.77956367}},
                         {3e38, {-0.48429477, 0.87490487}},
                         {hardest, {accurate, accurate}},
                         {1e-7, {accurate, accurate}, lumOk, allClasses, roundingUp},
                     }};

}  // namespace rig
