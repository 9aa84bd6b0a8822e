// acosh, asinh and atanh in double precision, in the LA and Fast classes: the logarithms of
// x + sqrt(x^2 - 1), x + sqrt(x^2 + 1) and (1 + x)/(1 - x), and a direct approximation where the
// logarithm nears zero. HA is in inverse_hyperbolic64_ha.cpp.
#include "explog/atanh_kernel.h"
#include "explog/binade_step.h"
#include "explog/constants.h"
#include "explog/tables/asinh_ln_table.h"
#include "explog/tables/ln_hi_lo_rcp_table.h"
#include "frame/block_kernel.h"
#include "frame/in_stages.h"

namespace lumvm {
namespace {

// Two formulas cover the range: near 1 a series in d = x - 1 times sqrt(d), further out ln(x +
// sqrt(x^2 - 1)). The first stage takes whichever root a lane needs, and the second must choose by
// the same isNearOne test.
struct AcoshLA {
  static constexpr Guard guard{Sse::masked, X87::masked};
  static constexpr char nameText[] = "dAcosh";
  static constexpr int blockSize = 8;
  static constexpr Fallback fallback = Fallback::specialElements;

  // With r = m * reciprocal - 1, ln t = e ln 2 + (high + low) + ln(1 + r), added from the smallest
  // term up. Lanes that keep this result have t above 1.65, so it stays above 0.5 and no
  // cancellation exposes the rounding of a one-part ln 2.
  static Double2 ln(Binade<Double2> t) {
    constexpr double series[] = {1.0,
                                 -0x1.fffffffffffaap-2,
                                 0x1.55555555178bp-2,
                                 -0x1.fffffdf59c703p-3,
                                 0x1.9995b309bee6fp-3,
                                 -0x1.51e49a83c3738p-3};
    const auto [high, low, reciprocal] = gather(lnHiLoRcpTable, cellOf256(t.m));
    const Double2 r = t.m * reciprocal - 1.0;
    return ((r * horner(r, series) + low) + high) + t.e * lnTwo<double>;
  }

  // acosh(1 + d)/sqrt(d)
  static Double2 nearSeries(Double2 d) {
    constexpr double series[] = {
        0x1.6a09e667f3bccp0,  -0x1.e2b7dddfed593p-4,  0x1.b27247aa24663p-6,  -0x1.029958a51df0fp-7,
        0x1.5ffa156cdb465p-9, -0x1.03043f3a2aee4p-10, 0x1.8bca1a454c0acp-12, -0x1.05dc692b3eb5p-13};
    return evenPart(d * d, series) + oddPart(d * d, series) * d;
  }

  // Below 1, and from 2^512 up, where the square overflows.
  static Mask2 screen(Double2 x) { return highWordOutside(x, highWord(1), highWord(0x1p512) - 1); }

  // For x = 1.1, d is 0.1, its root 0.3162 and the series 1.4027, which gives acosh x = 0.4436.
  static Mask2 isNearOne(Double2 x) { return x < 0x1.214855da27286p0; }  // 1.13001

  // Near 1 the difference x - 1 is exact, whereas x * x would round first and lose digits in the
  // subtraction.
  static Double2 firstStage(Double2 x) { return sqrt(select(isNearOne(x), x, x * x) - 1.0); }

  static Double2 secondStage(Double2 x, Double2 root) {
    const Double2 farOut = ln(binadeOf(root + x));
    if (!any(isNearOne(x))) return farOut;
    // When rounding down, the root is -0 at x = 1.
    return select(isNearOne(x), nearSeries(x - 1.0) * abs(root), farOut);
  }

  // NaN goes first, since it would fail each later test and reach the logarithm. Negative infinity
  // counts as a domain error, being below 1. From 2^512 up the root equals x in double precision,
  // so the argument is 2x, with the 2 put into the exponent.
  static Outcome<double> specialValueRoutine(double x) {
    if (isNaN(x)) return {quieted(x)};
    if (x < 1) return {defaultNaN<double>, lumWarnDomain};
    if (isInfinite(x)) return {x};
    return {ln(binadeOf<1>(Double2(x)))[0]};
  }
};

struct AsinhLA {
  static constexpr Guard guard{Sse::masked, X87::masked};
  static constexpr int blockSize = 8;
  static constexpr Fallback fallback = Fallback::specialElements;
  static constexpr double nearBound = 0x1.2p-1;               // 0.5625
  static constexpr double hugeBound = 0x1.7dddf6b095ff1p511;  // 1e154

  // With c near 1/m, ln m = -ln c + ln(1 + r) for r = c m - 1.
  static Double2 ln(Double2 y) {
    // 2^41 - 1 + 31/4096: the sum counts m - 1 in 2048ths, half a cell of 32 ahead.
    constexpr double indexShifter = 0x1.ffffffffff01fp40;
    constexpr TwoPart<double> ln2 = lnTwoInParts<double>;
    constexpr double series[] = {-0x1.000000000001cp-1, 0x1.55555555555a7p-2,
                                 -0x1.fffffff201e13p-3, 0x1.9999998867a53p-3,
                                 -0x1.555c54dd57d75p-3, 0x1.24998090dc555p-3};
    // For m = 1.5 the sum holds 1024 + 15.5 steps, rounded to 1040 or 1039; the shift by 5 gives
    // row 32 either way. Values of m just below 2 reach row 64, so the table needs a row beyond
    // the first 64.
    const auto [e, m] = binadeOf(y);
    const auto [c, high, low] = gather(asinhLnTable, (bitsOf(m + indexShifter) >> 5) & 127);
    // c has 13 bits, so rHigh is exact; so is the sum of the two high parts of logarithms.
    const auto [mHigh, mLow] = cut<32>(m);
    const Double2 rHigh = mHigh * c - 1.0;
    const Double2 rLow = mLow * c;
    const Double2 r = rHigh + rLow;
    const Double2 w = r * r;
    // The series is (ln(1 + r) - r)/r^2, which leaves r itself to be added below in its two parts,
    // the small one among the small terms.
    const Double2 p = oddPart(w, series) * r + evenPart(w, series);
    return ((w * p + (e * ln2.low + low)) + rLow) + ((e * ln2.high + high) + rHigh);
  }

  // Written as a negated range test so that NaN, which fails both comparisons, is caught too. At
  // hugeBound x^2 is 1e308, still finite.
  static Mask2 screen(Double2 x) { return ~((abs(x) >= nearBound) & (abs(x) < hugeBound)); }

  // The magnitude keeps the two terms from cancelling for negative x. The sum is at least 1.7, so
  // its logarithm is positive and the second stage can simply put the sign on it.
  static Double2 firstStage(Double2 x) { return abs(x) + sqrt(x * x + 1.0); }
  static Double2 secondStage(Double2 x, Double2 sum) { return orSign(ln(sum), signOf(x)); }

  // Serves the elements that the outer screen rejects: those below nearBound by a rational
  // function, and the huge, infinite and NaN ones by its own special routine.
  struct Redo {
    static Mask2 screen(Double2 x) { return highWordAtLeast(x, highWord(nearBound)); }

    static Double2 formula(Double2 x) {
      constexpr double numerator[] = {0x1.cd7e29a3e40cfp-4, 0x1.b4582678959e9p-3,
                                      0x1.0a1391bde5bb6p-3, 0x1.ca46d660d7c6ap-6,
                                      0x1.8add257fc31f7p-10};
      constexpr double denominator[] = {0x1.5a1e9f3aeb0cap-1, 0x1.95229a47b1877p0,
                                        0x1.4f834a35023a5p0,  0x1.d3e498446ac63p-2,
                                        0x1.f68b8b733c2abp-5, 0x1.10652f7833f08p-9};
      // asinh a = a - a^3 P(z)/Q(z) with z = a^2. The constant terms have the ratio 1/6, as in the
      // Taylor series, and a tiny a comes back unchanged.
      const Double2 a = abs(x);
      const Double2 z = x * x;
      // When rounding down, the difference is -0 for +0.
      return copySign(a - ((z * horner(z, numerator)) / horner(z, denominator)) * a, x);
    }

    static Outcome<double> specialValueRoutine(double x) {
      if (!isFinite(x)) return {isNaN(x) ? quieted(x) : x};
      // At this size the 1 under the root no longer counts, so the result is ln(2|x|). Adding ln 2
      // afterwards avoids doubling |x|, which could overflow.
      return {orSign(onOneLane(ln, abs(x)) + lnTwo<double>, signOf(x))};
    }
  };
};

struct AtanhLA : AtanhKernel<AtanhLA, double> {
  static constexpr char nameText[] = "dAtanh";

  static Double2 ofMagnitude(Double2 a) {
    constexpr double nearSeries[] = {
        0x1.5555555554f04p-2, 0x1.9999999a6cc76p-3, 0x1.249248d7c174cp-3,  0x1.c71c8dbd0b23fp-4,
        0x1.745a1e4f6e389p-4, 0x1.3b46f72ecff01p-4, 0x1.0ec716a4e777dp-4,  0x1.029ef7a458d16p-4,
        0x1.edaa3f6ebe7ebp-6, 0x1.feb7dbeb0347ap-4, -0x1.e4242b0e6349dp-4, 0x1.b3fdb060ebdc9p-3};
    constexpr double halfLnSeries[] = {
        0x1.ffffffffffffdp-2, -0x1.fffffffffec1ap-3,  0x1.55555554be332p-3, -0x1.ffffffc6e254dp-4,
        0x1.999993dfec865p-4, -0x1.5554fb42801edp-4,  0x1.248e95e7eb814p-4, -0x1.ffc8f12eceff5p-5,
        0x1.c5eef1a3bc1abp-5, -0x1.94b6c9d9f7efcp-5,  0x1.64aa5c6b14d6dp-5, -0x1.2d919d716c2fdp-5,
        0x1.d4bf56a4a40d1p-6, -0x1.3e2b38dc880d5p-6,  0x1.64f1322b1868ep-7, -0x1.374866a05b5a1p-8,
        0x1.865419764388p-10, -0x1.36370bc24ac08p-12, 0x1.d2ae4d0012b7ep-16};
    constexpr double halfLn2 = lnTwo<double> / 2;
    const Double2 z = a * a;
    // For a = 0.5 the quotient is 3, so e = 1 and m = 1.5, and the result is 0.2027 + 0.3466 =
    // 0.5493.
    const auto [e, m] = binadeOf((a + 1.0) / (1.0 - a));
    // Both branches are computed and the split is at a = 0.5. Both series begin with the first
    // power of their argument: z/3 for the near one, (m - 1)/2 for the logarithm. The latter has
    // no table and must span the whole binade, hence its many terms.
    return select(z < 0.25, twoChains(z, nearSeries) * a + a,
                  twoChains(m - 1.0, halfLnSeries) + e * halfLn2);
  }
};

}  // namespace

lumStatus LUM_CALL Acosh_64f_A50(const double* src, double* dst, int len) {
  return blockKernel<InStages<AcoshLA>>(src, dst, len);
}

lumStatus LUM_CALL Asinh_64f_A50(const double* src, double* dst, int len) {
  return blockKernel<InStages<AsinhLA>>(src, dst, len);
}

lumStatus LUM_CALL Atanh_64f_A50(const double* src, double* dst, int len) {
  return blockKernel<AtanhLA>(src, dst, len);
}

}  // namespace lumvm
