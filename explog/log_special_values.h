// What the logarithms do outside the positive normal numbers.
#pragma once

#include "frame/elements.h"

namespace lumvm {

// The logarithm of any x, given one for positive finite numbers.
template <class T, class Logarithm>
Outcome<T> logOfAnyValue(T x, Logarithm logarithm) {
  if (isNaN(x)) return {quieted(x)};
  // Compared as a number, so that under denormals-are-zero a subnormal is a pole too.
  if (x == 0) return {-infinity<T>, lumWarnSingularity};
  if (isNegative(x)) return {defaultNaN<T>, lumWarnDomain};
  if (isInfinite(x)) return {x};
  return {static_cast<T>(logarithm(x))};
}

}  // namespace lumvm
