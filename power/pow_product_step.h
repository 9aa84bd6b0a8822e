// The middle of x^y = 2^(y log2 x): the product in two parts, as n/128 + r for an integer n.
#pragma once

#include "frame/simd/simd.h"

namespace lumvm {

// Adding this rounds to a multiple of 1/128, and leaves n in the low bits of the sum's encoding.
template <class T>
constexpr ScalarOf<T> shifter128 = shifter<T> / 128;

template <class T>
struct PowProduct {
  T leading;  // the product of the high halves, which is exact
  T shifted;  // leading + shifter128
  TwoPart<T> remainder;

  T r() const { return remainder.high + remainder.low; }
};

// `halve` parts a value so that the product of two high halves is exact.
template <class T, class Halve>
PowProduct<T> powProduct(T y, TwoPart<T> log2x, Halve halve) {
  const auto [yHigh, yLow] = halve(y);
  const auto [logHigh, logLow] = halve(log2x.high);
  const T leading = yHigh * logHigh;
  const T shifted = leading + shifter128<T>;
  return {leading,
          shifted,
          {leading - (shifted - shifter128<T>),
           ((yHigh * logLow + yLow * logLow) + yLow * logHigh) + log2x.low * y}};
}

// The n of a `shifted` product.
template <std::floating_point T>
int stepsOf(T shifted) {
  return static_cast<int32_t>(bitsOf(shifted) - bitsOf(shifter128<T>));
}

// About log2|a b|, from the exponent fields: at most 2 too small.
template <std::floating_point T>
int productExponent(T a, T b) {
  return biasedExponent(a) + biasedExponent(b) - 2 * exponentBias<T>;
}

}  // namespace lumvm
