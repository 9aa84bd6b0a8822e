// Floats and doubles by their encodings, singly and in vectors: fields, signs, classes, screens.
// Nothing here does floating-point arithmetic, so nothing raises an exception or heeds a mode.
#pragma once

#include <bit>

#include "frame/simd/vector.h"

namespace lumvm {

// The layout of float or double, or of the elements of a vector of them.
template <class T>
struct Format;

template <>
struct Format<float> {
  using Scalar = float;
  using Bits = uint32_t;
  static constexpr int fractionBits = 23;
  static constexpr int bias = 127;
};

template <>
struct Format<double> {
  using Scalar = double;
  using Bits = uint64_t;
  static constexpr int fractionBits = 52;
  static constexpr int bias = 1023;
};

template <class T>
struct Format<Vector<T>> : Format<T> {};

template <class T>
using ScalarOf = typename Format<T>::Scalar;
template <class T>
using BitsOf = typename Format<T>::Bits;
template <class T>
using MaskOf = Mask<Vector<ScalarOf<T>>::lanes>;

template <class T>
constexpr int fractionBits = Format<T>::fractionBits;
template <class T>
constexpr int exponentBias = Format<T>::bias;
template <class T>
constexpr BitsOf<T> signBit = BitsOf<T>{1} << (8 * sizeof(BitsOf<T>) - 1);
template <class T>
constexpr BitsOf<T> fractionField = (BitsOf<T>{1} << fractionBits<T>)-1;
template <class T>
constexpr BitsOf<T> exponentField = ~(signBit<T> | fractionField<T>);
template <class T>
constexpr BitsOf<T> quietBit = BitsOf<T>{1} << (fractionBits<T> - 1);

constexpr uint32_t bitsOf(float x) { return std::bit_cast<uint32_t>(x); }
constexpr uint64_t bitsOf(double x) { return std::bit_cast<uint64_t>(x); }
inline Bits4 bitsOf(Float4 x) { return reinterpret<Bits4>(x); }
inline Bits2 bitsOf(Double2 x) { return reinterpret<Bits2>(x); }
inline Bits4 bitsOf(Mask4 m) { return reinterpret<Bits4>(m); }
inline Bits2 bitsOf(Mask2 m) { return reinterpret<Bits2>(m); }

constexpr float fromBits(uint32_t bits) { return std::bit_cast<float>(bits); }
constexpr double fromBits(uint64_t bits) { return std::bit_cast<double>(bits); }
inline Float4 fromBits(Bits4 bits) { return reinterpret<Float4>(bits); }
inline Double2 fromBits(Bits2 bits) { return reinterpret<Double2>(bits); }

template <class T>
constexpr T infinity = fromBits(exponentField<T>);
template <class T>
constexpr T largestFinite = fromBits(BitsOf<T>(exponentField<T> - 1));
template <class T>
constexpr T smallestNormal = fromBits(BitsOf<T>(fractionField<T> + 1));
// What the processor makes of an invalid operation: quiet, negative, with no payload.
template <class T>
constexpr T defaultNaN = fromBits(signBit<T> | exponentField<T> | quietBit<T>);

// A float, a double, or a vector of either.
template <class T>
concept Real = std::same_as<T, float> || std::same_as<T, double> || std::same_as<T, Float4> ||
    std::same_as<T, Double2>;

template <Real T>
constexpr auto magnitudeBits(T x) {
  return bitsOf(x) & ~signBit<T>;
}

// The sign bit alone, in its place.
template <Real T>
constexpr auto signOf(T x) {
  return bitsOf(x) & signBit<T>;
}

template <Real T>
constexpr T abs(T x) {
  return fromBits(magnitudeBits(x));
}

// x with its sign inverted where `sign`, a result of signOf, is set.
template <Real T>
constexpr T flipSign(T x, decltype(signOf(x)) sign) {
  return fromBits(bitsOf(x) ^ sign);
}

// x made negative where `sign`, a result of signOf, is set.
template <Real T>
constexpr T orSign(T x, decltype(signOf(x)) sign) {
  return fromBits(bitsOf(x) | sign);
}

template <Real T>
constexpr T copySign(std::type_identity_t<T> magnitude, T sign) {
  return orSign(abs(magnitude), signOf(sign));
}

// A NaN with its quiet bit set; sign and payload stay.
template <Real T>
constexpr T quieted(T nan) {
  return fromBits(bitsOf(nan) | quietBit<T>);
}

// 2^n, for an n that makes it a normal number.
template <std::floating_point T>
constexpr T powerOfTwo(int n) {
  return fromBits(BitsOf<T>(n + exponentBias<T>) << fractionBits<T>);
}

// The significand of x times 2^exponent.
template <int exponent, Real V>
constexpr V inBinade(V x) {
  return fromBits((bitsOf(x) & fractionField<V>) | bitsOf(powerOfTwo<ScalarOf<V>>(exponent)));
}

template <Real V>
constexpr V inUnitBinade(V x) {
  return inBinade<0>(x);
}

// The reciprocal of the power of two in x, for an x that makes both normal.
template <Real V>
constexpr V inverseOfBinade(V x) {
  return fromBits(2 * bitsOf(ScalarOf<V>(1)) - (bitsOf(x) & exponentField<V>));
}

// Single elements.

template <std::floating_point T>
constexpr int biasedExponent(T x) {
  return static_cast<int>(magnitudeBits(x) >> fractionBits<T>);
}

template <std::floating_point T>
constexpr bool isNaN(T x) {
  return magnitudeBits(x) > exponentField<T>;
}

template <std::floating_point T>
constexpr bool isInfinite(T x) {
  return magnitudeBits(x) == exponentField<T>;
}

template <std::floating_point T>
constexpr bool isFinite(T x) {
  return magnitudeBits(x) < exponentField<T>;
}

template <std::floating_point T>
constexpr bool isZero(T x) {
  return magnitudeBits(x) == 0;
}

// By the sign bit, so also -0 and a NaN that has it.
template <std::floating_point T>
constexpr bool isNegative(T x) {
  return signOf(x) != 0;
}

constexpr uint32_t highWord(double x) { return static_cast<uint32_t>(bitsOf(x) >> 32); }
constexpr uint32_t lowWord(double x) { return static_cast<uint32_t>(bitsOf(x)); }

// What an SSE operation gives when an operand is a NaN: the first NaN, made quiet. The compiler
// commutes + and *, so write this where the payload is promised.
template <std::floating_point T>
constexpr T firstNaN(T a, T b) {
  return quieted(isNaN(a) ? a : b);
}

// Screens. They order encodings as integers, so a NaN lies beyond infinity.

inline Mask4 magnitudeAbove(Float4 x, float bound) {
  return asSigned(magnitudeBits(x)) > bitsOf(bound);
}

inline Mask4 magnitudeAtLeast(Float4 x, float bound) {
  return asSigned(magnitudeBits(x)) > bitsOf(bound) - 1;
}

// The lanes whose bits, as unsigned integers, are not within [first, last].
inline Mask4 outside(Bits4 bits, uint32_t first, uint32_t last) {
  // Against a negative constant that it can see, GCC makes the opposite comparison and inverts it.
  Int4 bound = last - first + signBit<float>;
  asm("" : "+x"(bound.native));
  // The subtraction wraps what lies below `first` around to the top.
  return asSigned(bits - (first + signBit<float>)) > bound;
}

// The lanes not within [first, last], which are positive.
inline Mask4 outside(Float4 x, float first, float last) {
  return outside(bitsOf(x), bitsOf(first), bitsOf(last));
}

// The upper 32 bits of each double in both halves of its lane, so that comparing them gives a
// mask that asMask2 can take.
inline Bits4 highWords(Double2 x) {
  return (Bits4::Native)_mm_shuffle_epi32((__m128i)x.native, _MM_SHUFFLE(3, 3, 1, 1));
}

inline Mask2 asMask2(Mask4 m) { return {m.native}; }

// The lanes whose upper 32 bits, without the sign, are at least `bound`.
inline Mask2 highWordAtLeast(Double2 x, uint32_t bound) {
  return asMask2(asSigned(highWords(x) & ~signBit<float>) > bound - 1);
}

// The lanes whose upper 32 bits, with the sign, are not within [first, last].
inline Mask2 highWordOutside(Double2 x, uint32_t first, uint32_t last) {
  return asMask2(outside(highWords(x), first, last));
}

inline Mask4 notPositiveNormal(Float4 x) {
  return outside(x, smallestNormal<float>, largestFinite<float>);
}

inline Mask2 notPositiveNormal(Double2 x) {
  return highWordOutside(x, highWord(smallestNormal<double>), highWord(largestFinite<double>));
}

// Zeros, subnormals, infinities and NaNs.
template <Real V>
MaskOf<V> notNormal(V x) {
  return notPositiveNormal(abs(x));
}

inline Mask4 notFinite(Float4 x) { return magnitudeAtLeast(x, infinity<float>); }
inline Mask2 notFinite(Double2 x) { return highWordAtLeast(x, highWord(infinity<double>)); }

// The lanes whose sign bit is set.
inline Mask4 isNegative(Float4 x) {
  return {fromBits(asUnsigned(asSigned(bitsOf(x)) >> 31)).native};
}
inline Mask2 isNegative(Double2 x) { return asMask2(isNegative(fromBits(highWords(x)))); }

}  // namespace lumvm
