// The step under ErfInv, ErfcInv and CdfNormInv. Each is w g(y), where |w| = 1 - y carries the sign
// and the zero, and g is a multiple of erfcinv(y)/(1 - y): smooth, and slow to grow as y falls.
// A table holds a polynomial for g on each interval of y, whose leading bits are the row's number.
#pragma once

#include "frame/simd/simd.h"

namespace lumvm {

// The tables start here, at the distance from 1 to the number below it: 2^-24 or 2^-53.
template <class T>
constexpr T erfInvTableStart = powerOfTwo<T>(-1 - fractionBits<T>);

template <class T, size_t columns>
struct ErfInvInterval {
  Rows<T, columns> coefficients;
  Vector<T> r;  // the significand of y less that of the interval's middle
};

// For any y up to 1. A NaN, or a y below the table's start, takes the first row.
template <class T, size_t rows, size_t columns>
ErfInvInterval<T, columns> erfInvInterval(const T (&table)[rows][columns], Vector<T> y) {
  constexpr unsigned binades = fractionBits<T> + 1;
  constexpr unsigned perBinade = (rows - 1) / binades;
  static_assert(std::has_single_bit(perBinade) && rows == binades * perBinade + 1);
  constexpr int shift = fractionBits<T> - std::countr_zero(perBinade);
  constexpr BitsOf<T> withinInterval = (BitsOf<T>{1} << shift) - 1;
  constexpr T middle = 1 + T{0.5} / perBinade;

  const auto bits = bitsOf(max(y, erfInvTableStart<T>));
  return {.coefficients = gather(table, (bits >> shift) - (bitsOf(erfInvTableStart<T>) >> shift)),
          .r = fromBits((bits & withinInterval) | bitsOf(T{1})) - middle};
}

// g from a row {c0Low, c1Low, c2, ..., c0High, c1High}, with a high part of half the precision.
// `rHigh` is as short, and close to r, so that the large linear term is exact.
template <class T, size_t columns>
TwoPart<Vector<T>> erfInvRatio(const Rows<T, columns>& c, Vector<T> r, Vector<T> rHigh) {
  using V = Vector<T>;
  const V c0High = c[columns - 2], c1High = c[columns - 1];
  const V linear = c1High * rHigh;
  const V linearLow = c1High * (r - rHigh);
  const V rest = hornerOver<0, columns - 3>(r, c);
  if constexpr (std::same_as<T, float>) {
    const V small = rest + linearLow;
    const V high = leadingBits<halfPrecision<V>>((small + linear) + c0High);
    return {high, ((c0High - high) + linear) + small};
  } else {
    const V high = leadingBits<halfPrecision<V>>(linear + c0High);
    return {high, (((c0High - high) + linear) + linearLow) + rest};
  }
}

// w g, for HA. The product of the high parts is exact, so only the last sum rounds at full size.
template <class V>
V erfInvProduct(TwoPart<V> g, V w, TwoPart<V> wParts) {
  return g.high * wParts.high + (g.high * wParts.low + g.low * w);
}

// x to at most 17 bits, and within one unit of the last of them, in any rounding mode.
inline double shortPart(double x) {
  constexpr double splitter = 0x1.8p36;
  return x * (splitter + 1) - x * splitter;
}

}  // namespace lumvm
