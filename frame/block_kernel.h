// blockKernel: fixed blocks from the first element on. Where the routine and the formula differ in
// their last bits, an element's result depends on its block, so the kernel states both
//
//   static constexpr int blockSize = 8;
//   static constexpr Fallback fallback = Fallback::wholeBlock;
//
// If it also states a `fallbackSpan`, a multiple of the block size, the elements after the last
// whole pass stand alone: only the special ones among them fall back. Or it names a `Tail`, the
// kernel for the elements after the last whole block.
//
// See block_walk.h for the rest of what a kernel declares.
#pragma once

#include "frame/block_walk.h"

namespace lumvm {

struct BlockStyle {
  template <class K, class Out, class... In>
  static void walk(Reporter& reporter, size_t len, Out out, In... in) {
    constexpr BlockPlan plan{K::blockSize, K::fallback};
    if constexpr (requires { K::fallbackSpan; }) {
      const size_t rest = len - len % K::fallbackSpan;
      walkBlocks<K, plan>(reporter, 0, rest, out, in...);
      walkBlocks<K, BlockPlan{K::blockSize}>(reporter, rest, len, out, in...);
    } else if constexpr (requires { typename K::Tail; }) {
      const size_t tail = len - len % K::blockSize;
      walkBlocks<K, plan>(reporter, 0, tail, out, in...);
      walkBlocks<typename K::Tail, plan>(reporter, tail, len, out, in...);
    } else {
      walkBlocks<K, plan>(reporter, 0, len, out, in...);
    }
  }
};

template <class K, class... Arguments>
lumStatus blockKernel(Arguments... arguments) {
  return runKernel<BlockStyle, K>(arguments...);
}

}  // namespace lumvm
