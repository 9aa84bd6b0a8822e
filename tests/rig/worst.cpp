/*
 * Keeps the largest error seen for one entry point with the input that caused it, and stores such
 * findings in a text file. A Batch computes the exact results once, and Worst compares several
 * evaluations of the same inputs with them. The file is read and written as a whole, so findings
 * to be kept must be in the map that is written.
 */
#include "tests/rig/worst.h"

#include <fstream>
#include <iomanip>
#include <sstream>

namespace rig {

Batch::Batch(const EntryPoint& entry, std::vector<Parts> all) : inputs(std::move(all)) {
  const Row& row = rowOf(entry);
  // The reference gets the decoded input, already rounded to the precision under test, so that
  // rounding isn't counted as an error of the function.
  for (const Parts& input : inputs) exact.push_back(row.reference(decode(entry.signature, input)));
}

void Worst::add(const Parts& input, const Exact& exact, const Parts& output, int part) {
  const double error = errorOf(*entry_, *row_, input, exact, output, part);
  // Of equal errors the first one stays, and results without error leave no trace.
  if (error <= error_) return;
  error_ = error;
  input_ = input;
  output_ = output;
  exact_ = exact[part];
}

void Worst::add(const Parts& input, const Exact& exact, const Parts& output) {
  for (int part = 0; part < entry_->signature.outputParts(); ++part)
    add(input, exact, output, part);
}

void Worst::addEveryPath(const Batch& batch) {
  const auto& [inputs, exact] = batch;
  std::vector<Parts> besideSpecials;
  for (const Parts& input : inputs) {
    besideSpecials.insert(besideSpecials.end(), 2, input);
    // Each input is now followed by a copy whose first part is infinite. A batch of 37 becomes 74
    // elements, with input 5 at index 10 and its special neighbour at 11.
    besideSpecials.back()[0] = encodePart(entry_->signature, inf);
  }
  const std::vector<Parts> together = evaluate(*entry_, inputs);
  const std::vector<Parts> redone = evaluate(*entry_, besideSpecials);
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    add(inputs[i], exact[i], together[i]);
    for (const Parts& other : {redone[2 * i], evaluate(*entry_, {&inputs[i], 1})[0]}) {
      // An identical output has an identical error, so it needn't be measured again.
      if (other != together[i]) add(inputs[i], exact[i], other);
    }
  }
}

std::string Worst::describe() const {
  const Signature& signature = entry_->signature;
  std::ostringstream text;
  text << entry_->name << ": " << showError(*entry_, error_) << "\n  input  "
       << show(signature, input_, signature.inputParts()) << "\n  result "
       << show(signature, output_, signature.outputParts()) << "\n  exact  "
       << std::setprecision(20) << exact_;
  return text.str();
}

constexpr char findingsPath[] = LUMVM_ROOT "/tests/sweep/findings.txt";

Findings readFindings() {
  std::ifstream file(findingsPath);
  std::string name;
  // The first line is the heading that writeFindings puts there, and it is dropped.
  if (!std::getline(file, name)) throw std::runtime_error("can't read the sweep's findings");
  Findings findings;
  // The stream stays in hexadecimal after the parts, so each record has to switch back.
  for (Finding f; file >> name >> std::dec >> f.tried >> f.error;) {
    for (std::uint64_t& part : f.input) file >> std::hex >> part;
    findings[name] = f;
  }
  return findings;
}

void writeFindings(const Findings& findings) {
  std::ofstream file(findingsPath);
  file << "# Written by `make sweep`: entry point, inputs tried, largest error, its input.\n";
  for (const auto& [name, f] : findings) {
    // An infinite error is written as the largest double, because stream input can't read "inf"
    // and would stop at that record. The parts are in hexadecimal, so the input comes back bit for
    // bit.
    file << name << ' ' << std::dec << f.tried << ' ' << std::min(f.error, largest64);
    for (const std::uint64_t part : f.input) file << ' ' << std::hex << part;
    file << '\n';
  }
}

}  // namespace rig
