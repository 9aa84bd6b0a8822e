// Polynomials with a fixed order of evaluation, for single elements and vectors alike.
// Coefficients stand in ascending order: c[0] + c[1] x + c[2] x^2 + ...
#pragma once

#include "frame/simd/gather.h"

namespace lumvm {

// Horner's rule over c[first], c[first + step], ... up to c[last]. `c` is an array or gathered
// Rows.
template <size_t first, size_t last, size_t step = 1, class X, class Coefficients>
X hornerOver(X x, const Coefficients& c) {
  if constexpr (first + step > last) {
    return c[first];
  } else {
    return hornerOver<first + step, last, step>(x, c) * x + c[first];
  }
}

// (... (c[n-1] x + c[n-2]) x + ...) x + c[0]
template <class X, class T, size_t n>
X horner(X x, const T (&c)[n]) {
  return hornerOver<0, n - 1>(x, c);
}

template <class T, size_t n>
Vector<T> horner(Vector<T> x, const Rows<T, n>& c) {
  return hornerOver<0, n - 1>(x, c);
}

// (c[first] + c[first + 1] x) + x^2 ((c[first + 2] + c[first + 3] x) + x^2 (...)), to the end of c.
// The pairs don't wait for one another.
template <size_t first = 0, class X, class T, size_t n>
X hornerByPairs(X x, const T (&c)[n]) {
  static_assert((n - first) % 2 == 0);
  if constexpr (first + 2 == n) {
    return hornerOver<first, first + 1>(x, c);
  } else {
    return hornerByPairs<first + 2>(x, c) * (x * x) + hornerOver<first, first + 1>(x, c);
  }
}

// c[0] + c[2] x^2 + ... and c[1] + c[3] x^2 + ..., each by Horner's rule in `square`, which is x^2.
template <class X, class T, size_t n>
X evenPart(X square, const T (&c)[n]) {
  return hornerOver<0, n - 1, 2>(square, c);
}

template <class X, class T, size_t n>
X oddPart(X square, const T (&c)[n]) {
  return hornerOver<1, n - 1, 2>(square, c);
}

// c[0] x + c[1] x^2 + ..., as those two chains, which don't wait for one another.
template <class X, class T, size_t n>
X twoChains(X x, X square, const T (&c)[n]) {
  return oddPart(square, c) * square + evenPart(square, c) * x;
}

template <class X, class T, size_t n>
X twoChains(X x, const T (&c)[n]) {
  return twoChains(x, x * x, c);
}

}  // namespace lumvm
