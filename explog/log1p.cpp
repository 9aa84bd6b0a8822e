// ln(1 + x) in both precisions. 1 + x is formed in two parts, so that a small x loses no bits; the
// logarithm reduces the high part, and the low part joins the reduced argument.
#include "explog/constants.h"
#include "explog/ln_rcp64_step.h"
#include "explog/log_pivot_step32.h"
#include "explog/log_special_values.h"
#include "explog/rcp_log_step.h"
#include "explog/tables/rcp_log_table32.h"
#include "frame/in_stages.h"
#include "frame/mask_kernel.h"

namespace lumvm {
namespace {

// What `high` lacks of 1 + x. Subtracting it from the larger term is exact.
template <class V>
V restOfOnePlus(V x, V high) {
  constexpr ScalarOf<V> one = 1;
  return (max(one, x) - high) + min(one, x);
}

// 1 + x with the last `cleared` bits of the high part zero, so that its product with a rounded
// reciprocal is exact. Below tinyBound that reciprocal is a power of two, and no bit need go.
template <int cleared, class V>
TwoPart<V> shortOnePlus(V x, ScalarOf<V> tinyBound) {
  using Bits = decltype(bitsOf(x));
  const Bits kept = bitsOf(abs(x) < tinyBound) | (~BitsOf<V>{0} << cleared);
  const V high = fromBits(bitsOf(x + ScalarOf<V>{1}) & kept);
  return {high, restOfOnePlus(x, high)};
}

// The lanes that are not within (-1, upperBound].
template <class V>
MaskOf<V> beyond(V x, ScalarOf<V> upperBound) {
  return ~((x > ScalarOf<V>{-1}) & (x <= upperBound));
}

// The single-precision twin of rcpLogStepHA, with a reciprocal n from 128 to 256. For v below
// 2^119.
Float4 rcpLogStep32(Float4 v, Float4 vLow) {
  // The split that the table's rows cancel.
  constexpr float ln2High = 0x1.62e4p-1f;
  constexpr float ln2Low = 0x1.7f7cp-20f;
  constexpr float series[] = {-0x1.00006cp-1f, 0x1.555672p-2f};
  const Float4 fraction = inBinade<-8>(v);
  const Int4 n = roundToInt(rcpEstimate(fraction));
  const Float4 scale = fromBits(bitsOf(0x1p119f) - (bitsOf(v) & exponentField<float>)) * toFloat(n);
  const auto [r, rError] = fastTwoSum(v * scale - 1.0f, vLow * scale);

  const Float4 e = toFloat(asSigned(bitsOf(v) >> fractionBits<float>));
  const auto [rowHigh, rowLow] = gather(rcpLogTable32, asUnsigned(n - 128));
  const auto [sum, sumError] = fastTwoSum(e * ln2High + rowHigh, r);
  return (((e * ln2Low + rowLow) + sumError) + (horner(r, series) * (r * r) + rError)) + sum;
}

// Besides the poles and what is outside the domain, only huge arguments are special.
struct Log1p {
  static constexpr Guard guard{Sse::masked, X87::untouched, Rounding::nearest};

  static Outcome<float> specialValueRoutine(float x) { return logOfAnyValue(x + 1, lnRcp64Step32); }

  static Outcome<double> specialValueRoutine(double x) {
    return logOfAnyValue(
        x + 1, [](double huge) { return lnRcp64FarFromOne(huge, lnRcp64Method, lnRcp64Series); });
  }
};

// Every result but that of -0 has the sign of x already.
struct Log1p32HA : Log1p {
  static Mask4 screen(Float4 x) { return beyond(x, 0x1p118f); }

  static Float4 formula(Float4 x) {
    const auto [high, low] = shortOnePlus<8>(x, 0x1p-12f);
    return orSign(rcpLogStep32(high, low), signOf(x));
  }
};

struct Log1p32LA : Log1p {
  static Mask4 screen(Float4 x) {
    return outside(x + 1.0f, smallestNormal<float>, 0x1.fffffep126f);
  }

  static Float4 formula(Float4 x) {
    constexpr float series[] = {-0x1p-1f,        0x1.555528p-2f, -0x1.000b1cp-2f, 0x1.99c32p-3f,
                                -0x1.515a6ep-3f, 0x1.1f9624p-3f, -0x1.35b3c6p-3f, 0x1.1b09dap-3f};
    const Float4 high = x + 1.0f;
    const auto [n, f] = reduceByPivot(high, twoThirds);
    const Float4 scale = fromBits(bitsOf(1.0f) - (asUnsigned(n) << fractionBits<float>));
    const Float4 u = f + restOfOnePlus(x, high) * scale;
    return orSign(toFloat(n) * lnTwo<float> + lnSeries(u, series), signOf(x));
  }
};

struct Log1p64 : Log1p {
  static Mask2 screen(Double2 x) { return beyond(x, 0x1.ffffffffffp1012); }  // 8.77779851e304
};

// 1 + x, with its high part reduced.
struct ReducedOnePlus {
  RcpLogReduction high;
  Double2 low;
};

template <Double2 ln(const RcpLogReduction&, Double2)>
struct Log1p64Accurate : Log1p64 {
  static ReducedOnePlus firstStage(Double2 x) {
    const auto [high, low] = shortOnePlus<10>(x, 0x1p-31);
    return {reduceRcpLog(high), low};
  }

  static Double2 secondStage(Double2 x, const ReducedOnePlus& v) {
    return orSign(ln(v.high, v.low), signOf(x));
  }
};

struct Log1p64Fast : Log1p64 {
  static ReducedOnePlus firstStage(Double2 x) {
    const Double2 high = x + 1.0;
    return {reduceRcpLog(high), restOfOnePlus(x, high)};
  }

  static Double2 secondStage(Double2, const ReducedOnePlus& v) {
    return rcpLogStepFast(v.high, v.low);
  }
};

}  // namespace

lumStatus LUM_CALL Log1p_32f_A24(const float* src, float* dst, int len) {
  return maskKernel<Log1p32HA>(src, dst, len);
}

lumStatus LUM_CALL Log1p_32f_A21(const float* src, float* dst, int len) {
  return maskKernel<Log1p32LA>(src, dst, len);
}

lumStatus LUM_CALL Log1p_64f_A53(const double* src, double* dst, int len) {
  return maskKernel<InStages<Log1p64Accurate<rcpLogStepHA>>>(src, dst, len);
}

lumStatus LUM_CALL Log1p_64f_A50(const double* src, double* dst, int len) {
  return maskKernel<InStages<Log1p64Accurate<rcpLogStepLA>>>(src, dst, len);
}

lumStatus LUM_CALL Log1p_64f_A26(const double* src, double* dst, int len) {
  return maskKernel<InStages<Log1p64Fast>>(src, dst, len);
}

}  // namespace lumvm
