// |z| = sqrt(re^2 + im^2) in single precision, from the processor's estimate of the reciprocal
// root. Fast takes it as it is. LA adds a coupled Newton step and a correction by the residual,
// which HA forms from the sum of squares in two parts.
#include "arith/hypot_scalar64.h"
#include "frame/loop_kernel.h"
#include "frame/mask_kernel.h"

namespace lumvm {
namespace {

// The steps of hypotScalar64. A double holds the sum of squares well enough in one part.
float cabsScalar32(Complex<float> z) {
  if (!isFinite(z.re) || !isFinite(z.im)) return nonFiniteModulus(z.re, z.im);
  if (z.re == 0 && z.im == 0) return 0;
  const ScaledPair pair = scalePair(z.re, z.im);
  const auto [bigHigh, bigLow] = pair.bigParts;
  const auto [smallHigh, smallLow] = pair.smallParts;
  const ReducedRoot r =
      reducedRoot((bigHigh * bigHigh + smallHigh * smallHigh) +
                  ((smallHigh + pair.small) * smallLow + bigLow * (pair.big + bigHigh)));
  const auto [high, low] = splitInHalves(r.root);
  const double residual = r.reduced + ((-high - 2.0 * low) * high - low * low);
  return static_cast<float>(r.finish(residual, pair.scale));
}

struct RefinedAbs {
  static constexpr Guard guard{Sse::masked};

  // Well inside the range, so that the residual of the root is a normal number too.
  static Mask4 outOfRange(Float4 s) {
    return outside(s, 0x1.6p-67f, 0x1.4p66f);  // 9.31736242e-21, 9.22337204e19
  }

  static Outcome<float> specialValueRoutine(Complex<float> z) { return {cabsScalar32(z)}; }
};

struct AbsHA : RefinedAbs {
  static Screened<Float4> formula(Complex<Float4> z) {
    const TwoPart<Float4> sum = sumOfSquares(splitPair(z.re, z.im));
    const Float4 s = sum.high + sum.low;
    const auto [root, halfInverse] = coupledRoot<1>(s, rsqrtEstimate(s));
    const auto [high, low] = cut<11>(root);
    const Float4 excess = (root * low + (high * low + (high * high - sum.high))) - sum.low;
    return {root - halfInverse * excess, outOfRange(s)};
  }
};

struct AbsLA : RefinedAbs {
  static Screened<Float4> formula(Complex<Float4> z) {
    const Float4 s = z.re * z.re + z.im * z.im;
    const auto [root, halfInverse] = coupledRoot<1>(s, rsqrtEstimate(s));
    return {root - halfInverse * (root * root - s), outOfRange(s)};
  }
};

struct AbsFast {
  // A subnormal square may be a large share of a normal sum, so it must not be flushed.
  static constexpr Guard guard{.underflow = Underflow::gradual};
  static Float4 formula(Complex<Float4> z) { return modulusByEstimate(z.re, z.im); }
};

}  // namespace

lumStatus LUM_CALL Abs_32fc_A24(const Complex32f* src, float* dst, int len) {
  return maskKernel<AbsHA>(src, dst, len);
}

lumStatus LUM_CALL Abs_32fc_A21(const Complex32f* src, float* dst, int len) {
  return maskKernel<AbsLA>(src, dst, len);
}

lumStatus LUM_CALL Abs_32fc_A11(const Complex32f* src, float* dst, int len) {
  return loopKernel<AbsFast>(src, dst, len);
}

}  // namespace lumvm
