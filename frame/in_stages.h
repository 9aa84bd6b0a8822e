// InStages<K>: the kernel K, whose formula comes in two halves.
//
//   firstStage(x)           an intermediate value, such as a reduced argument or a table index
//   secondStage(x, first)   the results
//
// The hot loop takes a run of vectors through the first before it starts the second. That pays
// where the second would otherwise fill the processor's queues while it waits for a root, a
// quotient or an index. Only speed depends on it.
#pragma once

#include "frame/block_walk.h"

namespace lumvm {

template <class K>
struct InStages : K {
  template <class V>
  static auto formula(V x) {
    return K::secondStage(x, K::firstStage(x));
  }

  template <size_t pass, class Out, class In>
  static size_t hotLoop(size_t i, size_t end, Out out, In in) {
    constexpr size_t lanes = Out::lanes;
    constexpr size_t vectors = pass / lanes;
    constexpr size_t run = 16;
    static_assert(run % vectors == 0);

    decltype(K::firstStage(in.vector(i))) first[run];
    size_t staged;
    do {
      const size_t room = end - i < run * lanes ? (end - i) / lanes : run;
      for (staged = 0; staged != room; staged += vectors) {
        const size_t ahead = i + staged * lanes;
        if (detail::anySpecial<K, vectors>(ahead, in)) break;
#pragma GCC unroll 8
        for (size_t v = 0; v < vectors; ++v) {
          first[staged + v] = K::firstStage(in.vector(ahead + v * lanes));
        }
      }
      for (size_t done = 0; done != staged; done += vectors, i += pass) {
        Block<typename Out::Lanes, vectors> y;
#pragma GCC unroll 8
        for (size_t v = 0; v < vectors; ++v) {
          y.vector[v] = K::secondStage(in.vector(i + v * lanes), first[done + v]);
        }
#pragma GCC unroll 8
        for (size_t v = 0; v < vectors; ++v) out.store(i + v * lanes, y[v]);
      }
    } while (staged == run);
    return i;
  }
};

}  // namespace lumvm
