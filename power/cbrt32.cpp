// The cube root in single precision: see cbrt_kernel32.h.
#include "power/cbrt_kernel32.h"

namespace lumvm {

lumStatus LUM_CALL Cbrt_32f_A24(const float* src, float* dst, int len) {
  return blockKernel<CbrtHA32>(src, dst, len);
}

lumStatus LUM_CALL Cbrt_32f_A21(const float* src, float* dst, int len) {
  return blockKernel<CbrtLA32>(src, dst, len);
}

lumStatus LUM_CALL Cbrt_32f_A11(const float* src, float* dst, int len) {
  return blockKernel<CbrtFast32>(src, dst, len);
}

}  // namespace lumvm
