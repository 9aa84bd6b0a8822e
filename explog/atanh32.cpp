// atanh x in single precision: an odd polynomial near zero, and ln((1 + |x|)/(1 - |x|))/2 further
// out, where a polynomial gives half the logarithm of the quotient's significand.
#include "explog/atanh_kernel.h"
#include "explog/binade_step.h"
#include "explog/constants.h"
#include "explog/log_pivot_step32.h"

namespace lumvm {
namespace {

// The formula in AtanhKernel strips the sign and calls Class::ofMagnitude, so a derived class must
// supply that as well as nearSeries. Lanes with |x| >= 1 or a NaN are picked out by screen and
// answered by specialValueRoutine.
template <class Class>
struct Atanh32 : AtanhKernel<Class, float> {
  static constexpr char nameText[] = "sAtanh";

  static Float4 nearZero(Float4 u) {
    const Float4 z = u * u;
    // Adding u last confines the rounding of the series to a small correction. The form is odd in
    // u, which belowThreeQuarters needs, as its u can be negative.
    return (z * horner(z, Class::nearSeries)) * u + u;
  }
};

struct AtanhHA : Atanh32<AtanhHA> {
  static constexpr float nearSeries[] = {0x1.55558p-2f,  0x1.998354p-3f, 0x1.269014p-3f,
                                         0x1.9c7da6p-4f, 0x1.3134dap-3f, -0x1.7cc586p-4f,
                                         0x1.2c5a7cp-2f};

  // Above 0.6, atanh a = atanh c + atanh((a - c)/(1 - a c)) keeps the series short.
  static Float4 belowThreeQuarters(Float4 a) {
    constexpr float shiftPoint = 0x1.6p-1f;  // 0.6875
    constexpr TwoPart<float> atShiftPoint{0x1.afb7d8p-1f, -0x1.f9a104p-27f};
    const Mask4 shifted = a > 0x1.333334p-1f;
    const Float4 c = where(shifted, Float4(shiftPoint));
    // Numerator and denominator are both negated, so c = 0 gives -a / -1 = a exactly and unshifted
    // lanes need no select. For a = 0.75, u = 0.0625/0.484375, about 0.129.
    const Float4 u = (c - a) / (a * c - 1.0f);
    return (nearZero(u) + where(shifted, Float4(atShiftPoint.low))) +
           where(shifted, Float4(atShiftPoint.high));
  }

  static Float4 halfLn(Float4 w) {
    // Halving only lowers the exponent, so e times the high part stays exact.
    constexpr TwoPart<float> halfLn2{lnTwoInParts<float>.high / 2, lnTwoInParts<float>.low / 2};
    constexpr float series[] = {0.5f,           -0x1.fffff6p-3f, 0x1.555548p-3f, -0x1.000518p-3f,
                                0x1.99a97cp-4f, -0x1.53fb58p-4f, 0x1.21e816p-4f, -0x1.102bfp-4f,
                                0x1.0c3a2ap-4f, -0x1.3d27e4p-5f};
    // w = 2^n (1 + f). For a = 0.75, w = 7 = 2^3 * 0.875, so n = 3 and f = -0.125.
    const auto [n, f] = reduceByPivot(w, rootOfHalf);
    const Float4 e = toFloat(n);
    return (f * horner(f, series) + e * halfLn2.low) + e * halfLn2.high;
  }

  static Float4 ofMagnitude(Float4 a) {
    // 2a and 1 - a are exact, which 1 + a would not be.
    return select(a < 0.75f, belowThreeQuarters(a), halfLn((a + a) / (1.0f - a) + 1.0f));
  }
};

// LA and Fast differ in their series, and in how they divide.
template <class Class>
struct AtanhSplitAtHalf : Atanh32<Class> {
  static constexpr int vectorsPerPass = vectorRegisters / 2;

  static Float4 ofMagnitude(Float4 a) {
    constexpr float halfLn2 = lnTwo<float> / 2;
    const Float4 q = Class::divide(a + 1.0f, 1.0f - a);
    // The test means a < 0.5. At a = 0.5, q = 3 = 2^1 * 1.5, and the result is ln(3)/2, about
    // 0.549.
    return select(a * a < 0.25f, Class::nearZero(a),
                  logBySeries(binadeOf(q), Class::halfLnSeries, halfLn2));
  }
};

struct AtanhLA : AtanhSplitAtHalf<AtanhLA> {
  static constexpr float nearSeries[] = {0x1.555666p-2f, 0x1.99252cp-3f, 0x1.2c8b14p-3f,
                                         0x1.5063d6p-4f, 0x1.755c02p-3f};
  // These are AsinhLA's ln coefficients, each halved; they must stay paired with halfLn2.
  static constexpr float halfLnSeries[] = {0x1.fffffap-2f, -0x1.fff8dep-3f, 0x1.54b7bep-3f,
                                           -0x1.f55c7p-4f, 0x1.6a7812p-4f,  -0x1.b6097cp-5f,
                                           0x1.64728ap-6f, -0x1.1206bap-8f};

  static Float4 divide(Float4 a, Float4 b) { return a / b; }
};

struct AtanhFast : AtanhSplitAtHalf<AtanhFast> {
  static constexpr float nearSeries[] = {0x1.4fd26ap-2f, 0x1.0e451ap-2f};
  static constexpr float halfLnSeries[] = {0x1.fff84ap-2f, -0x1.fcd246p-3f, 0x1.3927fap-3f,
                                           -0x1.4094a6p-4f, 0x1.4e9322p-6f};

  // No Newton step follows, so half the estimate's relative error passes into the logarithm as an
  // absolute error.
  static Float4 divide(Float4 a, Float4 b) { return a * rcpEstimate(b); }
};

}  // namespace

lumStatus LUM_CALL Atanh_32f_A24(const float* src, float* dst, int len) {
  return blockKernel<AtanhHA>(src, dst, len);
}

lumStatus LUM_CALL Atanh_32f_A21(const float* src, float* dst, int len) {
  return blockKernel<AtanhLA>(src, dst, len);
}

lumStatus LUM_CALL Atanh_32f_A11(const float* src, float* dst, int len) {
  return blockKernel<AtanhFast>(src, dst, len);
}

}  // namespace lumvm
