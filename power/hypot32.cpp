// sqrt(x^2 + y^2) in single precision, from the processor's estimate of the reciprocal root. Fast
// takes it as it is. HA and LA keep the sum of squares in two parts, and add a coupled Newton step
// and a correction by the residual.
#include "arith/hypot_scalar64.h"
#include "frame/block_kernel.h"
#include "frame/mask_kernel.h"
#include "frame/simd/extended.h"

namespace lumvm {
namespace {

Screened<Float4> refinedHypot(Float4 x, Float4 y) {
  const auto [big, small, bigParts, smallParts] = splitPair(x, y);
  const Float4 sumHigh = bigParts.high * bigParts.high + smallParts.high * smallParts.high;
  const Float4 sumLow =
      bigParts.low * (big + bigParts.high) + smallParts.low * (small + smallParts.high);
  const Float4 s = sumLow + sumHigh;
  const auto [root, halfInverse] = coupledRoot<1>(s, rsqrtEstimate(s));
  // root^2 - s. The products of the high part are exact.
  const auto [high, low] = cut<11>(root);
  const Float4 excess = (((high * high - sumHigh) + high * low) - sumLow) + low * root;
  return {root - halfInverse * excess, notPositiveNormal(s)};
}

float hypotScalar32(float x, float y) {
  if (!isFinite(x) || !isFinite(y)) return nonFiniteModulus(abs(y), abs(x));
  const auto inRange = [](float v) { return abs(v) > 0x1p-62f && abs(v) < 0x1p63f; };
  if (inRange(x) && inRange(y)) return refinedHypot(x, y).result[0];
  if (isZero(x)) return abs(y);
  if (isZero(y)) return abs(x);
  // The square of any float is in range here, and exact unless the caller has set 24 bits.
  const Extended wideX = x, wideY = y;
  return static_cast<float>(sqrt(wideX * wideX + wideY * wideY));
}

struct HypotRefined {
  // Rounded down, an overflowing sum of squares stays finite and passes the screen.
  static constexpr Guard guard{Sse::masked, X87::masked, Rounding::nearest, Underflow::gradual};
  static constexpr int blockSize = 8;
  static constexpr Fallback fallback = Fallback::wholeBlockAndTail;
  static constexpr int vectorsPerPass = vectorRegisters / 2;

  static Screened<Float4> formula(Float4 x, Float4 y) { return refinedHypot(x, y); }
  static Outcome<float> specialValueRoutine(float x, float y) { return {hypotScalar32(x, y)}; }
};

struct HypotFast {
  static constexpr Guard guard{.underflow = Underflow::gradual};

  // From y^2 + x^2, so that of two NaNs y's is the result.
  static Float4 formula(Float4 x, Float4 y) { return modulusByEstimate(y, x); }
};

}  // namespace

lumStatus LUM_CALL Hypot_32f_A24(const float* src1, const float* src2, float* dst, int len) {
  return blockKernel<HypotRefined>(src1, src2, dst, len);
}

lumStatus LUM_CALL Hypot_32f_A21(const float* src1, const float* src2, float* dst, int len) {
  return blockKernel<HypotRefined>(src1, src2, dst, len);
}

lumStatus LUM_CALL Hypot_32f_A11(const float* src1, const float* src2, float* dst, int len) {
  return maskKernel<HypotFast>(src1, src2, dst, len);
}

}  // namespace lumvm
