// sin x and cos x at once in single precision: one reduction by pi/2 and two polynomials (see
// sin_cos_step32.h).
#include "trig/circular_kernel32.h"

namespace lumvm {
namespace {

struct SinCos : Circular32 {
  static Outcome<Both<float>> specialValueRoutine(float x) { return sinCosCallout(x); }
};

struct SinCosHA : SinCos {
  static constexpr char nameText[] = "sSinCos_HA";

  // k is found once in single precision; each half of x is then widened, reduced and put through
  // both polynomials in double.
  static Both<Float4> formula(Float4 x) { return sinCosInDouble32(x); }
};

struct SinCosLA : SinCos {
  static constexpr char nameText[] = "sSinCos_LA";
  static constexpr int vectorsPerPass = vectorRegisters / 2;

  static Both<Float4> formula(Float4 x) { return sinCosStep32(x); }
};

struct SinCosFast : SinCos {
  static constexpr char nameText[] = "sSinCos_A11";

  static Both<Float4> formula(Float4 x) {
    constexpr float sine[] = {1.0f, -0x1.554428p-3f, 0x1.0b7e92p-7f};
    // The coefficient of r^2 is about -0.49976, not -1/2: with so few terms it is fitted to the
    // whole range of r. At r = pi/4 the sum is about 1e-5 off.
    constexpr float cosine[] = {1.0f, -0x1.ffc13cp-2f, 0x1.4b6f86p-5f};
    const Multiple<Float4> quadrant = nearestMultiple(x, twoOverPi<float>);
    const Float4 r = subtractMultiple(x, quadrant.k, halfPiInThreeFloats);
    // An odd quadrant swaps the two results, and signs follow from k. For x = 2, k is 1 and r =
    // 0.4292, so sin 2 = cos r = 0.9093 and cos 2 = -sin r = -0.4161.
    return turnByQuadrant(quadrant, sinCosPolynomials(r, sine, cosine));
  }
};

}  // namespace

lumStatus LUM_CALL SinCos_32f_A24(const float* src, float* dstSin, float* dstCos, int len) {
  return blockKernel<SinCosHA>(src, dstSin, dstCos, len);
}

lumStatus LUM_CALL SinCos_32f_A21(const float* src, float* dstSin, float* dstCos, int len) {
  return blockKernel<SinCosLA>(src, dstSin, dstCos, len);
}

lumStatus LUM_CALL SinCos_32f_A11(const float* src, float* dstSin, float* dstCos, int len) {
  return blockKernel<SinCosFast>(src, dstSin, dstCos, len);
}

}  // namespace lumvm
