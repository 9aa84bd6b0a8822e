// ln x in single precision. With x = 2^n (1 + f) and |f| <= 1/3, ln x = n ln 2 + ln(1 + f): no
// table, and a polynomial of degree 10, 8 or 4.
#include "explog/constants.h"
#include "explog/ln_rcp64_step.h"
#include "explog/log_pivot_step32.h"
#include "explog/log_special_values.h"
#include "frame/mask_kernel.h"

namespace lumvm {
namespace {

// Computes ln x lane by lane: screen marks the lanes that are not positive normal numbers, formula
// serves the rest, and specialValueRoutine answers for one marked element. A float subnormal is a
// normal double, so lnRcp64Step needs no scaling for it, and its result is rounded to float at the
// end. The formulas share reduceByPivot and lnSeries, and differ in their series and in how they
// hold ln 2.
struct Ln {
  static constexpr Guard guard{Sse::masked, X87::untouched, Rounding::nearest};

  static Mask4 screen(Float4 x) { return notPositiveNormal(x); }
  static Outcome<float> specialValueRoutine(float x) { return logOfAnyValue(x, lnRcp64Step); }
};

struct LnHA : Ln {
  static Float4 formula(Float4 x) {
    constexpr TwoPart<float> ln2 = lnTwoInParts<float>;
    constexpr float series[] = {-0x1p-1f,        0x1.555506p-2f,  -0x1.fffefp-3f,
                                0x1.99d028p-3f,  -0x1.559dccp-3f, 0x1.1ed718p-3f,
                                -0x1.f3113cp-4f, 0x1.1e66bap-3f,  -0x1.08059p-3f};
    const auto [n, f] = reduceByPivot(x, twoThirds);
    // The small terms are summed before n times the high part joins them, which keeps their low
    // bits.
    return toFloat(n) * ln2.high + (toFloat(n) * ln2.low + lnSeries(f, series));
  }
};

template <const auto& series>
struct LnWithPlainLn2 : Ln {
  // For x in [2/3, 4/3) n is 0, so the rounding of ln 2 costs nothing near 1. x = 1.5 gives n = 1
  // and f = -0.25.
  static Float4 formula(Float4 x) {
    const auto [n, f] = reduceByPivot(x, twoThirds);
    return toFloat(n) * lnTwo<float> + lnSeries(f, series);
  }
};

constexpr float seriesLA[] = {-0x1p-1f,       0x1.555dcep-2f, -0x1.000c3ap-2f, 0x1.95f702p-3f,
                              -0x1.5126bp-3f, 0x1.5b70d6p-3f, -0x1.36d444p-3f};
constexpr float seriesFast[] = {-0x1p-1f, 0x1.69506p-2f, -0x1.124678p-2f};

}  // namespace

lumStatus LUM_CALL Ln_32f_A24(const float* src, float* dst, int len) {
  return maskKernel<LnHA>(src, dst, len);
}

lumStatus LUM_CALL Ln_32f_A21(const float* src, float* dst, int len) {
  return maskKernel<LnWithPlainLn2<seriesLA>>(src, dst, len);
}

lumStatus LUM_CALL Ln_32f_A11(const float* src, float* dst, int len) {
  return maskKernel<LnWithPlainLn2<seriesFast>>(src, dst, len);
}

}  // namespace lumvm
