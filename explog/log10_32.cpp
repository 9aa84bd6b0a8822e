// log10 x in single precision. LA and Fast split x into 2^n (1 + f) and take a polynomial in f. HA
// multiplies the significand m by an integer near 222/m, and takes that integer's logarithm from a
// table.
#include "explog/ln_rcp64_step.h"
#include "explog/log_pivot_step32.h"
#include "explog/log_special_values.h"
#include "explog/tables/log10_rcp64_table32.h"
#include "explog/tables/log10_rcp_table32.h"
#include "frame/block_kernel.h"
#include "frame/mask_kernel.h"
#include "frame/simd/x87_functions.h"

namespace lumvm {
namespace {

// The high part has 16 bits, so that any exponent times it is exact.
constexpr TwoPart<float> logOfTwo{0x1.3442p-2f, -0x1.95ecp-19f};

struct Log10 {
  static constexpr Guard guard{Sse::masked, X87::untouched, Rounding::nearest};

  static Mask4 screen(Float4 x) { return notPositiveNormal(x); }
  static Outcome<float> specialValueRoutine(float x) { return logOfAnyValue(x, subnormal); }

  // Stays in float, so reduceRcp64 first lifts x by 2^60 and takes 60 off n again: 2^-149 becomes
  // 2^-89, and n is -89 - 60 = -149.
  static float subnormal(float x) {
    constexpr Rcp64Method<float> method{log10Rcp64Table32, {0x1.34p-2f, 0x1.04d428p-12f}, 0x1p13f};
    constexpr float series[] = {-0x1.fep-1f,      -0x1.26bab4p-16f, 0x1.c46cccp-24f,
                                -0x1.86a772p-31f, 0x1.67ce02p-38f,  -0x1.593316p-45f,
                                0x1.54b7fap-52f,  -0x1.56bb5cp-59f};
    return log10Rcp64Step(x, method, series);
  }
};

struct Log10HA : Log10 {
  static Float4 formula(Float4 x) {
    // 111/256 is near log10(e), so u = scale (m n/222 - 1) is already most of its own logarithm.
    constexpr float scale = 0x1.bcp-2f;
    // The first coefficient, about 0.0016, is log10(e)/scale - 1, which makes up for the scale
    // being only near log10(e).
    constexpr float series[] = {0x1.a7a6ccp-10f, -0x1.27afc8p0f, 0x1.c6a206p0f};
    const Float4 fraction = inBinade<-9>(x);
    // fraction is m/512, so this is near 222/m and runs from 222 at m = 1 down to 111 as m nears
    // 2. Rounding to nearest keeps it there, and the row index rounded - 111 within 0 to 111.
    const Int4 rounded = roundToInt(rcpEstimate(fraction) * scale);
    const Float4 n = toFloat(rounded);
    const auto [fractionHigh, fractionLow] = cut<16>(fraction);
    // n needs at most 8 bits and fractionHigh has 16, so their product fits a float exactly. At m
    // = 1 it is 222/512 = 111/256, and u is zero.
    const Float4 u = (fractionHigh * n - scale) + fractionLow * n;

    // The exponent keeps its bias, 127 for x = 1, so the table's rows have to take 127 log 2 away.
    const Float4 e = toFloat(asSigned(bitsOf(x) >> fractionBits<float>));
    const auto [rowHigh, rowLow] = gather(log10RcpTable32, asUnsigned(rounded - 111));
    // sumError is what rounding loses when u joins the head. It goes in with the small terms,
    // before sum is added last.
    const auto [sum, sumError] = fastTwoSum(e * logOfTwo.high + rowHigh, u);
    return ((u * horner(u, series) + (e * logOfTwo.low + rowLow)) + sumError) + sum;
  }
};

struct Log10LA : Log10 {
  static Float4 formula(Float4 x) {
    constexpr float series[] = {0x1.bcb7b2p-2f, -0x1.bcb78ap-3f, 0x1.2879cap-3f,
                                -0x1.bcdc4p-4f, 0x1.64172cp-4f,  -0x1.23f64ep-4f,
                                0x1.eea62ep-5f, -0x1.1200e6p-4f, 0x1.00c768p-4f};
    // x = 10 gives n = 3 and f = 0.25, so the result is 3 log 2 + log10(1.25) = 1.
    const auto [n, f] = reduceByPivot(x, twoThirds);
    const Float4 p = f * (series[0] + f * hornerByPairs<1>(f, series));
    return toFloat(n) * logOfTwo.high + (p + toFloat(n) * logOfTwo.low);
  }
};

struct Log10Fast {
  static constexpr Guard guard{Sse::masked, X87::masked, Rounding::nearest};
  static constexpr char nameText[] = "sLog10";
  static constexpr int blockSize = 8;
  static constexpr Fallback fallback = Fallback::wholeBlock;
  static constexpr float roundedLogOfTwo = 0x1.344136p-2f;

  static Mask4 screen(Float4 x) { return notPositiveNormal(x); }

  static Float4 formula(Float4 x) {
    constexpr float series[] = {0x1.bcb35ep-2f, -0x1.bc2774p-3f, 0x1.2b54f2p-3f, -0x1.e4e7dap-4f,
                                0x1.3c68b4p-4f};
    const auto [n, f] = reduceByPivot(x, rootOfHalf);
    return f * horner(f, series) + toFloat(n) * roundedLogOfTwo;
  }

  // Zero is tested before the sign, so -0 reports a singularity and not a domain error. A NaN with
  // its sign bit set gives no warning, and a positive x returns lumOk.
  static Outcome<float> specialValueRoutine(float x) {
    const float result = x87::scaledLog2(roundedLogOfTwo, x);
    if (isZero(x)) return {result, lumWarnSingularity};
    return {result, isNegative(x) && !isNaN(x) ? lumWarnDomain : lumOk};
  }
};

}  // namespace

lumStatus LUM_CALL Log10_32f_A24(const float* src, float* dst, int len) {
  return maskKernel<Log10HA>(src, dst, len);
}

lumStatus LUM_CALL Log10_32f_A21(const float* src, float* dst, int len) {
  return maskKernel<Log10LA>(src, dst, len);
}

lumStatus LUM_CALL Log10_32f_A11(const float* src, float* dst, int len) {
  return blockKernel<Log10Fast>(src, dst, len);
}

}  // namespace lumvm
