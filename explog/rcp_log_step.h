// The double-precision logarithm by a rounded reciprocal. With v = 2^k m, m in [1, 2), and n an
// integer near 1024/m, ln v = k ln 2 - ln(n/1024) + ln(1 + r) for r = m n/1024 - 1: no division,
// one table row, and a short polynomial.
//
// Its kernels need Rounding::nearest: in another mode n may fall outside the tables.
#pragma once

#include "explog/constants.h"
#include "explog/tables/rcp_log_table.h"
#include "explog/tables/rcp_log_table_centred.h"
#include "frame/simd/simd.h"

namespace lumvm {

// ln(1 + r) = r + r^2 (c[0] + c[1] r + c[2] r^2 + c[3] r^3). The Fast class stops after c[1].
inline constexpr double rcpLogSeries[] = {-0x1.ffffffffff81fp-2, 0x1.55555555543c5p-2,
                                          -0x1.0000148058ee1p-2, 0x1.9999cacdb4d0ap-3};

// n and j are in range for any bit pattern; the rest means something for a positive normal v.
struct RcpLogReduction {
  Double2 fraction;  // m/1024
  Double2 n;         // 512 to 1024
  Bits2 j;           // n - 512, in the low word
  Bits2 exponent;    // v's exponent field

  // At most 0.875/512 in size, and exact if the last 10 bits of v are zero or n is a power of two.
  Double2 r() const { return fraction * n - 1.0; }

  // The exponent that goes with rcpLogTableCentred: one more where m is above sqrt(2).
  Double2 centredExponent() const {
    return toDouble(exponent - exponentBias<double> - bitsOf(n <= 724.0));
  }

  // ln v - ln(1 + r) is the sum of these two.
  Double2 centredRow() const { return gather(rcpLogTableCentred, j); }
  Double2 centredExponentTerm() const { return centredExponent() * lnTwo<double>; }

  // What a low part of v adds to r. For v below 2^1013, where the scale is a normal double.
  Double2 scaled(Double2 vLow) const {
    return vLow * (fromBits(bitsOf(0x1p1013) - (exponent << fractionBits<double>)) * n);
  }
};

inline RcpLogReduction reduceRcpLog(Double2 v) {
  constexpr double indexShifter = shifter<double> - 512;
  const Double2 fraction = inBinade<-10>(v);
  const Double2 shifted = widenLow(rcpEstimate(narrow(fraction))) + indexShifter;
  return {.fraction = fraction,
          .n = shifted - indexShifter,
          .j = bitsOf(shifted),
          .exponent = bitsOf(v) >> fractionBits<double>};
}

// ln(1 + r) - r, to the third and to the fifth power.

inline Double2 rcpLogCubicTerms(Double2 r) { return hornerOver<0, 1>(r, rcpLogSeries) * (r * r); }
inline Double2 rcpLogQuinticTerms(Double2 r) { return hornerByPairs(r, rcpLogSeries) * (r * r); }

// ln(v + vLow) from the reduction of a positive normal v below 2^1013, in each class. HA and LA
// need an exact r().

inline Double2 rcpLogStepHA(const RcpLogReduction& reduced, Double2 vLow) {
  // The split that the table's rows cancel.
  constexpr double ln2High = 0x1.62e42fefap-1;
  constexpr double ln2Low = 0x1.cf79abc9ep-40;
  const auto [rowHigh, rowLow] = gather(rcpLogTable, reduced.j);
  const Double2 e = toDouble(reduced.exponent);
  const auto [r, rError] = fastTwoSum(reduced.r(), reduced.scaled(vLow));
  // The first term is exact: a sum of multiples of 2^-40, below 2^10.
  const auto [sum, sumError] = fastTwoSum(e * ln2High + rowHigh, r);
  const Double2 low = (e * ln2Low + rowLow) + rError;
  return (sumError + (rcpLogQuinticTerms(r) + low)) + sum;
}

inline Double2 rcpLogStepLA(const RcpLogReduction& reduced, Double2 vLow) {
  const Double2 r = reduced.scaled(vLow) + reduced.r();
  return ((rcpLogQuinticTerms(r) + r) + reduced.centredRow()) + reduced.centredExponentTerm();
}

inline Double2 rcpLogStepFast(const RcpLogReduction& reduced, Double2 vLow) {
  const Double2 r = reduced.scaled(vLow) + reduced.r();
  return rcpLogCubicTerms(r) + ((r + reduced.centredRow()) + reduced.centredExponentTerm());
}

// ln v for any positive normal v. Less accurate than LA near 1, since r() is rounded.
inline Double2 rcpLogStep(Double2 v) {
  const RcpLogReduction reduced = reduceRcpLog(v);
  const Double2 r = reduced.r();
  return ((r + rcpLogQuinticTerms(r)) + reduced.centredRow()) + reduced.centredExponentTerm();
}

}  // namespace lumvm
