// blockKernel: fixed blocks from the first element on. Where the routine and the formula differ in
// their last bits, an element's result depends on its block, so the kernel states both
//
//   static constexpr int blockSize = 8;
//   static constexpr Fallback fallback = Fallback::wholeBlock;
//
// It may name a `Tail`: another such kernel, for the elements after the last whole block, or after
// the last multiple of its `tailSpan` if it states one.
//
// See block_walk.h for the rest of what a kernel declares.
#pragma once

#include "frame/block_walk.h"

namespace lumvm {

struct BlockStyle {
  template <class K>
  static constexpr BlockPlan planOf{K::blockSize, K::fallback};

  template <class K>
  static constexpr size_t tailSpanOf() {
    if constexpr (requires { K::tailSpan; }) return K::tailSpan;
    return K::blockSize;
  }

  template <class K, class Out, class... In>
  static void walk(Reporter& reporter, size_t len, Out out, In... in) {
    if constexpr (requires { typename K::Tail; }) {
      using Tail = typename K::Tail;
      const size_t tail = len - len % tailSpanOf<K>();
      walkBlocks<K, planOf<K>>(reporter, 0, tail, out, in...);
      walkBlocks<Tail, planOf<Tail>>(reporter, tail, len, out, in...);
    } else {
      walkBlocks<K, planOf<K>>(reporter, 0, len, out, in...);
    }
  }
};

template <class K, class... Arguments>
lumStatus blockKernel(Arguments... arguments) {
  return runKernel<BlockStyle, K>(arguments...);
}

}  // namespace lumvm
