// Sixteen-byte vectors with the operators of their elements.
//
// A scalar turns into a vector wherever one is expected, but only a scalar of the element's own
// type: a double constant in a float formula, which would round twice, does not compile.
#pragma once

#include <pmmintrin.h>

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace lumvm {

using std::int32_t;
using std::int64_t;
using std::size_t;
using std::uint32_t;
using std::uint64_t;

// The 32-bit build: half as many vector registers, and 64-bit integers in pairs of general ones.
constexpr bool in32BitCode = sizeof(void*) == 4;
constexpr int vectorRegisters = in32BitCode ? 8 : 16;

// The outcome of a comparison: all ones in the lanes where it holds.
template <int lanes>
struct Mask {
  __m128 native;

  friend Mask operator&(Mask a, Mask b) { return {_mm_and_ps(a.native, b.native)}; }
  friend Mask operator|(Mask a, Mask b) { return {_mm_or_ps(a.native, b.native)}; }
  friend Mask operator^(Mask a, Mask b) { return {_mm_xor_ps(a.native, b.native)}; }
  friend Mask operator~(Mask a) { return {_mm_xor_ps(a.native, (__m128)_mm_set1_epi32(-1))}; }
};

using Mask4 = Mask<4>;
using Mask2 = Mask<2>;

// Bit k is set where lane k of the mask is.
inline unsigned laneMask(Mask4 m) { return _mm_movemask_ps(m.native); }
inline unsigned laneMask(Mask2 m) { return _mm_movemask_pd(_mm_castps_pd(m.native)); }

template <int lanes>
bool any(Mask<lanes> m) {
  return laneMask(m) != 0;
}

namespace detail {
template <class T>
struct Register {
  using Type [[gnu::vector_size(16)]] = T;
};
}  // namespace detail

// A scalar that may stand for a vector of T.
template <class S, class T>
concept ScalarFor =
    std::same_as<S, T> || std::conjunction_v<std::is_integral<S>, std::is_integral<T>>;

template <class T>
struct Vector {
  static constexpr int lanes = 16 / sizeof(T);
  static constexpr bool integral = std::integral<T>;
  // SSE3 can't compare 64-bit integers: see highWords in bits.h.
  static constexpr bool comparable = !integral || lanes == 4;
  using Element = T;
  using Native = typename detail::Register<T>::Type;

  Native native;

  Vector() = default;

  Vector(Native n) : native(n) {}

  template <ScalarFor<T> S>
  Vector(S scalar) {
    const T s = static_cast<T>(scalar);
    if constexpr (std::same_as<T, float>) {
      // GCC builds a float constant with a load and a shuffle at every use, even inside a loop, but
      // loads an integer constant whole. The empty statement hides that this one is a float.
      __m128i bits = _mm_set1_epi32(__builtin_bit_cast(int32_t, s));
      asm("" : "+x"(bits));
      native = (Native)bits;
    } else if constexpr (lanes == 4) {
      native = Native{s, s, s, s};
    } else {
      native = Native{s, s};
    }
  }

  T operator[](int lane) const { return native[lane]; }

  friend Vector operator-(Vector a) { return -a.native; }
  friend Vector operator+(Vector a, Vector b) { return a.native + b.native; }
  friend Vector operator-(Vector a, Vector b) { return a.native - b.native; }
  friend Vector operator*(Vector a, Vector b) { return a.native * b.native; }
  friend Vector operator/(Vector a, Vector b) { return a.native / b.native; }

  friend Vector operator~(Vector a) requires integral { return ~a.native; }
  friend Vector operator&(Vector a, Vector b) requires integral { return a.native & b.native; }
  friend Vector operator|(Vector a, Vector b) requires integral { return a.native | b.native; }
  friend Vector operator^(Vector a, Vector b) requires integral { return a.native ^ b.native; }
  friend Vector operator<<(Vector a, int n) requires integral { return a.native << n; }
  friend Vector operator>>(Vector a, int n) requires integral { return a.native >> n; }

  friend Mask<lanes> operator==(Vector a, Vector b) requires comparable {
    return {(__m128)(a.native == b.native)};
  }
  friend Mask<lanes> operator!=(Vector a, Vector b) requires comparable {
    return {(__m128)(a.native != b.native)};
  }
  friend Mask<lanes> operator<(Vector a, Vector b) requires comparable {
    return {(__m128)(a.native < b.native)};
  }
  friend Mask<lanes> operator<=(Vector a, Vector b) requires comparable {
    return {(__m128)(a.native <= b.native)};
  }
  friend Mask<lanes> operator>(Vector a, Vector b) requires comparable { return b < a; }
  friend Mask<lanes> operator>=(Vector a, Vector b) requires comparable { return b <= a; }
};

using Float4 = Vector<float>;
using Double2 = Vector<double>;
using Bits4 = Vector<uint32_t>;  // the encodings of four floats; wraps around, shifts in zeros
using Bits2 = Vector<uint64_t>;  // the encodings of two doubles
using Int4 = Vector<int32_t>;    // compares as signed, shifts in the sign

// The same sixteen bytes as another vector type.
template <class To, class From>
To reinterpret(From v) {
  return (typename To::Native)v.native;
}

inline Int4 asSigned(Bits4 v) { return reinterpret<Int4>(v); }
inline Bits4 asUnsigned(Int4 v) { return reinterpret<Bits4>(v); }

// `value` in the lanes where the mask is set, and zero bits in the others.
template <class T>
Vector<T> where(Mask<Vector<T>::lanes> m, Vector<T> value) {
  return (typename Vector<T>::Native)_mm_and_ps(m.native, (__m128)value.native);
}

// `value` in the lanes where the mask is clear, and zero bits in the others.
template <class T>
Vector<T> unless(Mask<Vector<T>::lanes> m, Vector<T> value) {
  return (typename Vector<T>::Native)_mm_andnot_ps(m.native, (__m128)value.native);
}

namespace detail {
template <class T>
Vector<T> blend(Mask<Vector<T>::lanes> m, Vector<T> ifSet, Vector<T> ifClear) {
  return (typename Vector<T>::Native)_mm_or_ps((__m128)where(m, ifSet).native,
                                               (__m128)unless(m, ifClear).native);
}
}  // namespace detail

// m ? a : b in each lane.
inline Float4 select(Mask4 m, Float4 a, Float4 b) { return detail::blend(m, a, b); }
inline Double2 select(Mask2 m, Double2 a, Double2 b) { return detail::blend(m, a, b); }
inline Bits4 select(Mask4 m, Bits4 a, Bits4 b) { return detail::blend(m, a, b); }
inline Bits2 select(Mask2 m, Bits2 a, Bits2 b) { return detail::blend(m, a, b); }

// The second operand is returned when either is a NaN; screens and table bounds rest on that.
inline Float4 min(Float4 a, Float4 b) { return _mm_min_ps(a.native, b.native); }
inline Float4 max(Float4 a, Float4 b) { return _mm_max_ps(a.native, b.native); }
inline Double2 min(Double2 a, Double2 b) { return _mm_min_pd(a.native, b.native); }
inline Double2 max(Double2 a, Double2 b) { return _mm_max_pd(a.native, b.native); }

// a + b and a * b as written, which give a's NaN where both are NaNs. The compiler commutes the
// plain operators, so write these where that NaN is promised. Both operands are in registers: an
// SSE operand in memory must be aligned, and GCC would take an unaligned load for one.
inline Float4 addInOrder(Float4 a, Float4 b) {
  asm("addps %1, %0" : "+x"(a.native) : "x"(b.native));
  return a;
}
inline Double2 addInOrder(Double2 a, Double2 b) {
  asm("addpd %1, %0" : "+x"(a.native) : "x"(b.native));
  return a;
}
inline Float4 multiplyInOrder(Float4 a, Float4 b) {
  asm("mulps %1, %0" : "+x"(a.native) : "x"(b.native));
  return a;
}
inline Double2 multiplyInOrder(Double2 a, Double2 b) {
  asm("mulpd %1, %0" : "+x"(a.native) : "x"(b.native));
  return a;
}
// Of single doubles, whose operand in memory needs no alignment.
inline double addInOrder(double a, double b) {
  asm("addsd %1, %0" : "+x"(a) : "xm"(b));
  return a;
}
inline double multiplyInOrder(double a, double b) {
  asm("mulsd %1, %0" : "+x"(a) : "xm"(b));
  return a;
}

// addInOrder and multiplyInOrder, which the scheduler also leaves where they are written. In a
// formula made of little else, GCC's scheduler moves those without knowing what they cost, and then
// needs more registers.
inline Float4 addAsWritten(Float4 a, Float4 b) {
  asm volatile("addps %1, %0" : "+x"(a.native) : "x"(b.native));
  return a;
}
inline Double2 addAsWritten(Double2 a, Double2 b) {
  asm volatile("addpd %1, %0" : "+x"(a.native) : "x"(b.native));
  return a;
}
inline Float4 multiplyAsWritten(Float4 a, Float4 b) {
  asm volatile("mulps %1, %0" : "+x"(a.native) : "x"(b.native));
  return a;
}
inline Double2 multiplyAsWritten(Double2 a, Double2 b) {
  asm volatile("mulpd %1, %0" : "+x"(a.native) : "x"(b.native));
  return a;
}

// The lanes where a < b fails, which includes those with a NaN.
inline Mask4 notBelow(Float4 a, Float4 b) { return {_mm_cmpnlt_ps(a.native, b.native)}; }
inline Mask2 notBelow(Double2 a, Double2 b) { return {(__m128)_mm_cmpnlt_pd(a.native, b.native)}; }

// The whole 64-bit products of the lower 32 bits of each lane.
inline Bits2 multiplyLowWords(Bits2 a, Bits2 b) {
  return (Bits2::Native)_mm_mul_epu32((__m128i)a.native, (__m128i)b.native);
}

// The upper 16 bits of the unsigned product, for each 16-bit half of each lane.
inline Bits4 multiplyHalvesHigh(Bits4 a, Bits4 b) {
  return (Bits4::Native)_mm_mulhi_epu16((__m128i)a.native, (__m128i)b.native);
}

inline Float4 sqrt(Float4 x) { return _mm_sqrt_ps(x.native); }
inline Double2 sqrt(Double2 x) { return _mm_sqrt_pd(x.native); }

// 1/x and 1/sqrt(x) within a relative 1.5 * 2^-12. The last bits differ between processor models.
inline Float4 rcpEstimate(Float4 x) { return _mm_rcp_ps(x.native); }
inline Float4 rsqrtEstimate(Float4 x) { return _mm_rsqrt_ps(x.native); }

// Lanes i, j of `a`, then lanes k, l of `b`.
template <int i, int j, int k, int l, class T>
Vector<T> shuffle(Vector<T> a, Vector<T> b) {
  return __builtin_shufflevector(a.native, b.native, i, j, k + 4, l + 4);
}

// Lane i of `a`, then lane j of `b`.
template <int i, int j, class T>
Vector<T> shuffle(Vector<T> a, Vector<T> b) {
  return __builtin_shufflevector(a.native, b.native, i, j + 2);
}

// The first halves (a0 b0 a1 b1), or the second halves, of two vectors, lane by lane in turn.
inline Float4 interleaveLow(Float4 a, Float4 b) { return _mm_unpacklo_ps(a.native, b.native); }
inline Float4 interleaveHigh(Float4 a, Float4 b) { return _mm_unpackhi_ps(a.native, b.native); }
inline Double2 interleaveLow(Double2 a, Double2 b) { return shuffle<0, 0>(a, b); }
inline Double2 interleaveHigh(Double2 a, Double2 b) { return shuffle<1, 1>(a, b); }

// Arrays need no alignment: a double array may lie at 4 mod 8, where no element is ever aligned.
template <class V>
V loadUnaligned(const void* from) {
  return (typename V::Native)_mm_loadu_ps(static_cast<const float*>(from));
}

template <class T>
void storeUnaligned(void* to, Vector<T> v) {
  _mm_storeu_ps(static_cast<float*>(to), (__m128)v.native);
}

}  // namespace lumvm
