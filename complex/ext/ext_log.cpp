// ln x and ln(1 + x): the table step, except within about 2^-4 of the zero of the function, where
// its terms would cancel. There a series takes over whose leading terms are exact.
#include "complex/ext/ext_ln_step.h"
#include "complex/ext/ext_real.h"
#include "explog/constants.h"

namespace lumvm {
namespace {

constexpr Extended thirdHigh = 0x1.554p-2L;  // 1/3 to 11 bits

// What ln(1 + f)/f has beyond 1 - f/2 + thirdHigh f^2.
struct LnCoefficients {
  Extended linear;
  Extended evenPowers[7];  // of f^2, f^4, ...
  Extended oddPowers[6];   // of f^3, f^5, ...
};

constexpr LnCoefficients logCoefficients = {
    -0x1.3e51d45a5befcc8cp-75L,
    {0x1.5555555555555b8cp-14L, 0x1.999999999999846cp-3L, 0x1.2492492493494188p-3L,
     0x1.c71c71bb782ea9ep-4L, 0x1.745d3439d023a60ap-4L, 0x1.3b0c445af4c91588p-4L,
     0x1.b47d6e7e4a137b6ep-5L},
    {-0x1.ffffffffffffffd4p-3L, -0x1.5555555555571eaap-3L, -0x1.fffffffffe146e2ap-4L,
     -0x1.9999990207afc0dcp-4L, -0x1.5558579c2467163p-4L, -0x1.20668a14a313ac6p-4L}};

constexpr LnCoefficients log1pCoefficients = {
    -0x1.e6aad7dbe68e7036p-71L,
    {0x1.5555555555555c16p-14L, 0x1.99999999999989b6p-3L, 0x1.2492492492bc7b0ap-3L,
     0x1.c71c71c3ddee51acp-4L, 0x1.745d1daa7ba836f8p-4L, 0x1.3b0cab2c5d37f06ap-4L,
     0x1.151a2f107dd7ff5cp-4L},
    {-0x1.fffffffffffffb9p-3L, -0x1.555555555585354cp-3L, -0x1.fffffffe3849dcep-4L,
     -0x1.99999df2af3dc356p-4L, -0x1.554fa61d6f1e8654p-4L, -0x1.2859e38e0d431cd2p-4L}};

// The terms of ln(1 + f)/f - 1. extLog and extLog1p sum them in different orders.
struct LnTerms {
  ExtPair f;         // with a high part of 11 bits
  Extended leading;  // -f/2 + thirdHigh f^2 for that part alone, which is exact
  Extended linearLow;
  Extended squareLow;
  Extended even;
  Extended odd;
};

inline LnTerms extLnSeries(Extended f, const LnCoefficients& c) {
  const auto [high, low] = splitAtBit<11>(f);
  const Extended squareLow = (high + f) * low;
  const Extended square = squareLow + high * high;
  return {.f = {high, low},
          .leading = -0.5L * high + (high * high) * thirdHigh,
          .linearLow = -0.5L * low,
          .squareLow = thirdHigh * squareLow,
          .even = horner(square, c.evenPowers) * square,
          .odd = (square * horner(square, c.oddPowers) + c.linear) * f};
}

// ln(1 + f), for an f that is x - 1.
Extended logNearOne(Extended f) {
  static constexpr Extended degree5[] = {-0.5L, 0x1.5555555555582aa4p-2L, -0x1.ffffffff80095d14p-3L,
                                         0x1.999599a4befdf354p-3L};
  if (f >= -0x1p-16 && f < 0x1p-15) {
    const Extended square = f * f;
    return square * (oddPart(square, degree5) * f + evenPart(square, degree5)) + f;
  }
  const LnTerms t = extLnSeries(f, logCoefficients);
  const Extended rest = t.linearLow + (t.squareLow + (t.even + t.odd));
  const Extended tail = ((t.leading + rest) * t.f.low + rest * t.f.high) + t.f.low;
  const Extended product = t.f.high * t.leading;
  const Extended head = t.f.high + product;
  return head + ((tail + product) + (t.f.high - head));
}

Extended log1pNearZero(Extended x) {
  static constexpr Extended degree3[] = {-0x1.0000000000002p-1L, 0x1.555555555555a222p-2L};
  static constexpr Extended degree5[] = {-0x1.ffffffffffffffcap-2L, 0x1.55555555555554dep-2L,
                                         -0x1.0000000d5555554p-2L, 0x1.999999b99a71dbaap-3L};

  const Extended size = extAbs(x);
  if (size < extNegligible) return x;
  if (size < 0x1p-38) return x + (-0.5L * x) * x;
  if (size < 0x1p-25) return x + (horner(x, degree3) * x) * x;
  if (size < 0x1p-14) return x + twoChains(x, degree5) * x;

  const LnTerms t = extLnSeries(x, log1pCoefficients);
  const Extended rest = ((t.linearLow + t.even) + t.odd) + t.squareLow;
  const auto [head, error] = fastTwoSum(t.f.high, t.f.high * t.leading);
  return (((x * rest + t.leading * t.f.low) + t.f.low) + error) + head;
}

}  // namespace

ExtResult extLog(Extended x) {
  if (!extIsNormal(x) || extIsNegative(x)) return x == 0 ? -extInfinity : x < 0 ? extDefaultNaN : x;
  if (x >= 0x1.fp-1 && x < 0x1.1002p0) return logNearOne(x - 1);  // 0.96875, 1.06253
  return extLnOfNumber<31>(x);
}

// The table step with its large terms summed first, which is exact: they are multiples of 2^-47.
ExtResult extLogRoundedOnce(const ExtPair& x) {
  constexpr TwoPart<double> ln2 = lnTwoInShortParts;

  const Extended k = exponentOf(x.high);
  const auto& [c, high, low] = extLnTable[extLnIndex(significandOf(x.high))];
  const ExtPair m = splitAtPlace<31>(withExponent(x.high, 0));
  const ExtPair r = {m.high * c - 1, (m.low + scaled(x.low, -exponentOf(x.high))) * c};
  return ((k * ln2.high + high) + r.high) +
         (((k * ln2.low + low) + r.low) + extLnCurvature(r.high + r.low));
}

ExtResult extLog1p(Extended x) {
  if (extAbs(x) < 0x1p-4) return log1pNearZero(x);
  // 1 + x is exact from -1/2 down, and as good as x from 2^74 up. In between it takes two parts.
  if (!(x > -0.5 && x < 0x1p74)) return extLog(x + 1);
  if (x < 0x1p32) {
    const auto [high, low] = splitAtBit<15>(x);
    return extLnOfPair({high + 1, low});
  }
  const auto [high, low] = splitAtBit<39>(x);
  return extLnOfPair({high, low + 1});
}

}  // namespace lumvm
