// The square root. With a seed y near 1/sqrt(x) and e = x y^2 - 1, sqrt(x) = x y (1 + e)^(-1/2).
// It is inline because its callers take several at once, which can then overlap.
#pragma once

#include "arith/tables/rsqrt_seed_table.h"
#include "complex/ext/ext_arithmetic.h"

namespace lumvm {

[[gnu::always_inline]] inline Extended extSqrt(Extended x) {
  static constexpr double series[] = {-1.0 / 2,    3.0 / 8,      -5.0 / 16,    35.0 / 128,
                                      -63.0 / 256, 231.0 / 1024, -429.0 / 2048};
  if (extIsNegative(x) || !extIsNormal(x)) return x < 0 ? extDefaultNaN : x;

  // The fraction rounded to 8 bits, ties to even.
  const uint64_t fraction = significandOf(x) - extIntegerBit;
  const auto j = (fraction + ((uint64_t{1} << 54) - 1) + ((fraction >> 55) & 1)) >> 55;
  const int exponent = exponentOf(x);
  const Extended seed = scaled(rsqrtSeedTable[256 * (exponent & 1) + j], -(exponent >> 1));

  const Extended e = x * (seed * seed) - 1;
  const Extended q = e * horner(e, series);
  const auto [high, low] = split(x, 0x1p22 + 1);
  return seed * (high + (x * q + low));
}

}  // namespace lumvm
