// The only warning of the complex elementary functions: an element overflows when every part of its
// input is finite and nonzero, and a part of its stored result is infinite.
#pragma once

#include "frame/elements.h"

namespace lumvm {

template <class T>
bool mayOverflow(Complex<T> z) {
  return hasFiniteParts(z) && !isZero(z.re) && !isZero(z.im);
}

// The result of one element, with its status.
template <class T, std::same_as<Complex<T>>... Inputs>
Outcome<Complex<T>> withOverflowStatus(Complex<T> result, Inputs... inputs) {
  const bool overflowed = hasInfinitePart(result) && (mayOverflow(inputs) && ...);
  return {result, overflowed ? lumWarnOverflow : lumOk};
}

}  // namespace lumvm
