// A file of calls, which record_calls writes and replay makes on each build. For each call it holds
// a CallHeader and then `len` Parts.
#pragma once

#include "tests/rig/entry_points.h"

namespace rig {

struct CallHeader {
  std::uint32_t entry;  // an index into entryPoints()
  std::int32_t len;
  Mode mode;
};

// How a build is reached. Both stop the program when something is wrong.
void checkLibrary();
lumStatus callLibrary(const EntryPoint& entry, const Arguments& arguments);

}  // namespace rig
