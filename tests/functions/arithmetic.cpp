// Add, Sub, Mul, Sqr and Abs of real numbers, and Conj.
#include "tests/rig/function_table.h"

namespace rig {
namespace {

// Shared by the operations that round: besides the ordinary range, inputs near 1 of either sign
// are drawn.
Row arithmeticRow(Reference reference, const Cases& cases) {
  return {.reference = reference,
          .ordinary = uniform(-100, 100),
          .regions = {eitherSign(around(1))},
          .bounds = correctlyRounded,
          .cases = cases};
}

// Where two NaNs meet, the first one's comes out, made quiet.
Row binaryRow(Reference reference, const Precision& p, const Cases& cases) {
  return arithmeticRow(reference, cases + nanMeetings(p, 0));
}

// 1 + -1 is -0 only when rounding down; in the other modes an exact cancellation gives +0.
Row addRow(const Precision& p) {
  return binaryRow(exactly(mpfr_add), p,
                   {{{p.largest, p.largest}, inf},
                    {{inf, -inf}, anyNaN},
                    {{-0.0, -0.0}, -0.0},
                    {{1, -1}, -0.0, lumOk, HA, roundingDown}});
}

Row subRow(const Precision& p) {
  return binaryRow(exactly(mpfr_sub), p,
                   {{{-p.largest, p.largest}, -inf}, {{inf, inf}, anyNaN}, {{1, 1}, 0.0}});
}

// Two cases depend on the mode. Twice the largest number stays at the largest when rounding toward
// zero, and 0.3 times the smallest normal number is subnormal, so flushing makes it 0.
Row mulRow(const Precision& p) {
  return binaryRow(exactly(mpfr_mul), p,
                   {{{p.largest, -2}, -inf},
                    {{0.0, inf}, anyNaN},
                    {{p.largest, 2}, p.largest, lumOk, HA, roundingTowardZero},
                    {{p.smallestNormal, 0.3}, 0.0, lumOk, HA, flushToZero}});
}

Row sqrRow(const Precision& p) {
  return arithmeticRow(exactly(mpfr_sqr), {{-p.largest, inf}, {-0.0, 0.0}, {anyNaN, anyNaN}});
}

// For operations that change at most a sign and so never round, which is why no error is allowed.
Row exactRow(Reference reference, const Cases& cases) {
  return {.reference = reference,
          .ordinary = uniform(-100, 100),
          .bounds = noError,
          .underCallersMasks = HA,
          .cases = cases};
}

// Abs makes a signalling NaN quiet, and reads a subnormal as 0 where the mode says so. Conj
// differs in both.
Row absRow(const Precision& p) {
  return exactRow(exactly(mpfr_abs), {{-0.0, 0.0},
                                      {-inf, inf},
                                      {p.signallingNaN, p.quietNaN},
                                      {-p.smallestSubnormal, bits(1)},
                                      {-p.smallestSubnormal, 0.0, lumOk, HA, denormalsAreZero}});
}

// Conj acts on the sign bit of the imaginary part alone. A signalling NaN stays signalling with
// its sign flipped, and the subnormal bits(1) survives even in the mode without subnormals.
Row conjRow(const Precision& p) {
  return exactRow(exactly(mpc_conj), {{{1, 0.0}, {1, -0.0}},
                                      {{-0.0, -inf}, {-0.0, inf}},
                                      {{p.positiveSignallingNaN, p.positiveSignallingNaN},
                                       {p.positiveSignallingNaN, p.signallingNaN}},
                                      {{bits(1), 2}, {bits(1), -2}, lumOk, HA, noSubnormals}});
}

}  // namespace

// Each builder serves both precisions; the limits and NaNs in its cases come from the argument.
LUM_ROW(Add_32f) = addRow(floats);
LUM_ROW(Add_64f) = addRow(doubles);
LUM_ROW(Sub_32f) = subRow(floats);
LUM_ROW(Sub_64f) = subRow(doubles);
LUM_ROW(Mul_32f) = mulRow(floats);
LUM_ROW(Mul_64f) = mulRow(doubles);
LUM_ROW(Sqr_32f) = sqrRow(floats);
LUM_ROW(Sqr_64f) = sqrRow(doubles);
LUM_ROW(Abs_32f) = absRow(floats);
LUM_ROW(Abs_64f) = absRow(doubles);
LUM_ROW(Conj_32fc) = conjRow(floats);
LUM_ROW(Conj_64fc) = conjRow(doubles);

}  // namespace rig
