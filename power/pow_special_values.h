// The special values of x^y, which every scalar power shares. They are told by their encodings.
#pragma once

#include "frame/elements.h"

namespace lumvm {

enum class IntegerClass { none, odd, even };

// For a finite y other than zero.
template <std::floating_point T>
IntegerClass classifyInteger(T y) {
  const int exponent = biasedExponent(y) - exponentBias<T>;
  if (exponent < 0) return IntegerClass::none;
  if (exponent > fractionBits<T>) return IntegerClass::even;
  // For +-1 this is the lowest bit of the exponent field, which is set.
  const BitsOf<T> unitBit = BitsOf<T>{1} << (fractionBits<T> - exponent);
  if (bitsOf(y) & (unitBit - 1)) return IntegerClass::none;
  return bitsOf(y) & unitBit ? IntegerClass::odd : IntegerClass::even;
}

// An infinity or a zero, with the sign of `sign`.
template <std::floating_point T>
T beyondRange(bool overflows, T sign) {
  return copySign(overflows ? infinity<T> : T{0}, sign);
}

// How a NaN operand comes back. Of two, it is the base.
enum class NaNOperand { unchanged, quieted };

// x^y for any operands. `finitePower(|x|, y, sign)` gives sign |x|^y, for a sign of +-1 and
// operands that are finite and not zero, with |x| other than 1. Neither overflow nor underflow
// warns.
template <NaNOperand nanOperand, std::floating_point T, class FinitePower>
Outcome<T> powWithSpecialValues(T x, T y, FinitePower finitePower) {
  constexpr T one = 1;
  if (bitsOf(x) == bitsOf(one) || isZero(y)) return {one};
  if (isNaN(x) || isNaN(y)) {
    return {nanOperand == NaNOperand::quieted ? firstNaN(x, y) : isNaN(x) ? x : y};
  }

  const IntegerClass parity = isInfinite(y) ? IntegerClass::even : classifyInteger(y);
  const T sign = isNegative(x) && parity == IntegerClass::odd ? -one : one;
  if (isZero(x) && isNegative(y)) return {copySign(infinity<T>, sign), lumWarnDomain};
  if (isNegative(x) && isFinite(x) && !isZero(x) && parity == IntegerClass::none) {
    return {defaultNaN<T>, lumWarnDomain};
  }
  if (magnitudeBits(x) == bitsOf(one)) return {sign};
  if (isZero(x) || isInfinite(x) || isInfinite(y)) {
    return {beyondRange((magnitudeBits(x) > bitsOf(one)) != isNegative(y), sign)};
  }
  return {finitePower(abs(x), y, sign)};
}

}  // namespace lumvm
