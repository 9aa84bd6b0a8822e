// sqrt(x) in double precision. With a seed t near 1/sqrt(x) and e = x t^2 - 1, it is
// x t (1 + e)^(-1/2). The classes differ in the degree of that series, and HA takes x in two parts.
#include "power/root_kernel.h"
#include "power/sqrt_steps.h"

namespace lumvm {
namespace {

template <class Class>
struct Sqrt : RisingRoot<Class, double>, Seeded64<Class> {
  static constexpr char nameText[] = "dSqrt";
};

struct SqrtHA : Sqrt<SqrtHA> {
  // Of two zeros, max returns the second.
  static Double2 fromSeed(Double2 x, Double2 t) {
    return max(sqrtBySplitSeries(x, t), fromBits(signOf(x)));
  }

  // The seed belongs to the scaled number, but multiplies the parts of x itself.
  static double subnormal(double element) {
    const Double2 x = element;
    const Double2 scaled = x * 0x1p54;
    const Double2 t = rsqrtSeed64(scaled);
    return correctedRoot(x, cut<21>(x), t, fullCorrection(scaled, t))[0] * 0x1p27;
  }
};

template <size_t degree>
struct SqrtBySeries : Sqrt<SqrtBySeries<degree>> {
  static Double2 fromSeed(Double2 x, Double2 t) { return sqrtBySeries<degree>(x, t); }
  static double subnormal(double x) {
    return onOneLane(SqrtBySeries::formula, x * 0x1p54) * 0x1p-27;
  }
};

}  // namespace

lumStatus LUM_CALL Sqrt_64f_A53(const double* src, double* dst, int len) {
  return blockKernel<SqrtHA>(src, dst, len);
}

lumStatus LUM_CALL Sqrt_64f_A50(const double* src, double* dst, int len) {
  return blockKernel<SqrtBySeries<4>>(src, dst, len);
}

lumStatus LUM_CALL Sqrt_64f_A26(const double* src, double* dst, int len) {
  return blockKernel<SqrtBySeries<2>>(src, dst, len);
}

}  // namespace lumvm
