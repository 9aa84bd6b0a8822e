// 1/sqrt(x) in double precision. With a seed t and e = x t^2 - 1, it is t (1 + e)^(-1/2). LA takes
// that series up to e^4; HA takes it up to e^5, and x in two parts.
#include "power/root_kernel.h"
#include "power/sqrt_steps.h"

namespace lumvm {
namespace {

template <class Class>
struct InvSqrt : FallingRoot<Class, double>, Seeded64<Class> {
  static constexpr char nameText[] = "dInvSqrt";

  static double subnormal(double x) { return onOneLane(Class::formula, x * 0x1p54) * 0x1p27; }
};

struct InvSqrtHA : InvSqrt<InvSqrtHA> {
  static Double2 fromSeed(Double2 x, Double2 t) { return fullCorrection(x, t) * t + t; }
};

struct InvSqrtLA : InvSqrt<InvSqrtLA> {
  static Double2 fromSeed(Double2 x, Double2 t) { return rsqrtBySeries<4>(x, t); }
};

}  // namespace

lumStatus LUM_CALL InvSqrt_64f_A53(const double* src, double* dst, int len) {
  return blockKernel<InvSqrtHA>(src, dst, len);
}

lumStatus LUM_CALL InvSqrt_64f_A50(const double* src, double* dst, int len) {
  return blockKernel<InvSqrtLA>(src, dst, len);
}

}  // namespace lumvm
