// With y = x or y = 2p, s = sqrt(-ln y) and t = 1/s, both tails are -s R(t) for an R that varies
// slowly: a polynomial on each interval of width 1/128. Whatever would show in the result is
// carried in two parts, whose high parts are so short that their products are exact.
#include "special/inverse_tail.h"

#include "explog/constants.h"
#include "special/erf_inv_step.h"
#include "special/tables/cdf_norm_inv_tail_table.h"
#include "special/tables/erfc_inv_tail_table.h"
#include "special/tables/tail_ln_table.h"

namespace lumvm {
namespace {

using Pair = TwoPart<double>;
using TailTable = decltype(erfcInvTailTable);

// -ln(2^doublings a). With that argument 2^e m and u = m r - 1, ln is e ln 2 - ln r + ln(1 + u).
Pair minusLn(double a, int doublings) {
  constexpr TwoPart<double> ln2 = lnTwoInShortParts;
  // (ln(1 + u) - u)/u^2
  constexpr double series[] = {-0.5, 0x1.555555554d0dfp-2, -0x1.ffffffffe169dp-3,
                               0x1.999a24cdb6abcp-3, -0x1.5555f7bd1fcd4p-3};

  int e = doublings - exponentBias<double>;
  if (biasedExponent(a) == 0) {
    // 2^1022 a, without a subnormal operand, which the caller's mode may read as zero.
    a = fromBits(bitsOf(a) | bitsOf(1.0)) - 1;
    e -= 1022;
  }
  e += biasedExponent(a);
  const uint64_t fraction = bitsOf(a) & fractionField<double>;
  const double m = inUnitBinade(a);
  const auto [r, lnHigh, lnLow] = tailLnTable[fraction >> (fractionBits<double> - 8)];

  const double mHigh = shortPart(m);
  const double uHigh = mHigh * r - 1;
  const double uLow = (m - mHigh) * r;
  const double u = uHigh + uLow;
  const double u2 = u * u;
  const double curve = (hornerOver<2, 4>(u, series) * u2 + hornerOver<0, 1>(u, series)) * u2;
  const double large = (lnHigh + e * ln2.high) + uHigh;
  const double small = (lnLow + e * ln2.low) + (uLow + curve);
  const double high = shortPart(large);
  return {-high, -((large - high) + small)};
}

// 1/sqrt(x) for x = parts.high + parts.low: the rounded value, and one Newton step for its error.
Pair inverseRoot(Pair parts, double x) {
  const double t = 1 / sqrt(Double2(x))[0];
  const double high = shortPart(t);
  const double low = t - high;
  const double high2 = high * high;
  const double residual =
      (1 - high2 * parts.high) - (high2 * parts.low + (high * low + low * t) * x);
  return {high, low + (residual * t) * 0.5};
}

// R(t). Its terms are taken in pairs, which keeps the chain of dependent operations short.
Pair tailRatio(const TailTable& table, Pair t) {
  constexpr int firstInterval = 4;  // that of the smallest subnormal
  const int k = static_cast<int>(128 * t.high);
  const auto& c = table[k - firstInterval];
  const double c0Low = c[0], c0High = c[13], c1High = c[14];

  const double vHigh = t.high + k * -0x1p-7;
  const double v = vHigh + t.low;
  const double v2 = v * v, v4 = v2 * v2, v8 = v4 * v4;
  const auto pair = [&](int i) { return c[i + 1] * v + c[i]; };
  const auto twoPairs = [&](int i) { return pair(i + 2) * v2 + pair(i); };
  const double rest = (twoPairs(9) * v8 + (twoPairs(5) * v4 + twoPairs(1))) * v;

  const double linear = c1High * vHigh;
  const double small = c1High * t.low + c0Low;
  const double high = shortPart(c0High + (linear + small));
  return {high, (((c0High - high) + linear) + small) + rest};
}

double inverseTail(const TailTable& table, Pair sSquared) {
  const double sum = sSquared.high + sSquared.low;
  const Pair t = inverseRoot(sSquared, sum);
  const Pair minusS = {-(t.high * sSquared.high), -(t.high * sSquared.low + t.low * sum)};
  return erfInvProduct(tailRatio(table, t), minusS.high + minusS.low, minusS);
}

}  // namespace

double erfcInvTail(double x) { return inverseTail(erfcInvTailTable, minusLn(x, 0)); }

double cdfNormInvTail(double p) { return inverseTail(cdfNormInvTailTable, minusLn(p, 1)); }

}  // namespace lumvm
