// asin x and acos x = pi/2 - asin x: a series below 1/2, and from there on the same series through
// acos |x| = 2 asin sqrt((1 - |x|)/2).
#include "complex/ext/ext_odd_series.h"
#include "complex/ext/ext_real.h"

namespace lumvm {
namespace {

// The high part has 31 significant bits, which leaves room to subtract a short number from it
// exactly.
constexpr ExtPair halfPi = {0x1.921fb544p0L, 0x1.0b4611a62633145cp-34L};
constexpr ExtPair pi = {2 * halfPi.high, 2 * halfPi.low};

constexpr double smallBound = 0x1p-7;
constexpr SmallSeries smallAsin = {0x1p-18,
                                   0x1p-12,
                                   0x1.555555555f155556p-3L,
                                   {0x1.5555555555551f36p-3L, 0x1.33333449c57d3ep-4L},
                                   {0x1.555555555555555p-3L, 0x1.333333333346a246p-4L,
                                    0x1.6db6db53a44cb9fep-5L, 0x1.f1d5a7783ab912fcp-6L}};

// The second list starts with what the first cut off: 0x1.554p-3 + 0x1.5555p-15 is about 1/6, the
// x^3 coefficient.
constexpr OddSeries<1, 12> belowQuarter = {
    {0x1.554p-3L},
    {0x1.555555555555548ap-15L, 0x1.3333333333333388p-4L, 0x1.6db6db6db6da8984p-5L,
     0x1.f1c71c71c85d731ap-6L, 0x1.6e8ba2e8336ed38cp-6L, 0x1.1c4ec510a47b36cap-6L,
     0x1.c9998c7a30b76bdp-7L, 0x1.7a8925f992cd42ccp-7L, 0x1.3fbb56b43dabade4p-7L,
     0x1.14ea16be9bdf52f6p-7L, 0x1.bab457d7cf22fe78p-8L, 0x1.32214da78943851p-7L}};
constexpr OddSeries<2, 18> belowHalf = {
    {0x1.554p-3L, 0x1.334p-4L},
    {0x1.5555555555554d86p-15L, -0x1.99999999996021bap-17L, 0x1.6db6db6db6d8ccbcp-5L,
     0x1.f1c71c71c9251a44p-6L, 0x1.6e8ba2e83f62a8bp-6L, 0x1.1c4ec4ff863c182ap-6L,
     0x1.c9999562bed8a7f6p-7L, 0x1.7a87dd814261ac58p-7L, 0x1.3fd9364a0ba25006p-7L,
     0x1.1329f09967af91d2p-7L, 0x1.db34c89732edd7e4p-8L, 0x1.c1975e4f1fc30b56p-8L,
     0x1.db409a12cbd665aap-9L, 0x1.b36fb1274490aea2p-7L, -0x1.2b87299636fc74c8p-6L,
     0x1.95ae7c45e051e23ep-5L, -0x1.b4c5f776b4586894p-5L, 0x1.4e135756b82a88b6p-5L}};

// asin v = lead + excess + tail.
struct Arc {
  Extended lead;
  Extended excess;
  Extended tail;

  Extended head() const { return excess + lead; }
};

// For |v| <= 1/2, with a high part of 11 bits.
inline Arc asinOf(ExtPair v) {
  const Extended whole = v.high + v.low;
  const auto [high, low] =
      extAbs(whole) < 0.25 ? belowQuarter.correction(whole, v) : belowHalf.correction(whole, v);
  // This is v + (high + low) v multiplied out, with the small products gathered in the tail.
  return {v.high, high * v.high, v.low + (low * whole + high * v.low)};
}

// acos(u)/2, for 1/2 <= u < 1. The low part of the root gets one Newton step.
inline Arc halfAcosOf(Extended u) {
  // Exact, as u is at least 1/2. It is at most 1/4, so the root stays within asinOf's range.
  const Extended square = (1 - u) * 0.5L;
  const Extended root = extSqrt(square);
  const auto [high, low] = splitAtBit<11>(root);
  // The quotient is the low part worked out afresh from the square. u = 1 must not come here: it
  // would give 0/0.
  return asinOf({high, 0.5L * (low + (square - root * high) / root)});
}

// angle - times * arc
Extended subtract(ExtPair angle, Extended times, Arc arc) {
  const Extended head = times * arc.head();
  const Extended difference = angle.high - head;
  // The head never exceeds angle.high in magnitude, so difference - angle.high shows what was
  // really subtracted, and the rounding error goes back in.
  return (((angle.low - head) - (difference - angle.high)) - times * arc.tail) + difference;
}

}  // namespace

[[gnu::flatten]] ExtResult extAsin(Extended x) {
  const Extended u = extAbs(x);
  if (u < smallBound) return smallAsin.odd(x);
  if (u < 0.25) return belowQuarter.at<11>(x);
  if (u < 0.5) return belowHalf.at<11>(x);
  // For u = 0.5 the root is 0.5 and the arc pi/6, so this gives pi/2 - 2 pi/6 = pi/6.
  if (u <= 1) return signFactor(x < 0) * (u == 1 ? extHalfPi : subtract(halfPi, 2, halfAcosOf(u)));
  // A NaN fails each comparison above and ends here too.
  return extIsNaN(x) ? x : extDefaultNaN;
}

[[gnu::flatten]] ExtResult extAcos(Extended x) {
  const Extended u = extAbs(x);
  if (u < smallAsin.twoTermsBelow) return (halfPi.low - smallAsin.odd(x)) + halfPi.high;
  if (u < smallBound) {
    // With x at least 2^-12 in magnitude, high is a multiple of 2^-43, so halfPi.high - high is
    // exact.
    const auto [high, low] = splitAtBit<31>(x);
    return (halfPi.low - (low + smallAsin.correction(x) * x)) + (halfPi.high - high);
  }
  // x keeps its sign here, so a negative one gives an angle above pi/2.
  if (u < 0.5) return subtract(halfPi, 1, asinOf(splitAtBit<11>(x)));
  if (u < 1) {
    const Arc arc = halfAcosOf(u);
    if (x < 0) return subtract(pi, 2, arc);
    // The result nears zero as u nears 1, so what rounding took from head() is added back to keep
    // the relative error small.
    return 2 * (((arc.tail + arc.excess) - (arc.head() - arc.lead)) + arc.head());
  }
  if (u == 1) return x < 0 ? extPi : 0;
  return extIsNaN(x) ? x : extDefaultNaN;
}

}  // namespace lumvm
