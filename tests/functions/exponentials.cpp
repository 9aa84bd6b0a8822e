// Exp and Expm1.
#include "tests/rig/function_table.h"

namespace rig {
namespace {

// e^x overflows above `limit`.
Row expm1Row(double limit, const Cases& own) {
  // These hold in both precisions, so no result here may depend on the float or double format. The
  // smallest subnormal must come back unchanged, because x^2/2 is far too small to show, and -0.0
  // must keep its sign. `limit` has to be finite and large enough that e^-limit vanishes beside 1.
  const Cases common = {{0.0, 0.0},
                        {-0.0, -0.0},
                        {bits(1), bits(1)},
                        {inf, inf},
                        {-inf, -1},
                        {-80, -1},
                        {-limit, -1},
                        // The reduction needs rounding to nearest.
                        {1e-30, 1e-30, lumOk, allClasses, roundingUp},
                        {-1e-30, -1e-30, lumOk, allClasses, roundingDown}};
  // Subtracting 1 from e^x costs the most accuracy near zero: at 0.01, 1.01005 - 1 leaves 0.01005
  // and about seven leading bits are lost. That is why two regions are centred there. The sum of
  // the lists puts the common cases before the row's own.
  return {.reference = exactly(mpfr_expm1),
          .ordinary = uniform(-10, 10),
          // Most cancels in the first few steps of the table on either side of zero.
          .regions = {uniform(-0.05, 0.05), uniform(-1, 1), uniform(-40, limit),
                      uniform(limit - 3, limit + 0.1)},
          .cases = common + own};
}

}  // namespace

// The regions follow the powers of two that bound the float format. e^x reaches 2^128 at about
// 88.7228, drops below the smallest normal number, 2^-126, at about -87.3365, and below half the
// smallest subnormal, 2^-150, at about -103.972. HA and LA are expected to give zero from
// -103.278938, where e^x has just passed 2^-149, while Fast still gives the smallest subnormal
// down to -103.972076. At 1e-10, rounding the true result upwards would give 1 + 2^-23, but 1.0 is
// required.
LUM_ROW(Exp_32f) = {
    .reference = exactly(mpfr_exp),
    .ordinary = uniform(-80, 80),
    .regions = {uniform(-105, -87), uniform(87, 89), around(88.7228), around(-87.3365)},
    .cases = {
        {0.0, 1.0},
        {-0.0, 1.0},
        {inf, inf},
        {-inf, 0.0},
        {floats.signallingNaN, floats.quietNaN},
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

// A signalling NaN is split by class: HA answers a positive one with all bits set, while LA and
// Fast are checked with the negative one and its quiet form. At 709.782712893384 HA and LA give a
// result 213 units below the largest double, and Fast gives the largest double itself. The next
// argument moves e^x by about 1024 units, so it overflows.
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
                        {doubles.positiveSignallingNaN, bits(0xffffffffffffffff), lumOk, HA},
                        {doubles.signallingNaN, doubles.quietNaN, lumOk, LA | Fast},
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

// The limit, 88.7228317, is the last float with a finite result; 88.7228394 is the next one and
// must warn. Subtracting 1 does not shift this limit from that of Exp_32f, because 1 is far below
// the last place of a number near 2^128. The two arguments given by bits differ by one unit, so
// they pin the hand-over exactly.
LUM_ROW(Expm1_32f) = expm1Row(88.7228317,
                              {
                                  {1, bits(0x3fdbf0a9)},
                                  {-1, bits(0xbf21d2a7)},
                                  {-0.5, bits(0xbec974d0)},
                                  {floats.signallingNaN, floats.quietNaN},
                                  // The end of the vector formula's range, and overflow.
                                  {bits(0x42ad496b), bits(0x7dffffcc)},
                                  {bits(0x42ad496c), bits(0x7e000026)},
                                  {88.7228317, bits(0x7f7fff84)},
                                  {88.7228394, inf, lumWarnOverflow},
                              });

// The results at 1 and -1 are tied to HA and LA, and so is the one just under 2^1021. The step
// across it shows in the bits: 0x7fbffffffffffcf8 is 776 units below 2^1021, and the next result
// is 124 of the doubled units above it, which makes the 1024 small units expected from arguments
// 2^-43 apart.
LUM_ROW(Expm1_64f) = expm1Row(709.782712893384,
                              {
                                  {1e-10, bits(0x3ddb7cdfd9dda4e3)},
                                  {1, bits(0x3ffb7e151628aed3), lumOk, HA | LA},
                                  {-1, bits(0xbfe43a54e4e98864), lumOk, HA | LA},
                                  {doubles.signallingNaN, doubles.quietNaN},
                                  // The end of the vector formula's range, and overflow.
                                  {bits(0x40861da04cbafe43), bits(0x7fbffffffffffcf8), lumOk,
                                   HA | LA},
                                  {bits(0x40861da04cbafe44), bits(0x7fc000000000007c)},
                                  {709.782712893384, bits(0x7fefffffffffff2a)},
                                  {709.7827128933841, inf, lumWarnOverflow},
                              });

}  // namespace rig
