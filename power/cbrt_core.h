// A power x^a whose a is a number of thirds, by table. With |x| = 2^(3q + rho) c (1 + r), it is
// 2^(3qa) (2^rho c)^a (1 + r p(r)): a power of two, one of 96 rows, and a short polynomial.
#pragma once

#include "power/cbrt_exponent_split.h"
#include "power/centre_reduction.h"

namespace lumvm {

// The row's value in two parts, each times `scale`, the power of two.
template <class T>
TwoPart<Vector<T>> scaledRoot(const T (&rootTable)[96][2], Vector<BitsOf<T>> rho,
                              Vector<BitsOf<T>> j, Vector<T> scale) {
  const auto [high, low] = gather(rootTable, (rho << 5) | j);
  return {high * scale, low * scale};
}

// How much of a row a class reads.
enum class RootParts { one, two };

// root (1 + r p(r)), the small terms first.
template <RootParts parts, class T, size_t n>
Vector<T> timesSeries(TwoPart<Vector<T>> root, Vector<T> r, const T (&p)[n]) {
  const Vector<T> correction = horner(r, p) * (root.high * r);
  return (parts == RootParts::two ? correction + root.low : correction) + root.high;
}

// The class gives its rootTable, how many `parts` of it to read, its `series` p, and the `scale`
// 2^(3qa) from x and 2^q.
template <class Class>
Double2 cbrtCore64(Double2 x) {
  const auto [r, j] = reduceToCentre(x);
  const auto [power, rho] = splitExponent(x);
  const TwoPart root = scaledRoot(Class::rootTable, rho, j, Class::scale(x, power));
  return timesSeries<Class::parts>(root, r, Class::series);
}

}  // namespace lumvm
