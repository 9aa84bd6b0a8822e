// The library, as tests/replay reaches the build that it is linked into.
#include "bench/subjects.h"
#include "tests/replay/calls.h"

namespace bench {

std::vector<Subject> subjectsOf(const rig::EntryPoint& entry) {
  return {{LUMVM_BUILD, [&entry](const rig::Arguments& a) { return rig::callLibrary(entry, a); }}};
}

}  // namespace bench
