// What the vector arc tangents of both precisions share. Each turns the point (b, a) = (|x|, |y|)
// back by a known base angle, takes an odd polynomial in the tangent t of the angle that is left,
// adds the base, and moves the sum to the quadrant of (x, y). For one argument, b is 1.
#pragma once

#include "frame/simd/simd.h"
#include "trig/constants.h"

namespace lumvm::atan2Core {

// The lanes where |y| or |x| is not strictly between the bounds. min and max pass on a NaN only
// from their second operand, hence the two orders. toOctant uses the same ones, to share the
// results.
template <class V>
MaskOf<V> eitherNotBetween(V y, V x, ScalarOf<V> lower, ScalarOf<V> upper) {
  return notBelow(lower, min(abs(y), abs(x))) | notBelow(max(abs(x), abs(y)), upper);
}

// LA and Fast: the base is 0, or pi/2 for a steep point, so that |t| <= 1.

// t = numerator/denominator
template <class V>
struct Octant {
  V numerator;
  V denominator;
  V base;
};

template <class V>
Octant<V> toOctant(V a, V b, MaskOf<V> steep) {
  return {.numerator = orSign(min(a, b), bitsOf(steep) & signBit<V>),
          .denominator = max(b, a),
          .base = where(steep, V(halfPi<V>))};
}

// The diagonal counts as flat.
template <class V>
Octant<V> toOctant(V a, V b) {
  return toOctant(a, b, a > b);
}

// t (c[0] + c[1] t^2 + c[2] t^4 + ...)
template <class V, class T, size_t n>
V oddPolynomial(V t, const T (&c)[n]) {
  const V t2 = t * t;
  const V t4 = t2 * t2;
  return (oddPart(t4, c) * t2 + evenPart(t4, c)) * t;
}

// The angle of (x, y) from that of (|x|, |y|), whose sign bit must be clear.
template <class V>
V toQuadrant(V angle, V y, V x) {
  const V mirrored = orSign(angle, signOf(x)) + where(x < ScalarOf<V>(0), V(pi<V>));
  return orSign(mirrored, signOf(y));
}

// HA: the base is atan c for the nearest of a few anchors c, so that |t| is at most about 7/16.

// t (c[0] t^2 + c[1] t^4 + ...): by how much atan t exceeds t.
template <class V, class T, size_t n>
V excessOver(V t, const T (&c)[n]) {
  return twoChains(t * t, c) * t;
}

template <class V>
struct Anchor {
  MaskOf<V> atInfinity;  // there the tangent is 1, and the terms without it drop out
  V tangent;
  TwoPart<V> base;

  // t = (a - c b)/(b + c a), or -b/a at infinity.
  V numerator(V a, V b) const { return unless(atInfinity, a) - tangent * b; }
  V denominator(V a, V b) const { return unless(atInfinity, b) + tangent * a; }

  // The angle base + t + excess, summed from the smallest term up. When rounding down, a sum that
  // should be +0 is negative: so the sign of y is copied, not just added.

  // For one argument.
  V angle(V t, V excess, V y) const { return copySign(((excess + base.low) + t) + base.high, y); }

  // For two. `halfTurn` is pi; its low part joins the others before they are mirrored.
  V angle(TwoPart<V> t, V excess, V y, V x, TwoPart<ScalarOf<V>> halfTurn) const {
    const MaskOf<V> left = x < ScalarOf<V>(0);
    const V low = (t.low + base.low) + where(left, V(-halfTurn.low));
    const V sum = ((excess + low) + t.high) + base.high;
    return copySign(flipSign(sum, signOf(x)) + where(left, V(halfTurn.high)), y);
  }
};

}  // namespace lumvm::atan2Core
