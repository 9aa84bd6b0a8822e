// asin x in single precision, computed at a = |x|. Below 1/2 it is a + a z P(z); from there up it
// is pi/2 - 2 (s + s z P(z)) with s = sqrt((1 - a)/2). See arc_sine_step.h.
#include "frame/block_kernel.h"
#include "invtrig/arc_sine_step.h"

namespace lumvm {
namespace {

using namespace arcSine;

struct Asin : OnOpenInterval<Asin, float> {
  static constexpr Guard guard{Sse::masked, X87::masked};
  static constexpr char nameText[] = "sAsin";
  static constexpr int blockSize = 8;
  static constexpr Fallback fallback = Fallback::specialElements;

  static Outcome<float> callout(float x) { return oneOrBeyond(x, copySign(halfPi<float>, x)); }
  static float ofNaN(float x) { return x; }

  static Float4 series(Float4 z) {
    constexpr float p[] = {0x1.5555ccp-3f, 0x1.3300f2p-4f, 0x1.749846p-5f, 0x1.8b13b6p-6f,
                           0x1.5a67dap-5f};
    return twoChains(z, p);
  }

  // base - 2 angle where x is large, and the angle itself elsewhere. The sign of x is copied, so
  // that it doesn't matter which sign the rounding mode gives to a sum of zeros.
  static Float4 unfold(Float4 angle, Mask4 large, float base, Float4 x) {
    const Float4 multiplier = 1.0f + where(large, Float4(-3.0f));
    return copySign(angle * multiplier + where(large, Float4(base)), x);
  }
};

struct AsinHA : Asin {
  static Float4 formula(Float4 x) {
    constexpr TwoPart<float> quarterPi = {0x1.921fb4p-1f, 0x1.4442dp-25f};
    const auto [a, v, w, z, large] = reduce(x);

    // sqrt(w) = high + low, with low = (w - high^2)/(s + high). The square of 8 bits is exact.
    const Float4 s = newtonRoot(w, -0.5f);
    const Float4 high = leadingBits<8>(s);
    const Float4 sum = s + high;
    const Float4 estimate = rcpEstimate(sum);
    const Float4 low = (high * high - w) * ((sum * estimate - 2.0f) * estimate);

    // Half of pi/2 goes in before the doubling, as pi/8, where it cancels exactly against `high`.
    const Float4 small = series(z) * select(large, s, a) + where(large, low - quarterPi.low);
    const Float4 leading = where(large, Float4(quarterPi.high / 2)) - select(large, high, a);
    return unfold(small - leading, large, quarterPi.high, x);
  }
};

struct AsinLA : Asin {
  static Float4 formula(Float4 x) {
    const auto [a, v, w, z, large] = reduce(x);
    const Float4 u = min(sqrt(w), a);  // the two cross at 1/2
    return unfold(series(z) * u + u, large, halfPi<float>, x);
  }
};

struct AsinFast : Asin {
  static Float4 formula(Float4 x) {
    const Reduction<Float4> reduced = reduce(x);
    const Mask4 large = reduced.a > 0.5f;  // in this class 1/2 itself is small
    const Float4 u = select(large, newtonRoot(reduced.w, -0.5f), reduced.a);
    return unfold(fastSeries32(reduced.z) * u + u, large, halfPi<float>, x);
  }
};

}  // namespace

lumStatus LUM_CALL Asin_32f_A24(const float* src, float* dst, int len) {
  return blockKernel<AsinHA>(src, dst, len);
}

lumStatus LUM_CALL Asin_32f_A21(const float* src, float* dst, int len) {
  return blockKernel<AsinLA>(src, dst, len);
}

lumStatus LUM_CALL Asin_32f_A11(const float* src, float* dst, int len) {
  return blockKernel<AsinFast>(src, dst, len);
}

}  // namespace lumvm
