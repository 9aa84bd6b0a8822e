// Atan2 and Arg in single precision: the formulas of atan2_core32.h for magnitudes in
// [2^-125, 2^123), and a scalar arc tangent for everything else.
#include "frame/block_kernel.h"
#include "frame/mask_kernel.h"
#include "invtrig/atan2_core32.h"
#include "invtrig/atan2_kernel.h"

namespace lumvm {
namespace {

template <Float4 (*core)(Float4, Float4)>
struct Atan2 : Atan2WithCallout<float> {
  static Mask4 screen(Float4 y, Float4 x) { return atan2Core::eitherOutside(y, x); }
  static Float4 formula(Float4 y, Float4 x) { return core(y, x); }
};

// Unlike Arg of this class, it leaves out 2^-125 itself and counts the diagonal as steep.
struct Atan2Fast : Atan2WithX87<float, X87::masked> {
  static constexpr int blockSize = 8;
  static constexpr Fallback fallback = Fallback::wholeBlock;

  static Mask4 screen(Float4 y, Float4 x) { return atan2Core::eitherOutside(y, x, 0x1p-125f); }

  static Float4 formula(Float4 y, Float4 x) {
    using namespace atan2Core;
    return byOctant(toOctant(abs(y), abs(x), abs(y) >= abs(x)), seriesFast32, y, x);
  }
};

}  // namespace

lumStatus LUM_CALL Atan2_32f_A24(const float* src1, const float* src2, float* dst, int len) {
  return maskKernel<Atan2<atan2Core::ha>>(src1, src2, dst, len);
}

lumStatus LUM_CALL Atan2_32f_A21(const float* src1, const float* src2, float* dst, int len) {
  return maskKernel<Atan2<atan2Core::la>>(src1, src2, dst, len);
}

lumStatus LUM_CALL Atan2_32f_A11(const float* src1, const float* src2, float* dst, int len) {
  return blockKernel<Atan2Fast>(src1, src2, dst, len);
}

lumStatus LUM_CALL Arg_32fc_A24(const Complex32f* src, float* dst, int len) {
  return maskKernel<Arg<Atan2<atan2Core::ha>, float>>(src, dst, len);
}

lumStatus LUM_CALL Arg_32fc_A21(const Complex32f* src, float* dst, int len) {
  return maskKernel<Arg<Atan2<atan2Core::la>, float>>(src, dst, len);
}

lumStatus LUM_CALL Arg_32fc_A11(const Complex32f* src, float* dst, int len) {
  return maskKernel<Arg<Atan2<atan2Core::fast>, float>>(src, dst, len);
}

}  // namespace lumvm
