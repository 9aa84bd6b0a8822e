// Taking the nearest multiple k of a step, such as pi/2, from a moderate angle. The step comes in
// parts, all but the last so short that their products with k are exact. Needs rounding to nearest.
#pragma once

#include "frame/elements.h"
#include "trig/constants.h"

namespace lumvm {

template <Real T>
using Encoding = decltype(bitsOf(T{}));

template <Real T>
struct Multiple {
  T k;
  Encoding<T> bits;  // its low bits are those of k

  // The sign bit where bit `n` of k is set.
  template <int n>
  Encoding<T> bitAsSign() const {
    return bits >> n << (8 * sizeof(BitsOf<T>) - 1);
  }

  Encoding<T> signIfOdd() const { return bitAsSign<0>(); }
  MaskOf<T> isOdd() const { return isNegative(fromBits(signIfOdd())); }
};

template <Real T>
Multiple<T> nearestMultiple(T x, ScalarOf<T> stepsPerRadian) {
  const T shifted = x * stepsPerRadian + shifter<T>;
  return {shifted - shifter<T>, bitsOf(shifted)};
}

// x less k times each of parts[first] to parts[last], in turn.
template <size_t first, size_t last, Real T, size_t n>
T subtractOver(T x, T k, const ScalarOf<T> (&parts)[n]) {
  if constexpr (first > last) {
    return x;
  } else {
    return subtractOver<first + 1, last>(x - k * parts[first], k, parts);
  }
}

template <Real T, size_t n>
T subtractMultiple(T x, T k, const ScalarOf<T> (&parts)[n]) {
  return subtractOver<0, n - 1>(x, k, parts);
}

// The same with a low part. The first difference is exact, so only the second's error is kept.
template <Real T>
TwoPart<T> subtractMultipleFinely(T x, T k, const ScalarOf<T> (&parts)[3]) {
  const T rough = x - k * parts[0];
  const T high = rough - k * parts[1];
  return {high, subtractOver<1, 2>(rough - high, k, parts)};
}

}  // namespace lumvm
