// A file of calls, which record_calls writes and replay makes on each build; the benchmark writes
// one of its inputs for the DLL's timing. For each call it holds a CallHeader and then `len` Parts.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <span>
#include <vector>

#include "tests/rig/entry_points.h"

namespace rig {

struct CallHeader {
  std::uint32_t entry;  // an index into entryPoints()
  std::int32_t len;
  Mode mode;
};

inline bool writeCall(std::FILE* file, const EntryPoint& entry, std::span<const Parts> inputs,
                      Mode mode) {
  const CallHeader header{static_cast<std::uint32_t>(&entry - entryPoints().data()),
                          static_cast<std::int32_t>(inputs.size()), mode};
  return std::fwrite(&header, sizeof header, 1, file) == 1 &&
         std::fwrite(inputs.data(), sizeof(Parts), inputs.size(), file) == inputs.size();
}

// False at the end of the file. A file that is cut short, or that names no entry point, ends the
// program with status 2.
inline bool readCall(std::FILE* file, CallHeader& header, std::vector<Parts>& inputs) {
  const std::size_t read = std::fread(&header, 1, sizeof header, file);
  if (read == 0) return false;
  if (read != sizeof header || header.len < 0 || header.entry >= entryPoints().size()) std::exit(2);
  inputs.resize(header.len);
  if (std::fread(inputs.data(), sizeof(Parts), header.len, file) != inputs.size()) std::exit(2);
  return true;
}

// How a build is reached. Both stop the program when something is wrong.
void checkLibrary();
lumStatus callLibrary(const EntryPoint& entry, const Arguments& arguments);

}  // namespace rig
