// One element at a time: the loop under complexLoopKernel, and where the drivers that share work
// between elements send those that can't take part.
#pragma once

#include "frame/protocol.h"

namespace lumvm {

// A result is stored before it is reported.
template <class Out, class T>
void finishElement(Reporter& reporter, size_t i, Out out, Outcome<T> outcome) {
  out.store(i, outcome.result);
  if (outcome.status != lumOk) reporter.report(outcome.status, i);
}

// Hands the elements from `start` to `end` to K's specialValueRoutine, in ascending order.
template <class K, class Out, class... In>
void walkElements(Reporter& reporter, size_t start, size_t end, Out out, In... in) {
  for (size_t i = start; i != end; ++i) {
    finishElement(reporter, i, out, K::specialValueRoutine(in.element(i)...));
  }
}

}  // namespace lumvm
