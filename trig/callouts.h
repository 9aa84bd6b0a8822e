// The special-value routines of the circular kernels, for floats and doubles. A finite element goes
// to a scalar routine, in double precision; an infinity gives the default NaN and a warning.
#pragma once

#include "trig/scalar_routines.h"

namespace lumvm {

template <std::floating_point T>
Outcome<T> nonFiniteAngle(T x) {
  if (isNaN(x)) return {quieted(x)};
  return {defaultNaN<T>, lumWarnDomain};
}

template <std::floating_point T>
Outcome<T> callout(double (*routine)(double), T x) {
  if (isFinite(x)) return {static_cast<T>(routine(x))};
  return nonFiniteAngle(x);
}

template <std::floating_point T>
Outcome<Both<T>> callout(Both<double> (*routine)(double), T x) {
  if (isFinite(x)) {
    const auto [sine, cosine] = routine(x);
    return {{static_cast<T>(sine), static_cast<T>(cosine)}};
  }
  const auto [nan, status] = nonFiniteAngle(x);
  return {{nan, nan}, status};
}

template <std::floating_point T>
Outcome<T> sinCallout(T x) {
  return callout(scalarSin, x);
}

template <std::floating_point T>
Outcome<T> cosCallout(T x) {
  return callout(scalarCos, x);
}

template <std::floating_point T>
Outcome<T> tanCallout(T x) {
  return callout(scalarTan, x);
}

template <std::floating_point T>
Outcome<Both<T>> sinCosCallout(T x) {
  return callout(scalarSinCos, x);
}

// CIS never warns.
template <std::floating_point T>
Outcome<Complex<T>> cisCallout(T x, Both<double> (*routine)(double) = scalarSinCos) {
  const auto [sine, cosine] = callout(routine, x).result;
  return {{cosine, sine}};
}

// For the CIS kernels that keep every finite element to themselves.
template <std::floating_point T>
Outcome<Complex<T>> cisSpecial(T x) {
  const T nan = nonFiniteAngle(x).result;
  return {{nan, nan}};
}

}  // namespace lumvm
