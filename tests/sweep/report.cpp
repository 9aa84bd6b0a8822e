#include "tests/sweep/report.h"

#include <algorithm>
#include <fstream>
#include <iomanip>
#include <sstream>

namespace rig {
namespace {

constexpr char introduction[] = R"(# Accuracy

Written by `make sweep`; do not edit.

Each function of one float was tried on all 2^32 inputs: its double-precision twin screens them, and
MPFR confirms the worst. The others were tried against MPFR or MPC on random inputs from every
binade and around their zeros, poles and thresholds. Each random input was computed in a long array,
alone, and beside a special element, since these can take different paths.

Errors are in ulps of the exact result, or relative where they read 2^-n. Below the smallest normal
number the unit stays that of the smallest normal number. A complex result counts with its worse
part. Where a note grants more than the bound on some inputs, their errors are scaled down by as
much; where it promises nothing, they are left out.

)";

std::string processor() {
  std::ifstream cpuinfo("/proc/cpuinfo");
  std::map<std::string, std::string> fields;
  for (std::string line; std::getline(cpuinfo, line) && !line.empty();) {
    fields[line.substr(0, line.find('\t'))] = line.substr(line.find(':') + 1);
  }
  return fields["model name"] + " (family" + fields["cpu family"] + ", model" + fields["model"] +
         ")";
}

std::string showInput(const Signature& signature, const Finding& finding) {
  if (finding.error == 0) return "";
  std::ostringstream text;
  for (int k = 0; k < signature.inputParts(); ++k) {
    text << (k ? ", " : "") << std::setprecision(signature.single() ? 9 : 17)
         << decode(signature, finding.input[k]);
  }
  return text.str();
}

}  // namespace

void writeReport(const Findings& findings) {
  std::ofstream file(LUMVM_ROOT "/docs/accuracy.md");
  file << introduction << "Measured with the x86-64 host build on" << processor() << ".\n"
       << "Kernels that start from a reciprocal estimate can differ in their last bits on "
          "another.\n\n"
       << "| entry point | bound | largest error | worst input | inputs tried | note |\n"
       << "|---|---|---|---|---|---|\n";
  std::vector<std::string> notes;
  for (const EntryPoint& entry : entryPoints()) {
    const auto found = findings.find(entry.name);
    if (found == findings.end()) continue;
    const Finding& finding = found->second;
    const Row& row = rowOf(entry);
    std::string note = row.limits;
    if (row.againstModulus & entry.accuracy) {
      note += " Errors are measured against the modulus of the result.";
    }
    file << "| `" << entry.name << "` | " << showError(entry, boundOf(entry)) << " | "
         << showError(entry, finding.error) << " | " << showInput(entry.signature, finding) << " | "
         << (finding.tried >= allFloats ? "all" : std::to_string(finding.tried)) << " | ";
    if (!note.empty()) {
      if (std::ranges::count(notes, note) == 0) notes.push_back(note);
      file << std::ranges::find(notes, note) - notes.begin() + 1;
    }
    file << " |\n";
  }
  file << "\n## Notes\n\n";
  for (std::size_t k = 0; k < notes.size(); ++k) {
    file << k + 1 << ". " << notes[k].substr(notes[k][0] == ' ') << '\n';
  }
}

}  // namespace rig
