// x87BlockKernel: doubles in pairs, computed in extended precision in two stages. A kernel declares
//
//   screen(x)               of a pair, as a Double2
//   firstStage(x, y)        Both<Extended>: an intermediate value for each element of the pair
//   secondStage(x, first)   the double result of one element
//   specialValueRoutine(x)  the Outcome of either element of a pair that the screen refuses, and of
//                           an odd last element
#pragma once

#include "frame/element_walk.h"
#include "frame/simd/extended.h"

namespace lumvm {

struct X87BlockStyle {
  template <class K>
  static void walk(Reporter& reporter, size_t len, Destination<double> out, Source<double> in) {
    for (size_t i = 0; i != len;) {
      const size_t refused = ordinaryPairs<K>(i, len - len % 2, out, in);
      i = len - refused < 2 ? len : refused + 2;
      walkElements<K>(reporter, refused, i, out, in);
    }
  }

  // Computes pairs from `start` on, and returns where the screen or `end` stopped it. The first
  // stage runs ahead of the second, which would otherwise wait for it: that takes half the time.
  template <class K>
  static size_t ordinaryPairs(size_t start, size_t end, Destination<double> out,
                              Source<double> in) {
    constexpr size_t lead = 8;
    Extended staged[lead];
    const auto finishPair = [&](size_t i) {
      out.store(i, K::secondStage(in.element(i), staged[i % lead]));
      out.store(i + 1, K::secondStage(in.element(i + 1), staged[i % lead + 1]));
    };

    size_t next = start;
    size_t done = start;
    for (; next != end && !any(K::screen(in.vector(next))); next += 2) {
      if (next - done == lead) {
        finishPair(done);
        done += 2;
      }
      const auto [first, second] = K::firstStage(in.element(next), in.element(next + 1));
      staged[next % lead] = first;
      staged[next % lead + 1] = second;
    }
    for (; done != next; done += 2) finishPair(done);
    return next;
  }
};

namespace detail {
template <class K>
struct InExtendedPrecision : K {
  static constexpr Guard guard{Sse::masked, X87::extended};
};
}  // namespace detail

template <class K>
lumStatus x87BlockKernel(const double* src, double* dst, int len) {
  return runKernel<X87BlockStyle, detail::InExtendedPrecision<K>>(src, dst, len);
}

}  // namespace lumvm
