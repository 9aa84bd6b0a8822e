// The vector steps of x^y = 2^(y log2 x) in double precision, HA and LA. One table factor c brings
// the significand m close to a constant c0 near log2(e): with m c = c0 + w, log2 m is the table's
// value, w itself and a small polynomial in w.
#pragma once

#include "explog/binade_step.h"
#include "power/pow_product_step.h"
#include "power/tables/exp2_table128_pair64.h"
#include "power/tables/log2_rcp1024_table.h"

namespace lumvm {

inline TwoPart<Double2> cutInHalves(Double2 x) { return cut<26>(x); }

// log2 x = estimate.high + estimate.low + wLow + tableLow + correction(w).
struct Log2Reduction {
  TwoPart<Double2> estimate;
  Double2 w;
  Double2 wLow;
  Double2 tableLow;

  // log2(1 + w/c0) - w, up to the sixth or the seventh power.
  template <int degree>
  Double2 correction() const {
    constexpr double series[] = {
        0x1.9c3a6966457eep-24, -0x1.62e4346694107p-2, 0x1.47fd462b3b816p-3, -0x1.550472a8bb463p-4,
        0x1.7a334ddfc9f86p-5,  -0x1.b4ea0e9419f52p-6, 0x1.03950cf599c56p-6};
    return hornerOver<0, degree - 1>(w, series) * w;
  }
};

// For the logarithm of x 2^-shift, where x is positive and normal.
inline Log2Reduction reduceLog2(Double2 x, double shift = 0) {
  // From this significand on, which is row 512, the table has log2(m/2).
  constexpr double halvedFrom = 0x1.7fep0;
  const Bits2 biased = (bitsOf(x) + (bitsOf(2.0) - bitsOf(halvedFrom))) >> fractionBits<double>;
  constexpr double origin = shifter<double> + exponentBias<double>;
  const Double2 exponent = fromBits(biased | bitsOf(shifter<double>)) - (origin + shift);
  const auto [factor, tableHigh, tableLow] = gather(log2Rcp1024Table, nearestRow<10>(x));

  // The factor has 23 bits, so its product with either half of m is exact.
  const Double2 m = inUnitBinade(x);
  const auto [mHigh, mLow] = cutInHalves(m);
  const Double2 product = m * factor;
  const Double2 wLow = mLow * factor + (mHigh * factor - product);
  const Double2 wHigh = product - log2Rcp1024Table[0][0];
  return {fastTwoSum(exponent + tableHigh, wHigh), wHigh + wLow, wLow, tableLow};
}

// y log2 x. A screen on it needs none on y: an infinite or NaN y makes it infinite or NaN.
template <int degree>
PowProduct<Double2> timesLog2(Double2 y, Double2 x) {
  const Log2Reduction log2x = reduceLog2(x);
  const auto [sum, sumError] = fastTwoSum(log2x.estimate.high, log2x.wLow);
  const Double2 low =
      log2x.correction<degree>() + ((sumError + log2x.estimate.low) + log2x.tableLow);
  return powProduct(y, fastTwoSum(sum, low), cutInHalves);
}

// 2^r = 1 + r (c[0] + c[1] r + ...)
inline constexpr double powExp2Series[] = {0x1.62e42fefa39efp-1, 0x1.ebfbdff82c58ep-3,
                                           0x1.c6b08d704a0bfp-5, 0x1.3b2ab6fba4e77p-7,
                                           0x1.5d87fe78a6731p-10};

// 2^(j/128 + r) for j = n mod 128, as the table's high part and the rest. The caller forms the
// series' terms in r^4 and r^5, and those in r^2 and r^3; they are added from the smallest up.
inline TwoPart<Double2> powSignificand(Double2 shifted, Double2 r, Double2 fromFourth,
                                       Double2 fromSecond) {
  const auto [high, low] = gather(exp2Table128Pair64, bitsOf(shifted) & 127);
  return {high, ((fromFourth * high + low) + fromSecond * high) + (r * powExp2Series[0]) * high};
}

// 2^floor(n/128), where that is a normal double.
inline Double2 powScale(Double2 shifted) {
  return fromBits(((bitsOf(shifted) >> 7) + exponentBias<double>) << fractionBits<double>);
}

}  // namespace lumvm
