/*
 * Builds the table rows that check addition, subtraction, multiplication, squaring, absolute value
 * and complex conjugation against MPFR and MPC. Two builders fix what a family shares:
 * `arithmetic` holds results to correct rounding, and `exact` allows no error at all. A helper for
 * each operation adds the special cases, and the rows at the end call it once for each precision
 * with that precision's limits or NaN patterns.
 */
#include "tests/rig/function_table.h"

namespace rig {
namespace {

Row arithmetic(Reference reference, std::vector<Case> cases) {
  return {.reference = reference,
          .ordinary = uniform(-100, 100),
          .regions = {eitherSign(around(1))},
          .bounds = correctlyRounded,
          .cases = cases};
}

// An exact zero sum takes its sign from the rounding mode: 1 + -1 is +0 to nearest but -0 when
// rounding down.
Row add(double largest) {
  return arithmetic(exactly(mpfr_add), {{{largest, largest}, inf},
                                        {{inf, -inf}, anyNaN},
                                        {{-0.0, -0.0}, -0.0},
                                        {{1, -1}, -0.0, lumOk, HA, roundingDown}});
}

Row sub(double largest) {
  return arithmetic(exactly(mpfr_sub),
                    {{{-largest, largest}, -inf}, {{inf, inf}, anyNaN}, {{1, 1}, 0.0}});
}

// Rounding toward zero stops an overflow at the largest finite value, so largest * 2 is not
// infinity there. The product of smallestNormal and 0.3 is subnormal, so flushing makes it zero.
Row mul(double largest, double smallestNormal) {
  return arithmetic(exactly(mpfr_mul), {{{largest, -2}, -inf},
                                        {{0.0, inf}, anyNaN},
                                        {{largest, 2}, largest, lumOk, HA, roundingTowardZero},
                                        {{smallestNormal, 0.3}, 0.0, lumOk, HA, flushToZero}});
}

Row sqr(double largest) {
  return arithmetic(exactly(mpfr_sqr), {{-largest, inf}, {-0.0, 0.0}, {anyNaN, anyNaN}});
}

Row exact(Reference reference, std::vector<Case> cases) {
  return {.reference = reference,
          .ordinary = uniform(-100, 100),
          .bounds = noError,
          .underCallersMasks = HA,
          .cases = cases};
}

// A NaN is quietened but keeps its sign: 0xff800123 must become 0xffc00123, not 0x7fc00123.
// bits(1) is the smallest positive subnormal in either width.
Row abs(std::uint64_t negativeSubnormal, std::uint64_t signalling, std::uint64_t quiet) {
  return exact(exactly(mpfr_abs), {{-0.0, 0.0},
                                   {-inf, inf},
                                   {bits(signalling), bits(quiet)},
                                   {bits(negativeSubnormal), bits(1)},
                                   {bits(negativeSubnormal), 0.0, lumOk, HA, denormalsAreZero}});
}

// The imaginary part has its sign bit flipped and nothing else: a signalling NaN stays signalling,
// and a subnormal real part survives noSubnormals.
Row conj(std::uint64_t signalling, std::uint64_t negated) {
  return exact(exactly(mpc_conj),
               {{{1, 0.0}, {1, -0.0}},
                {{-0.0, -inf}, {-0.0, inf}},
                {{bits(signalling), bits(signalling)}, {bits(signalling), bits(negated)}},
                {{bits(1), 2}, {bits(1), -2}, lumOk, HA, noSubnormals}});
}

}  // namespace

LUM_ROW(Add_32f) = add(largest32);
LUM_ROW(Add_64f) = add(largest64);
LUM_ROW(Sub_32f) = sub(largest32);
LUM_ROW(Sub_64f) = sub(largest64);
LUM_ROW(Mul_32f) = mul(largest32, 0x1p-126);
LUM_ROW(Mul_64f) = mul(largest64, 0x1p-1022);
LUM_ROW(Sqr_32f) = sqr(largest32);
LUM_ROW(Sqr_64f) = sqr(largest64);
LUM_ROW(Abs_32f) = abs(0x80000001, 0xff800123, 0xffc00123);
LUM_ROW(Abs_64f) = abs(0x8000000000000001, 0xfff0000000000123, 0xfff8000000000123);
LUM_ROW(Conj_32fc) = conj(0x7f800123, 0xff800123);
LUM_ROW(Conj_64fc) = conj(0x7ff0000000000123, 0xfff0000000000123);

}  // namespace rig
