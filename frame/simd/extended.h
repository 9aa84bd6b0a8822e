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

}  // namespace lumvm
