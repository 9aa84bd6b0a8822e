/*
 * Supplies the test rig with the row for Exp_64f, pairing random ranges checked against mpfr_exp
 * with fixed cases at the limits of the double format. Where the accuracy classes give different
 * bits for one argument, the case is split by class.
 */
#include "tests/rig/function_table.h"

namespace rig {

// Adjacent arguments at the limits pin the change of status. Near -708.396 doubles are 2^-43
// apart, which moves the result by 512 subnormal units: from 124 above the smallest normal number
// (0x001000000000007c) to 388 below it, where the underflow warning starts. Results reach zero at
// -745.1332191019412, where e^x falls under 2^-1075, half the smallest subnormal. At -705 the
// result is still normal, about 2^-1017, so flushing to zero is no excuse for a wrong answer.
LUM_ROW(Exp_64f) = {.reference = exactly(mpfr_exp),
                    .ordinary = uniform(-700, 700),
                    .regions = {uniform(-746, -700), uniform(708, 710), around(709.782712893384),
                                around(-708.3964185322641)},
                    .cases = {
                        {0.0, 1.0},
                        {-0.0, 1.0},
                        {1, bits(0x4005bf0a8b145769), lumOk, HA | LA},
                        {inf, inf},
                        {-inf, 0.0},
                        {bits(0x7ff0000000000123), bits(0xffffffffffffffff), lumOk, HA},
                        {bits(0xfff0000000000123), bits(0xfff8000000000123), lumOk, LA | Fast},
                        // Up to overflow.
                        {708.5, accurate},
                        {709.7800052872099, accurate},
                        {709.78000528721, bits(0x7fefe9d96b2a253f), lumOk, LA},
                        {709.782712893384, bits(0x7fefffffffffff2a), lumOk, HA | LA},
                        {709.782712893384, largest64, lumOk, Fast},
                        {709.7827128933841, inf, lumWarnOverflow},
                        // Down to zero.
                        {-708.396, accurate},
                        {-708.3964185322641, bits(0x001000000000007c), lumOk, HA | LA},
                        {-708.3964185322642, bits(0x000ffffffffffe7c), lumWarnUnderflow, HA | LA},
                        {-740, bits(0x55), lumWarnUnderflow},
                        {-745.1332191019411, bits(1), lumWarnUnderflow},
                        {-745.1332191019412, 0.0, lumWarnUnderflow},
                        // The reduction needs rounding to nearest, and LA and Fast need subnormals.
                        {709.779, accurate, lumOk, allClasses, roundingUp},
                        {-705, accurate, lumOk, allClasses, flushToZero},
                    }};

}  // namespace rig
