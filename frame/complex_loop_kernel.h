// complexLoopKernel: no vectors. The kernel's `scalarComplexRoutine(z...)` gives the Outcome of
// each element in turn.
#pragma once

#include "frame/element_walk.h"

namespace lumvm {

struct ComplexLoopStyle {
  template <class K, class Out, class... In>
  static void walk(Reporter& reporter, size_t len, Out out, In... in) {
    for (size_t i = 0; i < len; ++i) {
      finishElement(reporter, i, out, K::scalarComplexRoutine(in.element(i)...));
    }
  }
};

template <class K, class... Arguments>
lumStatus complexLoopKernel(Arguments... arguments) {
  return runKernel<ComplexLoopStyle, K>(arguments...);
}

}  // namespace lumvm
