#include <cmath>

#include "tests/rig/function_table.h"

namespace rig {
namespace {

struct Precision {
  double integralFrom;
  double largest;
  Value signalling;
  Value quiet;
};

constexpr Precision floats{0x1p23, largest32, bits(0xff800123), bits(0xffc00123)};
constexpr Precision doubles{0x1p52, largest64, bits(0xfff0000000000123), bits(0xfff8000000000123)};

double nearHalves(Random& random) {
  const double n = std::floor(binades(1, random.single() ? 0x1p24 : 0x1p53)(random));
  return random.step(n / 2, random.below(3) - 1);
}

Row exact(Reference reference, Precision p, std::vector<Case> cases) {
  return {.reference = reference,
          .ordinary = uniform(-1000, 1000),
          .regions = {eitherSign(nearHalves), eitherSign(around(p.integralFrom))},
          .bounds = noError,
          .cases = cases};
}

Row integral(Reference reference, Precision p, std::vector<Case> cases) {
  for (const double x : {0.0, p.integralFrom + 1, p.largest, inf}) {
    for (const Mode mode : {Mode{}, roundingDown, roundingUp}) {
      cases.insert(cases.end(), {{x, x, lumOk, HA, mode}, {-x, -x, lumOk, HA, mode}});
    }
  }
  cases.push_back({p.signalling, p.quiet});
  return exact(reference, p, cases);
}

Row directed(Row row) {
  row.keepsFlags = HA;
  return row;
}

Row floorRow(Precision p) {
  return directed(integral(exactly(mpfr_rint_floor), p, {{0.5, 0.0}, {-0.5, -1}}));
}

Row ceilRow(Precision p) {
  return directed(integral(exactly(mpfr_rint_ceil), p, {{-0.5, -0.0}, {bits(1), 1}}));
}

Row truncRow(Precision p) {
  return directed(integral(exactly(mpfr_rint_trunc), p, {{-0.3, -0.0}, {0.7, 0.0}}));
}

Row roundRow(Precision p) {
  return integral(exactly(mpfr_rint_round), p,
                  {{-0.3, -0.0},
                   {-0.5, -1},
                   {2.5, 3},
                   {p.integralFrom - 0.5, p.integralFrom},
                   {2.75, 3, lumOk, HA, roundingTowardZero},
                   {0.3, 0.0, lumOk, HA, roundingUp}});
}

Row rintRow(Precision p) {
  // No exception that the caller has unmasked may come of an element that needs no rounding.
  constexpr Mode trappingUp{.mxcsr = 0x4000};
  Row row = integral(exactly(mpfr_rint), p,
                     {{-0.3, -0.0},
                      {2.5, 2},
                      {3.5, 4},
                      {-2.5, -3, lumOk, HA, roundingDown},
                      {0.7, 0.0, lumOk, HA, roundingDown},
                      {2.25, 3, lumOk, HA, roundingUp},
                      {-0.7, -0.0, lumOk, HA, roundingUp},
                      {-2.75, -2, lumOk, HA, roundingTowardZero},
                      {p.largest, p.largest, lumOk, HA, trappingUp, Place::alone},
                      {p.quiet, p.quiet, lumOk, HA, trappingUp, Place::alone}});
  row.followsRounding = true;
  row.underCallersMasks = HA;
  return row;
}

Row modfRow(Precision p) {
  return directed(exact(exactly(mpfr_modf), p,
                        {{-0.0, {-0.0, -0.0}},
                         {-0.75, {-0.0, -0.75}},
                         {-3, {-3, -0.0}},
                         {3, {3, 0.0}, lumOk, HA, roundingDown},
                         {-p.largest, {-p.largest, -0.0}},
                         {inf, {inf, 0.0}},
                         {-inf, {-inf, -0.0}},
                         {p.signalling, {p.quiet, p.quiet}}}));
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
LUM_ROW(NearbyInt_32f) = rintRow(floats);
LUM_ROW(NearbyInt_64f) = rintRow(doubles);
LUM_ROW(Modf_32f) = modfRow(floats);
LUM_ROW(Modf_64f) = modfRow(doubles);

}  // namespace rig
