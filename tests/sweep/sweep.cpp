// sweep [PATTERN]: the long search for the largest error of each record, such as Exp_32f, whose
// name matches the regular expression. Updates findings.txt and docs/accuracy.md, and fails if a
// bound is broken.
#include <atomic>
#include <bit>
#include <cmath>
#include <cstdio>
#include <mutex>
#include <regex>
#include <thread>

#include "tests/sweep/report.h"

namespace rig {
namespace {

// The worst of each entry point of a record.
using Worsts = std::vector<Worst>;

// Runs job(number, worsts) for each number below `jobs`, on all cores, and keeps the worst of all.
template <class Job>
void runJobs(const char* title, std::uint64_t jobs, Worsts& worsts, Job job) {
  std::atomic<std::uint64_t> next = 0;
  std::mutex merging;
  const Worsts before = worsts;
  std::vector<std::jthread> threads;
  for (unsigned t = 0; t < std::thread::hardware_concurrency(); ++t) {
    threads.emplace_back([&] {
      Worsts own = before;
      for (std::uint64_t number; (number = next++) < jobs;) {
        if (number % (jobs / 100) == 0) {
          std::fprintf(stderr, "%-16s %3d%%\r", title, static_cast<int>(100 * number / jobs));
        }
        job(number, own);
      }
      const std::lock_guard lock(merging);
      for (std::size_t k = 0; k < own.size(); ++k) {
        if (own[k].error() > worsts[k].error()) worsts[k] = own[k];
      }
      mpfr_free_cache();
    });
  }
}

std::uint64_t tryRandomInputs(const Record& record, std::uint64_t count, Worsts& worsts) {
  const EntryPoint& first = *record[0];
  const Regions regions = regionsOf(rowOf(first));
  const std::uint64_t batches = count / Batch::usualLength + 1;
  runJobs(first.record, batches, worsts, [&](std::uint64_t number, Worsts& own) {
    Random random(first.signature.single(), Random(false, number).bits());
    const Region& region = regions[number % regions.size()];
    const Batch batch(first, draw(first.signature, region, random, Batch::usualLength));
    for (Worst& worst : own) worst.addEveryPath(batch);
  });
  return batches * Batch::usualLength;
}

constexpr int chunk = 1024;

// Calls an entry point with one real source on a chunk. Its results, of which it has one or two for
// each element, fill y in an order that only its shape decides.
template <class T>
void callOnChunk(const EntryPoint& entry, const T* x, T* y) {
  entry.call({x, nullptr, y, y + chunk, chunk});
}

// Whether the float y is further from the double `wide` than `error` times the unit: the binade of
// `wide` if in ulps, or else `wide` itself.
bool furtherThan(double error, std::uint64_t unitBits, float y, double wide) {
  const double unit = std::bit_cast<double>(std::bit_cast<std::uint64_t>(wide) & unitBits);
  const bool close = std::fabs(y - wide) <= error * (unit > 0x1p-126 ? unit : 0x1p-126);
  const bool same = (y == static_cast<float>(wide)) & (std::fabs(y) > largest32);
  return !((close & (unit <= largest64)) | same | ((y != y) & (wide != wide)));
}

// The function's most accurate double-precision entry point screens; the reference decides.
std::uint64_t tryEveryFloat(const Record& record, Worsts& worsts) {
  const EntryPoint& first = *record[0];
  const Signature& signature = first.signature;
  const Row& row = rowOf(first);
  const EntryPoint& twin = entryPoint(
      std::regex_replace(std::regex_replace(record.back()->name, std::regex("_32f"), "_64f"),
                         std::regex("A24"), "A53"));
  const int results = chunk * signature.outputParts();

  runJobs(first.record, allFloats / chunk, worsts, [&](std::uint64_t number, Worsts& own) {
    float x[chunk], y[2 * chunk];
    double wideX[chunk], wideY[2 * chunk];
    for (std::uint32_t i = 0; i < chunk; ++i) {
      wideX[i] = x[i] = std::bit_cast<float>(static_cast<std::uint32_t>(number) * chunk + i);
    }
    callOnChunk(twin, wideX, wideY);
    for (std::size_t k = 0; k < record.size(); ++k) {
      const EntryPoint& entry = *record[k];
      callOnChunk(entry, x, y);
      const bool relative = entry.accuracy == Fast;
      const std::uint64_t unitBits = relative ? ~0ull >> 1 : 0x7ffull << 52;
      const double toBeat = own[k].error() * (relative ? 1 : 0x1p-23);
      double suspects = 0;
      for (int r = 0; r < results; ++r) {
        if (furtherThan(toBeat, unitBits, y[r], wideY[r])) suspects = 1;
      }
      for (int r = 0; suspects != 0 && r < results; ++r) {
        if (!furtherThan(toBeat, unitBits, y[r], wideY[r])) continue;
        const int i = signature.complex ? r / 2 : r % chunk;
        const int part = signature.complex ? r % 2 : r / chunk;
        const Parts input = {std::bit_cast<std::uint32_t>(x[i])};
        const Parts output = signature.unpack(y, y + chunk, i);
        const Parts wide = twin.signature.unpack(wideY, wideY + chunk, i);
        const Exact screen = {decode(twin.signature, wide[0]), decode(twin.signature, wide[1])};
        if (errorOf(entry, row, input, screen, output, part) > own[k].error()) {
          own[k].add(input, row.reference({x[i]}), output, part);
        }
      }
    }
  });
  return allFloats;
}

std::uint64_t search(const Record& record, Worsts& worsts) {
  const Signature& signature = record[0]->signature;
  if (signature.operandParts() == 2) return tryRandomInputs(record, 1'000'000, worsts);
  if (!signature.single() || signature.operands() == 2) {
    return tryRandomInputs(record, 10'000'000, worsts);
  }
  // Random inputs first: they reach the paths that a run of neighbouring floats doesn't.
  tryRandomInputs(record, 500'000, worsts);
  return tryEveryFloat(record, worsts);
}

}  // namespace
}  // namespace rig

int main(int argc, char** argv) {
  using namespace rig;
  const std::regex pattern(argc > 1 ? argv[1] : "");
  Findings findings = readFindings();
  int broken = 0;
  for (const Record& record : records()) {
    if (!std::regex_search(record[0]->record, pattern)) continue;
    Worsts worsts;
    for (const EntryPoint* entry : record) worsts.emplace_back(*entry);
    const std::uint64_t tried = search(record, worsts);
    for (std::size_t k = 0; k < record.size(); ++k) {
      const EntryPoint& entry = *record[k];
      const Worst& worst = worsts[k];
      findings[entry.name] = {tried, worst.error(), worst.input()};
      if (worst.error() <= boundOf(entry)) {
        std::printf("%-26s %s\n", entry.name, showError(entry, worst.error()).c_str());
      } else {
        std::printf("BEYOND ITS BOUND: %s\n", worst.describe().c_str());
        ++broken;
      }
    }
    std::fflush(stdout);
    writeFindings(findings);
  }
  writeReport(findings);
  return broken == 0 ? 0 : 1;
}
