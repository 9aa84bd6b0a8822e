// pairKernel: a formula in which two neighbouring doubles share work, in blocks from the first
// element on. The first pair with a special element ends the sharing for its block: its first
// element goes to the routine, special or not, and all later ones go singly. A kernel declares
//
//   blockSize
//   screen(x)                the lanes that the formula can't take
//   firstStage(x)            the part of the formula that works on vectors. A block runs it first
//   pairStage(first)         the rest of it, for Both elements of a vector
//   singleStage(first, k)    the same for lane k alone
//   specialValueRoutine(x)   the Outcome of one element
#pragma once

#include "frame/element_walk.h"

namespace lumvm {

struct PairStyle {
  template <class K>
  static void walk(Reporter& reporter, size_t len, Destination<double> out, Source<double> in) {
    for (size_t start = 0; start < len; start += K::blockSize) {
      const size_t count = len - start < K::blockSize ? len - start : K::blockSize;
      walkBlock<K>(reporter, start, count, out, {in.array + start});
    }
  }

  // `in` starts at the block.
  template <class K>
  static void walkBlock(Reporter& reporter, size_t start, size_t count, Destination<double> out,
                        Source<double> in) {
    const size_t paired = count - count % 2;
    decltype(K::firstStage(Double2{})) staged[K::blockSize / 2];
    for (size_t i = 0; i != paired; i += 2) staged[i / 2] = K::firstStage(in.vector(i));
    if (paired != count) staged[paired / 2] = K::firstStage(broadcast(in.element(paired)));

    size_t i = 0;
    for (; i != paired && !any(K::screen(in.vector(i))); i += 2) {
      const auto [first, second] = K::pairStage(staged[i / 2]);
      out.store(start + i, first);
      out.store(start + i + 1, second);
    }
    for (bool refused = i != paired; i != count; ++i, refused = false) {
      const double x = in.element(i);
      if (refused || any(K::screen(broadcast(x)))) {
        finishElement(reporter, start + i, out, K::specialValueRoutine(x));
      } else {
        out.store(start + i, K::singleStage(staged[i / 2], i % 2));
      }
    }
  }
};

template <class K>
lumStatus pairKernel(const double* src, double* dst, int len) {
  return runKernel<PairStyle, K>(src, dst, len);
}

}  // namespace lumvm
