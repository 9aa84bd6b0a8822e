// x^(3/2) in double precision. Fast cubes a square root, and LA multiplies a better one by x. HA
// writes x = 4^k 2^f c (1 + r) (see centre_reduction.h), and takes 8^k, a table row (2^f c)^(3/2)
// and a polynomial for (1 + r)^(3/2).
#include "frame/mask_kernel.h"
#include "power/centre_reduction.h"
#include "power/root_kernel.h"
#include "power/sqrt_steps.h"
#include "power/tables/pow3o2_pow_table.h"

namespace lumvm {
namespace {

// 8^k (2^f c)^(3/2), while that is in range.
TwoPart<Double2> centrePower(Double2 x, Bits2 j) {
  // The exponent field less one is 2 (k + 511) + f.
  const Bits2 lowered = (bitsOf(x) - bitsOf(smallestNormal<double>)) >> fractionBits<double>;
  const Bits2 half = lowered >> 1;
  const Bits2 exponent = half + half + half - (3 * 511 - exponentBias<double>);
  const Double2 scale = fromBits(exponent << fractionBits<double>);
  return scaledRow(pow3o2PowTable, (lowered & 1) << 5 | j, scale);
}

struct Pow3o2HA {
  static constexpr Guard guard{.underflow = Underflow::gradual};

  // Within these the scale and the result are normal numbers.
  static Mask2 screen(Double2 x) {
    return highWordOutside(x, highWord(0x1p-680), highWord(0x1p682) - 1);
  }

  static Double2 formula(Double2 x) {
    constexpr double series[] = {1.5,
                                 0x1.80000000000c6p-2,
                                 -0x1.00000000004d4p-4,
                                 0x1.7fffffc21e7d7p-6,
                                 -0x1.7fffff677ffeap-7,
                                 0x1.c018c0c6839e2p-8,
                                 -0x1.20173e4f13a7fp-8};
    const auto [r, j] = reduceToCentre(x);
    return timesSeries(centrePower(x, j), r, series);
  }

  // For the ends of the range, scaled inward.
  static double byLongerSeries(Double2 x) {
    constexpr double series[] = {1.5,
                                 0.375,
                                 -0x1.000000000024ep-4,
                                 0x1.80000000016f2p-6,
                                 -0x1.7fffffa12d892p-7,
                                 0x1.bffffed69dbfdp-8,
                                 -0x1.20126fdb2336dp-8,
                                 0x1.8c275dde58ddep-9};
    const auto [r, j] = reduceToCentre(x);
    return timesWholeSeries(centrePower(x, j), r, series);
  }

  static Outcome<double> specialValueRoutine(double x) {
    constexpr double zeroBound = 0x1.ffp-717;  // 2.89516983e-216
    if (isNaN(x)) return {x};
    if (x < 0) return {defaultNaN<double>, lumWarnDomain};
    if (x < zeroBound || x >= 0x1p683) return {x * x};
    if (x > 1) return {byLongerSeries(x * 0x1p-60) * 0x1p90};
    return {byLongerSeries(x * 0x1p60) * 0x1p-90};
  }
};

template <class Class>
struct Pow3o2ByRoot : RisingRoot<Class, double>, Seeded64<Class> {
  static constexpr char nameText[] = "dPow3o2";

  static double subnormal(double) { return 0; }
};

struct Pow3o2LA : Pow3o2ByRoot<Pow3o2LA> {
  static Double2 fromSeed(Double2 x, Double2 t) { return abs(sqrtBySplitSeries(x, t) * x); }
};

struct Pow3o2Fast : Pow3o2ByRoot<Pow3o2Fast> {
  static Double2 fromSeed(Double2 x, Double2 t) {
    const Double2 root = sqrtBySeries<4>(x, t);
    return (root * root) * root;
  }
};

}  // namespace

lumStatus LUM_CALL Pow3o2_64f_A53(const double* src, double* dst, int len) {
  return maskKernel<Pow3o2HA>(src, dst, len);
}

lumStatus LUM_CALL Pow3o2_64f_A50(const double* src, double* dst, int len) {
  return blockKernel<Pow3o2LA>(src, dst, len);
}

lumStatus LUM_CALL Pow3o2_64f_A26(const double* src, double* dst, int len) {
  return blockKernel<Pow3o2Fast>(src, dst, len);
}

}  // namespace lumvm
