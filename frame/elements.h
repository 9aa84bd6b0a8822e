// What formulas and special-value routines take and return.
//
//   in an array    for a routine      for a formula
//   float          float              Float4
//   double         double             Double2
//   Complex32f     Complex<float>     Complex<Float4>: four real parts, four imaginary parts
//   Complex64f     Complex<double>    Complex<Double2>
//
// A kernel with two destinations returns Both<...>.
#pragma once

#include "frame/simd/simd.h"
#include "lumvm.h"

namespace lumvm {

template <class T>
struct Complex {
  T re;
  T im;
};

template <class T>
Complex(T, T) -> Complex<T>;

template <class T>
struct Both {
  T first;
  T second;
};

// What a special-value routine makes of one element.
template <class T>
struct Outcome {
  T result;
  lumStatus status = lumOk;
};

// What a formula returns when its screen needs the formula's own intermediate values.
template <class V, class M = MaskOf<V>>
struct Screened {
  V result;
  M special;
};

// What a formula returns when some of its lanes report: each lane's status, lumOk in the others.
template <class V>
struct Reported {
  V result;
  decltype(bitsOf(V{})) status;
};

// The vectors of one block, for a formula that shares or interleaves their work.
template <class V, int vectors>
struct Block {
  V vector[vectors];

  const V& operator[](int v) const { return vector[v]; }
};

// One step of a blockFormula, which all the vectors take before the next one starts.
template <class Step, class... V, int vectors>
auto eachVector(Step step, const Block<V, vectors>&... x) {
  Block<decltype(step(x[0]...)), vectors> y;
#pragma GCC unroll 8
  for (int v = 0; v < vectors; ++v) y.vector[v] = step(x[v]...);
  return y;
}

template <class V>
struct Format<Complex<V>> : Format<V> {};
template <class V>
struct Format<Both<V>> : Format<V> {};

template <std::floating_point T>
bool hasInfinitePart(Complex<T> z) {
  return isInfinite(z.re) || isInfinite(z.im);
}

template <std::floating_point T>
bool hasFiniteParts(Complex<T> z) {
  return isFinite(z.re) && isFinite(z.im);
}

// a and b, which change places in the lanes where the mask is set.
template <Real V>
Both<V> exchangeWhere(MaskOf<V> mask, V a, V b) {
  const auto difference = where(mask, bitsOf(a) ^ bitsOf(b));
  return {fromBits(bitsOf(a) ^ difference), fromBits(bitsOf(b) ^ difference)};
}

// One element of a vector.

template <class T>
T lane(const Vector<T>& v, int k) {
  return v[k];
}

template <class T>
Complex<T> lane(const Complex<Vector<T>>& z, int k) {
  return {z.re[k], z.im[k]};
}

template <class T>
Both<T> lane(const Both<Vector<T>>& y, int k) {
  return {y.first[k], y.second[k]};
}

template <class T>
void setLane(Vector<T>& v, int k, T value) {
  v.native[k] = value;
}

template <class T>
void setLane(Complex<Vector<T>>& z, int k, Complex<T> value) {
  setLane(z.re, k, value.re);
  setLane(z.im, k, value.im);
}

template <class T>
void setLane(Both<Vector<T>>& y, int k, Both<T> value) {
  setLane(y.first, k, value.first);
  setLane(y.second, k, value.second);
}

// One element in every lane.

template <std::floating_point T>
Vector<T> broadcast(T x) {
  return x;
}

template <class T>
Complex<Vector<T>> broadcast(Complex<T> z) {
  return {z.re, z.im};
}

// Runs a vector formula for a single element, so that no formula needs a scalar copy.
template <class Formula, class... X>
auto onOneLane(Formula formula, X... x) {
  return lane(formula(broadcast(x)...), 0);
}

}  // namespace lumvm
