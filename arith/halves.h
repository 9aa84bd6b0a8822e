// A double as two halves of 26 bits, so that the product of any two halves is exact.
#pragma once

#include "frame/simd/two_part.h"

namespace lumvm {

template <class T>
TwoPart<T> splitInHalves(T x) {
  return split(x, 0x1p27 + 1);
}

}  // namespace lumvm
