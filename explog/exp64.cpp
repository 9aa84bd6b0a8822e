// e^x in double precision. With x = n ln2/N + r and n = N m + j, e^x = 2^m 2^(j/N) e^r. HA has
// N = 64 (see exp_step64.h); LA and Fast have N = 128, a table of one part, and a quartic or a
// quadratic in r.
#include "explog/constants.h"
#include "explog/exp_step64.h"
#include "frame/block_kernel.h"
#include "frame/in_stages.h"

namespace lumvm {
namespace {

constexpr double normalBound = -0x1.6232bdd7abcd2p9;  // -708.3964185322641
constexpr double zeroBound = -0x1.74910d52d3052p9;    // -745.1332191019412

// What the classes share. Each gives its reduction, and from that the significand 2^(j/N) e^r.
template <class Class, int N>
struct Exp {
  static constexpr char nameText[] = "dExp";
  static constexpr int blockSize = 4;

  // From 708.39599609375 up.
  static Mask2 screen(Double2 x) { return highWordAtLeast(x, highWord(-normalBound)); }

  // e^x 2^offset, for where 2^m alone is no normal double.
  template <int offset>
  static Double2 rescaled(Double2 x) {
    const ExpReduction<double> reduced = Class::reduce(x);
    return Class::significand(reduced) * scaleOf<N, offset>(reduced.n);
  }

  static Outcome<double> specialValueRoutine(double x) {
    if (isNaN(x)) return {Class::ofNaN(x)};
    if (isInfinite(x)) return {isNegative(x) ? 0.0 : x};
    if (x >= expOverflowBound<double>) return {infinity<double>, lumWarnOverflow};
    if (x <= zeroBound) return {0.0, lumWarnUnderflow};
    if (isNegative(x)) {
      // Only the last product rounds, and only to a subnormal.
      const double y = onOneLane(rescaled<1022>, x) * smallestNormal<double>;
      return {y, x < normalBound ? lumWarnUnderflow : lumOk};
    }
    // At the last double below the bound, Fast's reduction leaves r = 0 and so reaches 2^1024.
    const double y = onOneLane(rescaled<-1>, x) * 2.0;
    return {isInfinite(y) ? largestFinite<double> : y};
  }
};

struct ExpHA : Exp<ExpHA, 64> {
  static constexpr Guard guard{Sse::masked, X87::masked, Rounding::nearest};
  static constexpr Fallback fallback = Fallback::specialElements;

  static ExpReduction<double> reduce(Double2 x) { return reduceOn(expGrid64, x); }
  static Double2 significand(ExpReduction<double> reduced) { return expSignificand64(reduced); }
  static ExpReduction<double> firstStage(Double2 x) { return reduce(x); }

  static Double2 secondStage(Double2, ExpReduction<double> reduced) {
    return significand(reduced) * scaleOf<64, 0>(reduced.n);
  }

  static double ofNaN(double) { return allOnesNaN<double>; }
};

// The formula scales the table's value first. Near the bottom of the range the product of that and
// the series is subnormal: it must not be flushed, and it rounds otherwise than in the routine.
template <class Class>
struct ExpByFractions : Exp<Class, 128> {
  static constexpr Guard guard{Sse::masked, X87::masked, Rounding::nearest, Underflow::gradual};
  static constexpr Fallback fallback = Fallback::wholeBlock;

  static Double2 timesScale(ExpReduction<double> reduced, Double2 scale) {
    const Double2 power = scaledPower128(reduced.n, scale);
    return power * Class::series(reduced.r) + power;
  }

  static Double2 formula(Double2 x) {
    const ExpReduction<double> reduced = Class::reduce(x);
    return timesScale(reduced, scaleOf<128, 0>(reduced.n));
  }

  static Double2 significand(ExpReduction<double> reduced) { return timesScale(reduced, 1.0); }
  static double ofNaN(double x) { return quieted(x); }
};

struct ExpLA : ExpByFractions<ExpLA> {
  static ExpReduction<double> reduce(Double2 x) { return reduceOn(expGrid128, x); }

  static Double2 series(Double2 r) {
    constexpr double c[] = {0x1.ffffffffffebp-2, 0x1.55555b7bae976p-3, 0x1.55555c2a9c0fap-5};
    return horner(r, c) * r * r + r;
  }
};

struct ExpFast : ExpByFractions<ExpFast> {
  static ExpReduction<double> reduce(Double2 x) { return reduceRoughly128(x); }
  static Double2 series(Double2 r) { return (0.5 * r) * r + r; }
};

}  // namespace

lumStatus LUM_CALL Exp_64f_A53(const double* src, double* dst, int len) {
  return blockKernel<InStages<ExpHA>>(src, dst, len);
}

lumStatus LUM_CALL Exp_64f_A50(const double* src, double* dst, int len) {
  return blockKernel<ExpLA>(src, dst, len);
}

lumStatus LUM_CALL Exp_64f_A26(const double* src, double* dst, int len) {
  return blockKernel<ExpFast>(src, dst, len);
}

}  // namespace lumvm
