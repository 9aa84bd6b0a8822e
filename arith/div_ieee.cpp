// The HA quotients and reciprocals of real arrays: one IEEE division for each element, in the
// caller's rounding and underflow modes. Zero divisors leave the formula only to be reported.
#include "frame/mask_kernel.h"

namespace lumvm {
namespace {

// Divisors are compared with zero as numbers, so that a subnormal which the division takes for zero
// is reported too.
template <class T, X87 x87>
struct Div {
  using V = Vector<T>;
  static constexpr Guard guard{Sse::masked, x87};

  static V formula(V a, V b) { return a / b; }
  static MaskOf<V> screen(V, V b) { return b == T(0); }
};

struct Div32 : Div<float, X87::masked> {
  static constexpr char nameText[] = "sDiv";

  static Outcome<float> specialValueRoutine(float a, float zero) {
    return {a / zero, isNaN(a) ? lumOk : lumWarnSingularity};
  }
};

struct Div64 : Div<double, X87::untouched> {
  static constexpr char nameText[] = "dDiv";

  static Outcome<double> specialValueRoutine(double a, double zero) {
    return {a / zero, isFinite(a) ? lumWarnSingularity : lumOk};
  }
};

template <class T, X87 x87>
struct Inv {
  using V = Vector<T>;
  static constexpr Guard guard{Sse::masked, x87};

  static V formula(V x) { return T(1) / x; }
  static MaskOf<V> screen(V x) { return x == T(0); }
  static Outcome<T> specialValueRoutine(T zero) { return {1 / zero, lumWarnSingularity}; }
};

struct Inv32 : Inv<float, X87::masked> {
  static constexpr char nameText[] = "sInv";
};

struct Inv64 : Inv<double, X87::untouched> {
  static constexpr char nameText[] = "dInv";
};

}  // namespace

lumStatus LUM_CALL Div_32f_A24(const float* src1, const float* src2, float* dst, int len) {
  return maskKernel<Div32>(src1, src2, dst, len);
}

lumStatus LUM_CALL Div_64f_A53(const double* src1, const double* src2, double* dst, int len) {
  return maskKernel<Div64>(src1, src2, dst, len);
}

lumStatus LUM_CALL Inv_32f_A24(const float* src, float* dst, int len) {
  return maskKernel<Inv32>(src, dst, len);
}

lumStatus LUM_CALL Inv_64f_A53(const double* src, double* dst, int len) {
  return maskKernel<Inv64>(src, dst, len);
}

}  // namespace lumvm
