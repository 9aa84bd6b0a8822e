// The reduction of the circular functions: x = n pi/4 + r with an even n and |r| about pi/4 at
// most.
#pragma once

#include "complex/ext/ext_arithmetic.h"

namespace lumvm {

struct ExtReduction {
  ExtPair r;
  uint32_t octant;  // n, or at least its low bits

  bool oddQuadrant() const { return (octant & 2) != 0; }
};

constexpr double extFourOverPi = 0x1.45f306dc9c883p0;
constexpr double extLargeAngle = 0x1p30;

// For a finite x from extLargeAngle up. Both parts of r are doubles.
ExtReduction extReducePiOver4(Extended x);

namespace detail {

// x - n pi/4, one part of pi/4 at a time, with every rounding error gathered in the low part. The
// parts are short enough for their products with n to be exact.
template <size_t parts, class Shorten>
ExtPair subtractOctants(Extended x, Extended n, const double (&quarterPi)[parts], Shorten shorten) {
  const Extended first = x - n * quarterPi[0];
  Extended high = shorten(first);
  Extended low = first - high;
#pragma GCC unroll 4
  for (size_t i = 1; i < parts; ++i) {
    const Extended product = n * quarterPi[i];
    const Extended next = high - product;
    low += (high - next) - product;
    high = next;
  }
  return {high, low};
}

}  // namespace detail

// For x from 0 to extLargeAngle. `shorten` gives the high part of the first difference.
template <class Shorten>
ExtReduction reduceMediumAngle(Extended x, Shorten shorten) {
  static constexpr double threeParts[] = {0x1.921fb54442dp-1, 0x1.8469898cc518p-49,
                                          -0x1.fc8f8cbb5bf6cp-98};
  static constexpr double fiveParts[] = {0x1.921fb544p-1, 0x1.0b4611a6p-35, 0x1.3198a2ep-70,
                                         0x1.b839a252p-105, 0x1.27044533e63ap-143};

  const int n = (static_cast<int>(x * extFourOverPi) + 1) & ~1;
  if (n == 0) return {{x, 0}, 0};
  return {x < 0x1p17 ? detail::subtractOctants(x, n, threeParts, shorten)
                     : detail::subtractOctants(x, n, fiveParts, shorten),
          static_cast<uint32_t>(n)};
}

}  // namespace lumvm
