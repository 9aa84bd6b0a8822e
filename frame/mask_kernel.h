// maskKernel: only the special elements leave the formula, so no result depends on its position.
// The source is aligned by a short head, and partial vectors are filled with padValue.
// See block_walk.h for what a kernel declares.
#pragma once

#include "frame/block_walk.h"

namespace lumvm {

struct MaskStyle {
  template <class K, class Out, class First, class... Others>
  static void walk(Reporter& reporter, size_t len, Out out, First first, Others... others) {
    constexpr BlockPlan plan{2 * Out::lanes, Fallback::specialElements, Fill::padValue};
    walkAligned<K, plan>(reporter, first.array, len, out, first, others...);
  }
};

template <class K, class... Arguments>
lumStatus maskKernel(Arguments... arguments) {
  return runKernel<MaskStyle, K>(arguments...);
}

}  // namespace lumvm
