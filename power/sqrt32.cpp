// sqrt(x) in single precision, as x times the processor's estimate of 1/sqrt(x). Fast stops there;
// LA adds a Newton step; HA adds a coupled Newton step and a correction by the residual.
#include "power/root_kernel.h"
#include "power/sqrt_steps.h"

namespace lumvm {
namespace {

template <class Class>
struct Sqrt : RisingRoot<Class, float> {
  static constexpr char nameText[] = "sSqrt";

  static float subnormal(float x) { return onOneLane(Class::formula, x * 0x1p26f) * 0x1p-13f; }
};

struct SqrtHA : Sqrt<SqrtHA> {
  // Rounded up, the root of the largest float is 2^64, whose square overflows.
  static constexpr Guard guard{Sse::masked, X87::masked, Rounding::nearest, Underflow::gradual};

  static Float4 formula(Float4 x) {
    const auto [root, halfInverse] = coupledRoot<1>(x, sqrtSeed(x));
    // root^2 - x. The products of the high part are exact.
    const auto [high, low] = cut<8>(root);
    const Float4 excess = ((high * high - x) + high * low) + low * root;
    return root - halfInverse * excess;
  }
};

struct SqrtLA : Sqrt<SqrtLA> {
  static Float4 formula(Float4 x) { return sqrtByNewton(x); }
};

struct SqrtFast : Sqrt<SqrtFast> {
  static Float4 formula(Float4 x) { return sqrtSeed(x) * x; }
};

}  // namespace

lumStatus LUM_CALL Sqrt_32f_A24(const float* src, float* dst, int len) {
  return blockKernel<SqrtHA>(src, dst, len);
}

lumStatus LUM_CALL Sqrt_32f_A21(const float* src, float* dst, int len) {
  return blockKernel<SqrtLA>(src, dst, len);
}

lumStatus LUM_CALL Sqrt_32f_A11(const float* src, float* dst, int len) {
  return blockKernel<SqrtFast>(src, dst, len);
}

}  // namespace lumvm
