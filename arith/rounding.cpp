// Rounding to integral values. With p fraction bits and |x| < 2^p, the sum |x| + 2^p has no bits
// below its units, so adding 2^p and taking it away again rounds x in the mode that is in force.
// The guard sets that mode.
#include "frame/loop_kernel.h"

namespace lumvm {
namespace {

// 2^p, or zero where x has no fraction to lose: the steps then leave a large x or an infinity as it
// is and make a NaN quiet. The comparison is of integers, so a NaN raises no exception in it.
Float4 roundingAddend(Float4 x) { return unless(magnitudeAtLeast(x, 0x1p23f), Float4(0x1p23f)); }

// The lower word of 2^52 is zero, so what the comparison makes of that word does not matter.
Double2 roundingAddend(Double2 x) {
  const Int4 words = reinterpret<Int4>(abs(x));
  return unless(asMask2(words > highWord(0x1p52) - 1), Double2(0x1p52));
}

template <class V>
V roundMagnitude(V magnitude) {
  const V addend = roundingAddend(magnitude);
  return (magnitude + addend) - addend;
}

template <class V, Guard mode>
struct ToIntegral {
  static constexpr Guard guard = mode;

  static V formula(V x) {
    const V addend = orSign(roundingAddend(x), signOf(x));
    const V integral = (x + addend) - addend;
    // A difference of zero takes its sign from the rounding mode, not from x.
    return mode.rounding == Rounding::up ? orSign(integral, signOf(x)) : copySign(integral, x);
  }
};

template <class V>
using Floor = ToIntegral<V, Guard{.rounding = Rounding::down}>;
template <class V>
using Ceil = ToIntegral<V, Guard{.rounding = Rounding::up}>;
template <class V>
using Rint = ToIntegral<V, Guard{Sse::exitOnly}>;

template <class V>
struct Trunc {
  static constexpr Guard guard{.rounding = Rounding::towardZero};
  static V formula(V x) { return orSign(roundMagnitude(abs(x)), signOf(x)); }
};

template <class V>
struct Modf {
  static constexpr Guard guard{.rounding = Rounding::towardZero};

  static Both<V> formula(V x) {
    const V integral = roundMagnitude(abs(x));
    const V fraction = unless(abs(x) == infinity<ScalarOf<V>>, abs(x) - integral);
    return {orSign(integral, signOf(x)), orSign(fraction, signOf(x))};
  }
};

template <class V>
struct Round {
  static constexpr Guard guard{.rounding = Rounding::nearest};

  // The nearest integer is right, but where a tie went down to an even one.
  static V formula(V x) {
    using T = ScalarOf<V>;
    const V nearest = roundMagnitude(abs(x));
    return orSign(nearest + where(abs(x) - nearest == T(0.5), V(T(1))), signOf(x));
  }
};

}  // namespace

lumStatus LUM_CALL Floor_32f(const float* src, float* dst, int len) {
  return loopKernel<Floor<Float4>>(src, dst, len);
}

lumStatus LUM_CALL Floor_64f(const double* src, double* dst, int len) {
  return loopKernel<Floor<Double2>>(src, dst, len);
}

lumStatus LUM_CALL Ceil_32f(const float* src, float* dst, int len) {
  return loopKernel<Ceil<Float4>>(src, dst, len);
}

lumStatus LUM_CALL Ceil_64f(const double* src, double* dst, int len) {
  return loopKernel<Ceil<Double2>>(src, dst, len);
}

lumStatus LUM_CALL Trunc_32f(const float* src, float* dst, int len) {
  return loopKernel<Trunc<Float4>>(src, dst, len);
}

lumStatus LUM_CALL Trunc_64f(const double* src, double* dst, int len) {
  return loopKernel<Trunc<Double2>>(src, dst, len);
}

lumStatus LUM_CALL Round_32f(const float* src, float* dst, int len) {
  return loopKernel<Round<Float4>>(src, dst, len);
}

lumStatus LUM_CALL Round_64f(const double* src, double* dst, int len) {
  return loopKernel<Round<Double2>>(src, dst, len);
}

lumStatus LUM_CALL Rint_32f(const float* src, float* dst, int len) {
  return loopKernel<Rint<Float4>>(src, dst, len);
}

lumStatus LUM_CALL Rint_64f(const double* src, double* dst, int len) {
  return loopKernel<Rint<Double2>>(src, dst, len);
}

lumStatus LUM_CALL NearbyInt_32f(const float* src, float* dst, int len) {
  return loopKernel<Rint<Float4>>(src, dst, len);
}

lumStatus LUM_CALL NearbyInt_64f(const double* src, double* dst, int len) {
  return loopKernel<Rint<Double2>>(src, dst, len);
}

lumStatus LUM_CALL Modf_32f(const float* src, float* dstInt, float* dstFrac, int len) {
  return loopKernel<Modf<Float4>>(src, dstInt, dstFrac, len);
}

lumStatus LUM_CALL Modf_64f(const double* src, double* dstInt, double* dstFrac, int len) {
  return loopKernel<Modf<Double2>>(src, dstInt, dstFrac, len);
}

}  // namespace lumvm
