// The search for an entry point's largest error, and the file that keeps what the sweep has found.
#pragma once

#include <map>

#include "tests/rig/measure.h"

namespace rig {

// The inputs of one call with their exact results.
struct Batch {
  Batch(const EntryPoint& entry, std::vector<Parts> inputs);

  // Whole blocks of every size, and a tail.
  static constexpr int usualLength = 37;

  std::vector<Parts> inputs;
  std::vector<Exact> exact;
};

class Worst {
 public:
  explicit Worst(const EntryPoint& entry) : entry_(&entry), row_(&rowOf(entry)) {}

  void add(const Parts& input, const Exact& exact, const Parts& output, int part);
  void add(const Parts& input, const Exact& exact, const Parts& output);

  // Tries each input in its batch, alone, and beside a special element: each may take another path.
  void addEveryPath(const Batch& batch);

  double error() const { return error_; }
  const Parts& input() const { return input_; }
  std::string describe() const;

 private:
  const EntryPoint* entry_;
  const Row* row_;
  double error_ = 0;
  Parts input_{}, output_{};
  long double exact_ = 0;
};

struct Finding {
  std::uint64_t tried;
  double error;
  Parts input;
};

// By the name of the entry point.
using Findings = std::map<std::string, Finding>;

Findings readFindings();
void writeFindings(const Findings& findings);

}  // namespace rig
