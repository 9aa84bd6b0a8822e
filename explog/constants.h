// The numbers that the exponentials and logarithms share, with each other and with later families.
#pragma once

#include "frame/simd/simd.h"

namespace lumvm {

// ln 2, rounded to nearest.
template <class T>
constexpr T lnTwo = 0x1.62e43p-1f;
template <>
inline constexpr double lnTwo<double> = 0x1.62e42fefa39efp-1;

// The high part has 15 or 42 bits, so that any exponent times it is exact.
template <class T>
constexpr TwoPart<T> lnTwoInParts{0x1.62e4p-1f, 0x1.7f7d1cp-20f};
template <>
inline constexpr TwoPart<double> lnTwoInParts<double>{0x1.62e42fefa38p-1, 0x1.ef35793c7673p-45};

// With a high part of 32 bits, which leaves room for a table's high parts in an exact sum.
constexpr TwoPart<double> lnTwoInShortParts{0x1.62e42feep-1, 0x1.a39ef35793c76p-33};

// 1/ln 2
template <class T>
constexpr T log2OfE = T(0x1.71547652b82fep0);

constexpr float rootOfHalf = 0x1.6a09e6p-1f;

// Every bit is set, the sign's too.
template <class T>
constexpr T allOnesNaN = fromBits(~BitsOf<T>{0});

}  // namespace lumvm
