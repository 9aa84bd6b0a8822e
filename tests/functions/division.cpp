// Div and Inv.
#include "tests/rig/function_table.h"

namespace rig {
namespace {

int reciprocal(mpfr_ptr y, mpfr_srcptr x, mpfr_rnd_t rounding) {
  return mpfr_ui_div(y, 1, x, rounding);
}

// Divisors at both ends of the range in which a kernel does without a division.
Draw nearEnds(double low, double high) { return eitherSign(aroundOneOf({low, high})); }

// Of two NaNs, a division in SSE registers gives the first, and one on the x87 stack the one with
// the larger payload. (A signalling NaN that the x87 unit reads from memory loses to the other.)
Cases divisionNaNMeetings(const Precision& p) {
  const Value smallPayload = bits(p.single ? 0x7fc00001 : 0x7ff8000000000001);
  return {meeting({p.signallingNaN, smallPayload}, p.quietNaN),
          meeting({smallPayload, p.signallingNaN}, smallPayload, HA),
          meeting({smallPayload, p.signallingNaN}, p.quietNaN, LA | Fast)};
}

Row divRow(const Precision& p, Draw divisors, unsigned underCallersMasks, const Cases& own) {
  const Cases common = {{{1, 0.0}, inf, lumWarnSingularity},
                        {{1, -0.0}, -inf, lumWarnSingularity},
                        {{-3, 0.0}, -inf, lumWarnSingularity},
                        {{0.0, -2}, -0.0},
                        {{-1, inf}, -0.0},
                        {{inf, -2}, -inf},
                        {{inf, inf}, anyNaN},
                        {{1, anyNaN}, anyNaN},
                        {{anyNaN, 1}, anyNaN},
                        {{bits(6), bits(2)}, 3},
                        {{bits(6), bits(2)}, 3, lumOk, LA | Fast, noSubnormals},
                        {{1, bits(1)}, inf},
                        {{1, bits(1)}, inf, lumWarnSingularity, HA, denormalsAreZero}};
  return {.reference = exactly(mpfr_div),
          .ordinary = {uniform(-100, 100), eitherSign(uniform(0.1, 100))},
          .regions = {{anyFinite(), divisors}, divisors},
          .bounds = correctlyRounded,
          .underCallersMasks = underCallersMasks,
          .cases = common + divisionNaNMeetings(p) + own};
}

Row invRow(const Regions& regions, const Cases& own) {
  const Cases common = {{0.0, inf, lumWarnSingularity},
                        {-0.0, -inf, lumWarnSingularity},
                        {-inf, -0.0},
                        {bits(1), inf},
                        {anyNaN, anyNaN}};
  return {.reference = exactly(reciprocal),
          .ordinary = eitherSign(uniform(0.1, 100)),
          .regions = regions,
          .bounds = correctlyRounded,
          .cases = common + own};
}

}  // namespace

LUM_ROW(Div_32f) = divRow(floats, nearEnds(0x1p-126, 0x1p126), 0,
                          {{{0.0, 0.0}, floats.defaultNaN, lumWarnSingularity},
                           {{inf, -0.0}, -inf, lumWarnSingularity},
                           {{anyNaN, 0.0}, anyNaN},
                           // The estimate of these divisors is, or may be, zero.
                           {{0x1p126, 0x1p126}, 1},
                           {{0x1.ffdp125, -0x1.ffdp125}, -1}});

LUM_ROW(Div_64f) = divRow(doubles, nearEnds(0x1p-37, 0x1p32), LA | Fast,
                          {{{0.0, 0.0}, doubles.defaultNaN, lumWarnSingularity},
                           {{inf, -0.0}, -inf, lumOk, HA},
                           {{inf, -0.0}, -inf, lumWarnSingularity, LA | Fast},
                           {{anyNaN, 0.0}, anyNaN, lumOk, HA},
                           {{anyNaN, 0.0}, anyNaN, lumWarnSingularity, LA | Fast},
                           {{largest64, largest64}, 1}});

LUM_ROW(Inv_32f) = invRow({nearEnds(0x1p-126, 0x1p126)},
                          {{0x1p126, 0x1p-126}, {-0x1p127, -0x1p-127}, {0x1p-127, 0x1p127}});

LUM_ROW(Inv_64f) = invRow({around(0x1.6a09fp-256), around(0x1p256), uniform(0x1p255, 0x1p256)},
                          {{1e-300, 1 / 1e-300},
                           {1e300, 1 / 1e300},
                           // The inverse of its fourth power is subnormal.
                           {1e77, accurate, lumOk, allClasses, flushToZero}});

}  // namespace rig
