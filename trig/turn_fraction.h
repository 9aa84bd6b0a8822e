// From a fraction of a turn, in fixed point, to a table index and a remainder in radians: the
// second half of reducing a large angle modulo 2 pi, in either precision.
#pragma once

#include "trig/table_step.h"

namespace lumvm {

template <class T>
struct TwoPi;

// `high` times a factor of `factorBits` is exact, and high + low is 2 pi.
template <>
struct TwoPi<Float4> {
  static constexpr float high = 0x1.922p2f;
  static constexpr float low = -0x1.2aeef4p-16f;
  static constexpr int factorBits = 12;
};

template <>
struct TwoPi<Double2> {
  static constexpr double high = 0x1.921fb54p2;
  static constexpr double low = 0x1.10b4611a62633p-28;
  static constexpr int factorBits = 26;
};

// `upper` and `lower` are the two words of |x|/(2 pi) mod 1. The table has `rows` to a turn.
template <int rows, Real V>
TableAngle<V> angleOfTurnFraction(V x, Encoding<V> upper, Encoding<V> lower) {
  using Scalar = ScalarOf<V>;
  constexpr int width = fractionBits<V>;
  constexpr int spare = 8 * sizeof(Scalar) - width;
  const auto carrier = [&](int exponent) {
    return orSign(V(powerOfTwo<Scalar>(exponent)), signOf(x));
  };
  const auto under = [](V power, Encoding<V> bits) {
    return fromBits(bitsOf(power) | (bits & fractionField<V>));
  };

  // The two words fill the fraction fields of three powers of two. Taking those away again is
  // exact; with the first go the table's steps.
  constexpr Scalar stepShifter = shifter<V> / rows;
  const V leading = under(carrier(0), upper >> spare);
  const V shifted = stepShifter + leading;
  const V first = leading - (shifted - stepShifter);
  const V second =
      under(carrier(-width), upper << (width - spare) | lower >> 2 * spare) - carrier(-width);
  const V third = under(carrier(-2 * width), lower << (width - 2 * spare)) - carrier(-2 * width);

  const TwoPart<V> turns = fastTwoSum(first, second);
  const auto [head, rest] = cut<TwoPi<V>::factorBits>(turns.high);
  const V small = (TwoPi<V>::high * rest + TwoPi<V>::low * head) +
                  (4 * halfPi<V> * (turns.low + third) + TwoPi<V>::low * rest);
  const TwoPart<V> r = fastTwoSum(TwoPi<V>::high * head, small);

  // Fixed point would lose the relative accuracy of a tiny angle, which is its own remainder.
  const auto tiny = abs(x) <= powerOfTwo<Scalar>(-20);
  return {bitsOf(shifted) & (rows - 1), {select(tiny, x, r.high), unless(tiny, r.low)}};
}

}  // namespace lumvm
