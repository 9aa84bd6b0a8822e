// The peers of the benchmark, in the build of the C library and SLEEF that this program is linked
// with.
#include "bench/peers.h"
#include "bench/subjects.h"

namespace bench {

std::vector<Subject> subjectsOf(const rig::EntryPoint& entry) {
  const Peers peers = peersOf(entry);
  std::vector<Subject> subjects;
  if (peers.libc) subjects.push_back({"libc", peers.libc});
  if (peers.sleef) subjects.push_back({"sleef", peers.sleef});
  return subjects;
}

}  // namespace bench
