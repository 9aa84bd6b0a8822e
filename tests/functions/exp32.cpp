/*
 * Supplies the test rig with the row for Exp_32f: a reference built on mpfr_exp, ranges to draw
 * arguments from, and fixed arguments with their expected results. A case reads as argument,
 * result, status, accuracy classes and mode, and may stop early.
 */
#include "tests/rig/function_table.h"

namespace rig {

// Floats near 88.72 are 2^-17 apart, which moves e^x by 128 units in the last place. The result
// 0x7f7fff84 is 124 units below 2^128, so the next argument must overflow.
LUM_ROW(Exp_32f) = {
    .reference = exactly(mpfr_exp),
    .ordinary = uniform(-80, 80),
    .regions = {uniform(-105, -87), uniform(87, 89), around(88.7228), around(-87.3365)},
    .cases = {
        {0.0, 1.0},
        {-0.0, 1.0},
        {inf, inf},
        {-inf, 0.0},
        {bits(0xff800123), bits(0xffc00123)},
        // The ends of the vector formula's range.
        {87.3365402, bits(0x7e7fffb4), lumOk, HA},
        {-87.3365402, bits(0x00800026), lumOk, HA},
        {-87.3365402, accurate},
        // Up to overflow.
        {88, bits(0x7ef882b7), lumOk, HA | LA},
        {88, bits(0x7ef882b9), lumOk, Fast},
        {88.7228317, bits(0x7f7fff84), lumOk, HA | LA},
        {88.7228317, bits(0x7f7fff86), lumOk, Fast},
        {88.7228394, inf, lumWarnOverflow},
        // Down to zero.
        {-87.3365479, bits(0x007fffe6), lumWarnUnderflow, HA | LA},
        {-87.3365479, bits(0x007fffe7), lumWarnUnderflow, Fast},
        {-100, bits(0x1b), lumWarnUnderflow},
        {-103.278931, bits(1), lumWarnUnderflow},
        {-103.278938, 0.0, lumWarnUnderflow, HA | LA},
        {-103.972076, bits(1), lumWarnUnderflow, Fast},
        {-103.972084, 0.0, lumWarnUnderflow},
        // The reduction needs rounding to nearest.
        {1e-10, 1.0, lumOk, allClasses, roundingUp},
    }};

}  // namespace rig
