// Complex products in plain arithmetic, for single elements and vectors alike, and the tests
// for overflow that complex arithmetic shares.
#pragma once

#include "frame/elements.h"

namespace lumvm {

template <class T>
Complex<T> plainProduct(Complex<T> a, Complex<T> b) {
  return {a.re * b.re - a.im * b.im, a.im * b.re + a.re * b.im};
}

// a conj(b), which is also the numerator of a / b.
template <class T>
Complex<T> plainProductByConj(Complex<T> a, Complex<T> b) {
  return {a.re * b.re + a.im * b.im, a.im * b.re - a.re * b.im};
}

template <class T>
T squaredModulus(Complex<T> z) {
  return z.re * z.re + z.im * z.im;
}

template <class T>
Complex<T> timesReal(Complex<T> z, T factor) {
  return {z.re * factor, z.im * factor};
}

// Runs a formula in double precision, where the product of two floats is exact, and rounds its
// results once.
template <class Formula>
Complex<Float4> complexInDouble(Formula formula, Complex<Float4> a, Complex<Float4> b) {
  const Complex<Double2> low =
      formula({widenLow(a.re), widenLow(a.im)}, {widenLow(b.re), widenLow(b.im)});
  const Complex<Double2> high =
      formula({widenHigh(a.re), widenHigh(a.im)}, {widenHigh(b.re), widenHigh(b.im)});
  return {narrow(low.re, high.re), narrow(low.im, high.im)};
}

// Marks the results that have an infinite or NaN part: x - x is a NaN for those, and else a zero.
template <class V>
Screened<Complex<V>> screenNonFinite(Complex<V> z) {
  return {z, (z.re - z.re) != (z.im - z.im)};
}

// The outcome of an operation on finite operands.
template <std::floating_point T>
Outcome<Complex<T>> overflowIfInfinite(Complex<T> result) {
  return {result, hasInfinitePart(result) ? lumWarnOverflow : lumOk};
}

}  // namespace lumvm
