// Asin and Acos.
#include "tests/rig/function_table.h"

namespace rig {
namespace {

Row arcRow(const Precision& p, Reference reference, const Cases& own) {
  Cases common = {{0.5, accurate}, {-0.5, accurate}};
  // Outside [-1, 1] neither function has a real value, so the answer is fixed: the default NaN and
  // a domain warning, from just above 1 up to the infinities.
  for (const double x : {1 + p.epsilon(), -2.0, inf, -inf}) {
    common.push_back({x, p.defaultNaN, lumWarnDomain});
  }
  return {
      .reference = reference,
      .ordinary = uniform(-0.999, 0.999),
      .regions = {eitherSign(around(0.5)), eitherSign(uniform(0.45, 0.65)), eitherSign(around(1))},
      .cases = common + own};
}

// The arc sine is odd and keeps the sign of zero, and the smallest subnormal comes back unchanged.
// Under rounding down an exact x - x gives -0, so +0 is asked for again in that mode.
const Cases asinCases = {
    {0.0, 0.0},         {-0.0, -0.0}, {0.0, 0.0, lumOk, allClasses, roundingDown},
    {bits(1), bits(1)}, {1, pi / 2},  {-1, -pi / 2}};

const Cases acosCases = {{0.0, pi / 2}, {-0.0, pi / 2}, {1, 0.0}, {-1, pi}};

}  // namespace

LUM_ROW(Asin_32f) = arcRow(floats, exactly(mpfr_asin),
                           asinCases + Cases{{floats.signallingNaN, floats.signallingNaN}});

// HA loses the low 29 payload bits, as many as a double has beyond a float: 0x23456789 ends as
// 0x20000000. LA and Fast keep the payload.
LUM_ROW(Asin_64f) = arcRow(
    doubles, exactly(mpfr_asin),
    asinCases + Cases{{bits(0x7ff0000123456789), bits(0x7ff8000120000000), lumOk, HA},
                      {bits(0xfff0000123456789), bits(0xfff8000123456789), lumOk, LA | Fast}});

// HA turns the sign of a NaN in both directions, LA gives the same quiet NaN for either sign, and
// Fast hands a positive signalling NaN back unquieted.
LUM_ROW(Acos_32f) = arcRow(
    floats, exactly(mpfr_acos),
    acosCases + Cases{{floats.positiveSignallingNaN, floats.quietNaN, lumOk, HA | LA},
                      {floats.signallingNaN, floats.positiveQuietNaN, lumOk, HA},
                      {floats.signallingNaN, floats.quietNaN, lumOk, LA},
                      {floats.positiveSignallingNaN, floats.positiveSignallingNaN, lumOk, Fast}});

LUM_ROW(Acos_64f) = arcRow(doubles, exactly(mpfr_acos),
                           acosCases +
                               Cases{{doubles.positiveSignallingNaN, doubles.quietNaN},
                                     {doubles.signallingNaN, doubles.positiveQuietNaN, lumOk, HA},
                                     {doubles.signallingNaN, doubles.quietNaN, lumOk, LA | Fast}});

}  // namespace rig
