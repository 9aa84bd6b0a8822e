// The steps of sqrt(x^2 + y^2) without a division or a square-root instruction: the sum of squares
// as an exact high part and a low part, and its root from an estimate of the reciprocal root.
#pragma once

#include "frame/elements.h"

namespace lumvm {

// The magnitudes of a pair in order, each also in two parts. The high parts have exact squares, and
// the smaller one is zero unless the two are close.
template <class T>
struct SplitPair {
  T big;
  T small;
  TwoPart<T> bigParts;
  TwoPart<T> smallParts;
};

// High parts of `bits` bits, few enough for the sum of their squares to be exact too.
// `farApart(big, small)` marks the lanes where `small` gets none.
template <int bits, class V, class FarApart>
SplitPair<V> splitPair(V x, V y, FarApart farApart) {
  // With the operands in opposite orders, one of the two keeps a NaN.
  const V big = max(abs(x), abs(y));
  const V small = min(abs(y), abs(x));
  const V smallHigh = unless(farApart(big, small), leadingBits<bits>(small));
  return {big, small, cut<bits>(big), {smallHigh, small - smallHigh}};
}

// Five bits, up to four binades apart.
inline SplitPair<Float4> splitPair(Float4 x, Float4 y) {
  return splitPair<5>(x, y, [](Float4 big, Float4 small) {
    return asSigned(bitsOf(big) - bitsOf(small)) > 4 << fractionBits<float>;
  });
}

// Seven bits, up to six binades apart.
inline SplitPair<Double2> splitPair(Double2 x, Double2 y) {
  return splitPair<7>(x, y, [](Double2 big, Double2 small) {
    return asMask2(asSigned(highWords(big) - highWords(small)) > 6 << (fractionBits<double> - 32));
  });
}

// By v^2 = high^2 + (v + high) low.
template <class T>
TwoPart<T> sumOfSquares(const SplitPair<T>& pair) {
  const auto [bigHigh, bigLow] = pair.bigParts;
  const auto [smallHigh, smallLow] = pair.smallParts;
  return {bigHigh * bigHigh + smallHigh * smallHigh,
          ((pair.big + bigHigh) * bigLow + pair.small * smallLow) + smallHigh * smallLow};
}

// sqrt(s) and 1 / (2 sqrt(s)).
template <class T>
struct CoupledRoot {
  T root;
  T halfInverse;
};

// Newton steps on both at once, from an estimate of 1/sqrt(s). Each doubles the correct bits.
template <int steps, class T>
CoupledRoot<T> coupledRoot(T s, T estimate) {
  constexpr ScalarOf<T> half = 0.5;
  T root = s * estimate;
  T halfInverse = estimate * half;
  for (int step = 0; step < steps; ++step) {
    const T r = half - root * halfInverse;
    root = root + root * r;
    halfInverse = halfInverse + halfInverse * r;
  }
  return {root, halfInverse};
}

// sqrt(s) to 11 bits, while s is zero or a normal float.
inline Float4 rootByEstimate(Float4 s) { return unless(s == 0.0f, rsqrtEstimate(s)) * s; }

// x^2 + y^2 in this order, so that of two NaNs x's is the result, wherever the pair lies.
inline Float4 modulusByEstimate(Float4 x, Float4 y) {
  return rootByEstimate(addInOrder(x * x, y * y));
}

// By a series: with t near 1/sqrt(s) and e = s t^2 - 1, sqrt(s) = s t (1 + e)^(-1/2).

// (1 + e)^(-1/2) - 1, up to e^degree.
template <size_t degree, class V>
V rootCorrection(V e) {
  constexpr ScalarOf<V> binomial[] = {1.0,        -1.0 / 2,    3.0 / 8,      -5.0 / 16,
                                      35.0 / 128, -63.0 / 256, 231.0 / 1024, -429.0 / 2048};
  return e * hornerOver<1, degree>(e, binomial);
}

// e for a sum in two parts. As t and the high part are short, the leading product loses little.
template <class V>
V seedError(TwoPart<V> s, V t) {
  const V square = t * t;
  return (s.high * square - ScalarOf<V>(1)) + s.low * square;
}

// s t (1 + correction), where `parts` add up to s. The exact product of the high part comes last.
template <class V>
V correctedRoot(V s, TwoPart<V> parts, V t, V correction) {
  return parts.high * t + (parts.low * t + (correction * t) * s);
}

// The root of a sum in two parts.
inline Double2 rootBySeries(TwoPart<Double2> s, Double2 t) {
  return correctedRoot(s.high + s.low, s, t, rootCorrection<5>(seedError(s, t)));
}

// The single-precision estimate of 1/sqrt(s), which serves from 2^-67 to about 2^66.
inline Screened<Double2> narrowRsqrtEstimate(Double2 s) {
  return {widenLow(rsqrtEstimate(narrow(s))),
          highWordOutside(s, highWord(0x1p-67), highWord(0x1p66))};
}

// From the rounded sum of squares.
template <size_t degree>
Screened<Double2> modulusBySeries(Double2 x, Double2 y) {
  const Double2 s = x * x + y * y;
  const auto [t, special] = narrowRsqrtEstimate(s);
  const Double2 e = t * t * s - 1.0;
  return {s * t + (rootCorrection<degree>(e) * t) * s, special};
}

}  // namespace lumvm
