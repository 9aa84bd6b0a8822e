// halfBlockKernel: a blockKernel that advances by half a block. A half with a special element goes
// to the routine together with the half that follows it, as far as the array reaches. What is left
// after the last whole block goes there only where it is special.
#pragma once

#include "frame/block_walk.h"

namespace lumvm {

struct HalfBlockStyle {
  template <class K, class Out, class... In>
  static void walk(Reporter& reporter, size_t len, Out out, In... in) {
    constexpr int size = K::blockSize;
    constexpr size_t pass = detail::passSize<K, size, Out::lanes>();
    constexpr BlockPlan everyElement{size, Fallback::wholeBlockAndTail};
    const size_t tail = len - len % size;
    size_t i = 0;
    while (i < tail) {
      while (tail - i >= pass && detail::tryFormula<K, pass>(i, out, in...)) i += pass;
      while (i < tail && detail::tryFormula<K, size / 2>(i, out, in...)) i += size / 2;
      if (i >= tail) break;
      const int count = len - i < size ? static_cast<int>(len - i) : size;
      detail::finishBlock<K, everyElement>(reporter, i, count, out, in...);
      i += count;
    }
    if (i != len) {
      detail::finishBlock<K, BlockPlan{size}>(reporter, i, static_cast<int>(len - i), out, in...);
    }
  }
};

template <class K, class... Arguments>
lumStatus halfBlockKernel(Arguments... arguments) {
  return runKernel<HalfBlockStyle, K>(arguments...);
}

}  // namespace lumvm
