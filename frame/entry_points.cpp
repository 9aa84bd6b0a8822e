// The exported functions. Each goes to the wrapper of the processor path in use, and the wrapper to
// the kernel in its slot. Neither looks at an argument or at the floating-point state.
#pragma GCC visibility push(default)
#include "lumvm.h"
#pragma GCC visibility pop

#include "frame/cpu_path.h"
#include "frame/descriptors.h"
#include "frame/version.h"

namespace lumvm {
namespace {

#define LUM_ENTRY_POINT(name, function, type, shape, accuracy)                          \
  template <CpuPath>                                                                    \
  lumStatus LUM_CALL name##Wrapper LUM_PARAMETERS(shape, type) {                        \
    return funcDescriptorTable.function##_##type.kernel##accuracy LUM_ARGUMENTS(shape); \
  }
#include "frame/entry_points.def"

// The members take their types from the public header, so a prototype that is missing there, or
// that differs from the list's, stops the build.
struct PathWrapperTable {
#define LUM_ENTRY_POINT(name, ...) decltype(&::name) name[pathCount];
#include "frame/entry_points.def"
  decltype(&::lumvmGetLibVersion) lumvmGetLibVersion[pathCount];
};

constexpr PathWrapperTable pathWrapperTable = {
#define LUM_ENTRY_POINT(name, ...) {name##Wrapper<pathK2>, name##Wrapper<pathM2>},
#include "frame/entry_points.def"
    {getLibVersionK2, getLibVersionM2},
};

}  // namespace
}  // namespace lumvm

#define LUM_ENTRY_POINT(name, function, type, shape, accuracy)                \
  lumStatus LUM_CALL name LUM_PARAMETERS(shape, type) {                       \
    return lumvm::pathWrapperTable.name[lumvm::cpuPath] LUM_ARGUMENTS(shape); \
  }
#include "frame/entry_points.def"

const lumLibVersion* LUM_CALL lumvmGetLibVersion() {
  return lumvm::pathWrapperTable.lumvmGetLibVersion[lumvm::cpuPath]();
}
