// ln x and log10 x in double precision. With x = 2^n m and c near 1/m,
// log x = n log 2 - log c + log(1 + r) for r = c m - 1. HA and Fast pick c by the leading bits of
// m; the LA class of log10 takes it from the reciprocal estimate (see rcp_log_step.h).
#include "explog/binade_step.h"
#include "explog/constants.h"
#include "explog/ln_rcp64_step.h"
#include "explog/log_special_values.h"
#include "explog/rcp_log_step.h"
#include "explog/tables/ln_table256.h"
#include "explog/tables/ln_table512.h"
#include "explog/tables/log10_rcp64_table.h"
#include "explog/tables/log10_rcp_table_centred.h"
#include "explog/tables/log10_table256.h"
#include "explog/tables/log10_table512.h"
#include "frame/block_kernel.h"
#include "frame/in_stages.h"
#include "frame/mask_kernel.h"
#include "frame/moderate.h"
#include "frame/simd/x87_functions.h"

namespace lumvm {
namespace {

// The n of x = 2^n m, for an m in the binade that starts at the pivot.
Double2 exponentFrom(double pivot, Double2 x) {
  const Bits4 distance = highWords(bitsOf(x), bitsOf(x)) - highWord(pivot);
  return widenLow(asSigned(distance) >> (fractionBits<double> - 32));
}

struct Ln {
  static constexpr char nameText[] = "dLn";
};

struct Log10 {
  static constexpr char nameText[] = "dLog10";
};

// A Base gives the table of rows {scale c, high, low}, the leadingBits of m that scale c multiplies
// exactly, and higherTerms(u), which is log(1 + r) - u for u = scale r.
template <class Base>
struct LogHA : Base {
  static constexpr Guard guard{Sse::masked, Base::x87, Rounding::nearest, Underflow::gradual};
  static constexpr int blockSize = 8;
  static constexpr Fallback fallback = Fallback::specialElements;

  // log x = high + low + uLow + higherTerms(u)
  struct Terms {
    Double2 high;  // the high parts of n log 2 - log c and of u
    Double2 low;   // the low part of n log 2 - log c, which is zero only near 1
    Double2 u;
    Double2 uLow;
  };

  static bool surelyOrdinary(const auto& x) { return allModerateAndPositive(x); }
  static Mask2 screen(Double2 x) { return notPositiveNormal(x); }

  static Terms firstStage(Double2 x) {
    constexpr double scale = Base::table[0][0];
    const Double2 n = exponentFrom(Base::pivot, x);
    const auto [c, rowHigh, rowLow] = gather(Base::table, nearestRow<9>(x));
    const auto [mHigh, mLow] = cut<Base::leadingBits>(inUnitBinade(x));
    const Double2 uHigh = mHigh * c - scale;
    const Double2 uLow = mLow * c;
    return {.high = uHigh + (n * Base::logOfTwo.high + rowHigh),
            .low = n * Base::logOfTwo.low + rowLow,
            .u = uLow + uHigh,
            .uLow = uLow};
  }

  // Near 1 the two parts of u may cancel, so there they are added first.
  static Double2 secondStage(Double2, const Terms& terms) {
    const auto [high, low, u, uLow] = terms;
    const Mask2 nearOne = low == 0.0;
    return ((Base::higherTerms(u) + low) + unless(nearOne, uLow)) + (high + where(nearOne, uLow));
  }

  static Double2 subnormal(Double2 x) {
    const auto [high, low, u, uLow] = firstStage(x * 0x1p52);
    return (((Base::higherTerms(u) + low) + uLow) - Base::logOfTwoTo52) + high;
  }

  static Outcome<double> specialValueRoutine(double x) {
    if (isNaN(x)) return {x};
    return logOfAnyValue(x, [](double tiny) { return onOneLane(subnormal, tiny); });
  }
};

struct LnHABase : Ln {
  static constexpr X87 x87 = X87::masked;
  static constexpr auto& table = lnTable512;
  static constexpr double pivot = 0x1.7fcp-1;  // where j reaches 256, and the rows take ln 2 away
  static constexpr int leadingBits = 21;
  static constexpr TwoPart<double> logOfTwo = lnTwoInParts<double>;
  static constexpr double logOfTwoTo52 = 0x1.205966f2b4f12p5;

  static Double2 higherTerms(Double2 u) {
    constexpr double series[] = {-0x1.ffffffffffca9p-2, 0x1.555555555512ap-2, -0x1.00000d588d052p-2,
                                 0x1.9999b39037e04p-3};
    return u * (u * horner(u, series));
  }
};

struct Log10HABase : Log10 {
  static constexpr X87 x87 = X87::untouched;
  static constexpr auto& table = log10Table512;
  static constexpr double pivot = 1;
  static constexpr int leadingBits = 22;
  static constexpr TwoPart<double> logOfTwo{0x1.34413509f78p-2, 0x1.fef311f12b358p-46};
  static constexpr double logOfTwoTo52 = 0x1.f4e9f6303263ep3;

  static Double2 higherTerms(Double2 u) {
    constexpr double series[] = {0x1.a7a6cbf2e4108p-10, -0x1.27af2dc77af28p0, 0x1.c6a02dc962e0fp0,
                                 -0x1.8930aac7d7c5p1, 0x1.6aba0f9751ec1p2};
    return u * horner(u, series);
  }
};

// A Base gives the table of rows {c, -log c} for c = 1/(1 + j/256), the cubic for log(1 + r), and
// the x87 unit's logarithm.
template <class Base>
struct LogFast : Base {
  static constexpr Guard guard{Sse::masked, X87::masked, Rounding::nearest};
  static constexpr int blockSize = 4;
  static constexpr Fallback fallback = Fallback::specialElements;

  static bool surelyOrdinary(const auto& x) { return allModerateAndPositive(x); }
  static Mask2 screen(Double2 x) { return notPositiveNormal(x); }

  static Double2 formula(Double2 x) {
    // The last row's own log 2, so that the two cancel exactly just below 1.
    constexpr double logOfTwo = Base::table[256][1];
    const Bits2 j = nearestRow<8>(x);
    const auto [c, row] = gather(Base::table, j);
    const Double2 nearest = fromBits((j << (fractionBits<double> - 8)) + bitsOf(1.0));
    const Double2 r = (inUnitBinade(x) - nearest) * c;
    const Double2 p = (r * hornerOver<1, 2>(r, Base::series)) * r + r * Base::series[0];
    return p + (exponentFrom(1, x) * logOfTwo + row);
  }

  // The high word alone decides, so the NaNs that share theirs with -infinity warn too.
  static Outcome<double> specialValueRoutine(double x) {
    const double result = Base::byX87(x);
    if (isZero(x)) return {result, lumWarnSingularity};
    const bool belowDomain = isNegative(x) && highWord(x) <= highWord(-infinity<double>);
    return {result, belowDomain ? lumWarnDomain : lumOk};
  }
};

struct LnFastBase : Ln {
  static constexpr auto& table = lnTable256;
  static constexpr double series[] = {1, -0x1.fffffffffcaaep-2, 0x1.5555555555555p-2};
  static constexpr auto byX87 = x87::ln;
};

struct Log10FastBase : Log10 {
  static constexpr auto& table = log10Table256;
  static constexpr double series[] = {0x1.bcb7b1526e50ep-2, -0x1.bcb7b1526b6bbp-3,
                                      0x1.287a7636f435fp-3};
  static constexpr auto byX87 = x87::log10;
};

struct Log10LA {
  static constexpr Guard guard{Sse::masked, X87::untouched, Rounding::nearest};

  static Mask2 screen(Double2 x) { return notPositiveNormal(x); }

  static RcpLogReduction firstStage(Double2 x) { return reduceRcpLog(x); }

  static Double2 secondStage(Double2, const RcpLogReduction& reduced) {
    constexpr double logOfTwo = 0x1.34413509f79ffp-2;
    constexpr double series[] = {0x1.bcb7b1526e50ep-2, -0x1.bcb7b1526de36p-3, 0x1.287a7636f341ep-3,
                                 -0x1.bcb7d4efbe80bp-4, 0x1.63c65231fbd16p-4};
    const auto [fractionHigh, fractionLow] = cut<27>(reduced.fraction);
    const Double2 r = (fractionHigh * reduced.n - 1.0) + fractionLow * reduced.n;
    const Double2 p = hornerByPairs<1>(r, series) * (r * r) + r * series[0];
    return (p + gather(log10RcpTableCentred, reduced.j)) + reduced.centredExponent() * logOfTwo;
  }

  static double subnormal(double x) {
    constexpr Rcp64Method<double> method{
        log10Rcp64Table, {0x1.34413509f8p-2, -0x1.80433b83b532ap-44}, 0x1p23};
    constexpr double series[] = {0x1.a7a6cbf2e4107p-10, -0x1.27af2dc77b115p0, 0x1.c6a02dc963a31p0,
                                 -0x1.8930964d42479p1,  0x1.6ab9f7b1efe5cp2,  -0x1.5c90e698cfb68p3,
                                 0x1.58992e1b1aa78p4,   -0x1.5b3214e75eea2p5};
    return log10Rcp64Step(x, method, series);
  }

  static Outcome<double> specialValueRoutine(double x) { return logOfAnyValue(x, subnormal); }
};

}  // namespace

lumStatus LUM_CALL Ln_64f_A53(const double* src, double* dst, int len) {
  return blockKernel<InStages<LogHA<LnHABase>>>(src, dst, len);
}

lumStatus LUM_CALL Ln_64f_A26(const double* src, double* dst, int len) {
  return blockKernel<LogFast<LnFastBase>>(src, dst, len);
}

lumStatus LUM_CALL Log10_64f_A53(const double* src, double* dst, int len) {
  return blockKernel<InStages<LogHA<Log10HABase>>>(src, dst, len);
}

lumStatus LUM_CALL Log10_64f_A50(const double* src, double* dst, int len) {
  return maskKernel<InStages<Log10LA>>(src, dst, len);
}

lumStatus LUM_CALL Log10_64f_A26(const double* src, double* dst, int len) {
  return blockKernel<LogFast<Log10FastBase>>(src, dst, len);
}

}  // namespace lumvm
