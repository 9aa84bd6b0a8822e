// Values carried as an unevaluated sum of two, and the error-free steps that produce them.
// They are exact when rounding to nearest, and as long as nothing overflows or underflows.
#pragma once

#include "frame/simd/bits.h"
#include "frame/simd/gather.h"

namespace lumvm {

template <class T>
struct TwoPart {
  T high;
  T low;
};

// a + b with its rounding error, for |a| >= |b| or a = 0.
template <class T>
TwoPart<T> fastTwoSum(T a, T b) {
  const T sum = a + b;
  return {sum, (a - sum) + b};
}

// a + b with its rounding error, whichever is larger.
template <class T>
TwoPart<T> twoSum(T a, T b) {
  const T sum = a + b;
  const T bRounded = sum - a;
  return {sum, (a - (sum - bRounded)) + (b - bRounded)};
}

// x rounded to s fewer bits, and the rest, for a `splitter` of 2^s + 1.
template <class T>
TwoPart<T> split(T x, std::type_identity_t<T> splitter) {
  const T scaled = x * splitter;
  const T high = scaled - (scaled - x);
  return {high, x - high};
}

// The product of two numbers of so many bits is exact: 12 for floats, 26 for doubles.
template <Real T>
constexpr int halfPrecision = (fractionBits<T> + 1) / 2;

// x as two halves, so that the product of any two halves is exact.
template <Real T>
TwoPart<T> splitInHalves(T x) {
  constexpr ScalarOf<T> splitter = (1 << (fractionBits<T> + 1 - halfPrecision<T>)) + 1;
  return split(x, splitter);
}

// x cut toward zero to its leading `bits` significant bits.
template <int bits, Real T>
constexpr T leadingBits(T x) {
  return fromBits(bitsOf(x) & (~BitsOf<T>{0} << (fractionBits<T> + 1 - bits)));
}

// The leading `bits` significant bits of x, and the rest. Exact in every rounding mode.
template <int bits, Real T>
TwoPart<T> cut(T x) {
  const T high = leadingBits<bits>(x);
  return {high, x - high};
}

// The same for a value in two parts. The new low part is rounded.
template <int bits, Real T>
TwoPart<T> cut(TwoPart<T> x) {
  const auto [high, rest] = cut<bits>(x.high);
  return {high, rest + x.low};
}

// A table row in two parts, each times `scale`, a power of two.
template <class T, size_t rows>
TwoPart<Vector<T>> scaledRow(const T (&table)[rows][2], Vector<BitsOf<T>> row, Vector<T> scale) {
  const auto [high, low] = gather(table, row);
  return {high * scale, low * scale};
}

// x^2 to about 78 bits. The high part is exact.
inline TwoPart<Double2> twoPartSquare(Double2 x) {
  const auto [high, low] = cut<26>(x);
  return {high * high, high * low + x * low};
}

}  // namespace lumvm
