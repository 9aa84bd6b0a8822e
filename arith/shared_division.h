// Four reciprocals for one division: the inverse of a product, times three of its factors, is the
// inverse of the fourth.
#pragma once

#include "frame/elements.h"

namespace lumvm {

// The caller keeps the product of all four, and that of each pair, within the range of T.
template <class T>
Block<T, 4> reciprocalsOfFour(T a, T b, T c, T d) {
  const T firstPair = a * b;
  const T secondPair = c * d;
  const T inverse = 1.0 / (firstPair * secondPair);
  const T firstInverse = secondPair * inverse;
  const T secondInverse = firstPair * inverse;
  return {b * firstInverse, a * firstInverse, d * secondInverse, c * secondInverse};
}

// The same steps for a divisor on its own, as if it stood for all four.
template <class T>
T reciprocalByFourthPower(T x) {
  return reciprocalsOfFour(x, x, x, x)[0];
}

}  // namespace lumvm
