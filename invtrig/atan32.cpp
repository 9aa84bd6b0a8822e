// atan x in single precision. With a = |x|, HA takes atan a = atan c + atan((a - c)/(1 + c a)) for
// the nearest anchor c; LA and Fast take atan a = pi/2 + atan(-1/a) from 1 on, without a division.
#include "frame/block_kernel.h"
#include "frame/simd/x87_functions.h"
#include "invtrig/atan2_core32.h"

namespace lumvm {
namespace {

using namespace atan2Core;

// These classes take arctangents of a block of floats on |x| and restore the sign last. HA picks
// an anchor by comparisons, while LA and Fast share atanByOctant and differ in reciprocal and
// series. Only LA has a screen, so the other two formulas meet infinities themselves.
struct Atan {
  static constexpr Guard guard{Sse::masked, X87::masked};
  static constexpr int blockSize = 8;
  static constexpr Fallback fallback = Fallback::wholeBlock;
};

struct AtanHA : Atan {
  static Float4 formula(Float4 x) {
    constexpr float bounds[] = {0.4375f, 0x1.70a3d8p-1f, 0x1.251eb8p1f};  // 0.72, 2.29
    // The last two numbers of a row add up to atan c, or to pi/2 in the last row, whose anchor is
    // at infinity. For x = 1 two bounds are passed, so c = 1, t = 0 and the angle is 0.75 +
    // 0.0353982 = pi/4.
    static constexpr AnchorRow32 rows[] = {{0x1.1p-1f, 0x1.fp-2f, 0x1.03742ep-8f},
                                           {1.0f, 0x1.8p-1f, 0x1.21fb54p-5f},
                                           {1.0f, 0x1.9p0f, 0x1.0fdaa2p-7f}};
    constexpr float series[] = {-0x1.555542p-2f, 0x1.998db8p-3f, -0x1.236ba4p-3f, 0x1.adaf34p-4f,
                                -0x1.dc9c22p-5f};
    const auto passed = [&](int k) { return magnitudeAbove(x, bounds[k]); };
    const Anchor<Float4> anchor = chooseAnchor({passed(0), passed(1), passed(2)}, rows);
    const Float4 t = anchor.numerator(abs(x), 1.0f) / anchor.denominator(abs(x), 1.0f);
    const Float4 t2 = t * t;
    return anchor.angle(t, (horner(t2, series) * t2) * t, x);
  }
};

// `minusReciprocal` is -1/|x|, and counts only from 1 on.
template <size_t n>
Float4 atanByOctant(Float4 x, Float4 minusReciprocal, const float (&series)[n]) {
  // A NaN fails this comparison and so stays in t as |x|. For x = -2, t is -0.5 and the sum 1.5708
  // - 0.4636 = 1.1071 is positive, so setting the sign bit suffices.
  const Mask4 steep = abs(x) >= 1.0f;
  const Float4 t = select(steep, minusReciprocal, abs(x));
  return orSign(oddPolynomial(t, series) + where(steep, Float4(halfPi<float>)), signOf(x));
}

struct AtanLA : Atan {
  static constexpr int vectorsPerPass = vectorRegisters / 2;

  // The Newton step would multiply an infinity by zero.
  static Mask4 screen(Float4 x) { return abs(x) == infinity<float>; }

  static Float4 formula(Float4 x) {
    constexpr float series[] = {1.0f,           -0x1.5554a6p-2f, 0x1.9972e8p-3f,
                                -0x1.22e4p-3f,  0x1.b3da48p-4f,  -0x1.33603cp-4f,
                                0x1.5dba9cp-5f, -0x1.0744b8p-6f, 0x1.758a6ep-9f};
    const Float4 r = rcpEstimate(abs(x));
    // This is the Newton step already negated: |x| = 4 and r = 0.2499 give (0.9996 - 2) * 0.2499 =
    // -0.24999996. At zero it yields a NaN, which the octant choice discards.
    return atanByOctant(x, (r * abs(x) - 2.0f) * r, series);
  }

  // One infinity sends its whole block here, so ordinary values must come out right too.
  static Outcome<float> specialValueRoutine(float x) { return {x87::atan2(x, 1.0f)}; }
};

struct AtanFast : Atan {
  static constexpr int vectorsPerPass = vectorRegisters / 2;

  static Float4 formula(Float4 x) {
    constexpr float series[] = {0x1.fffbc8p-1f, -0x1.5391eep-2f, 0x1.7a39a2p-3f, -0x1.747528p-4f,
                                0x1.7db9a8p-6f};
    // An infinity has the estimate 0, which leaves pi/2.
    return atanByOctant(x, -rcpEstimate(abs(x)), series);
  }
};

}  // namespace

lumStatus LUM_CALL Atan_32f_A24(const float* src, float* dst, int len) {
  return blockKernel<AtanHA>(src, dst, len);
}

lumStatus LUM_CALL Atan_32f_A21(const float* src, float* dst, int len) {
  return blockKernel<AtanLA>(src, dst, len);
}

lumStatus LUM_CALL Atan_32f_A11(const float* src, float* dst, int len) {
  return blockKernel<AtanFast>(src, dst, len);
}

}  // namespace lumvm
