// Complex products in plain arithmetic, for single elements and vectors alike, and the tests
// for overflow that complex arithmetic shares.
#pragma once

#include "frame/elements.h"

namespace lumvm {

// How a formula takes its sums and products. Where two NaNs meet, an SSE operation gives the first
// one's, so a formula whose NaNs come out takes each operation's operands in the order written:
// InOrder, or AsWritten, which also keeps the operations where they are written (see vector.h).
// The others, whose NaNs are done again or never meet, let the compiler commute and schedule them.
struct AsWritten {
  static auto add(auto a, auto b) { return addAsWritten(a, b); }
  static auto multiply(auto a, auto b) { return multiplyAsWritten(a, b); }
};

struct InOrder {
  static auto add(auto a, auto b) { return addInOrder(a, b); }
  static auto multiply(auto a, auto b) { return multiplyInOrder(a, b); }
};

struct AnyOrder {
  static auto add(auto a, auto b) { return a + b; }
  static auto multiply(auto a, auto b) { return a * b; }
};

template <class T>
Complex<T> plainProduct(Complex<T> a, Complex<T> b) {
  return {a.re * b.re - a.im * b.im, a.im * b.re + a.re * b.im};
}

// a conj(b), which is also the numerator of a / b. In this order of the products the compiler
// needs the fewest copies.
template <class Order = AnyOrder, class T>
Complex<T> plainProductByConj(Complex<T> a, Complex<T> b) {
  using O = Order;
  const T reIm = O::multiply(a.re, b.im), imRe = O::multiply(a.im, b.re);
  const T reRe = O::multiply(a.re, b.re), imIm = O::multiply(a.im, b.im);
  return {O::add(reRe, imIm), imRe - reIm};
}

// Its NaN never comes out of a quotient: where the divisor has one, so has the numerator.
template <class T>
T squaredModulus(Complex<T> z) {
  return z.re * z.re + z.im * z.im;
}

template <class Order = AnyOrder, class T>
Complex<T> timesReal(Complex<T> z, T factor) {
  return {Order::multiply(z.re, factor), Order::multiply(z.im, factor)};
}

template <class T>
Complex<T> realTimes(T factor, Complex<T> z) {
  return {multiplyAsWritten(factor, z.re), multiplyAsWritten(factor, z.im)};
}

// i z. The sign changes before a product is rounded, which shows in a directed rounding mode.
template <class T>
Complex<T> timesI(Complex<T> z) {
  return {flipSign(z.im, signBit<T>), z.re};
}

template <class T>
Complex<T> addAsWritten(Complex<T> a, Complex<T> b) {
  return {addAsWritten(a.re, b.re), addAsWritten(a.im, b.im)};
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
