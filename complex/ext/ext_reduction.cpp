// The reduction of large angles. The two halves of x's significand times groups of 31 bits of 4/pi
// are exact products. Those that are multiples of 8 are whole turns and are left out; the next few
// give the octant, and the rest a fraction long enough to survive any cancellation.
#include "complex/ext/ext_reduction.h"

#include "complex/tables/ext_two_over_pi_table.h"

namespace lumvm {
namespace {

// A positive x with the low `bits` bits of its significand cleared.
Extended withoutLowBits(Extended x, int bits) {
  return fromFields(significandOf(x) >> bits << bits, exponentOf(x));
}

// x 4/pi, less whole turns, as the sum of high(i) + low(i) for i = 0, 1, ... Each pair is 2^-31 of
// the one before it.
struct Products {
  ExtPair x;
  const Extended* groups;

  Extended high(int i) const { return x.high * groups[i + 1]; }
  Extended low(int i) const { return x.low * groups[i]; }
  Extended pair(int i) const { return low(i) + high(i); }
};

// `start` plus the products from pair 1 on. Each sum is exact for as long as the terms cancel.
ExtPair sumOfFraction(Extended start, const Products& p) {
  Extended sum = start;
  for (int i = 1; i <= 3; ++i) sum = (sum + p.low(i)) + p.high(i);
  return fastTwoSum((sum + p.pair(4)) + p.pair(5), p.pair(6));
}

}  // namespace

ExtReduction extReducePiOver4(Extended x) {
  constexpr double quarterPiHigh = 0x1.921fb544p-1;
  constexpr double quarterPiLow = 0x1.0b4611a626331p-35;

  // Below 2^34 the excess is negative, and the division, which truncates, still gives group 0.
  const int excess = exponentOf(x) - 34;
  const Extended y = x * 0x1p-217;
  const Extended yHigh = withoutLowBits(y, 32);
  Products p{{yHigh, y - yHigh}, extTwoOverPiTable + excess / 31};

  // Where the first pair would leave no room for a fraction, its whole turns go first.
  ExtPair lead{0, 0};
  if (excess % 31 >= 17) {
    const auto [sum, error] = fastTwoSum(p.low(0), p.high(0));
    lead = {sum - withoutLowBits(sum + error, 24), error};
    ++p.groups;
  }

  const Extended first = lead.high + p.low(0);
  const Extended head = first + p.high(0);
  const Extended tail = ((lead.low + first) - head) + p.high(0);
  const Extended octants = ((head + tail) + p.low(1)) + p.high(1);

  Extended whole = toPlaces<0>(octants);
  if (whole > octants) whole -= 1;
  const auto count = static_cast<uint32_t>(significandOf(whole + extShifter<63>));
  const int odd = count & 1;

  const auto [high, low] = sumOfFraction((tail + (head - whole)) - odd, p);
  const auto r =
      splitAtBit<51>((low * quarterPiHigh + (high + low) * quarterPiLow) + high * quarterPiHigh);
  return {{static_cast<double>(r.high), static_cast<double>(r.low)}, count + odd};
}

}  // namespace lumvm
