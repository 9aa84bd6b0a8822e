// What the arc sine and the arc cosine share. For a = |x| below 1/2, asin a = a + a z P(z) with
// z = a^2. From 1/2 up, acos a = 2 asin sqrt(z) with z = (1 - a)/2, and the same P serves, since z
// is at most 1/4 again. The root comes from the processor's estimate, without a division.
#pragma once

#include "frame/elements.h"
#include "trig/constants.h"

namespace lumvm::arcSine {

// The outcome of an |x| >= 1, where `ofOne` is the result for 1 with the sign of x.
template <class T>
Outcome<T> oneOrBeyond(T x, T ofOne) {
  if (abs(x) == 1) return {ofOne};
  return {defaultNaN<T>, lumWarnDomain};
}

// The formulas take |x| < 1. The class gives its result for a NaN, and a callout for the rest.
template <class Class, class T>
struct OnOpenInterval {
  static MaskOf<T> screen(Vector<T> x) { return notBelow(abs(x), T{1}); }

  static Outcome<T> specialValueRoutine(T x) {
    if (isNaN(x)) return {Class::ofNaN(x)};
    return Class::callout(x);
  }
};

template <class V>
struct Reduction {
  V a;              // |x|
  V v;              // 1 - a, which is exact where a is large
  V w;              // v/2
  V z;              // w where a is large, else a^2
  MaskOf<V> large;  // a >= 1/2
};

template <class V>
Reduction<V> reduce(V x) {
  constexpr ScalarOf<V> half = 0.5;
  const V a = abs(x);
  const V v = ScalarOf<V>(1) - a;
  const V w = half * v;
  return {a, v, w, min(a * a, w), a >= half};
}

// Twice the root of w = v/2. With an estimate r of 1/sqrt(w), it is v r (1 + e/2)^(-1/2) for
// e = v r^2 - 2, and a series in e gives the last factor as 1 - e (1/4 - 3e/32 + ...).

// 2 sqrt(w) = rough - excess
template <class V>
struct TwiceRoot {
  V rough;
  V excess;
};

// The estimate r.
inline Float4 rootEstimate(Float4 v) { return rsqrtEstimate(0.5f * v); }
inline Double2 rootEstimate(Double2 v) { return widenLow(rsqrtEstimate(narrow(0.5 * v))); }

inline Float4 rootSeries(Float4 e) {
  constexpr float series[] = {0x1.000002p-2f, -0x1.800008p-4f};
  return horner(e, series);
}

constexpr double rootSeries64[] = {0x1.fffffffffff9dp-3, -0x1.7fffffffffe97p-4,
                                   0x1.400006f70d42dp-5, -0x1.18000993b24c3p-6};

inline Double2 rootSeries(Double2 e) { return horner(e, rootSeries64); }

// LA: to about an ulp.
template <class V>
TwiceRoot<V> twiceRoot(V v) {
  const V r = rootEstimate(v);
  const V e = v * (r * r) - ScalarOf<V>(2);
  const V rough = r * v;
  return {rough, rootSeries(e) * (e * rough)};
}

// HA: well beyond the precision. The estimate has about 12 bits and v is cut, so that `rough` is an
// exact product and so is the one from which 2 cancels. A float has to be cut again for the latter.
template <class V>
TwiceRoot<V> preciseTwiceRoot(V v) {
  constexpr bool single = std::same_as<V, Float4>;
  const V r = rootEstimate(v);
  const TwoPart<V> parts = cut<(single ? 11 : 27)>(v);
  const V rough = parts.high * r;
  const V rest = parts.low * r;
  V e;
  if constexpr (single) {
    const auto [high, low] = cut<11>(rough);
    e = ((high * r - 2.0f) + r * rest) + low * r;
  } else {
    e = (r * rough - 2.0) + r * rest;
  }
  return {rough, rootSeries(e) * ((rough + rest) * e) - rest};
}

// `factor` times -2 sqrt(v), by one Newton step from the estimate.
inline Float4 newtonRoot(Float4 v, float factor) {
  const Float4 r = rsqrtEstimate(v);
  const Float4 rough = v * r;
  return (r * rough - 3.0f) * (rough * factor);
}

// The polynomials z P(z), called `series` below.

// c[first] + c[first + 1] z
template <size_t first, class V, class Coefficients>
V pair(V z, const Coefficients& c) {
  return hornerOver<first, first + 1>(z, c);
}

inline Float4 fastSeries32(Float4 z) {
  constexpr float p[] = {0x1.5201ecp-3f, 0x1.82a42ep-4f};
  return horner(z, p) * z;
}

// In double precision the two functions share their root and their polynomial, class by class.

constexpr double polynomial64[] = {
    0x1.555555555529cp-3, 0x1.333333337e0dep-4, 0x1.6db6db3b445f8p-5,  0x1.f1c72e13ad8bep-6,
    0x1.6e89cebdefaddp-6, 0x1.1c6dcf538ad2ep-6, 0x1.c6dbbcb88bd57p-7,  0x1.8f8dc2afccad6p-7,
    0x1.a583395d45ed5p-8, 0x1.43f44bfbc3baep-6, -0x1.0fb17f7dbb0edp-6, 0x1.07520c70eb909p-5};

// The terms of P from z^2 up, over z^2.
inline Double2 upperTerms64(Double2 z) {
  const auto& p = polynomial64;
  const Double2 z2 = z * z;
  const Double2 top = pair<10>(z, p) * z2 + pair<8>(z, p);
  const Double2 middle = pair<6>(z, p) * z2 + pair<4>(z, p);
  return (top * (z2 * z2) + middle) * z2 + pair<2>(z, p);
}

struct StepsHA64 {
  static TwiceRoot<Double2> root(Double2 v) { return preciseTwiceRoot(v); }

  static Double2 series(Double2 z) {
    return ((upperTerms64(z) * z + polynomial64[1]) * z + polynomial64[0]) * z;
  }
};

struct StepsLA64 {
  static TwiceRoot<Double2> root(Double2 v) { return twiceRoot(v); }

  static Double2 series(Double2 z) {
    return (upperTerms64(z) * (z * z) + pair<0>(z, polynomial64)) * z;
  }
};

struct StepsFast64 {
  static TwiceRoot<Double2> root(Double2 v) {
    const Double2 r = rootEstimate(v);
    const Double2 rough = v * r;
    const Double2 e = r * rough - 2.0;
    return {rough, pair<0>(e, rootSeries64) * (e * rough)};
  }

  static Double2 series(Double2 z) {
    constexpr double p[] = {0x1.5555480c83a45p-3, 0x1.33399ebf85b6ap-4, 0x1.6c8ed2a4cce54p-5,
                            0x1.056b4151fa155p-5, 0x1.ce147ea9e9282p-7, 0x1.36c5af645a11ep-5};
    const Double2 z2 = z * z;
    return ((pair<4>(z, p) * z2 + pair<2>(z, p)) * z2 + pair<0>(z, p)) * z;
  }
};

}  // namespace lumvm::arcSine
