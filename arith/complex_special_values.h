// Products and quotients of infinities and NaNs, and quotients by zero. An operand with an infinite
// part counts as infinite even if its other part is a NaN, and only its direction matters.
#pragma once

#include "arith/complex_formulas.h"

namespace lumvm {

template <class T>
constexpr Complex<T> undefinedResult = {defaultNaN<T>, defaultNaN<T>};

// Parts are compared with zero as numbers, so that a subnormal counts where the arithmetic takes
// it for zero.
template <class T>
bool isComplexZero(Complex<T> z) {
  return z.re == 0 && z.im == 0;
}

template <class T>
bool hasZeroPart(Complex<T> z) {
  return z.re == 0 || z.im == 0;
}

template <class T>
bool isUndefined(Complex<T> z) {
  return !hasFiniteParts(z) && !hasInfinitePart(z);
}

// The direction of an infinite operand: 1 for an infinite part and 0 for the other, signs kept.
template <class T>
Complex<T> box(Complex<T> z) {
  const auto part = [](T x) { return copySign(isInfinite(x) ? T(1) : T(0), x); };
  return {part(z.re), part(z.im)};
}

// a b, where some part is infinite or a NaN.
template <class T>
Complex<T> specialProduct(Complex<T> a, Complex<T> b) {
  if (isUndefined(a) || isUndefined(b) || isComplexZero(a) || isComplexZero(b)) {
    return undefinedResult<T>;
  }
  const Complex<T> direction =
      plainProduct(hasInfinitePart(a) ? box(a) : a, hasInfinitePart(b) ? box(b) : b);
  return timesReal(direction, infinity<T>);
}

template <class T>
bool isSpecialQuotient(Complex<T> a, Complex<T> b) {
  return !hasFiniteParts(a) || !hasFiniteParts(b) || isComplexZero(b);
}

// a / b, where isSpecialQuotient holds.
template <class T>
Complex<T> specialQuotient(Complex<T> a, Complex<T> b) {
  if (isComplexZero(b) && !isUndefined(a)) return timesReal(a, copySign(infinity<T>, b.re));
  if (hasInfinitePart(a) && hasFiniteParts(b)) {
    return timesReal(plainProductByConj(box(a), b), infinity<T>);
  }
  if (hasFiniteParts(a) && hasInfinitePart(b)) {
    // Only the signs are taken: a sum may have overflowed, and zero times that would be a NaN.
    const Complex<T> direction = plainProductByConj(a, box(b));
    return {copySign(T(0), direction.re), copySign(T(0), direction.im)};
  }
  return undefinedResult<T>;
}

}  // namespace lumvm
