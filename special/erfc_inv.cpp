// The inverse complementary error function and its twin, the normal quantile:
// erfcinv(x) = (x - 1) (-g(min(x, 2 - x))), with g from a table (see erf_inv_step.h), and
// cdfnorminv(p) = -sqrt(2) erfcinv(2p). What lies below the tables goes to inverse_tail.h.
#include "frame/mask_kernel.h"
#include "special/erf_inv_step.h"
#include "special/inverse_tail.h"
#include "special/tables/cdf_norm_inv_table32_fast.h"
#include "special/tables/cdf_norm_inv_table32_ha.h"
#include "special/tables/cdf_norm_inv_table32_la.h"
#include "special/tables/cdf_norm_inv_table64_fast.h"
#include "special/tables/cdf_norm_inv_table64_ha.h"
#include "special/tables/cdf_norm_inv_table64_la.h"
#include "special/tables/erf_inv_table32_fast.h"
#include "special/tables/erf_inv_table32_ha.h"
#include "special/tables/erf_inv_table32_la.h"
#include "special/tables/erf_inv_table64_fast.h"
#include "special/tables/erf_inv_table64_ha.h"
#include "special/tables/erf_inv_table64_la.h"

namespace lumvm {
namespace {

// What the screen marks, for the domain [0, end] and the value `pole` at 0. The caller's exception
// masks stay in force, so the cases are told apart by their encodings.
template <class T>
Outcome<T> beyondTable(T x, T end, T pole, double (&tail)(double)) {
  if (isNaN(x)) return {quieted(x)};
  if (isZero(x)) return {pole, lumWarnSingularity};
  if (bitsOf(x) == bitsOf(end)) return {-pole, lumWarnSingularity};
  if (bitsOf(x) > bitsOf(end)) return {defaultNaN<T>, lumWarnDomain};  // negative numbers too
  return {static_cast<T>(tail(x))};
}

// Each twin has the domain [0, end], which `stretched` maps to [0, 2]. `oriented` gives a
// coefficient of g the sign of the function's slope.

template <class T>
struct ErfcInv {
  using Scalar = T;
  static constexpr const char* nameText = std::same_as<T, float> ? "sErfcInv" : "dErfcInv";
  static constexpr T end = 2;
  static Vector<T> stretched(Vector<T> x) { return x; }
  // Negating x - 1 instead would turn a directed rounding of the polynomial the other way.
  static Vector<T> oriented(Vector<T> coefficient) { return -coefficient; }

  static Outcome<T> erfcInvSpecial(T x) { return beyondTable(x, end, infinity<T>, erfcInvTail); }
  static constexpr auto& specialValueRoutine = erfcInvSpecial;
};

template <class T>
struct CdfNormInv {
  using Scalar = T;
  static constexpr const char* nameText = std::same_as<T, float> ? "sCdfNormInv" : "dCdfNormInv";
  static constexpr T end = 1;
  static Vector<T> stretched(Vector<T> p) { return p + p; }
  static Vector<T> oriented(Vector<T> coefficient) { return coefficient; }

  static Outcome<T> cdfNormInvSpecial(T p) {
    return beyondTable(p, end, -infinity<T>, cdfNormInvTail);
  }
  static constexpr auto& specialValueRoutine = cdfNormInvSpecial;
};

template <class Function>
struct Quantile : Function {
  using T = typename Function::Scalar;
  using V = Vector<T>;
  using Function::end;

  // Widening a subnormal float for the tail would give zero under denormals-are-zero.
  static constexpr Guard guard{Sse::exitOnly, X87::untouched, Rounding::callers,
                               std::same_as<T, float> ? Underflow::gradual : Underflow::callers};

  static MaskOf<T> screen(V x) {
    constexpr T tailBound = erfInvTableStart<T> * (end / 2);
    if constexpr (std::same_as<T, float>) {
      return outside(bitsOf(x), bitsOf(tailBound), bitsOf(end) - 1);
    } else {
      return highWordOutside(x, highWord(tailBound), highWord(end) - 1);
    }
  }

  // The argument on [0, 2]. A special element becomes zero, since it might trap in the arithmetic.
  static V position(V argument) { return Function::stretched(unless(screen(argument), argument)); }

  // The table's interval for the distance from x to the nearer end, which is exact.
  static auto intervalAt(const auto& table, V x) {
    auto interval = erfInvInterval(table, min(x, T{2} - x));
#pragma GCC unroll 32
    for (V& c : interval.coefficients.column) c = Function::oriented(c);
    return interval;
  }
};

template <class Function, const auto& table>
struct QuantilePlain : Quantile<Function> {
  template <class T>
  static Vector<T> formula(Vector<T> argument) {
    const Vector<T> x = Quantile<Function>::position(argument);
    const auto [coefficients, r] = Quantile<Function>::intervalAt(table, x);
    return horner(r, coefficients) * (x - T{1});
  }
};

template <class Function, const auto& table>
struct QuantileHA : Quantile<Function> {
  template <class T>
  static Vector<T> formula(Vector<T> argument) {
    using V = Vector<T>;
    const V x = Quantile<Function>::position(argument);
    const auto [coefficients, r] = Quantile<Function>::intervalAt(table, x);
    const auto g = erfInvRatio(coefficients, r, leadingBits<halfPrecision<V>>(r));
    // For a small x the difference is rounded, so its low part is taken from x itself.
    const V w = x - T{1};
    const V wHigh = leadingBits<halfPrecision<V>>(w);
    return erfInvProduct(g, w, {wHigh, x - (wHigh + T{1})});
  }
};

}  // namespace

lumStatus LUM_CALL ErfcInv_32f_A24(const float* src, float* dst, int len) {
  return maskKernel<QuantileHA<ErfcInv<float>, erfInvTable32HA>>(src, dst, len);
}

lumStatus LUM_CALL ErfcInv_32f_A21(const float* src, float* dst, int len) {
  return maskKernel<QuantilePlain<ErfcInv<float>, erfInvTable32LA>>(src, dst, len);
}

lumStatus LUM_CALL ErfcInv_32f_A11(const float* src, float* dst, int len) {
  return maskKernel<QuantilePlain<ErfcInv<float>, erfInvTable32Fast>>(src, dst, len);
}

lumStatus LUM_CALL ErfcInv_64f_A53(const double* src, double* dst, int len) {
  return maskKernel<QuantileHA<ErfcInv<double>, erfInvTable64HA>>(src, dst, len);
}

lumStatus LUM_CALL ErfcInv_64f_A50(const double* src, double* dst, int len) {
  return maskKernel<QuantilePlain<ErfcInv<double>, erfInvTable64LA>>(src, dst, len);
}

lumStatus LUM_CALL ErfcInv_64f_A26(const double* src, double* dst, int len) {
  return maskKernel<QuantilePlain<ErfcInv<double>, erfInvTable64Fast>>(src, dst, len);
}

lumStatus LUM_CALL CdfNormInv_32f_A24(const float* src, float* dst, int len) {
  return maskKernel<QuantileHA<CdfNormInv<float>, cdfNormInvTable32HA>>(src, dst, len);
}

lumStatus LUM_CALL CdfNormInv_32f_A21(const float* src, float* dst, int len) {
  return maskKernel<QuantilePlain<CdfNormInv<float>, cdfNormInvTable32LA>>(src, dst, len);
}

lumStatus LUM_CALL CdfNormInv_32f_A11(const float* src, float* dst, int len) {
  return maskKernel<QuantilePlain<CdfNormInv<float>, cdfNormInvTable32Fast>>(src, dst, len);
}

lumStatus LUM_CALL CdfNormInv_64f_A53(const double* src, double* dst, int len) {
  return maskKernel<QuantileHA<CdfNormInv<double>, cdfNormInvTable64HA>>(src, dst, len);
}

lumStatus LUM_CALL CdfNormInv_64f_A50(const double* src, double* dst, int len) {
  return maskKernel<QuantilePlain<CdfNormInv<double>, cdfNormInvTable64LA>>(src, dst, len);
}

lumStatus LUM_CALL CdfNormInv_64f_A26(const double* src, double* dst, int len) {
  return maskKernel<QuantilePlain<CdfNormInv<double>, cdfNormInvTable64Fast>>(src, dst, len);
}

}  // namespace lumvm
