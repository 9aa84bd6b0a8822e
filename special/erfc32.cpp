// The complementary error function in single precision, as e^(-x^2) P(|x|) (see erfc_steps.h).
// HA and LA work in double precision, where x^2 is exact, with a sextic or a cubic for P from a
// table; Fast stays in single precision, with one polynomial for the whole range.
#include "explog/constants.h"
#include "explog/exp_step64.h"
#include "explog/tables/exp2_table128.h"
#include "frame/block_kernel.h"
#include "special/erfc_steps.h"
#include "special/tables/erfc_fits32.h"

namespace lumvm {
namespace {

constexpr float subnormalBound = 0x1.2639cp3f;  // 9.19454956, the first with a subnormal result
constexpr float zeroBound = 0x1.41bbf8p3f;      // 10.0541954, the first whose result rounds to zero

// Only the routine reports, so a subnormal result is reported only in a block that the screen
// marks, or after the last whole block.
struct Erfc {
  static constexpr Guard guard{Sse::masked};
  static constexpr char nameText[] = "sErfc";
  static constexpr Fallback fallback = Fallback::wholeBlockAndTail;

  static Mask4 screen(Float4 x) { return magnitudeAbove(x, zeroBound); }

  static lumStatus statusOf(float x) {
    return x >= subnormalBound && isFinite(x) ? lumWarnUnderflow : lumOk;
  }
};

// A class gives P as slowFactor(|x|).
template <class Class>
struct ErfcInDouble : Erfc {
  static constexpr int blockSize = 4;
  static constexpr int vectorsPerPass = 2;

  static Double2 wideFormula(Double2 x) {
    constexpr double series[] = {1.0, 1.0, 0.5, 0x1.5555555555555p-3, 0x1.5555555555555p-5};
    const auto [r, n] = reduceRoughly128(-(x * x));
    const Double2 scale = orSign(scaleOf<128, 0>(n), signOf(x));
    const Double2 signedExp = (horner(r, series) * scale) * gather(exp2Table128, n & 127);
    return erfcOffset(x) + Class::slowFactor(abs(x)) * signedExp;
  }

  static Float4 formula(Float4 x) { return inDouble(wideFormula, x); }

  static Outcome<float> specialValueRoutine(float x) {
    constexpr float twoBound = -0x1.ea8f94p1f;  // -3.83250666
    if (isNaN(x)) return {quieted(x)};
    if (x <= twoBound) return {2.0f};
    return {x >= zeroBound ? 0.0f : onOneLane(formula, x), statusOf(x)};
  }
};

struct ErfcHA : ErfcInDouble<ErfcHA> {
  static Double2 slowFactor(Double2 a) {
    const auto [coefficients, t] = quarterFitFor(a, erfcSextics);
    return horner(t, coefficients);
  }
};

struct ErfcLA : ErfcInDouble<ErfcLA> {
  static Double2 slowFactor(Double2 a) { return horner(a, fitFor<-6, 4>(a, erfcCubics)); }
};

struct ErfcFast : Erfc {
  static constexpr int blockSize = 8;

  static Float4 formula(Float4 x) {
    constexpr float series[] = {1.0f, 1.0f, 0.5f, 0x1.555556p-3f, 0x1.555556p-5f};
    // In |x| - 5, within a relative 2.1e-4.
    constexpr float slowFactor[] = {
        0x1.c58834p-4f,   -0x1.5d2878p-6f,  0x1.0303ap-8f,    -0x1.93cfdap-11f, 0x1.9cdap-13f,
        -0x1.86217ap-16f, -0x1.433cf6p-17f, -0x1.aad546p-23f, 0x1.bdfe64p-20f,  -0x1.37b8c2p-23f,
        -0x1.3e58ccp-24f, 0x1.02583ap-27f,  0x1.d9b8dep-30f,  -0x1.dc54cap-33f};

    const Float4 square = x * x;
    const Float4 shifted = square * log2OfE<float> + shifter<float>;
    const Float4 r = (shifted - shifter<float>)*lnTwo<float> - square;
    // 2^-n may be subnormal, so it is built 2^20 times larger.
    const Float4 scale =
        fromBits((exponentBias<float> + 20 - bitsOf(shifted)) << fractionBits<float>) * 0x1p-20f;
    const Float4 signedExp = horner(r, series) * orSign(scale, signOf(x));

    const Float4 t = abs(x) - 5.0f;
    const Float4 t2 = t * t;
    return erfcOffset(x) + (oddPart(t2, slowFactor) * t + evenPart(t2, slowFactor)) * signedExp;
  }

  static Outcome<float> specialValueRoutine(float x) {
    if (isNaN(x)) return {x};
    if (x < -zeroBound) return {2.0f};
    return {x > zeroBound ? 0.0f : onOneLane(formula, x), statusOf(x)};
  }
};

}  // namespace

lumStatus LUM_CALL Erfc_32f_A24(const float* src, float* dst, int len) {
  return blockKernel<ErfcHA>(src, dst, len);
}

lumStatus LUM_CALL Erfc_32f_A21(const float* src, float* dst, int len) {
  return blockKernel<ErfcLA>(src, dst, len);
}

lumStatus LUM_CALL Erfc_32f_A11(const float* src, float* dst, int len) {
  return blockKernel<ErfcFast>(src, dst, len);
}

}  // namespace lumvm
