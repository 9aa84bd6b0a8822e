// maskKernel: only the special elements leave the formula, so no result depends on its position.
// The source is aligned by a short head, and partial vectors are filled with padValue. A kernel may
// tune the number of `vectorsPerPass`; see block_walk.h for the rest of what it declares.
#pragma once

#include "frame/block_walk.h"

namespace lumvm {

struct MaskStyle {
  template <class K>
  static constexpr int vectorsPerPass() {
    if constexpr (requires { K::vectorsPerPass; }) {
      return K::vectorsPerPass;
    } else {
      return 2;
    }
  }

  template <class K, class Out, class First, class... Others>
  static void walk(Reporter& reporter, size_t len, Out out, First first, Others... others) {
    constexpr BlockPlan plan{vectorsPerPass<K>() * Out::lanes, Fallback::specialElements,
                             Fill::padValue};
    walkAligned<K, plan>(reporter, first.array, len, out, first, others...);
  }
};

template <class K, class... Arguments>
lumStatus maskKernel(Arguments... arguments) {
  return runKernel<MaskStyle, K>(arguments...);
}

}  // namespace lumvm
