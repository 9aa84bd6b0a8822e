// The absolute value of real arrays and the conjugate of complex ones.
#include "frame/loop_kernel.h"

namespace lumvm {
namespace {

// A product with +-1 and not a cleared sign bit: a NaN comes out quiet with its sign kept, and a
// subnormal heeds the caller's underflow modes.
template <class V>
struct Abs {
  static constexpr Guard guard{Sse::exitOnly};
  static V formula(V x) { return x * orSign(V(ScalarOf<V>(1)), signOf(x)); }
};

template <class V>
struct Conj {
  static constexpr Guard guard{Sse::exitOnly};
  static Complex<V> formula(Complex<V> z) { return {z.re, flipSign(z.im, signBit<V>)}; }
};

}  // namespace

lumStatus LUM_CALL Abs_32f_A24(const float* src, float* dst, int len) {
  return loopKernel<Abs<Float4>>(src, dst, len);
}

lumStatus LUM_CALL Abs_64f_A53(const double* src, double* dst, int len) {
  return loopKernel<Abs<Double2>>(src, dst, len);
}

lumStatus LUM_CALL Conj_32fc_A24(const Complex32f* src, Complex32f* dst, int len) {
  return loopKernel<Conj<Float4>>(src, dst, len);
}

lumStatus LUM_CALL Conj_64fc_A53(const Complex64f* src, Complex64f* dst, int len) {
  return loopKernel<Conj<Double2>>(src, dst, len);
}

}  // namespace lumvm
