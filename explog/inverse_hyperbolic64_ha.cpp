// acosh, asinh and atanh of doubles in the HA class. The arguments of their logarithms,
// x + sqrt(x^2 - 1), x + sqrt(x^2 + 1) and (1 + x)/(1 - x), are formed in extended precision, where
// no square overflows. Where its 11 extra bits no longer make up for a small result, a series does.
#include "explog/constants.h"
#include "explog/tables/ln_hi_lo_rcp_table.h"
#include "frame/x87_block_kernel.h"

namespace lumvm {
namespace {

// ln t for a positive normal t = 2^e (1 + j/256) (1 + u).
Extended lnHiLoRcpStep(const Extended& t) {
  constexpr double series[] = {1.0,
                               -0x1.fffffffffffafp-2,
                               0x1.5555555519f2ap-2,
                               -0x1.fffffe04ecef7p-3,
                               0x1.9995c6a12e46ap-3,
                               -0x1.51ed447a1b8c5p-3};
  const auto& [high, low, reciprocal] = lnHiLoRcpTable[(significandOf(t) >> 55) & 255];
  const Extended u = (lowSignificandBits<55>(t) * 0x1p-63L) * reciprocal;
  return ((exponentOf(t) * extendedLn2() + high) + low) + u * horner(u, series);
}

// a + a^3 series(a^2), for a = |x|, with the sign of x.
template <size_t n>
double oddSeries(double x, const double (&series)[n]) {
  const Extended a = abs(x);
  const Extended z = a * a;
  return orSign(static_cast<double>((z * horner(z, series)) * a + a), signOf(x));
}

template <int offset>
struct LnOfRootSum {
  static Extended rootSum(double x) {
    const Extended a = abs(Extended{x});
    return a + sqrt(a * a + offset);
  }

  static Both<Extended> firstStage(double x, double y) { return {rootSum(x), rootSum(y)}; }

  // t > 1, so its logarithm has a clear sign bit.
  static double secondStage(double x, const Extended& t) {
    return static_cast<double>(signFactor(isNegative(x)) * lnHiLoRcpStep(t));
  }
};

struct AcoshHA : LnOfRootSum<-1> {
  static constexpr char nameText[] = "dAcosh";
  static constexpr double seriesBound = 0x1.002p0;  // 1 + 2^-11

  static Mask2 screen(Double2 x) {
    return highWordOutside(x, highWord(seriesBound), highWord(largestFinite<double>));
  }

  static Outcome<double> specialValueRoutine(double x) {
    // acosh(1 + d)/sqrt(2d)
    constexpr double series[] = {1.0, -0x1.555555554cfd2p-4, 0x1.333330a736759p-6,
                                 -0x1.6d772cca47234p-8};
    if (isNaN(x)) return {isNegative(x) ? abs(allOnesNaN<double>) : quieted(x)};
    if (x < 1) return {abs(allOnesNaN<double>), lumWarnDomain};
    if (isInfinite(x)) return {x};
    if (x >= seriesBound) return {secondStage(x, rootSum(x))};
    const Extended d = x - 1.0L;
    return {static_cast<double>(sqrt(2 * d) * horner(d, series))};
  }
};

struct AsinhHA : LnOfRootSum<1> {
  static constexpr double seriesBound = 0x1p-9;

  static Mask2 screen(Double2 x) {
    return highWordOutside(abs(x), highWord(seriesBound), highWord(largestFinite<double>));
  }

  static Outcome<double> specialValueRoutine(double x) {
    constexpr double series[] = {-0x1.5555555555555p-3, 0x1.3333333333333p-4};
    if (!isFinite(x)) return {isNaN(x) ? quieted(x) : x};
    if (abs(x) < seriesBound) return {oddSeries(x, series)};
    return {secondStage(x, rootSum(x))};
  }
};

struct AtanhHA {
  static constexpr char nameText[] = "dAtanh";
  static constexpr double seriesBound = 0x1p-8;

  static Mask2 screen(Double2 x) {
    return highWordOutside(abs(x), highWord(seriesBound), highWord(1) - 1);
  }

  // (1 + a)/(1 - a) = -2/(a - 1) - 1. One division serves the pair, so the last bit of a result may
  // depend on its partner.
  static Both<Extended> firstStage(double x, double y) {
    const Extended first = abs(Extended{x}) - 1;
    const Extended second = abs(Extended{y}) - 1;
    const Extended minusTwoOverBoth = -2 / (first * second);
    return {second * minusTwoOverBoth - 1, first * minusTwoOverBoth - 1};
  }

  // The quotient is above 1, so its logarithm has a clear sign bit; halving it is exact.
  static double secondStage(double x, const Extended& quotient) {
    return static_cast<double>(signFactor<-1>(isNegative(x)) * lnHiLoRcpStep(quotient));
  }

  static Outcome<double> specialValueRoutine(double x) {
    constexpr double series[] = {0x1.5555555555555p-2, 0x1.999999999999ap-3, 0x1.2492492492492p-3};
    if (isNaN(x)) return {copySign(allOnesNaN<double>, x)};
    if (abs(x) > 1) return {copySign(allOnesNaN<double>, x), lumWarnDomain};
    if (abs(x) == 1) return {copySign(infinity<double>, x), lumWarnSingularity};
    if (abs(x) < seriesBound) return {oddSeries(x, series)};
    return {secondStage(x, firstStage(x, x).first)};  // as its own partner
  }
};

}  // namespace

lumStatus LUM_CALL Acosh_64f_A53(const double* src, double* dst, int len) {
  return x87BlockKernel<AcoshHA>(src, dst, len);
}

lumStatus LUM_CALL Asinh_64f_A53(const double* src, double* dst, int len) {
  return x87BlockKernel<AsinhHA>(src, dst, len);
}

lumStatus LUM_CALL Atanh_64f_A53(const double* src, double* dst, int len) {
  return x87BlockKernel<AtanhHA>(src, dst, len);
}

}  // namespace lumvm
