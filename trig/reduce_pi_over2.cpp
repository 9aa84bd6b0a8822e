// |x| is counted in eighths of a turn, and an odd count is rounded up. Below 2^30 that multiple of
// pi/4 is subtracted in short parts; from there on |x| is multiplied by those chunks of 4/pi that
// give more than whole turns.
#include "trig/reduce_pi_over2.h"

#include "trig/reduction.h"
#include "trig/tables/four_over_pi_chunks.h"

namespace lumvm {
namespace {

using Pair = TwoPart<double>;

constexpr int firstExponentByChunks = exponentBias<double> + 30;

// Adds a term, and collects the rounding error in the low part.
Pair plus(Pair sum, double term) {
  const Pair next = fastTwoSum(sum.high, term);
  return {next.high, next.low + sum.low};
}

// The leading parts have at most 28 bits, for a count below 2^24.
Pair lessFewEighths(double a, double count) {
  constexpr double parts[] = {0x1.921fb54p-1, 0x1.10b4612p-31, -0x1.676733cp-61,
                              0x1.1701b839a252p-89};
  const Pair r = plus(fastTwoSum(a - count * parts[0], -count * parts[1]), -count * parts[2]);
  return {r.high, r.low - count * parts[3]};
}

// The leading parts have at most 21 bits, for a count below 2^31.
Pair lessManyEighths(double a, double count) {
  constexpr double parts[] = {0x1.921fap-1, 0x1.54443p-21, -0x1.73dcap-44, -0x1.3b39ap-64,
                              0x1.45c06e0e68948p-87};
  const Pair rough = plus(fastTwoSum(a - count * parts[0], -count * parts[1]), -count * parts[2]);
  const Pair r = plus(fastTwoSum(rough.high, rough.low), -count * parts[3]);
  return {r.high, r.low - count * parts[4]};
}

QuadrantAngle bySubtraction(double a) {
  const int quarterTurns = (static_cast<int>(a * (4 * oneOverPi<double>)) + 1) / 2;
  const double count = 2 * quarterTurns;
  const Pair r = a < 0x1p23 ? lessFewEighths(a, count) : lessManyEighths(a, count);
  return {static_cast<unsigned>(quarterTurns), fastTwoSum(r.high, r.low)};
}

// (fraction + last) pi/4. The head has few enough bits for an exact product with the high part.
Pair eighthsToRadians(Pair fraction, double last) {
  constexpr double quarterPiHigh = 0x1.921fb4p-1;
  constexpr double quarterPiLow = 0x1.4442d18469899p-25;
  const double whole = fraction.high + last;
  const double scaled = whole * 0x1.8p26;
  const double head = (whole + scaled) - scaled;
  const double rest = ((fraction.high - head) + last) + fraction.low;
  return fastTwoSum(head * quarterPiHigh, quarterPiHigh * rest + (rest + head) * quarterPiLow);
}

QuadrantAngle byChunks(double a) {
  constexpr int chunkBits = 25;
  const int excess = biasedExponent(a) - firstExponentByChunks;
  const double* chunk = fourOverPiChunks + excess / chunkBits;
  // Either half times a chunk is exact. `high` times chunk[0] is whole turns, as is all before it.
  const auto [high, low] = cut<26>(a * 0x1p-200);

  // The leading bits of the first products are whole turns too.
  Pair eighths = fastTwoSum(low * chunk[0], high * chunk[1]);
  const int keptBits = 37 - excess % chunkBits;
  eighths.high -= fromBits(bitsOf(eighths.high + eighths.low) >> keptBits << keptBits);
  eighths = plus(plus(eighths, low * chunk[1]), high * chunk[2]);

  // The count may pass 2^31, so it is rounded down as a double and read from its bits.
  const double estimate = ((eighths.high + eighths.low) + low * chunk[2]) + high * chunk[3];
  double count = nearestMultiple(estimate, 1.0).k;
  if (count > estimate) count -= 1;
  const uint32_t countBits = lowWord(count + shifter<double>);

  Pair fraction = fastTwoSum(eighths.high - count, eighths.low);
  if (countBits & 1) fraction.high -= 1;
  for (int k = 2; k < 5; ++k) fraction = plus(plus(fraction, low * chunk[k]), high * chunk[k + 1]);
  const auto pair = [&, low = low, high = high](int k) {
    return low * chunk[k] + high * chunk[k + 1];
  };
  return {(countBits + 1) / 2, eighthsToRadians(plus(plus(fraction, pair(5)), pair(6)), pair(7))};
}

}  // namespace

QuadrantAngle reducePiOver2(double x) {
  const double a = abs(x);
  const auto [count, r] =
      biasedExponent(a) < firstExponentByChunks ? bySubtraction(a) : byChunks(a);
  if (isNegative(x)) return {-count & 3, {-r.high, -r.low}};
  return {count & 3, r};
}

}  // namespace lumvm
