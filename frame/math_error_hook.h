// How the warning of one element leaves a kernel.
#pragma once

#include <cstddef>

#include "lumvm.h"

namespace lumvm {

// Called once for each element that warns, after its result is stored, with the arrays as the
// caller passed them. It does nothing, and is the place for a breakpoint.
void mathErrorHook(lumStatus status, int index, const void* src1, const void* src2, void* dst1,
                   void* dst2, const char* nameText);

// The name text of a kernel that has none.
inline constexpr char tagWord[4] = {};

// The warnings of one call. A kernel with one source or one destination names it twice.
struct Reporter {
  const void* src1;
  const void* src2;
  void* dst1;
  void* dst2;
  const char* nameText;
  lumStatus statusWord = lumOk;

  void report(lumStatus status, std::size_t index) {
    mathErrorHook(status, static_cast<int>(index), src1, src2, dst1, dst2, nameText);
    statusWord = status;
  }
};

}  // namespace lumvm
