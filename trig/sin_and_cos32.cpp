// sin x and cos x in single precision: a reduction by pi and an odd polynomial (see
// half_turn_step.h). HA computes both in double precision.
#include "frame/in_stages.h"
#include "trig/circular_kernel32.h"
#include "trig/half_turn_step.h"

namespace lumvm {
namespace {

// For sinePolynomial.
constexpr float sineLA[] = {-0x1.55554ap-3f, 0x1.110ee6p-7f, -0x1.9f75e2p-13f, 0x1.5e0a32p-19f};
// sin r / r as a polynomial in r^2.
constexpr float sineFast[] = {1.0f, -0x1.55554cp-3f, 0x1.110ed4p-7f, -0x1.9f6ffep-13f};

// With x = k pi + r, sin x is sin r, negated for odd k. The caller finds k in single precision;
// the remainder and the polynomial then run in double. For x = 3, k is 1, r = -0.14159 and sin r =
// -0.14112, which the flip turns into 0.14112.
Float4 sineInDouble(Float4 x, Multiple<Float4> halfTurns) {
  // The first part has 35 bits, so its product with a k of up to 18 bits is exact.
  static constexpr double piParts[] = {0x1.921fb5444p1, 0x1.68c234c4c6629p-38};
  static constexpr double sine[] = {0x1.000000089705fp0, -0x1.55554ae8ba1bdp-3,
                                    0x1.110ee64cd0933p-7, -0x1.9f75e2c166f94p-13,
                                    0x1.5e0a329a17541p-19};
  const auto ofRemainder = [](Double2 wide, Double2 k) {
    const Double2 r = subtractMultiple(wide, k, piParts);
    return horner(r * r, sine) * r;
  };
  return flipSign(inDouble(ofRemainder, x, halfTurns.k), halfTurns.signIfOdd());
}

struct Sin : Circular32 {
  static Outcome<float> specialValueRoutine(float x) { return sinCallout(x); }
};

struct SinHA : Sin {
  static constexpr char nameText[] = "sSin_HA";
  static constexpr int vectorsPerPass = vectorRegisters / 2;

  static Float4 formula(Float4 x) { return sineInDouble(x, halfTurnsOfSine(x)); }
};

struct SinLA : Sin {
  // Taking the nearest k relies on this rounding mode (see reduction.h).
  static constexpr Guard guard{Sse::masked, X87::extended, Rounding::nearest};
  static constexpr char nameText[] = "sSin_LA";

  static Float4 firstStage(Float4 x) {
    // The second stage never sees k, so r must leave here with the sign for an odd k already in
    // it.
    return signedRemainder(abs(x), halfTurnsOfSine(abs(x)), piInFourFloats);
  }

  static Float4 secondStage(Float4 x, Float4 r) {
    // The first stage worked on |x|; since sin(-x) = -sin x, the sign comes back here.
    return flipSign(sinePolynomial(r, sineLA), signOf(x));
  }
};

struct SinFast : Sin {
  static constexpr char nameText[] = "sSin_A11";

  // 4000 / pi is 1273.2, so k has at most 11 bits in its products with the parts of pi.
  static Mask4 screen(Float4 x) { return magnitudeAbove(x, 4000.0f); }

  // Even eleven bits need three parts of pi: two would leave none near its multiples.
  static Float4 formula(Float4 x) {
    const Float4 r = signedRemainder(abs(x), halfTurnsOfSine(abs(x)), piInThreeFloats);
    const Float4 z = r * r;
    // The leading coefficient is exactly 1, so r is added last as it is, and the polynomial's
    // rounding errors touch only the small correction.
    return flipSign(hornerOver<1, 3>(z, sineFast) * (r * z) + r, signOf(x));
  }
};

struct Cos : Circular32 {
  static Outcome<float> specialValueRoutine(float x) { return cosCallout(x); }
};

struct CosHA : Cos {
  static constexpr char nameText[] = "sCos_HA";
  static constexpr int vectorsPerPass = vectorRegisters / 2;

  // Here k is an odd multiple of 1/2, a zero of the cosine, and the flip goes by the integer k +
  // 1/2. For x = 1, k is 0.5 and r = -0.5708; sin r = -0.5403 is flipped, as 1 is odd, to cos 1 =
  // 0.5403.
  static Float4 formula(Float4 x) { return sineInDouble(x, halfTurnsOfCosine(x)); }
};

struct CosLA : Cos {
  static constexpr char nameText[] = "sCos_LA";

  static Float4 firstStage(Float4 x) {
    return signedRemainder(x, halfTurnsOfCosine(x), piInFourFloats);
  }

  // The cosine is even, so no sign of x has to be restored and the first argument goes unused.
  static Float4 secondStage(Float4, Float4 r) { return sinePolynomial(r, sineLA); }
};

struct CosFast : Cos {
  static constexpr char nameText[] = "sCos_A11";

  static Float4 formula(Float4 x) {
    const Float4 r = signedRemainder(x, halfTurnsOfCosine(x), piInThreeFloats);
    return horner(r * r, sineFast) * r;
  }
};

}  // namespace

lumStatus LUM_CALL Sin_32f_A24(const float* src, float* dst, int len) {
  return blockKernel<SinHA>(src, dst, len);
}

lumStatus LUM_CALL Sin_32f_A21(const float* src, float* dst, int len) {
  // The LA kernels define two stages and no formula of their own, hence the InStages wrapper.
  return blockKernel<InStages<SinLA>>(src, dst, len);
}

lumStatus LUM_CALL Sin_32f_A11(const float* src, float* dst, int len) {
  return blockKernel<SinFast>(src, dst, len);
}

lumStatus LUM_CALL Cos_32f_A24(const float* src, float* dst, int len) {
  return blockKernel<CosHA>(src, dst, len);
}

lumStatus LUM_CALL Cos_32f_A21(const float* src, float* dst, int len) {
  return blockKernel<InStages<CosLA>>(src, dst, len);
}

lumStatus LUM_CALL Cos_32f_A11(const float* src, float* dst, int len) {
  return blockKernel<CosFast>(src, dst, len);
}

}  // namespace lumvm
