// A power x^a whose a is a number of thirds, by table. With |x| = 2^(3q + rho) c (1 + r), it is
// 2^(3qa) (2^rho c)^a (1 + r p(r)): a power of two, one of 96 rows, and a short polynomial.
#pragma once

#include "power/cbrt_exponent_split.h"
#include "power/centre_reduction.h"

namespace lumvm {

template <class Index>
Index rootRow(Index rho, Index j) {
  return (rho << 5) | j;
}

// The class gives its `series` p, the `scale` 2^(3qa) from x and 2^q, and the `root`: a row of its
// table times that scale, in one part or in two.
template <class Class>
Double2 cbrtCore64(Double2 x) {
  const auto [r, j] = reduceToCentre(x);
  const auto [power, rho] = splitExponent(x);
  return timesSeries(Class::root(rootRow(rho, j), Class::scale(x, power)), r, Class::series);
}

}  // namespace lumvm
