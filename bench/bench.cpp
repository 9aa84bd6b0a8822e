// bench [PATTERN]: nanoseconds an element, for each entry point whose name matches the regular
// expression, on its ordinary inputs. The lead is the faster peer's time over ours, at 1,024
// elements.
// bench --record FILE [PATTERN]: writes those inputs at 1,024 elements as a file of calls, on which
// time_calls times the other builds.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <regex>

#include "bench/peers.h"
#include "tests/replay/calls.h"
#include "tests/rig/measure.h"

namespace bench {
namespace {

// The medium length is also the number of inputs drawn. The long length is a multiple of it, so
// the long array holds 1,024 whole copies of them.
constexpr int shortLength = 8, mediumLength = 1024, longLength = 1 << 20;

// Keeps the best time of each benchmark: noise only ever adds.
struct BestTimes : benchmark::BenchmarkReporter {
  // Keyed by the name given at registration, so the rounds of one benchmark fall on one entry.
  std::map<std::string, double> nanoseconds;

  // A false here would make the library skip the runs.
  bool ReportContext(const Context&) override { return true; }

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      const double time = run.GetAdjustedCPUTime();
      // A new name starts with this time, so the minimum below leaves it as it is. A known name
      // keeps its old value until a smaller one comes.
      double& best = nanoseconds.try_emplace(run.run_name.function_name, time).first->second;
      best = std::min(best, time);
    }
  }
};

// Nanoseconds an element; infinite for a peer that is missing.
struct Times {
  double shortCall, mediumCall, longCall, libc, sleef;

  // With one peer missing, the other decides; with both missing the result is infinite, which main
  // tests for.
  double lead() const { return std::min(libc, sleef) / mediumCall; }
};

// The generator is built from the same arguments on each call, so that timing and recording start
// from the same state.
std::vector<rig::Parts> ordinaryInputs(const rig::EntryPoint& entry) {
  rig::Random random(entry.signature.single(), 4);
  return rig::draw(entry.signature, rig::rowOf(entry).ordinary, random, mediumLength);
}

Times measure(const rig::EntryPoint& entry) {
  const std::vector<rig::Parts> inputs = ordinaryInputs(entry);
  std::vector<rig::Parts> repeated(longLength);
  for (int i = 0; i < longLength; ++i) repeated[i] = inputs[i % mediumLength];
  rig::Arrays medium(entry.signature, inputs), large(entry.signature, repeated);

  // The benchmark keeps a copy of the arguments, not of the arrays they refer to, so the arrays
  // have to live until the run is over. A null loop registers nothing and so gets no time.
  const auto add = [](const char* name, Loop loop, rig::Arrays& arrays, int len) {
    if (!loop) return;
    rig::Arguments arguments = arrays.arguments();
    arguments.len = len;
    benchmark::RegisterBenchmark(name, [=](benchmark::State& state) {
      for (auto _ : state) benchmark::DoNotOptimize(loop(arguments));
    })->MinTime(0.002);
  };
  const Peers peers = peersOf(entry);
  // The benchmarks of the previous entry point are still registered, under the same names. Left
  // in, they would run again and mix their times with these.
  benchmark::ClearRegisteredBenchmarks();
  // Registering in rounds spreads the repeats of each name over the whole run, so a short
  // disturbance does not hit all of them. The long arrays get two rounds only.
  for (int round = 0; round < 5; ++round) {
    add("short", entry.call, medium, shortLength);
    add("medium", entry.call, medium, mediumLength);
    add("libc", peers.libc, medium, mediumLength);
    add("sleef", peers.sleef, medium, mediumLength);
    if (round < 2) add("long", entry.call, large, longLength);
  }
  BestTimes best;
  benchmark::RunSpecifiedBenchmarks(&best);
  const auto perElement = [&](const char* name, int len) {
    // The recorded time is that of a whole call: 2,048 ns at 1,024 elements become 2 ns.
    return best.nanoseconds.contains(name) ? best.nanoseconds[name] / len : rig::inf;
  };
  return {perElement("short", shortLength), perElement("medium", mediumLength),
          perElement("long", longLength), perElement("libc", mediumLength),
          perElement("sleef", mediumLength)};
}

void printColumn(double value) {
  std::isinf(value) ? std::printf("%10s", "-") : std::printf("%10.3f", value);
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
  using namespace bench;
  // Takes the library's own flags out of argv, so the positions tested below count only what is
  // left.
  benchmark::Initialize(&argc, argv);
  const bool record = argc > 2 && argv[1] == std::string_view("--record");
  // As a number, record is 0 or 1: the pattern is argv[1], or argv[3] after --record FILE.
  const std::regex pattern(argc > 1 + 2 * record ? argv[1 + 2 * record] : "");
  if (record) {
    std::FILE* file = std::fopen(argv[2], "wb");
    bool written = file != nullptr;
    for (const rig::EntryPoint& entry : rig::entryPoints()) {
      if (written && std::regex_search(entry.name, pattern))
        written = rig::writeCall(file, entry, ordinaryInputs(entry), rig::Mode{});
    }
    // Closing writes out what is still buffered, so its failure counts as well. When the file did
    // not open, written is false and fclose is not reached.
    return written && std::fclose(file) == 0 ? 0 : 1;
  }
  std::printf("%-26s%10s%10s%10s%10s%10s%10s\n", "ns an element", "8", "1024", "1048576", "libc",
              "SLEEF", "lead");
  // Index 0 is for real entry points, 1 for complex ones.
  double logSum[2] = {};
  int count[2] = {};
  for (const rig::EntryPoint& entry : rig::entryPoints()) {
    if (!std::regex_search(entry.name, pattern)) continue;
    const Times t = measure(entry);
    std::printf("%-26s", entry.name);
    for (const double value : {t.shortCall, t.mediumCall, t.longCall, t.libc, t.sleef, t.lead()}) {
      printColumn(value);
    }
    std::puts("");
    std::fflush(stdout);
    // Without a peer the logarithm would be infinite and swamp the mean.
    if (std::isinf(t.lead())) continue;
    logSum[entry.signature.complex] += std::log(t.lead());
    ++count[entry.signature.complex];
  }
  for (const int complex : {0, 1}) {
    if (count[complex] == 0) continue;
    // The mean of logarithms, taken back: leads of 2 and 8 give 4.
    std::printf("Geometric mean lead of %d %s entry points: %.2f\n", count[complex],
                complex ? "complex" : "real", std::exp(logSum[complex] / count[complex]));
  }
}
