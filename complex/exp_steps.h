// What the kernels of e^z = e^x (cos y + i sin y) share: the callout for the elements beyond a
// vector formula, and the range and the sine and cosine of the two HA formulas.
#pragma once

#include "complex/overflow_rule.h"
#include "complex/scalar/scalar_complex.h"
#include "trig/sin_cos_pi32_step.h"

namespace lumvm {

template <class T>
Outcome<Complex<T>> expCallout(Complex<T> z) {
  return withOverflowStatus(throughDouble<scalarCexp>(z), z);
}

// The HA formulas take an element if both its parts are below this in magnitude.
constexpr double complexExpBoundHA = 512.0;

inline Mask4 beyondExpHA(Float4 part) { return magnitudeAtLeast(part, complexExpBoundHA); }
inline Mask2 beyondExpHA(Double2 part) {
  return highWordAtLeast(part, highWord(complexExpBoundHA));
}

// A zero in place of a part beyond that. It would raise exceptions, which may be unmasked.
template <Real V>
V withinExpHA(V part) {
  return unless(beyondExpHA(part), part);
}

// cos y and sin y, each as a head and a tail, from the first `terms` of both Taylor series.
template <size_t terms>
Complex<TwoPart<Double2>> cisPi32Parts(Double2 y) {
  const auto [j, r] = reducePi32(y);
  const Double2 square = r.high * r.high;
  const Remainder<Double2> remainder{
      .r = r,
      .sineRest = (hornerOver<0, terms - 1>(square, sineTaylor) * square) * r.high,
      .cosineRest = hornerOver<0, terms - 1>(square, cosineTaylor) * square};
  const auto sineAt = [&](Bits2 row) -> TwoPart<Double2> {
    const SineTerms<Double2> t = sineTerms(gather(sinCosPi32Table, row & pi32RowMask), remainder);
    return {t.head, (((t.lowParts + t.firstError) + t.secondError) + t.sineTerm) + t.cosineTerm};
  };
  return {sineAt(j + pi32QuarterTurn), sineAt(j)};
}

// The sums of cisPi32Parts make +0 of sin(-0). This gives the imaginary part its sign back.
template <Real V>
V withSignOfZero(V imaginary, V y) {
  return orSign(imaginary, where(y == ScalarOf<V>(0), signOf(y)));
}

}  // namespace lumvm
