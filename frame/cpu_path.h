// The processor path. Both paths reach the same kernels, and differ in their version record.
#pragma once

#include <cstdint>

#include "lumvm.h"

namespace lumvm {

enum CpuPath : std::int32_t { pathK2, pathM2 };
constexpr int pathCount = 2;

// Written once, when the library is loaded and before any call can run.
extern CpuPath cpuPath;

// The loader's reason for calling DllMain when it maps the library into a process.
constexpr std::uint32_t processAttach = 1;

}  // namespace lumvm

extern "C" int LUM_CALL DllMain(void* instance, std::uint32_t reason, void* reserved);
