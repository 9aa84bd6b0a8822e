// Doubles of any size modulo 2 pi, without a branch. The significand times the window of 1/(2 pi)
// that belongs to its exponent is the fraction of a turn; the bits above the window only add whole
// turns.
#pragma once

#include "trig/tables/inv_two_pi_by_exponent.h"
#include "trig/turn_fraction.h"

namespace lumvm {

// x = j pi/256 + r modulo 2 pi, for either sign. Infinities and NaNs give a j in range, but no
// meaning.
inline TableAngle<Double2> reduceLargeTwoPi(Double2 x) {
  const auto low = [](Bits2 n) { return n & 0xffffffff; };
  const auto high = [](Bits2 n) { return n >> 32; };
  const auto [top, middle, bottom] =
      gather(invTwoPiByExponent, magnitudeBits(x) >> fractionBits<double>);
  const Bits2 significand = (bitsOf(x) & fractionField<double>) | (fractionField<double> + 1);

  // Long multiplication in digits of 32 bits, lowest column first. The significand's upper digit
  // has 21 bits, so its products need no splitting. What is left out costs a few units of 2^-128.
  const auto byLower = [&](Bits2 digit) { return multiplyLowWords(significand, digit); };
  const auto byUpper = [&](Bits2 digit) { return multiplyLowWords(high(significand), digit); };
  const auto column = [&](Bits2 digit, Bits2 digitBelow, Bits2 below) {
    return low(byLower(digit)) + byUpper(digitBelow) + high(byLower(digitBelow)) + high(below);
  };
  const Bits2 first = column(middle, high(bottom), byUpper(bottom));
  const Bits2 second = column(high(middle), middle, first);
  const Bits2 third = column(top, high(middle), second);
  const Bits2 fourth = column(high(top), top, third);
  return angleOfTurnFraction<512>(x, fourth << 32 | low(third), second << 32 | low(first));
}

}  // namespace lumvm
