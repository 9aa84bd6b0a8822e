// tan x: tan r or -cot r by the quadrant, for |r| <= pi/4. With r = a + s and a = j pi/64,
//   tan r = tan a + (tan a + cot a) tan s / (cot a - tan s),
//   -cot r = -cot a + (tan a + cot a) tan s / (tan a + tan s).
#include "complex/ext/ext_real.h"
#include "complex/ext/ext_reduction.h"
#include "complex/tables/ext_tan_table.h"

namespace lumvm {
namespace {

// Computes tan x in extended precision. Tiny arguments take a short odd series in x, while NaN and
// infinity leave before any reduction. Other arguments become r and an octant: the sign of x moves
// into r, and an odd quadrant selects -cot r instead of tan r. The index j, r in steps of pi/64
// cut toward zero, then chooses between a series around zero and a table row corrected by the
// tangent of the remainder s. Values travel as pairs of a high and a low part, joined only in the
// last sum.
constexpr SmallSeries smallTangent = {0x1p-19,
                                      0x1p-12,
                                      0x1.5555555556666888p-2L,
                                      {0x1.5555555555554e6cp-2L, 0x1.1111117f98d6ba34p-3L},
                                      {0x1.5555555555555556p-2L, 0x1.1111111111111112p-3L,
                                       0x1.ba1ba1ba1b46f5aap-5L, 0x1.664f5aa9c95c82bap-6L}};

// (tan s)/s - 1 from s^2, for |s| < pi/64.
Extended tangentCorrection(Extended square) {
  static constexpr Extended series[] = {0x1.5555555555555556p-2L, 0x1.1111111111111378p-3L,
                                        0x1.ba1ba1ba1aebd04ep-5L, 0x1.664f488c94b7db0ap-6L,
                                        0x1.226df7f28a070186p-7L, 0x1.d8359bf46ef903eep-9L};
  return twoChains(square, series);
}

Extended squareOf(ExtPair s) { return (s.high + (s.high + s.low)) * s.low + s.high * s.high; }

// tan s - s.high, as what each part of s contributes.
ExtPair tangentByParts(ExtPair s) {
  const Extended whole = s.high + s.low;
  const Extended correction = tangentCorrection(whole * whole);
  // Leaves out s.high, which the caller must add back; the total is then (s.high + s.low)(1 +
  // correction) = tan s.
  return {s.high * correction, s.low + s.low * correction};
}

struct TangentRow {
  ExtPair sum;  // tan a + cot a
  ExtPair minusCotangent;
  ExtPair tangent;
};

TangentRow tangentRow(int j) {
  // j runs from -16 to 16, as |r| <= pi/4, so the index runs from 0 to 32. Row 16 would be a = 0,
  // where cot a has no finite value; extTan handles j = 0 before coming here.
  const auto& row = extTanTable[16 + j];
  return {{row[0], row[1]}, {row[2], row[3]}, {row[4], row[5]}};
}

// -1/d, and the correction of its rounding.
ExtPair minusReciprocal(ExtPair d) {
  const Extended r = -1 / (d.low + d.high);
  // One Newton step: the residual d r + 1 times r. For d = 3 and r = -0.33 the residual is 0.01
  // and the correction -0.0033, giving -0.3333.
  return {r, (d.high * r + (d.low * r + 1)) * r};
}

Extended tangentNearZero(ExtPair s) {
  const auto [excess, low] = tangentByParts(s);
  const auto [head, error] = fastTwoSum(s.high, excess);
  return head + (error + low);
}

// -cot s = -1/s + s/3 + s^3/45 + ...
Extended minusCotangentNearZero(ExtPair s) {
  static constexpr Extended series[] = {0x1.5555555555555556p-2L,  0x1.6c16c16c16c16c18p-6L,
                                        0x1.1566abc01155fac6p-9L,  0x1.bbd779337f552468p-13L,
                                        0x1.66a8ee053de8e126p-16L, 0x1.22b6d9d5bd83c6eap-19L};
  const Extended whole = s.high + s.low;
  const Extended square = squareOf(s);
  const Extended fourth = square * square;
  const Extended regular =
      (square * oddPart(fourth, series)) * whole + evenPart(fourth, series) * whole;
  const auto [pole, poleCorrection] = minusReciprocal(s);
  // The pole comes last because it dominates: for |s| < pi/64 it exceeds 20 in magnitude, while
  // the regular part stays below 0.02.
  return pole + (regular + poleCorrection);
}

Extended tangentByTable(ExtPair s, const TangentRow& a) {
  const auto [excess, low] = tangentByParts(s);
  const Extended high = s.high + excess;
  const Extended head = toBits<15>(high + low);
  // The tail keeps what the cut to 15 bits drops, so head + tail still stands for tan s.
  const Extended tail = low + (high - head);

  const auto [reciprocal, correction] =
      minusReciprocal({head + a.minusCotangent.high, tail + a.minusCotangent.low});
  const ExtPair numerator = {a.sum.high * head, a.sum.high * tail + (tail + head) * a.sum.low};
  return (a.tangent.low +
          (correction * (numerator.high + numerator.low) + reciprocal * numerator.low)) +
         (reciprocal * numerator.high + a.tangent.high);
}

Extended minusCotangentByTable(ExtPair s, const TangentRow& a) {
  const Extended tail = s.low + (s.high + s.low) * tangentCorrection(squareOf(s));
  const auto [numerator, error] =
      fastTwoSum(a.sum.high * s.high, a.sum.high * tail + (s.high + tail) * a.sum.low);
  const auto [reciprocal, correction] =
      minusReciprocal({s.high + a.tangent.high, tail + a.tangent.low});
  // The reciprocal is already negative, so subtracting the product adds the quotient. At a = pi/4
  // with t = tan s this is -1 + 2t/(1 + t).
  return (a.minusCotangent.low + a.minusCotangent.high) -
         (numerator + error) * (reciprocal + correction);
}

ExtReduction reduce(Extended size) {
  ExtReduction reduced;
  if (size < extLargeAngle) {
    reduced = reduceMediumAngle(size, [](Extended difference) { return difference; });
    if (reduced.octant != 0) return reduced;
  } else {
    reduced = extReducePiOver4(size);
  }
  const auto [high, low] = splitAtBit<15>(reduced.r.high);
  return {{high, low + reduced.r.low}, reduced.octant};
}

}  // namespace

ExtResult extTan(Extended x) {
  constexpr Extended stepsPerUnit = 0x1.45f306dc9c882a54p4L;  // 64/pi
  constexpr Extended stepHigh = 0x1.921fb544p-5;
  constexpr Extended stepLow = 0x1.0b4611a626331p-39;

  const Extended size = extAbs(x);
  if (size < smallTangent.oneTermBelow) return x + ((x * x) * smallTangent.oneTerm) * x;
  if (size < 0x1p-10) return smallTangent.odd(x);
  // NaN fails this comparison and the two before it, so one test catches both NaN and infinity.
  if (!(size < extInfinity)) return extIsNaN(x) ? x : extDefaultNaN;

  const ExtReduction reduced = reduce(size);
  const Extended sign = signFactor(x < 0);
  const ExtPair r = {sign * reduced.r.high, sign * reduced.r.low};
  // The cast truncates, so s keeps the sign of r and |s| stays below about pi/64. For r = 0.5, 0.5
  // * 20.37 = 10.19 gives j = 10 and s = 0.0091.
  const int j = static_cast<int>((r.high + r.low) * stepsPerUnit);
  if (j == 0) return reduced.oddQuadrant() ? minusCotangentNearZero(r) : tangentNearZero(r);

  // stepHigh has 31 significant bits and |j| <= 16, so j * stepHigh is exact; the rest of pi/64 is
  // taken from the low part.
  const ExtPair s = {r.high - j * stepHigh, r.low - j * stepLow};
  const TangentRow row = tangentRow(j);
  return reduced.oddQuadrant() ? minusCotangentByTable(s, row) : tangentByTable(s, row);
}

}  // namespace lumvm
