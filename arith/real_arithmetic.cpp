// Sum, difference, product and square of real arrays: one IEEE operation for each element, in the
// caller's rounding and underflow modes. Where both operands are NaNs the first one's comes out, so
// sums and products keep their operands in order.
#include "frame/loop_kernel.h"

namespace lumvm {
namespace {

template <class V>
struct Add {
  static constexpr Guard guard{Sse::masked};
  static V formula(V a, V b) { return addInOrder(a, b); }
};

template <class V>
struct Sub {
  static constexpr Guard guard{Sse::masked};
  static V formula(V a, V b) { return a - b; }
};

template <class V>
struct Mul {
  static constexpr Guard guard{Sse::masked};
  static V formula(V a, V b) { return multiplyInOrder(a, b); }
};

template <class V>
struct Sqr {
  static constexpr Guard guard{Sse::masked};
  static V formula(V x) { return x * x; }
};

}  // namespace

lumStatus LUM_CALL Add_32f_A24(const float* src1, const float* src2, float* dst, int len) {
  return loopKernel<Add<Float4>>(src1, src2, dst, len);
}

lumStatus LUM_CALL Add_64f_A53(const double* src1, const double* src2, double* dst, int len) {
  return loopKernel<Add<Double2>>(src1, src2, dst, len);
}

lumStatus LUM_CALL Sub_32f_A24(const float* src1, const float* src2, float* dst, int len) {
  return loopKernel<Sub<Float4>>(src1, src2, dst, len);
}

lumStatus LUM_CALL Sub_64f_A53(const double* src1, const double* src2, double* dst, int len) {
  return loopKernel<Sub<Double2>>(src1, src2, dst, len);
}

lumStatus LUM_CALL Mul_32f_A24(const float* src1, const float* src2, float* dst, int len) {
  return loopKernel<Mul<Float4>>(src1, src2, dst, len);
}

lumStatus LUM_CALL Mul_64f_A53(const double* src1, const double* src2, double* dst, int len) {
  return loopKernel<Mul<Double2>>(src1, src2, dst, len);
}

lumStatus LUM_CALL Sqr_32f_A24(const float* src, float* dst, int len) {
  return loopKernel<Sqr<Float4>>(src, dst, len);
}

lumStatus LUM_CALL Sqr_64f_A53(const double* src, double* dst, int len) {
  return loopKernel<Sqr<Double2>>(src, dst, len);
}

}  // namespace lumvm
