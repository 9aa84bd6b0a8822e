/*
 * Makes replay's calls directly through each entry's own call member.
 */
#include "tests/replay/calls.h"

namespace rig {

void checkLibrary() {}

lumStatus callLibrary(const EntryPoint& entry, const Arguments& arguments) {
  return entry.call(arguments);
}

}  // namespace rig
