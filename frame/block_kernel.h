// blockKernel: fixed blocks from the first element on. Where the routine and the formula differ in
// their last bits, an element's result depends on its block, so the kernel states both
//
//   static constexpr int blockSize = 8;
//   static constexpr Fallback fallback = Fallback::wholeBlock;
//
// See block_walk.h for the rest of what a kernel declares.
#pragma once

#include "frame/block_walk.h"

namespace lumvm {

struct BlockStyle {
  template <class K, class Out, class... In>
  static void walk(Reporter& reporter, size_t len, Out out, In... in) {
    walkBlocks<K, BlockPlan{K::blockSize, K::fallback}>(reporter, 0, len, out, in...);
  }
};

template <class K, class... Arguments>
lumStatus blockKernel(Arguments... arguments) {
  return runKernel<BlockStyle, K>(arguments...);
}

}  // namespace lumvm
