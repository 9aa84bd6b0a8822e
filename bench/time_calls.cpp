// time_calls FILE: for each call in a file of calls and each subject of this build, a line "entry
// point, subject, nanoseconds an element": the best of several batches of calls. The file holds the
// benchmark's inputs, so that the DLL, the host build and the peers' 32-bit builds all get the
// same.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "bench/subjects.h"
#include "tests/replay/calls.h"

namespace {

using rig::Parts;

// Wine's clock ticks at 10 MHz, so a batch lasts a millisecond at least.
constexpr std::chrono::duration<double> shortestBatch = std::chrono::milliseconds(1);
constexpr int batches = 7;

// An array on a 64-byte boundary, as the benchmark's allocator gives one on the host.
class Array {
 public:
  explicit Array(std::size_t count) : storage_(count + 2) {}
  void* data() {
    const auto address = reinterpret_cast<std::uintptr_t>(storage_.data());
    return reinterpret_cast<void*>((address + 63) & ~std::uintptr_t{63});
  }

 private:
  std::vector<Parts> storage_;
};

double secondsOf(const bench::Subject& subject, const rig::Arguments& arguments, rig::Mode mode,
                 int calls) {
  const auto start = std::chrono::steady_clock::now();
  rig::callUnder(mode, [&] {
    lumStatus status = lumOk;
    for (int k = 0; k < calls; ++k) status = subject.call(arguments);
    return status;
  });
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double nanosecondsAnElement(const bench::Subject& subject, const rig::Arguments& arguments,
                            rig::Mode mode) {
  int calls = 1;
  while (secondsOf(subject, arguments, mode, calls) < shortestBatch.count()) calls *= 2;
  double best = secondsOf(subject, arguments, mode, calls);
  for (int batch = 1; batch < batches; ++batch)
    best = std::min(best, secondsOf(subject, arguments, mode, calls));
  return best / calls / arguments.len * 1e9;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace rig;
  std::FILE* file = argc == 2 ? std::fopen(argv[1], "rb") : nullptr;
  if (!file) return 2;
  CallHeader call;
  std::vector<Parts> inputs;
  while (readCall(file, call, inputs)) {
    const EntryPoint& entry = entryPoints()[call.entry];
    Array src1(call.len), src2(call.len), dst1(call.len), dst2(call.len);
    entry.signature.pack(inputs, src1.data(), src2.data());
    const Arguments arguments{src1.data(), src2.data(), dst1.data(), dst2.data(), call.len};
    for (const bench::Subject& subject : bench::subjectsOf(entry)) {
      std::printf("%s %s %.4f\n", entry.name, subject.name,
                  nanosecondsAnElement(subject, arguments, call.mode));
      std::fflush(stdout);
    }
  }
  std::puts("done");
}
