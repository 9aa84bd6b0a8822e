// x^(3/2) in single precision. Fast cubes a square root. The others cut the processor's estimate of
// 1/sqrt(x) to a short seed t and correct it by a cubic in e = x t^2 - 1; LA then forms (x t) x,
// and HA t x^2 from the parts of the significand.
#include "power/root_kernel.h"
#include "power/sqrt_steps.h"

namespace lumvm {
namespace {

template <class Class>
struct Pow3o2 : RisingRoot<Class, float> {
  static constexpr char nameText[] = "sPow3o2";

  static float subnormal(float) { return 0; }
};

struct Pow3o2HA : Pow3o2<Pow3o2HA> {
  static Float4 formula(Float4 x) {
    const Float4 t = leadingBits<8>(rsqrtEstimate(x));
    const Float4 tLow = rootCorrection<3>(seedError(cut<8>(x), t)) * t;
    // The square of x may be out of range, so its power of two comes last, in two factors.
    const Float4 m = inUnitBinade(x);
    const Float4 scale = fromBits(bitsOf(x) & exponentField<float>);
    // Three factors of eight bits make the leading product exact.
    const auto [high, low] = cut<8>(m);
    const Float4 rest = ((tLow * m) * m + (t * m) * low) + (low * high) * t;
    return unless(x == 0.0f, ((rest + t * (high * high)) * scale) * scale);
  }
};

struct Pow3o2LA : Pow3o2<Pow3o2LA> {
  static Float4 formula(Float4 x) {
    const Float4 t = leadingBits<9>(rsqrtEstimate(x));
    const TwoPart<Float4> parts = cut<9>(x);
    const Float4 root = correctedRoot(x, parts, t, rootCorrection<3>(seedError(parts, t)));
    return unless(x == 0.0f, root * x);
  }
};

struct Pow3o2Fast : Pow3o2<Pow3o2Fast> {
  static Float4 formula(Float4 x) {
    const Float4 root = sqrtByNewton(x);
    return (root * root) * root;
  }
};

}  // namespace

lumStatus LUM_CALL Pow3o2_32f_A24(const float* src, float* dst, int len) {
  return blockKernel<Pow3o2HA>(src, dst, len);
}

lumStatus LUM_CALL Pow3o2_32f_A21(const float* src, float* dst, int len) {
  return blockKernel<Pow3o2LA>(src, dst, len);
}

lumStatus LUM_CALL Pow3o2_32f_A11(const float* src, float* dst, int len) {
  return blockKernel<Pow3o2Fast>(src, dst, len);
}

}  // namespace lumvm
