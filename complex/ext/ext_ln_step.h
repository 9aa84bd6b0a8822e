// The table logarithm. With u = 2^k m and a short c near 1/m, ln u = k ln2 - ln c + ln(1 + r),
// where r = m c - 1 is within about 2^-9 of zero.
#pragma once

#include "complex/ext/ext_arithmetic.h"
#include "complex/tables/ext_ln_table.h"

namespace lumvm {

// A row holds c, and -ln c in two parts: one to add to each part of r.
using ExtLnTable = double[256][3];

inline int extLnIndex(uint64_t significand) { return (significand >> 55) & 255; }

// ln(1 + r) - r
inline Extended extLnCurvature(Extended r) {
  static constexpr Extended series[] = {-0x1.0000000000000082p-1L, 0x1.55555555555557d4p-2L,
                                        -0x1.ffffffffdfcdca5cp-3L, 0x1.9999999968f2c292p-3L,
                                        -0x1.5555f7bcd787bdbap-3L, 0x1.2492fd977e254448p-3L};
  const Extended square = r * r;
  return (oddPart(square, series) * r + evenPart(square, series)) * square;
}

// ln(2^k m), for an m in [1, 2) with the given significand.
inline Extended extLnStep(ExtPair m, uint64_t significand, int k, const ExtLnTable& table) {
  const auto& [c, withHigh, withLow] = table[extLnIndex(significand)];
  const ExtPair r = {m.high * c - 1, m.low * c};
  return k * extendedLn2() +
         (extLnCurvature(r.high + r.low) + ((r.low + withLow) + (r.high + withHigh)));
}

// ln(2^doublings u). The significand of u is split at 2^-places.
template <int places>
Extended extLnOfNumber(Extended u, int doublings = 0, const ExtLnTable& table = extLnTable) {
  const uint64_t significand = significandOf(u);
  return extLnStep(splitAtPlace<places>(withExponent(u, 0)), significand, exponentOf(u) + doublings,
                   table);
}

// ln(u.high + u.low).
[[gnu::always_inline]] inline Extended extLnOfPair(ExtPair u,
                                                   const ExtLnTable& table = extLnTable) {
  const Extended sum = u.high + u.low;
  const int k = exponentOf(sum);
  return extLnStep({scaled(u.high, -k), scaled(u.low, -k)}, significandOf(sum), k, table);
}

}  // namespace lumvm
