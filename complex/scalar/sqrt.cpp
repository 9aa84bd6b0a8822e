// The principal square root. Its larger part is t = sqrt((|x| + |z|)/2), in which nothing cancels,
// and its smaller part is |y|/(2t).
#include "complex/scalar/scalar_steps.h"

namespace lumvm {

Complex<double> scalarCsqrt(Complex<double> z) {
  const auto [x, y] = z;
  if (isInfinite(y)) return {infinity<double>, y};
  if (hasNaN(z)) {
    if (!isInfinite(x)) return {nanOf(z), nanOf(z)};
    if (isNegative(x)) return {quieted(y), infinity<double>};
    return {infinity<double>, quieted(y)};
  }

  const Extended across = extAbsOfDouble(x);
  const Extended up = extAbsOfDouble(y);
  Extended larger;
  Extended smaller = 0;
  if (isZero(x)) {
    larger = smaller = extSqrt(up / 2);
  } else if (isZero(y) || isInfinite(x)) {
    larger = extSqrt(across);
  } else {
    larger = extSqrt((across + extSqrt(up * up + across * across)) / 2);
    smaller = (up / 2) / larger;
  }
  return isNegative(x) ? rounded(smaller, withSignOf(larger, y))
                       : rounded(larger, withSignOf(smaller, y));
}

}  // namespace lumvm
