// The reduction that the exponential and the hyperbolic functions share. With x = n ln2/256 + r and
// n = 256 m + j, e^x = 2^m 2^(j/256) e^r.
#pragma once

#include "complex/ext/ext_arithmetic.h"
#include "complex/tables/ext_exp2_table.h"

namespace lumvm {

// (e^r - 1 - r)/r^2 for |r| <= ln2/512.
inline constexpr Extended extExpSeries[] = {0.5L, 0x1.555555555540527cp-3L, 0x1.555555555541d22p-5L,
                                            0x1.111116887cd7b904p-7L, 0x1.6c16c87372663782p-10L};

struct ExtExpReduction {
  ExtPair r;
  int j;  // from -128 to 127
  int m;
};

// 2^(j/256), for |j| <= 128.
inline ExtPair extExp2Row(int j) { return {extExp2Table[128 + j][0], extExp2Table[128 + j][1]}; }

// `shorten` gives the high part of r from its rounded value.
template <class Shorten>
ExtExpReduction reduceExtExp(Extended x, Shorten shorten) {
  constexpr Extended stepsPerUnit = 0x1.71547652b82fep8L;  // 256/ln 2
  constexpr Extended stepHigh = 0x1.62e42ffp-9L;  // ln2/256 to 32 bits: n times it is exact
  constexpr Extended stepLow = -0x1.718432a1b0e26p-43L;

  const Extended n = toPlaces<0>(x * stepsPerUnit);
  const Extended rest = x - stepHigh * n;
  const Extended high = shorten(rest - n * stepLow);
  const int steps = static_cast<int>(n);
  const int m = (steps + 128) >> 8;
  return {.r = {high, (rest - high) - n * stepLow}, .j = steps - 256 * m, .m = m};
}

}  // namespace lumvm
