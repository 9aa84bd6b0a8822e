// groupKernel: a formula that takes a group of elements at once, because they share some of its
// work. Groups start at the first element. A kernel declares
//
//   groupSize
//   tryGroup(out, in...)       stores the results of the group at the start of these arrays, or
//                              returns false with nothing stored. `out` may be one of the sources
//   specialValueRoutine(x...)  the Outcome of one element of a refused group, or of the tail
#pragma once

#include "frame/element_walk.h"

namespace lumvm {

struct GroupStyle {
  template <class K, class Out, class... In>
  static void walk(Reporter& reporter, size_t len, Out out, In... in) {
    const size_t tail = len - len % K::groupSize;
    for (size_t i = 0; i != tail; i += K::groupSize) {
      if (K::tryGroup(Out{out.array + i}, In{in.array + i}...)) continue;
      walkElements<K>(reporter, i, i + K::groupSize, out, in...);
    }
    walkElements<K>(reporter, tail, len, out, in...);
  }
};

template <class K, class... Arguments>
lumStatus groupKernel(Arguments... arguments) {
  return runKernel<GroupStyle, K>(arguments...);
}

}  // namespace lumvm
