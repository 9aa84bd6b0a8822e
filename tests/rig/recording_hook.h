// Calls of an entry point with their reports, through a mathErrorHook that the tests link in place
// of the library's.
#pragma once

#include <ostream>

#include "tests/rig/measure.h"

namespace rig {

struct Report {
  lumStatus status;
  int index;
  Arguments arrays = {};
  std::string nameText = {};
  Parts stored = {};  // the element's destination when the hook was called

  friend bool operator==(const Report& a, const Report& b) {
    return a.status == b.status && a.index == b.index;
  }
  friend std::ostream& operator<<(std::ostream& out, const Report& report) {
    return out << "status " << report.status << " at " << report.index;
  }
};

using Reports = std::vector<Report>;

struct Observed {
  lumStatus status;
  Reports reports;
  std::vector<Parts> outputs;
};

Observed observe(const EntryPoint& entry, const Arguments& arguments, Mode mode = {});
Observed observe(const EntryPoint& entry, std::span<const Parts> inputs, Mode mode = {});

// For a test of one kernel: observe("lumsExp_32f_A24", {1.0, 89.0, -110.0}).
Observed observe(std::string_view name, const std::vector<Values>& inputs, Mode mode = {});

}  // namespace rig
