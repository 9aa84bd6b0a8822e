// The sine and the cosine from one odd polynomial on [-pi/2, pi/2], in either precision:
// sin(k pi + r) = (-1)^k sin r, and cos((k - 1/2) pi + r) is the same.
#pragma once

#include "trig/reduction.h"

namespace lumvm {

constexpr float piInFourFloats[] = {0x1.92p1f, 0x1.fb4p-11f, 0x1.444p-23f, 0x1.68c234p-38f};
constexpr float piInThreeFloats[] = {0x1.92p1f, 0x1.fb4p-11f, 0x1.4442d2p-23f};

template <Real V>
Multiple<V> halfTurnsOfSine(V x) {
  return nearestMultiple(x, oneOverPi<V>);
}

// The sum with pi/2 only chooses the multiple. The remainder is taken from x itself, by the
// half-integer k - 1/2, so the sum's rounding error doesn't enter it.
template <Real V>
Multiple<V> halfTurnsOfCosine(V x) {
  const auto [k, bits] = halfTurnsOfSine(x + halfPi<V>);
  return {k - ScalarOf<V>(0.5), bits};
}

// (-1)^k r, whose sine is the result, as r and the sign bit of (-1)^k.
template <Real V>
struct SignedRemainder {
  V r;
  Encoding<V> sign;

  V value() const { return flipSign(r, sign); }
};

template <Real V, size_t n>
SignedRemainder<V> remainderOfHalfTurns(V x, Multiple<V> halfTurns,
                                        const ScalarOf<V> (&piParts)[n]) {
  return {subtractMultiple(x, halfTurns.k, piParts), halfTurns.signIfOdd()};
}

template <Real V, size_t n>
V signedRemainder(V x, Multiple<V> halfTurns, const ScalarOf<V> (&piParts)[n]) {
  return remainderOfHalfTurns(x, halfTurns, piParts).value();
}

// s + c[0] s^3 + c[1] s^5 + ... for s = (-1)^k r, with the powers taken of r before it is signed:
// then a NaN r keeps its sign, whatever the parity that its bits make. It turns -0 into +0, so a
// sine is taken of |x| and signed afterwards.
template <Real V, size_t n>
V sinePolynomial(SignedRemainder<V> r, const ScalarOf<V> (&c)[n]) {
  const V z = r.r * r.r;
  const V s = r.value();
  return addInOrder(multiplyInOrder(horner(z, c) * z, s), s);
}

template <Real V, size_t n>
V sinePolynomial(V r, const ScalarOf<V> (&c)[n]) {
  return sinePolynomial(SignedRemainder<V>{r, {}}, c);
}

// Both from one multiple: the cosine takes the half-integer next to k on the side where |x| lies.
template <Real V, size_t m, size_t n>
Complex<V> cisByHalfTurns(V x, const ScalarOf<V> (&piParts)[m], const ScalarOf<V> (&c)[n]) {
  const V a = abs(x);
  const Multiple<V> halfTurns = halfTurnsOfSine(a);
  const V rough = subtractOver<0, 1>(a, halfTurns.k, piParts);
  const V forSine = subtractOver<2, m - 1>(rough, halfTurns.k, piParts);
  const V forCosine = subtractMultiple(a, halfTurns.k + copySign(ScalarOf<V>(0.5), rough), piParts);
  const auto odd = halfTurns.signIfOdd();
  // The cosine's remainder is never zero, so its sign can go on last. Then no two NaNs meet.
  return {flipSign(sinePolynomial(forCosine, c), signOf(rough) ^ odd ^ signBit<V>),
          flipSign(sinePolynomial(flipSign(forSine, odd), c), signOf(x))};
}

}  // namespace lumvm
