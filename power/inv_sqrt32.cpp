// 1/sqrt(x) in single precision. Fast is the processor's estimate, and LA adds a Newton step. HA
// cuts the estimate to a seed t with an exact square, and takes t (1 + e)^(-1/2), e = x t^2 - 1.
#include "power/root_kernel.h"
#include "power/sqrt_steps.h"

namespace lumvm {
namespace {

template <class Class>
struct InvSqrt : FallingRoot<Class, float> {
  static constexpr char nameText[] = "sInvSqrt";
};

// In double precision, where a subnormal float is a number like any other.
struct InvSqrtInDouble : InvSqrt<InvSqrtInDouble> {
  static Float4 formula(Float4 x) {
    return inDouble([](Double2 wide) { return sqrt(wide) / wide; }, x);
  }

  static float subnormal(float x) { return onOneLane(formula, x); }
};

struct InvSqrtHA : InvSqrt<InvSqrtHA> {
  static constexpr int blockSize = 8;
  static constexpr Fallback fallback = Fallback::wholeBlock;
  static constexpr lumStatus reportOrder[] = {lumWarnSingularity, lumWarnDomain};
  using Redo = InvSqrtInDouble;

  static Float4 formula(Float4 x) { return rsqrtBySeries<3>(x, leadingBits<9>(rsqrtEstimate(x))); }
};

template <class Class>
struct InvSqrtByEstimate : InvSqrt<Class> {
  static constexpr Guard guard{Sse::masked, X87::doublePrecision, Rounding::callers,
                               Underflow::gradual};

  static float subnormal(float x) { return onOneLane(Class::formula, x * 0x1p126f) * 0x1p63f; }
};

struct InvSqrtLA : InvSqrtByEstimate<InvSqrtLA> {
  static Float4 formula(Float4 x) {
    const Float4 r = rsqrtEstimate(x);
    return (r * -0.5f) * ((x * r) * r - 3.0f);
  }
};

struct InvSqrtFast : InvSqrtByEstimate<InvSqrtFast> {
  static Float4 formula(Float4 x) { return rsqrtEstimate(x); }
};

}  // namespace

lumStatus LUM_CALL InvSqrt_32f_A24(const float* src, float* dst, int len) {
  return blockKernel<InvSqrtHA>(src, dst, len);
}

lumStatus LUM_CALL InvSqrt_32f_A21(const float* src, float* dst, int len) {
  return blockKernel<InvSqrtLA>(src, dst, len);
}

lumStatus LUM_CALL InvSqrt_32f_A11(const float* src, float* dst, int len) {
  return blockKernel<InvSqrtFast>(src, dst, len);
}

}  // namespace lumvm
