// The x87 unit's extended precision: 64 significand bits, given the guard's X87::extended.
#pragma once

// On 32-bit x86 a float that is merely copied may pass through the x87 stack, which quiets a
// signalling NaN and can trap. So the Windows build keeps the compiler off that unit, except in
// the files that need it.
#if defined(_SOFT_FLOAT)
#error "This file computes in extended precision: list it in cmake/extended_sources.txt"
#endif

#include "frame/simd/bits.h"

namespace lumvm {

using Extended = long double;

static_assert(__LDBL_MANT_DIG__ == 64);

// x, held on the x87 stack. The compiler would otherwise hand work on a widened double to the SSE
// unit wherever that gives the same value in the default modes.
inline Extended onX87(Extended x) {
  asm("" : "+t"(x));
  return x;
}

// a / b with both on the stack, so that of two NaNs the one with the larger payload comes out: a
// signalling NaN that the unit read from memory would lose to a quiet one on the stack.
inline Extended divideOnX87(Extended a, Extended b) { return onX87(a) / onX87(b); }

inline Extended abs(Extended x) { return __builtin_fabsl(x); }
inline Extended sqrt(Extended x) { return __builtin_sqrtl(x); }

// The unit's own constant, which is quicker to load than 80 bits of memory.
inline Extended extendedLn2() {
  Extended ln2;
  asm("fldln2" : "=t"(ln2));
  return ln2;
}

// All 64 bits: the leading one is stored.
inline uint64_t significandOf(const Extended& x) {
  uint64_t significand;
  __builtin_memcpy(&significand, &x, sizeof significand);
  return significand;
}

// The significand's n lowest bits, as an integer: exact, from 0 to 2^n - 1. An integer reaches the
// x87 unit through memory, and must be stored there whole: a load that narrower stores before it
// only partly cover waits until they have ended. So the 32-bit build masks the bits in an SSE
// register, where it would otherwise mask two halves in general registers and join them again.
template <int n>
inline Extended lowSignificandBits(const Extended& x) {
  static_assert(0 < n && n < 64);
  if constexpr (in32BitCode) {
    const __m128i bits = _mm_and_si128(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(&x)),
                                       _mm_set_epi64x(0, (int64_t{1} << n) - 1));
    int64_t field;
    _mm_storel_epi64(reinterpret_cast<__m128i*>(&field), bits);
    Extended value;
    asm("fildll %1" : "=t"(value) : "m"(field));
    return value;
  } else {
    return static_cast<int64_t>(significandOf(x) & ((uint64_t{1} << n) - 1));
  }
}

// +-2^scale, a factor where a choice between x and -x would be a branch that nothing can predict;
// a power of two other than 1 joins it without a further product. A product with it is exact, and
// rounding to nearest is symmetric: so a result whose sign bit is clear (no NaN) may take a sign
// this way before it is rounded to a double, with the bits of setting the sign after. The 32-bit
// build then stores the double whole, where it would otherwise read it back in halves.
template <int scale = 0>
inline Extended signFactor(bool negative) {
  static_assert(-126 <= scale && scale <= 127);
  static constexpr float magnitude = fromBits(static_cast<uint32_t>(scale + 127) << 23);
  static constexpr float factors[] = {magnitude, -magnitude};
  return factors[negative];
}

constexpr int extBias = 16383;

// The top 16 bits. The compiler would load the padding with them, and a load that is wider than the
// store before it waits until all earlier work has ended.
inline int signAndExponentOf(const Extended& x) {
  int bits;
  asm("movzwl %1, %0" : "=r"(bits) : "m"(reinterpret_cast<const char(*)[2]>(&x)[4]));
  return bits;
}

// The k with 2^k <= |x| < 2^(k+1).
inline int exponentOf(const Extended& x) { return (signAndExponentOf(x) & 0x7fff) - extBias; }

}  // namespace lumvm
