// The double-precision vector arc tangent of two arguments. HA and Fast take magnitudes in
// [2^-1020, 2^993); LA takes its reciprocal from the caller, and so its range too.
#pragma once

#include "invtrig/atan2_core.h"

namespace lumvm::atan2Core {

// The lanes that HA and Fast can't take.
inline Mask2 eitherOutside(Double2 y, Double2 x) {
  return eitherNotBetween(y, x, 0x1.fffffffffffffp-1021, 0x1p993);
}

// 1/d to about 12 bits, for a positive d: the single-precision estimate for its significand, with
// the exponent put back. Both d and the estimate are cut to `bits` fraction bits, at most 23.
template <int bits>
Double2 reciprocalSeed(Double2 d) {
  // This shift brings a double's fraction to where a float in the upper half of its lane has it.
  constexpr int shift = 32 + fractionBits<float> - fractionBits<double>;
  constexpr uint64_t kept = ~uint64_t{0} << (32 + fractionBits<float> - bits);
  constexpr uint64_t fraction = kept & uint64_t{fractionField<float>} << 32;
  constexpr uint64_t one = uint64_t{bitsOf(1.0f)} << 32;
  constexpr uint64_t rebias = 2 * bitsOf(1.0) - (one >> shift);

  const Float4 significand = reinterpret<Float4>((bitsOf(d) << shift & fraction) | one);
  const Bits2 estimate = (reinterpret<Bits2>(rcpEstimate(significand)) & kept) >> shift;
  return fromBits(estimate + (rebias - (bitsOf(d) & ~fractionField<double>)));
}

// atan t for |t| <= 1, as oddPolynomial takes them.
constexpr double seriesFast64[] = {
    0x1.ffffffeb5a845p-1, -0x1.55553391ce4c9p-2, 0x1.999069c08617cp-3, -0x1.2414862594647p-3,
    0x1.c0236e7018ba7p-4, -0x1.56fcd7489159ap-4, 0x1.d6ee2dace07afp-5, -0x1.f791909cb44c4p-6,
    0x1.5e36a8ced7474p-7, -0x1.c95b5ab286a02p-10};
constexpr double seriesLA64[] = {1.0,
                                 -0x1.5555555555544p-2,
                                 0x1.99999999983a5p-3,
                                 -0x1.2492492439d2p-3,
                                 0x1.c71c71af6e0eap-4,
                                 -0x1.745d1552c494fp-4,
                                 0x1.3b1395a5f2e27p-4,
                                 -0x1.110ffb64df596p-4,
                                 0x1.e1d1b2d92fe4dp-5,
                                 -0x1.aecc3d206c0fep-5,
                                 0x1.847e55255f2a8p-5,
                                 -0x1.5e82c323dac77p-5,
                                 0x1.3789339b37893p-5,
                                 -0x1.09d5ce4441758p-5,
                                 0x1.a477637b489e4p-6,
                                 -0x1.27d6a3e012d8ap-6,
                                 0x1.62ba3681dfbbdp-7,
                                 -0x1.5a415d6f36c3bp-8,
                                 0x1.04efb91fb5959p-9,
                                 -0x1.1a6d1c4a099adp-11,
                                 0x1.8472e14e48a9cp-14,
                                 -0x1.fbf0a01116e8ep-18};

// The angle of (b, a). The seed is corrected to the second order.
inline Double2 fastFirstQuadrant(Double2 a, Double2 b) {
  const auto [numerator, denominator, base] = toOctant(a, b);
  const Double2 r = reciprocalSeed<20>(denominator);
  const Double2 e = denominator * r - 1.0;
  return oddPolynomial(numerator * ((e * e - e) * r + r), seriesFast64) + base;
}

inline Double2 fast(Double2 y, Double2 x) {
  return toQuadrant(fastFirstQuadrant(abs(y), abs(x)), y, x);
}

// `reciprocal` is that of the larger of |y| and |x|.
inline Double2 la(Double2 y, Double2 x, Double2 reciprocal) {
  const Octant<Double2> octant = toOctant(abs(y), abs(x));
  return toQuadrant(oddPolynomial(octant.numerator * reciprocal, seriesLA64) + octant.base, y, x);
}

constexpr TwoPart<double> twoPartHalfPi64 = {halfPi<double>, halfPiLow<double>};

// {tangent, base high, base low}, from the anchor at infinity down.
alignas(16) inline constexpr double atanAnchorTable[5][3] = {
    {1.0, twoPartHalfPi64.high, twoPartHalfPi64.low},
    {1.5, 0x1.f730bd281f69bp-1, 0x1.007887af0cbbdp-56},
    {1.0, twoPartHalfPi64.high / 2, twoPartHalfPi64.low / 2},
    {0.5, 0x1.dac670561bb4fp-2, 0x1.a2b7f222f65e2p-56},
    {0.0, 0.0, 0.0}};

// Only the upper 32 bits of a and of each bound decide. They are compared as integers, so a NaN
// lies at infinity.
inline Anchor<Double2> nearestAnchor(Double2 a, Double2 b) {
  const auto passed = [&](double slope) {
    return bitsOf(reinterpret<Int4>(a) > reinterpret<Int4>(slope * b));
  };
  // A comparison that holds gives -1, and the verdict of the lower halves is shifted out.
  const Bits4 steepest = passed(39.0 / 16);
  const Bits4 row = (passed(7.0 / 16) + passed(11.0 / 16)) + (passed(19.0 / 16) + steepest) + 4;
  const auto [tangent, high, low] = gather(atanAnchorTable, reinterpret<Bits2>(row) >> 32);
  return {isNegative(reinterpret<Double2>(steepest)), tangent, {high, low}};
}

constexpr double excessSeriesHA64[] = {
    -0x1.5555555555552p-2, 0x1.9999999998f43p-3, -0x1.2492492441a21p-3, 0x1.c71c719f99f96p-4,
    -0x1.745d119677a4fp-4, 0x1.3b132b731e73ap-4, -0x1.1108d326c68edp-4, 0x1.e12f1edf7c393p-5,
    -0x1.a9e755ca13d23p-5, 0x1.6ad5558fe19c9p-5, -0x1.04cd71f92185ep-5, 0x1.be4fbe6733718p-7};
constexpr TwoPart<double> twoPartPi64 = {pi<double>, 0x1.1a64p-53};

// first + second, with a high part of 26 bits.
inline TwoPart<Double2> shortSum(Double2 first, Double2 second) {
  const auto [sum, error] = fastTwoSum(first, second);
  const auto [high, rest] = cut<26>(sum);
  return {high, error + rest};
}

// What a seed r lacks of 1/d. With d r = 1 + e, that is r (-e + e^2 - ...), to an even `order`.
template <int order>
Double2 seedCorrection(Double2 e, Double2 r) {
  Double2 series = (e - 1.0) * e;
#pragma GCC unroll 2
  for (int k = 2; k < order; k += 2) series = ((series + 1.0) * e - 1.0) * e;
  return series * r;
}

// n/d for high parts of 26 bits, whose products with the seed r of 1/d.high are exact.
inline TwoPart<Double2> twoPartQuotient(TwoPart<Double2> n, TwoPart<Double2> d, Double2 r) {
  const Double2 correction = seedCorrection<6>((d.high * r - 1.0) + d.low * r, r);
  return {r * n.high, (correction * n.high + correction * n.low) + r * n.low};
}

inline Double2 ha(Double2 y, Double2 x) {
  const Anchor<Double2> anchor = nearestAnchor(abs(y), abs(x));
  // The anchors' tangents have two bits, so their products with these parts are exact.
  const auto a = cut<26>(abs(y));
  const auto b = cut<26>(abs(x));
  const auto n = shortSum(anchor.numerator(a.high, b.high), anchor.numerator(a.low, b.low));
  const auto d = shortSum(anchor.denominator(a.high, b.high), anchor.denominator(a.low, b.low));
  const auto t = twoPartQuotient(n, d, reciprocalSeed<23>(d.high));
  return anchor.angle(t, excessOver(t.low + t.high, excessSeriesHA64), y, x, twoPartPi64);
}

}  // namespace lumvm::atan2Core
