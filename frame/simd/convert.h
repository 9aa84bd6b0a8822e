// Conversions between integers, floats and doubles in vectors.
#pragma once

#include "frame/simd/bits.h"

namespace lumvm {

// Adding this to a value of less than a third of its size rounds that to an integer, in the mode
// in force, and leaves the integer in the low bits of the sum's encoding.
template <class T>
constexpr ScalarOf<T> shifter = ScalarOf<T>(BitsOf<T>{3} << (fractionBits<T> - 1));

inline Float4 toFloat(Int4 n) { return _mm_cvtepi32_ps((__m128i)n.native); }
inline Int4 roundToInt(Float4 x) { return (Int4::Native)_mm_cvtps_epi32(x.native); }

// Lanes 0 and 1, or 2 and 3, as doubles.
inline Double2 widenLow(Float4 x) { return _mm_cvtps_pd(x.native); }
inline Double2 widenHigh(Float4 x) { return _mm_cvtps_pd(_mm_movehl_ps(x.native, x.native)); }
inline Double2 widenLow(Int4 n) { return _mm_cvtepi32_pd((__m128i)n.native); }
inline Double2 widenHigh(Int4 n) { return widenLow(shuffle<2, 3, 2, 3>(n, n)); }

// The same, also where denormals-are-zero reads a subnormal float as a zero of its sign. Such a
// float is its fraction field times 2^-149, and both the conversion and the product are exact.
inline Double2 widenLowExactly(Float4 x) {
  const Double2 wide = widenLow(x);
  const Double2 subnormal = widenLow(asSigned(bitsOf(x) & fractionField<float>)) * 0x1p-149;
  return select(wide == 0.0, orSign(subnormal, signOf(wide)), wide);
}
inline Double2 widenHighExactly(Float4 x) {
  return widenLowExactly(_mm_movehl_ps(x.native, x.native));
}

// Two doubles rounded into lanes 0 and 1; the other lanes are zero.
inline Float4 narrow(Double2 x) { return _mm_cvtpd_ps(x.native); }

inline Float4 narrow(Double2 low, Double2 high) {
  return _mm_movelh_ps(narrow(low).native, narrow(high).native);
}

inline Mask4 narrow(Mask2 low, Mask2 high) {
  return {_mm_shuffle_ps(low.native, high.native, _MM_SHUFFLE(3, 1, 3, 1))};
}

// The lower or the upper 32 bits of four 64-bit lanes.
inline Bits4 lowWords(Bits2 a, Bits2 b) {
  return shuffle<0, 2, 0, 2>(reinterpret<Bits4>(a), reinterpret<Bits4>(b));
}
inline Bits4 highWords(Bits2 a, Bits2 b) {
  return shuffle<1, 3, 1, 3>(reinterpret<Bits4>(a), reinterpret<Bits4>(b));
}

// Two integers, each in the lower 32 bits of its lane and signed, as doubles.
inline Double2 toDouble(Bits2 n) { return widenLow(asSigned(lowWords(n, n))); }

// Runs a formula in double precision on four floats, and rounds its results once.
template <class Formula, std::same_as<Float4>... X>
Float4 inDouble(Formula formula, X... x) {
  return narrow(formula(widenLow(x)...), formula(widenHigh(x)...));
}

}  // namespace lumvm
