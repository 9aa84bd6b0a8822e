// x^(-1/3) in single precision: a polynomial for m^(-1/3), times the cube root of the reciprocal of
// x's power of two (see cbrt_exponent_split.h). LA refines Fast's polynomial by one Newton step.
#include "frame/block_kernel.h"
#include "power/cbrt_exponent_split.h"

namespace lumvm {
namespace {

ExponentSplit<float> splitNegatedExponent(Float4 x) {
  return cbrtExponentSplit32(2 * bitsOf(1.0f) - (bitsOf(x) & exponentField<float>));
}

template <class Class>
struct InvCbrt {
  // The scaling of a subnormal needs its true value.
  static constexpr Guard guard{Sse::masked, X87::masked, Rounding::callers, Underflow::gradual};
  static constexpr char nameText[] = "sInvCbrt";
  static constexpr int blockSize = 8;
  static constexpr Fallback fallback = Fallback::specialElements;

  static Mask4 screen(Float4 x) { return notNormal(x); }

  static Outcome<float> specialValueRoutine(float x) {
    if (isNaN(x)) return {Class::quietsNaNs ? quieted(x) : x};
    if (isInfinite(x)) return {copySign(0.0f, x)};
    if (isZero(x)) return {copySign(infinity<float>, x), lumWarnSingularity};
    return {onOneLane(Class::formula, x * 0x1p126f) * 0x1p42f};
  }
};

struct InvCbrtHA : InvCbrt<InvCbrtHA> {
  static constexpr bool quietsNaNs = true;

  static Float4 formula(Float4 x) {
    constexpr double inverseRoot[] = {
        0x1.06875c4b4938fp1,  -0x1.72244182a44c4p1,  0x1.02f6503f2b5c3p2,
        -0x1.f77bd2a84c7a9p1, 0x1.4da6802f9b5a3p1,   -0x1.28ba6ac8d2726p0,
        0x1.5365a036decd4p-2, -0x1.c3bf3ea4a9829p-5, 0x1.0a2ab3c7b388fp-8};
    const auto [power, rho] = splitNegatedExponent(x);
    return scaledInDouble(inUnitBinade(x), inverseRoot, rho) * orSign(power, signOf(x));
  }
};

// |x|^(-1/3) to 14 bits, made negative where `sign` is set.
Float4 estimate(Float4 x, Bits4 sign) {
  constexpr float inverseRoot[] = {0x1.abe756p0f, -0x1.2d3228p0f, 0x1.65c24p-1f, -0x1.c7a4eap-3f,
                                   0x1.d73a6ap-6f};
  const auto [power, rho] = splitNegatedExponent(x);
  return horner(inUnitBinade(x), inverseRoot) * (orSign(power, sign) * scaleFor(rho));
}

struct InvCbrtLA : InvCbrt<InvCbrtLA> {
  static constexpr bool quietsNaNs = false;

  static Float4 formula(Float4 x) {
    constexpr float oneThird = 0x1.555556p-2f;
    const Float4 y = estimate(x, 0);
    // x comes before the last y, since y^3 alone may be subnormal.
    const Float4 excess = ((y * y) * abs(x)) * y - 1.0f;
    return orSign(y - excess * (y * oneThird), signOf(x));
  }
};

struct InvCbrtFast : InvCbrt<InvCbrtFast> {
  static constexpr bool quietsNaNs = false;

  static Float4 formula(Float4 x) { return estimate(x, signOf(x)); }
};

}  // namespace

lumStatus LUM_CALL InvCbrt_32f_A24(const float* src, float* dst, int len) {
  return blockKernel<InvCbrtHA>(src, dst, len);
}

lumStatus LUM_CALL InvCbrt_32f_A21(const float* src, float* dst, int len) {
  return blockKernel<InvCbrtLA>(src, dst, len);
}

lumStatus LUM_CALL InvCbrt_32f_A11(const float* src, float* dst, int len) {
  return blockKernel<InvCbrtFast>(src, dst, len);
}

}  // namespace lumvm
