// The inverse complementary error function and its twin, the normal quantile:
// erfcinv(x) = (1 - x) g(min(x, 2 - x)), with g from a table (see erf_inv_step.h), and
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

// Each twin has the domain [0, end], which `stretched` maps to [0, 2]; `oriented` turns a value
// that rises with the argument into one that runs as the function does.

template <class T>
struct ErfcInv {
  using Scalar = T;
  static constexpr const char* nameText = std::same_as<T, float> ? "sErfcInv" : "dErfcInv";
  static constexpr T end = 2;
  static Vector<T> stretched(Vector<T> x) { return x; }
  static auto oriented(auto rising) { return -rising; }
  static double tail(double x) { return erfcInvTail(x); }
};

template <class T>
struct CdfNormInv {
  using Scalar = T;
  static constexpr const char* nameText = std::same_as<T, float> ? "sCdfNormInv" : "dCdfNormInv";
  static constexpr T end = 1;
  static Vector<T> stretched(Vector<T> p) { return p + p; }
  static auto oriented(auto rising) { return rising; }
  static double tail(double p) { return cdfNormInvTail(p); }
};

// The caller's exception masks stay in force, so no special element may enter the arithmetic, and
// the routine tells them apart by their encodings.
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

  static Outcome<T> specialValueRoutine(T x) {
    if (isNaN(x)) return {quieted(x)};
    if (isZero(x)) return {Function::oriented(-infinity<T>), lumWarnSingularity};
    if (bitsOf(x) == bitsOf(end)) return {Function::oriented(infinity<T>), lumWarnSingularity};
    if (bitsOf(x) > bitsOf(end)) return {defaultNaN<T>, lumWarnDomain};  // negative numbers too
    return {static_cast<T>(Function::tail(x))};
  }

  struct Folded {
    V x;  // the argument on [0, 2]
    V y;  // its distance from the nearer end, which is exact
  };

  static Folded fold(V argument) {
    const V x = Function::stretched(unless(screen(argument), argument));
    return {x, min(x, T{2} - x)};
  }
};

template <class Function, const auto& table>
struct QuantilePlain : Quantile<Function> {
  template <class T>
  static Vector<T> formula(Vector<T> argument) {
    const auto [x, y] = Quantile<Function>::fold(argument);
    return erfInvStep(table, y, Function::oriented(x - T{1}));
  }
};

template <class Function, const auto& table>
struct QuantileHA : Quantile<Function> {
  template <class T>
  static Vector<T> formula(Vector<T> argument) {
    using V = Vector<T>;
    const auto [x, y] = Quantile<Function>::fold(argument);
    const auto [coefficients, r] = erfInvInterval(table, y);
    const auto g = erfInvRatio(coefficients, r, leadingBits<halfPrecision<V>>(r));
    // For a small x the difference is rounded, so its low part is taken from x itself.
    const V w = x - T{1};
    const V wHigh = leadingBits<halfPrecision<V>>(w);
    const V wLow = x - (wHigh + T{1});
    return erfInvProduct(g, Function::oriented(w),
                         {Function::oriented(wHigh), Function::oriented(wLow)});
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
