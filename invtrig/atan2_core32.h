// The single-precision vector arc tangent of two arguments, one formula for each accuracy class.
// They take magnitudes in [2^-125, 2^123), where a denominator's reciprocal is a normal float.
#pragma once

#include "invtrig/atan2_core.h"

namespace lumvm::atan2Core {

// The lanes that the formulas can't take.
inline Mask4 eitherOutside(Float4 y, Float4 x, float tooSmall = 0x1.fffffep-126f) {
  return eitherNotBetween(y, x, tooSmall, 0x1p123f);
}

// atan t for |t| <= 1, as oddPolynomial takes them.
constexpr float seriesLA32[] = {1.0f,           -0x1.555492p-2f, 0x1.996f3ep-3f,
                                -0x1.22c3fp-3f, 0x1.b2c8e8p-4f,  -0x1.30ec52p-4f,
                                0x1.578708p-5f, -0x1.fe4c62p-7f, 0x1.64598p-9f};
constexpr float seriesFast32[] = {0x1.ffe28ap-1f, -0x1.4d5146p-2f, 0x1.3c9036p-3f, -0x1.64904p-5f};

// The quotient comes from the reciprocal estimate and one Newton step.
template <size_t n>
Float4 byOctant(Octant<Float4> octant, const float (&series)[n], Float4 y, Float4 x) {
  const Float4 r = rcpEstimate(octant.denominator);
  const Float4 t = octant.numerator * (r * (2.0f - octant.denominator * r));
  return toQuadrant(oddPolynomial(t, series) + octant.base, y, x);
}

inline Float4 la(Float4 y, Float4 x) {
  return byOctant(toOctant(abs(y), abs(x)), seriesLA32, y, x);
}

inline Float4 fast(Float4 y, Float4 x) {
  return byOctant(toOctant(abs(y), abs(x)), seriesFast32, y, x);
}

struct AnchorRow32 {
  float tangent;
  float baseHigh;
  float baseLow;
};

// Row k for the lanes that have passed bound k and no further one, and zeros for those that have
// passed none. The last row is the anchor at infinity.
template <size_t n>
Anchor<Float4> chooseAnchor(const Mask4 (&passed)[n], const AnchorRow32 (&rows)[n]) {
  // Each mask lies within the one before it, so it need only flip the bits in which rows differ.
  const auto column = [&](float AnchorRow32::*field) {
    Bits4 bits = where(passed[0], Bits4(bitsOf(rows[0].*field)));
#pragma GCC unroll 4
    for (size_t k = 1; k < n; ++k) {
      bits = bits ^ where(passed[k], Bits4(bitsOf(rows[k].*field) ^ bitsOf(rows[k - 1].*field)));
    }
    return fromBits(bits);
  };
  return {passed[n - 1],
          column(&AnchorRow32::tangent),
          {column(&AnchorRow32::baseHigh), column(&AnchorRow32::baseLow)}};
}

inline Anchor<Float4> nearestAnchor(Float4 a, Float4 b) {
  static constexpr AnchorRow32 rows[] = {{0.5f, 0x1.dac67p-2f, 0x1.586edp-28f},
                                         {1.0f, 0x1.921fbp-1f, 0x1.5110bp-23f},
                                         {2.0f, 0x1.1b6e2p0f, -0x1.b451p-22f},
                                         {1.0f, 0x1.921fbp0f, 0x1.5110bp-22f}};
  constexpr float secondBound = 0x1.70a3d8p-1f;  // 0.72
  return chooseAnchor({a >= 0.375f * b, a >= secondBound * b, a >= 1.75f * b, a > 2.6875f * b},
                      rows);
}

// 1/d from its estimate r, to the third order.
inline Double2 refinedReciprocal(Double2 d, Double2 r) {
  const Double2 e = 1.0 - d * r;
  return (r * e + r) * (e * e + 1.0);
}

// The quotient as two floats, from the reciprocal estimate refined in double precision.
template <Double2 (*refine)(Double2, Double2) = refinedReciprocal>
TwoPart<Float4> twoPartQuotient(Float4 numerator, Float4 denominator) {
  const auto refined = [](Double2 n, Double2 d, Double2 r) { return cut<24>(n * refine(d, r)); };
  const Float4 r = rcpEstimate(denominator);
  const auto first = refined(widenLow(numerator), widenLow(denominator), widenLow(r));
  const auto second = refined(widenHigh(numerator), widenHigh(denominator), widenHigh(r));
  return {narrow(first.high, second.high), narrow(first.low, second.low)};
}

// (atan t - t)/t^3 in powers of t^2, for a t that an anchor leaves.
constexpr float excessSeriesHA32[] = {-0x1.5554d8p-2f, 0x1.995476p-3f, -0x1.1e9c9cp-3f,
                                      0x1.5c2652p-4f};
constexpr TwoPart<float> twoPartPi32 = {0x1.921fcp1f, -0x1.5777a6p-20f};

inline Float4 ha(Float4 y, Float4 x) {
  const Float4 a = abs(y);
  const Float4 b = abs(x);
  const Anchor<Float4> anchor = nearestAnchor(a, b);
  const TwoPart<Float4> t = twoPartQuotient(anchor.numerator(a, b), anchor.denominator(a, b));
  const Float4 t2 = t.high * t.high;
  const Float4 t4 = t2 * t2;
  const Float4 series = oddPart(t4, excessSeriesHA32) * t2 + evenPart(t4, excessSeriesHA32);
  return anchor.angle(t, (series * t2) * t.high, y, x, twoPartPi32);
}

}  // namespace lumvm::atan2Core
