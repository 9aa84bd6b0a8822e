// The scalar logarithm by 65 short reciprocals. With x = 2^n m and c near 1/m,
// ln x = n ln 2 - ln c + ln(1 + r) for r = c m - 1, which is formed exactly in two parts.
#pragma once

#include "explog/constants.h"
#include "explog/tables/ln_rcp64_table.h"
#include "explog/tables/ln_rcp64_table32.h"
#include "frame/simd/simd.h"

namespace lumvm {

// ln(1 + r) = r + r^2 (c[0] + c[1] r + ...)
inline constexpr double lnRcp64Series[] = {-0x1p-1,
                                           0x1.5555555555613p-2,
                                           -0x1.0000000000262p-2,
                                           0x1.9999997b36c81p-3,
                                           -0x1.555555228b38fp-3,
                                           0x1.249c02481059dp-3,
                                           -0x1.000b405a2836dp-3};
inline constexpr float lnRcp64Series32[] = {-0x1p-1f,       0x1.555556p-2f,  -0x1p-2f,
                                            0x1.99999ap-3f, -0x1.555556p-3f, 0x1.249c02p-3f,
                                            -0x1.000b4p-3f};

// How a table of rows {scale c, high, low} is used, whatever the base of its logarithms.
template <class T>
struct Rcp64Method {
  const T (&table)[65][3];
  TwoPart<T> logOfTwo;  // the high part times any exponent adds exactly to a row's
  T splitter;           // adding it leaves so few bits of m that their product with c is exact
};

template <class T>
struct Rcp64Reduction {
  TwoPart<T> head;  // n log 2 - log c
  TwoPart<T> r;     // scale (c m - 1)
};

// For a positive finite x.
template <class T>
Rcp64Reduction<T> reduceRcp64(T x, const Rcp64Method<T>& method) {
  constexpr T indexShifter = powerOfTwo<T>(fractionBits<T> - 6) + 1;
  const int lift = biasedExponent(x) == 0 ? 60 : 0;
  x *= powerOfTwo<T>(lift);
  const T n = static_cast<T>(biasedExponent(x) - exponentBias<T> - lift);
  const T m = inUnitBinade(x);
  // The sum counts in 64ths. The shifter's own 1 and m's add up to 128 of them, which the mask
  // drops.
  const auto [c, rowHigh, rowLow] = method.table[bitsOf(m + indexShifter) & 127];
  const T scale = method.table[0][0];
  const T mHigh = (m + method.splitter) - method.splitter;
  return {.head = {n * method.logOfTwo.high + rowHigh, n * method.logOfTwo.low + rowLow},
          .r = {mHigh * c - scale, (m - mHigh) * c}};
}

inline constexpr Rcp64Method<double> lnRcp64Method{lnRcp64Table, lnTwoInParts<double>, 0x1p21};
inline constexpr Rcp64Method<float> lnRcp64Method32{lnRcp64Table32, lnTwoInParts<float>, 0x1p13f};

// ln x for a positive finite x.
inline double lnRcp64Step(double x) {
  constexpr double nearOneBound = 0x1.4p-7;  // 0.009765625
  if (const double t = x - 1; abs(t) <= nearOneBound) return horner(t, lnRcp64Series) * (t * t) + t;
  const auto [head, parts] = reduceRcp64(x, lnRcp64Method);
  const double r = parts.high + parts.low;
  return (((horner(r, lnRcp64Series) * (r * r) + head.high) + head.low) + parts.high) + parts.low;
}

// ln x for a positive finite x far from 1, with the small terms added first.
template <class T, size_t terms>
T lnRcp64FarFromOne(T x, const Rcp64Method<T>& method, const T (&series)[terms]) {
  const auto [head, parts] = reduceRcp64(x, method);
  const T r = parts.high + parts.low;
  return (head.high + parts.high) + (horner(r, series) * r * r + (head.low + parts.low));
}

inline float lnRcp64Step32(float x) {
  return lnRcp64FarFromOne(x, lnRcp64Method32, lnRcp64Series32);
}

// The common logarithm of a positive finite x far from 1. The table's scale is near a power of two
// times log10(e), and u + u series(u) is log10(1 + r) for u = scale r.
template <class T, size_t terms>
T log10Rcp64Step(T x, const Rcp64Method<T>& method, const T (&series)[terms]) {
  const auto [head, u] = reduceRcp64(x, method);
  const T p = horner(u.high + u.low, series);
  return (head.high + u.high) + (u.high * p + ((head.low + u.low * p) + u.low));
}

}  // namespace lumvm
