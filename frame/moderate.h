// Quick tests for a kernel's surelyOrdinary. The moderate magnitudes are the middle half of the
// binades: 2^-64 up to 2^64 for floats, 2^-512 up to 2^512 for doubles. The distance of their
// encodings from the lowest one leaves the top exponent bit clear, so one OR gathers the verdicts.
#pragma once

#include "frame/elements.h"

namespace lumvm {
namespace detail {

template <class T, int vectors>
auto distancesFromModerate(const Block<Vector<T>, vectors>& x) {
  constexpr auto lowest = bitsOf(powerOfTwo<T>(-(exponentBias<T> + 1) / 2));
  auto distances = bitsOf(x[0]) - lowest;
#pragma GCC unroll 8
  for (int v = 1; v < vectors; ++v) distances = distances | (bitsOf(x[v]) - lowest);
  return distances;
}

// Whether any lane has its top bit set: laneMask reads no other.
template <class Bits>
bool anyTopBit(Vector<Bits> bits) {
  return any(Mask<Vector<Bits>::lanes>{reinterpret<Float4>(bits).native});
}

}  // namespace detail

template <class V, int vectors>
bool allModerate(const Block<V, vectors>& x) {
  return !detail::anyTopBit(detail::distancesFromModerate(x) << 1);
}

template <class V, int vectors>
bool allModerateAndPositive(const Block<V, vectors>& x) {
  const auto distances = detail::distancesFromModerate(x);
  return !detail::anyTopBit(distances | distances << 1);
}

}  // namespace lumvm
