// The principal root of z = x + iy has the parts big = sqrt((|z| + |x|)/2), in which nothing
// cancels, and small = |y|/(2 big). The sign of x tells which of them is the real one.
#pragma once

#include "frame/elements.h"

namespace lumvm {

template <Real V>
Complex<V> principalRoot(Complex<V> z, V big, V small) {
  const auto [re, im] = exchangeWhere(isNegative(z.re), big, small);
  return {re, orSign(im, signOf(z.im))};
}

}  // namespace lumvm
