// e^x - 1 in both precisions. With x = n ln2/N + r and T = 2^(n/N), it is (T - 1) + T (e^r - 1).
// Near zero T is 1, so nothing cancels there; further out the table's low part makes up for it.
#include "explog/exp_step64.h"
#include "explog/tables/exp2_table128_split.h"
#include "explog/tables/exp2_table64_rel.h"
#include "explog/tables/exp2_table64_split32.h"
#include "frame/mask_kernel.h"

namespace lumvm {
namespace {

// e^x for a large x, where the 1 no longer counts.
Double2 largeExp(Double2 x) {
  const auto [p, n] = sexticExpStep(x);
  const auto [high, relativeLow] = gather(exp2Table64Rel, n & 63);
  // Just below overflow the whole scale would be 2^1024.
  return ((p + relativeLow) * high + high) * scaleOf<64, -1>(n) * 2.0;
}

template <class T>
struct Expm1 {
  static constexpr Guard guard{Sse::masked, X87::untouched, Rounding::nearest};

  static Outcome<T> specialValueRoutine(T x) {
    if (isNaN(x)) return {quieted(x)};
    if (isNegative(x)) return {-1};
    if (isInfinite(x)) return {x};
    if (x >= expOverflowBound<T>) return {infinity<T>, lumWarnOverflow};
    return {static_cast<T>(onOneLane(largeExp, static_cast<double>(x)))};
  }
};

// 2^(n/N) from a table of N rows.
template <class T, size_t N>
TwoPart<Vector<T>> powerFrom(const T (&table)[N][2], Vector<BitsOf<T>> n) {
  return scaledRow(table, n & (N - 1), scaleOf<N, 0>(n));
}

// What a precision gives its classes: the screen, the grid and its table, and e^r - 1 - r.

struct Single : Expm1<float> {
  using V = Float4;
  static constexpr ExpGrid<float> grid{64 * log2OfE<float>, 0x1.63p-7f, -0x1.bd0106p-19f};
  static constexpr auto& table = exp2Table64Split32;

  static Mask4 screen(Float4 x) { return magnitudeAbove(x, 0x1.5a92d6p6f); }  // 86.6433945

  static Float4 curvature(Float4 r) {
    constexpr float series[] = {0x1.00001ep-1f, 0x1.55557ep-3f};
    return horner(r, series) * (r * r);
  }
};

struct Double : Expm1<double> {
  using V = Double2;
  static constexpr ExpGrid<double> grid{128 * log2OfE<double>, 0x1.62e42fef8p-8,
                                        0x1.1cf79abc9e3b4p-43};
  static constexpr auto& table = exp2Table128Split;
  static constexpr double series[] = {0x1.ffffffffffe5cp-2, 0x1.555555555541dp-3,
                                      0x1.55555c2a9c0f3p-5, 0x1.1111168877f38p-7};

  static Mask2 screen(Double2 x) { return ~(abs(x) <= 0x1.61da04cbafe43p9); }  // 707.7032713517041

  static Double2 curvature(Double2 r) { return hornerByPairs(r, series) * (r * r); }
};

// In every class the sign of x is put on the result for the sake of -0.

// The two large terms, T - 1 and T r, are summed with their rounding errors. The high parts of T
// and r have half the precision each, so that their product is exact.
template <class Precision>
struct Expm1HA : Precision {
  using V = typename Precision::V;
  using Precision::grid;

  static V formula(V x) {
    const V shifted = x * grid.stepsPerUnit + shifter<V>;
    const V n = shifted - shifter<V>;
    const V nearR = x - n * grid.stepHigh;
    const V overshoot = n * grid.stepLow;
    // For n = 0, T is 1 and r needs no cutting.
    const V rHigh = select(nearR == x, nearR, leadingBits<halfPrecision<V>>(nearR));
    const V rest = Precision::curvature(nearR - overshoot) + ((nearR - rHigh) - overshoot);

    const auto [high, low] = powerFrom(Precision::table, bitsOf(shifted));
    const TwoPart<V> lessOne = twoSum(high, V(ScalarOf<V>(-1)));
    const TwoPart<V> sum = fastTwoSum(lessOne.high, high * rHigh);
    const V small = (high * rest + sum.low) + (low * (rest + rHigh) + (lessOne.low + low));
    return orSign(sum.high + small, signOf(x));
  }
};

struct Expm1LA : Double {
  static Double2 formula(Double2 x) {
    const auto [r, n] = reduceOn(grid, x);
    const auto [high, low] = powerFrom(table, n);
    const Double2 lessOne = low + (high - 1.0);
    return orSign((lessOne + 1.0) * (curvature(r) + r) + lessOne, signOf(x));
  }
};

struct Expm1Fast : Double {
  static Double2 formula(Double2 x) {
    const auto [r, n] = reduceRoughly128(x);
    const Double2 power = scaledPower128(n, scaleOf<128, 0>(n));
    const Double2 p = hornerOver<0, 1>(r, series) * (r * r) + r;
    return orSign(power * p + (power - 1.0), signOf(x));
  }
};

}  // namespace

lumStatus LUM_CALL Expm1_32f_A24(const float* src, float* dst, int len) {
  return maskKernel<Expm1HA<Single>>(src, dst, len);
}

lumStatus LUM_CALL Expm1_64f_A53(const double* src, double* dst, int len) {
  return maskKernel<Expm1HA<Double>>(src, dst, len);
}

lumStatus LUM_CALL Expm1_64f_A50(const double* src, double* dst, int len) {
  return maskKernel<Expm1LA>(src, dst, len);
}

lumStatus LUM_CALL Expm1_64f_A26(const double* src, double* dst, int len) {
  return maskKernel<Expm1Fast>(src, dst, len);
}

}  // namespace lumvm
