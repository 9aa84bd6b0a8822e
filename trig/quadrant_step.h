// The sine and the cosine from two polynomials on [-pi/4, pi/4], in either precision. With
// x = k pi/2 + r, k mod 4 tells which of sin r and cos r is which, and their signs.
#pragma once

#include "trig/reduction.h"

namespace lumvm {

// The sine and the cosine of k pi/2 + r, from those of r.
template <Real V>
Both<V> turnByQuadrant(Multiple<V> quadrant, Both<V> ofRemainder) {
  const auto [sine, cosine] =
      exchangeWhere(quadrant.isOdd(), ofRemainder.first, ofRemainder.second);
  const auto halfTurn = quadrant.template bitAsSign<1>();
  return {flipSign(sine, halfTurn), flipSign(cosine, halfTurn ^ quadrant.signIfOdd())};
}

template <Real V, size_t m, size_t n>
Both<V> sinCosPolynomials(V r, const ScalarOf<V> (&sine)[m], const ScalarOf<V> (&cosine)[n]) {
  const V z = r * r;
  return {horner(z, sine) * r, horner(z, cosine)};
}

}  // namespace lumvm
