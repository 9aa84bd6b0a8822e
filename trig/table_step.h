// The sine of a + r from a table row for the angle a and short polynomials in the remainder r:
//
//   sin(a + r) = sin a + r cos a + (sin r - r) cos a + (cos r - 1) sin a
//
// The cosine is the same on the row a quarter turn further on. Tables of every step size share the
// terms; each step adds the small ones in an order of its own, on which its last bit depends.
#pragma once

#include "trig/reduction.h"

namespace lumvm {

// An angle as j steps of a table and a remainder. Only the low bits of j count.
template <Real T>
struct TableAngle {
  Encoding<T> j;
  TwoPart<T> r;
};

template <Real T>
TableAngle<T> reduceToTable(T x, ScalarOf<T> stepsPerRadian, const ScalarOf<T> (&stepParts)[3]) {
  const Multiple<T> multiple = nearestMultiple(x, stepsPerRadian);
  return {multiple.bits, subtractMultipleFinely(x, multiple.k, stepParts)};
}

template <Real T>
struct Remainder {
  TwoPart<T> r;
  T sineRest;    // sin r - r
  T cosineRest;  // cos r - 1
};

// The coefficients are those of r^3, r^5, ... and of r^2, r^4, ...
template <Real T, size_t m, size_t n>
Remainder<T> expandRemainder(TwoPart<T> r, const ScalarOf<T> (&sine)[m],
                             const ScalarOf<T> (&cosine)[n]) {
  const T z = r.high * r.high;
  return {r, (horner(z, sine) * z) * r.high, horner(z, cosine) * z};
}

// The sine is the sum of all but `slope`.
template <Real T>
struct SineTerms {
  T head;         // sin a + r cos a
  T firstError;   // of adding r times the high part of cos a
  T secondError;  // of adding r times its low part
  T lowParts;     // what the low parts of r and of sin a contribute
  T sineTerm;     // (sin r - r) cos a
  T cosineTerm;   // (cos r - 1) sin a
  T slope;        // cos(a + r), to first order
};

// `row` is a row of a table, or gathered Rows.
template <Real T, class Row>
SineTerms<T> sineTerms(const Row& row, const Remainder<T>& remainder) {
  const auto& [cosineLow, sineHigh, sineLow, cosineHigh] = row;
  const TwoPart<T> r = remainder.r;
  const T cosine = cosineLow + cosineHigh;
  const T slope = cosine - r.high * sineHigh;
  // cosineHigh is a power of two, so the larger product is exact.
  const TwoPart<T> first = fastTwoSum<T>(sineHigh, cosineHigh * r.high);
  const TwoPart<T> second = fastTwoSum<T>(first.high, cosineLow * r.high);
  return {.head = second.high,
          .firstError = first.low,
          .secondError = second.low,
          .lowParts = r.low * slope + sineLow,
          .sineTerm = remainder.sineRest * cosine,
          .cosineTerm = remainder.cosineRest * sineHigh,
          .slope = slope};
}

}  // namespace lumvm
