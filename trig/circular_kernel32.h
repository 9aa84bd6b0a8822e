// What the single-precision circular kernels share.
#pragma once

#include "frame/block_kernel.h"
#include "trig/callouts.h"
#include "trig/sin_cos_step32.h"

namespace lumvm {

// A block with an argument beyond the short reductions goes to the kernel's callout as a whole.
struct Circular32 {
  static constexpr Guard guard{Sse::masked, X87::doublePrecision, Rounding::nearest};
  static constexpr int blockSize = 8;
  static constexpr Fallback fallback = Fallback::wholeBlock;

  static Mask4 screen(Float4 x) { return magnitudeAbove(x, moderateAngleBound32); }
};

}  // namespace lumvm
