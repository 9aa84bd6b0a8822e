// What a build of time_calls times: the library that it is linked with, or the peers.
#pragma once

#include <functional>
#include <vector>

#include "tests/rig/entry_points.h"

namespace bench {

struct Subject {
  const char* name;
  std::function<lumStatus(const rig::Arguments&)> call;
};

std::vector<Subject> subjectsOf(const rig::EntryPoint& entry);

}  // namespace bench
