// What the hyperbolic cosine and sine share. Both are computed at a = |x|; far enough out, e^-a no
// longer counts and both are e^a/2, which must be formed without e^a, since that overflows first.
#pragma once

#include "explog/exp_step64.h"
#include "explog/tables/exp2_table64.h"
#include "frame/elements.h"

namespace lumvm {

enum class Hyperbolic { cosh, sinh };

// From this magnitude up both overflow: 89.4159927 and 710.475860073944.
template <class T>
constexpr T hyperbolicOverflowBound = 0x1.65a9fap6f;
template <>
inline constexpr double hyperbolicOverflowBound<double> = 0x1.633ce8fb9f87ep9;

// f(x) from y = f(|x|).
template <Hyperbolic f, Real T>
T bySymmetry(T y, T x) {
  return f == Hyperbolic::sinh ? orSign(y, signOf(x)) : y;
}

// f(x) for a large or infinite x, with the kernel's own formula for e^a/2.
template <Hyperbolic f, class T, class Formula>
Outcome<T> largeHyperbolic(T x, Formula halfExpFormula) {
  const T a = abs(x);
  if (a < hyperbolicOverflowBound<T>) return {bySymmetry<f>(onOneLane(halfExpFormula, a), x)};
  return {bySymmetry<f>(infinity<T>, x), isInfinite(x) ? lumOk : lumWarnOverflow};
}

// e^a/2 for a large a.
inline Double2 halfExp(Double2 a) {
  const auto [p, n] = sexticExpStep(a);
  const auto [high, low] = gather(exp2Table64, n & 63);
  // Just below overflow the whole scale would be 2^1024.
  return ((p * high + low) + high) * scaleOf<64, -2>(n) * 2.0;
}

// The kernels that leave their large arguments to halfExp, in either precision.
template <Hyperbolic f, class T>
struct WithHalfExp {
  static Outcome<T> specialValueRoutine(T x) {
    if (isNaN(x)) return {quieted(x)};
    return largeHyperbolic<f>(x, [](Vector<T> a) {
      if constexpr (std::same_as<T, float>) {
        return narrow(halfExp(widenLow(a)));
      } else {
        return halfExp(a);
      }
    });
  }
};

}  // namespace lumvm
