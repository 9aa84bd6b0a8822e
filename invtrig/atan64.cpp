// atan x in double precision. With a = |x|, HA takes atan a = atan c + atan((a - c)/(1 + c a)) for
// the nearest anchor c, and serves LA too. Fast is the two-argument formula for the point (1, a).
#include "frame/block_kernel.h"
#include "frame/mask_kernel.h"
#include "invtrig/atan2_core64.h"

namespace lumvm {
namespace {

using namespace atan2Core;

struct AtanHA {
  static constexpr Guard guard{Sse::masked, X87::masked};
  static constexpr int blockSize = 4;
  static constexpr Fallback fallback = Fallback::specialElements;
  static constexpr int vectorsPerPass = vectorRegisters / 2;

  static Double2 formula(Double2 x) {
    constexpr double series[] = {-0x1.5555555555509p-2, 0x1.999999998e492p-3, -0x1.2492491fdfc9cp-3,
                                 0x1.c71c6fd40e52p-4,   -0x1.745cdae90549p-4, 0x1.3b0f1459b9fd4p-4,
                                 -0x1.10d58403897ap-4,  0x1.ddd7216b6a1b8p-5, -0x1.9785816ac714dp-5,
                                 0x1.2ad8f0c29b3cbp-5,  -0x1.0a0140b247b6ep-6};
    const Anchor<Double2> anchor = nearestAnchor(abs(x), 1.0);
    const Double2 t = anchor.numerator(abs(x), 1.0) / anchor.denominator(abs(x), 1.0);
    return anchor.angle(t, excessOver(t, series), x);
  }
};

struct AtanFast {
  static constexpr Guard guard{Sse::masked};
  static constexpr int vectorsPerPass = vectorRegisters / 2;

  static Mask2 screen(Double2 x) { return eitherOutside(x, Double2(1.0)); }
  static Double2 formula(Double2 x) { return orSign(fastFirstQuadrant(abs(x), 1.0), signOf(x)); }

  static Outcome<double> specialValueRoutine(double x) { return {atanCallout_64f(x)}; }

  // Each sum rounds to its first term, unless the caller rounds upward.
  static double atanCallout_64f(double x) {
    if (isNaN(x)) return quieted(x);
    const double a = abs(x);
    if (biasedExponent(a) == 0) return copySign(a + a * a, x);
    if (a < 1) return copySign((1 + a) * a, x);
    return copySign(twoPartHalfPi64.high + twoPartHalfPi64.low, x);
  }
};

}  // namespace

lumStatus LUM_CALL Atan_64f_A53(const double* src, double* dst, int len) {
  return blockKernel<AtanHA>(src, dst, len);
}

lumStatus LUM_CALL Atan_64f_A26(const double* src, double* dst, int len) {
  return maskKernel<AtanFast>(src, dst, len);
}

}  // namespace lumvm
