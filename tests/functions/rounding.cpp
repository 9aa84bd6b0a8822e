// Floor, Ceil, Trunc, Round, Rint, NearbyInt and Modf.
#include <cmath>

#include "tests/rig/function_table.h"

namespace rig {
namespace {

// Halving a whole number n gives integers and exact ties alike, and the step then stays there or
// moves to a neighbour on either side. With n = 5 the result is 2.5 or the value next to it, where
// a tie turns into a plain rounding down or up.
double nearHalves(Random& random) {
  const double n = std::floor(binades(1, 2 * precisionOf(random.single()).integralFrom())(random));
  return random.step(n / 2, random.below(3) - 1);
}

Row exactRow(const Precision& p, Reference reference, const Cases& cases) {
  return {.reference = reference,
          .ordinary = uniform(-1000, 1000),
          .regions = {eitherSign(nearHalves), eitherSign(around(p.integralFrom()))},
          .bounds = noError,
          .cases = cases};
}

// Values that are already whole must come back unchanged, sign of zero included, whatever the
// rounding mode. Four magnitudes, three modes and two signs make 24 cases, after the NaN and
// before the function's own.
Row integralRow(const Precision& p, Reference reference, const Cases& own) {
  Cases common = {{p.signallingNaN, p.quietNaN}};
  for (const double x : {0.0, p.integralFrom() + 1, p.largest, inf}) {
    for (const Mode mode : {Mode{}, roundingDown, roundingUp}) {
      common = common + Cases{{x, x, lumOk, HA, mode}, {-x, -x, lumOk, HA, mode}};
    }
  }
  return exactRow(p, reference, common + own);
}

Row directed(Row row) {
  row.keepsFlags = HA;
  return row;
}

Row floorRow(const Precision& p) {
  return directed(integralRow(p, exactly(mpfr_rint_floor), {{0.5, 0.0}, {-0.5, -1}}));
}

// bits(1) is the smallest subnormal, and its ceiling is 1, so it must not be taken for zero.
Row ceilRow(const Precision& p) {
  return directed(integralRow(p, exactly(mpfr_rint_ceil), {{-0.5, -0.0}, {bits(1), 1}}));
}

Row truncRow(const Precision& p) {
  return directed(integralRow(p, exactly(mpfr_rint_trunc), {{-0.3, -0.0}, {0.7, 0.0}}));
}

// Ties go away from zero, so 2.5 gives 3 where Rint gives 2. The caller's mode must not matter:
// 2.75 is still 3 when rounding toward zero, and 0.3 still 0 when rounding up.
Row roundRow(const Precision& p) {
  return integralRow(p, exactly(mpfr_rint_round),
                     {{-0.3, -0.0},
                      {-0.5, -1},
                      {2.5, 3},
                      {p.integralFrom() - 0.5, p.integralFrom()},
                      {2.75, 3, lumOk, HA, roundingTowardZero},
                      {0.3, 0.0, lumOk, HA, roundingUp}});
}

Row rintRow(const Precision& p) {
  // No exception that the caller has unmasked may come of an element that needs no rounding.
  constexpr Mode trappingUp{.mxcsr = 0x4000};
  // Unlike Round, these results follow the caller's mode. To nearest, ties go to even, so 2.5
  // gives 2 and 3.5 gives 4, while -2.5 gives -3 when rounding down.
  Row row = integralRow(p, exactly(mpfr_rint),
                        {{-0.3, -0.0},
                         {2.5, 2},
                         {3.5, 4},
                         {-2.5, -3, lumOk, HA, roundingDown},
                         {0.7, 0.0, lumOk, HA, roundingDown},
                         {2.25, 3, lumOk, HA, roundingUp},
                         {-0.7, -0.0, lumOk, HA, roundingUp},
                         {-2.75, -2, lumOk, HA, roundingTowardZero},
                         {p.largest, p.largest, lumOk, HA, trappingUp, Place::alone},
                         {p.quietNaN, p.quietNaN, lumOk, HA, trappingUp, Place::alone}});
  row.followsRounding = true;
  row.underCallersMasks = HA;
  return row;
}

// Results are pairs of whole part and fraction, and both carry the input's sign, even as zeros.
// Computing the fraction as x minus its whole part would not do by itself: 3 - 3 is -0 when
// rounding down, and inf - inf is a NaN.
Row modfRow(const Precision& p) {
  return directed(exactRow(p, exactly(mpfr_modf),
                           {{-0.0, {-0.0, -0.0}},
                            {-0.75, {-0.0, -0.75}},
                            {-3, {-3, -0.0}},
                            {3, {3, 0.0}, lumOk, HA, roundingDown},
                            {-p.largest, {-p.largest, -0.0}},
                            {inf, {inf, 0.0}},
                            {-inf, {-inf, -0.0}},
                            {p.signallingNaN, {p.quietNaN, p.quietNaN}}}));
}

}  // namespace

LUM_ROW(Floor_32f) = floorRow(floats);
LUM_ROW(Floor_64f) = floorRow(doubles);
LUM_ROW(Ceil_32f) = ceilRow(floats);
LUM_ROW(Ceil_64f) = ceilRow(doubles);
LUM_ROW(Trunc_32f) = truncRow(floats);
LUM_ROW(Trunc_64f) = truncRow(doubles);
LUM_ROW(Round_32f) = roundRow(floats);
LUM_ROW(Round_64f) = roundRow(doubles);
LUM_ROW(Rint_32f) = rintRow(floats);
LUM_ROW(Rint_64f) = rintRow(doubles);
// NearbyInt is held to the same cases and settings as Rint.
LUM_ROW(NearbyInt_32f) = rintRow(floats);
LUM_ROW(NearbyInt_64f) = rintRow(doubles);
LUM_ROW(Modf_32f) = modfRow(floats);
LUM_ROW(Modf_64f) = modfRow(doubles);

}  // namespace rig
