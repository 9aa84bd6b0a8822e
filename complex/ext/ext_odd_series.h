// The careful odd series of the inverse functions: f(v) = v (1 + c1 v^2 + c2 v^4 + ...), with the
// leading terms exact for a short high part of v and short heads of c1 and c2.
#pragma once

#include "complex/ext/ext_arithmetic.h"

namespace lumvm {

template <size_t heads, size_t terms>
struct OddSeries {
  Extended head[heads];  // of c1, and of c2 if there are two
  Extended rest[terms];  // c1, c2, ... without their heads

  // f(v)/v - 1, for v = parts.high + parts.low. Its high part is exact.
  ExtPair correction(Extended v, ExtPair parts) const {
    const Extended squareHigh = parts.high * parts.high;
    const Extended squareLow = (v + parts.high) * parts.low;
    const Extended square = squareLow + squareHigh;
    const Extended fourthHigh = squareHigh * squareHigh;
    const Extended fourthLow = (square + squareHigh) * squareLow;
    const Extended small = twoChains(square, fourthHigh + fourthLow, rest);
    if constexpr (heads == 1) {
      return {squareHigh * head[0], small + squareLow * head[0]};
    } else {
      const Extended high = squareHigh * head[0] + fourthHigh * head[1];
      const Extended low = squareLow * head[0] + (fourthLow * head[1] + small);
      return {high, (low + high) - high};
    }
  }

  // f(v), with a high part of v of so many bits. Inlined, since GCC's 32-bit code for a call of a
  // member function can lose the caller's own Extended result: see docs/architecture.md.
  template <int bits>
  [[gnu::always_inline]] Extended at(Extended v) const {
    const ExtPair parts = splitAtBit<bits>(v);
    const auto [high, low] = correction(v, parts);
    return ((low * v + parts.low) + parts.high) + v * high;
  }
};

}  // namespace lumvm
