// What the extended-precision routines are written with: fields, signs, splits and short series.
#pragma once

#include "frame/simd/extended.h"
#include "frame/simd/polynomial.h"
#include "frame/simd/two_part.h"

namespace lumvm {

using ExtPair = TwoPart<Extended>;

constexpr Extended extInfinity = __builtin_infl();
constexpr Extended extDefaultNaN = -__builtin_nanl("");
constexpr Extended extPi = 0x1.921fb54442d1846ap1L;
constexpr Extended extHalfPi = extPi / 2;

// Fields.

constexpr uint64_t extIntegerBit = uint64_t{1} << 63;

// A positive number, from a significand with its integer bit set.
inline Extended fromFields(uint64_t significand, int exponent) {
  const auto biased = static_cast<std::uint16_t>(exponent + extBias);
  Extended x;
  __builtin_memcpy(&x, &significand, sizeof significand);
  __builtin_memcpy(reinterpret_cast<char*>(&x) + 8, &biased, 2);
  return x;
}

// |x| 2^(exponent - k), for the k with 2^k <= |x| < 2^(k+1): its significand with a new exponent.
// A load that narrower stores before it only partly cover waits until they have ended, which costs
// the 32-bit build more, as it stores the significand in halves: so there the fields are joined in
// an SSE register and stored whole.
inline Extended withExponent(const Extended& x, int exponent) {
  if constexpr (in32BitCode) {
    const __m128i significand = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(&x));
    uint8_t fields[16];
    _mm_storeu_si128(reinterpret_cast<__m128i*>(fields),
                     _mm_insert_epi16(significand, exponent + extBias, 4));
    Extended value;
    asm("fldt %1" : "=t"(value) : "m"(fields));
    return value;
  } else {
    return fromFields(significandOf(x), exponent);
  }
}

// These read the encoding, which leaves the x87 unit free for the arithmetic.
inline bool extIsNegative(const Extended& x) { return signAndExponentOf(x) >> 15; }
inline bool extIsNormal(const Extended& x) {
  const int exponent = exponentOf(x);
  return exponent > -extBias && exponent <= extBias;
}

// x 2^n. Beyond the range of a double the power comes in two halves, each of which is finite.
inline Extended scaled(Extended x, int n) {
  if (n > -exponentBias<double> && n <= exponentBias<double>) return x * powerOfTwo<double>(n);
  return (x * fromFields(extIntegerBit, n / 2)) * fromFields(extIntegerBit, n - n / 2);
}

// Signs.

inline Extended extAbs(Extended x) { return abs(x); }
inline Extended extAbsOfDouble(double x) { return extAbs(x); }
inline bool extIsNaN(Extended x) { return __builtin_isnan(x); }

// Splits.

// 1.5 * 2^n: a sum with it has its last bit at 2^(n - 63).
template <int n>
constexpr double extShifter = 1.5 * powerOfTwo<double>(n);

// x rounded to a multiple of 2^-places.
template <int places>
Extended toPlaces(Extended x) {
  constexpr double large = extShifter<63 - places>;
  return (x + large) - large;
}

// x rounded to about so many significant bits.
template <int bits>
Extended toBits(Extended x) {
  const Extended large = extShifter<63 - bits> * x;
  return (x + large) - large;
}

template <int places>
ExtPair splitAtPlace(Extended x) {
  const Extended high = toPlaces<places>(x);
  return {high, x - high};
}

template <int bits>
ExtPair splitAtBit(Extended x) {
  const Extended high = toBits<bits>(x);
  return {high, x - high};
}

// Series.

// Below this magnitude the first term of a series is all of it.
constexpr double extNegligible = 0x1p-75;

// Near zero, an even function as 1 + P(x^2) or an odd one as x + P(x^2) x. P has no constant term,
// and as few others as the size of x allows.
struct SmallSeries {
  double oneTermBelow;
  double twoTermsBelow;
  Extended oneTerm;
  Extended twoTerms[2];
  Extended fourTerms[4];

  Extended correction(Extended x) const {
    if (extAbs(x) < oneTermBelow) return (oneTerm * x) * x;
    const Extended square = x * x;
    if (extAbs(x) < twoTermsBelow) return horner(square, twoTerms) * square;
    return twoChains(square, fourTerms);
  }

  Extended even(Extended x) const { return 1 + correction(x); }
  Extended odd(Extended x) const { return extAbs(x) < extNegligible ? x : x + correction(x) * x; }
};

}  // namespace lumvm
