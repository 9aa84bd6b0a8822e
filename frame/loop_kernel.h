// loopKernel: a short formula that takes every input, unrolled. When a destination overlaps a
// source without being it, the elements are taken one at a time in ascending order, so that
// dst = src1 + 1 gives running sums.
#pragma once

#include "frame/block_walk.h"

namespace lumvm {

struct LoopStyle {
  template <class K, class Stored, class... In>
  static void walk(Reporter& reporter, size_t len, Destination<Stored> out, In... in) {
    constexpr BlockPlan plan{2 * Destination<Stored>::lanes};
    if ((overlapsInPart(out.array, in.array, len) || ...)) {
      for (size_t i = 0; i < len; ++i) out.store(i, onOneLane(K::formula, in.element(i)...));
    } else {
      walkAligned<K, plan>(reporter, out.array, len, out, in...);
    }
  }

  template <class K, class Stored, class In>
  static void walk(Reporter& reporter, size_t len, TwoDestinations<Stored> out, In in) {
    constexpr BlockPlan plan{2 * Destination<Stored>::lanes};
    walkAligned<K, plan>(reporter, in.array, len, out, in);
  }

  template <class D, class S>
  static bool overlapsInPart(const D* dst, const S* src, size_t len) {
    const auto to = reinterpret_cast<std::uintptr_t>(dst);
    const auto from = reinterpret_cast<std::uintptr_t>(src);
    return to > from ? to - from < len * sizeof(S) : to < from && from - to < len * sizeof(D);
  }
};

template <class K, class... Arguments>
lumStatus loopKernel(Arguments... arguments) {
  return runKernel<LoopStyle, K>(arguments...);
}

}  // namespace lumvm
