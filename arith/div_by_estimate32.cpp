// Single-precision quotients and reciprocals without a division: a / b is a times 1/b. For 1/b,
// Fast takes the processor's estimate r, and LA refines it by one Newton step to r (2 - b r).
#include "frame/block_kernel.h"
#include "frame/moderate.h"
#include "frame/simd/extended.h"

namespace lumvm {
namespace {

// An estimate below 2^-126 comes out as zero. This stays short of 2^126 by the estimate's error.
constexpr float divisorBound = 0x1.ffdp125f;  // 8.50394379e37

Float4 refinedReciprocal(Float4 b) {
  const Float4 r = rcpEstimate(b);
  return r * (2.0f - b * r);
}

// On the x87 unit, which takes subnormals at their value whatever the caller's SSE modes.
Outcome<float> divSpecial(float a, float b) {
  return {static_cast<float>(divideOnX87(a, b)),
          isZero(b) && !isNaN(a) ? lumWarnSingularity : lumOk};
}

struct ByEstimate {
  static constexpr Guard guard{Sse::masked, X87::masked};
  static constexpr int blockSize = 16;
  static constexpr Fallback fallback = Fallback::specialElements;

  static Mask4 hasNoEstimate(Float4 b) {
    return outside(magnitudeBits(b), bitsOf(smallestNormal<float>), bitsOf(divisorBound) - 1);
  }
};

template <Float4 (*reciprocal)(Float4)>
struct Div : ByEstimate {
  static constexpr char nameText[] = "sDiv";
  static constexpr int vectorsPerPass = vectorRegisters / 2;

  static Float4 formula(Float4 a, Float4 b) { return reciprocal(b) * a; }
  static bool surelyOrdinary(const auto&, const auto& b) { return allModerate(b); }
  static Mask4 screen(Float4, Float4 b) { return hasNoEstimate(b); }
  static Outcome<float> specialValueRoutine(float a, float b) { return divSpecial(a, b); }
};

template <Float4 (*reciprocal)(Float4)>
struct Inv : ByEstimate {
  static constexpr char nameText[] = "sInv";

  static Float4 formula(Float4 x) { return reciprocal(x); }
  static bool surelyOrdinary(const auto& x) { return allModerate(x); }
  static Mask4 screen(Float4 x) { return hasNoEstimate(x); }
  static Outcome<float> specialValueRoutine(float x) { return divSpecial(1.0f, x); }
};

}  // namespace

lumStatus LUM_CALL Div_32f_A21(const float* src1, const float* src2, float* dst, int len) {
  return blockKernel<Div<refinedReciprocal>>(src1, src2, dst, len);
}

lumStatus LUM_CALL Div_32f_A11(const float* src1, const float* src2, float* dst, int len) {
  return blockKernel<Div<rcpEstimate>>(src1, src2, dst, len);
}

lumStatus LUM_CALL Inv_32f_A21(const float* src, float* dst, int len) {
  return blockKernel<Inv<refinedReciprocal>>(src, dst, len);
}

lumStatus LUM_CALL Inv_32f_A11(const float* src, float* dst, int len) {
  return blockKernel<Inv<rcpEstimate>>(src, dst, len);
}

}  // namespace lumvm
