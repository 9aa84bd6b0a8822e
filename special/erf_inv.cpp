// The inverse error function: erfinv(x) = x g(1 - |x|), with g from a table (see erf_inv_step.h).
// For tiny x that is x sqrt(pi)/2.
#include "frame/mask_kernel.h"
#include "special/erf_inv_step.h"
#include "special/tables/erf_inv_table32_fast.h"
#include "special/tables/erf_inv_table32_ha.h"
#include "special/tables/erf_inv_table32_la.h"
#include "special/tables/erf_inv_table64_fast.h"
#include "special/tables/erf_inv_table64_ha.h"
#include "special/tables/erf_inv_table64_la.h"

namespace lumvm {
namespace {

// x sqrt(pi)/2, rounded once.
float erfInvTiny(float x) {
  constexpr double halfRootPi = 0x1.c5bf891b4ef6bp-1;
  return static_cast<float>(x * halfRootPi);
}

// The same for a double, which needs rounding to nearest.
double erfInvTiny(double x) {
  constexpr double halfRootPiHigh = 0x1.c5cp-1;
  constexpr double halfRootPiLow = -0x1.db92c4255618fp-19;
  constexpr double scale = 0x1p256;
  constexpr double scaledNormalBound = smallestNormal<double> * scale;
  if (isZero(x)) return x;

  const double scaled = x * scale;
  const double scaledHigh = shortPart(scaled);
  const double high = scaledHigh * halfRootPiHigh;
  const double low = halfRootPiHigh * (scaled - scaledHigh) + scaled * halfRootPiLow;
  const double product = high + low;
  if (abs(product) >= scaledNormalBound) return product * (1 / scale);

  // Added to the bound, the product is rounded to the spacing of the subnormals, and the sum's
  // fraction field is that of the result.
  const double offset = copySign(scaledNormalBound, x);
  const double sumHigh = shortPart(product + offset);
  const double sum = sumHigh + ((high - (sumHigh - offset)) + low);
  return fromBits(bitsOf(sum) & ~exponentField<double>);
}

template <class T>
Outcome<T> erfInvSpecial(T x) {
  if (isNaN(x)) return {quieted(x)};
  if (abs(x) < 1) return {erfInvTiny(x)};
  if (abs(x) == 1) return {copySign(infinity<T>, x), lumWarnSingularity};
  return {defaultNaN<T>, lumWarnDomain};
}

template <class T>
struct ErfInv {
  static Outcome<T> specialValueRoutine(T x) { return erfInvSpecial(x); }
};

// The screens, and the guards that go with them.

struct Single : ErfInv<float> {
  static constexpr Guard guard{Sse::masked};
  static Mask4 screen(Float4 x) { return outside(abs(x), 0x1p-24f, 0x1.fffffep-1f); }
};

struct Double : ErfInv<double> {
  static constexpr Guard guard{Sse::masked, X87::untouched, Rounding::nearest};
  static Mask2 screen(Double2 x) {
    return highWordOutside(abs(x), highWord(0x1p-53) + 1, highWord(1.0) - 1);
  }
};

// A tiny x stays with the formula: 1 - |x| rounds to 1, whose row is sqrt(pi)/2.
struct DoubleFast : ErfInv<double> {
  static constexpr Guard guard{Sse::masked};
  static Mask2 screen(Double2 x) { return highWordAtLeast(x, highWord(1.0)); }
};

template <class Range, const auto& table>
struct ErfInvPlain : Range {
  template <class T>
  static Vector<T> formula(Vector<T> x) {
    const auto [coefficients, r] = erfInvInterval(table, T{1} - abs(x));
    return horner(r, coefficients) * x;
  }
};

template <class Range, const auto& table>
struct ErfInvHA : Range {
  template <class T>
  static Vector<T> formula(Vector<T> x) {
    using V = Vector<T>;
    const V y = T{1} - abs(x);
    const auto [coefficients, r] = erfInvInterval(table, y);
    // What the subtraction rounded away joins r, divided like r by the power of two in y.
    const V lost = (T{1} - y) - abs(x);
    const auto g =
        erfInvRatio(coefficients, r + lost * inverseOfBinade(y), leadingBits<halfPrecision<V>>(r));
    return erfInvProduct(g, x, cut<halfPrecision<V>>(x));
  }
};

}  // namespace

lumStatus LUM_CALL ErfInv_32f_A24(const float* src, float* dst, int len) {
  return maskKernel<ErfInvHA<Single, erfInvTable32HA>>(src, dst, len);
}

lumStatus LUM_CALL ErfInv_32f_A21(const float* src, float* dst, int len) {
  return maskKernel<ErfInvPlain<Single, erfInvTable32LA>>(src, dst, len);
}

lumStatus LUM_CALL ErfInv_32f_A11(const float* src, float* dst, int len) {
  return maskKernel<ErfInvPlain<Single, erfInvTable32Fast>>(src, dst, len);
}

lumStatus LUM_CALL ErfInv_64f_A53(const double* src, double* dst, int len) {
  return maskKernel<ErfInvHA<Double, erfInvTable64HA>>(src, dst, len);
}

lumStatus LUM_CALL ErfInv_64f_A50(const double* src, double* dst, int len) {
  return maskKernel<ErfInvPlain<Double, erfInvTable64LA>>(src, dst, len);
}

lumStatus LUM_CALL ErfInv_64f_A26(const double* src, double* dst, int len) {
  return maskKernel<ErfInvPlain<DoubleFast, erfInvTable64Fast>>(src, dst, len);
}

}  // namespace lumvm
