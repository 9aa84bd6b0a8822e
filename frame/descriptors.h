// funcDescriptorTable: the only place where the frame meets the kernels. It declares them, and the
// families define them.
#pragma once

#include "frame/signatures.h"

namespace lumvm {

// Filled by position: three kernels, then the costs, which are whatever a record lists after
// `fast`. Reordering members means reordering the initializer below.
template <class Kernel>
struct FuncDescriptor {
  Kernel kernelLA;
  Kernel kernelHA;
  Kernel kernelFast;
  float costLA;
  float costHA;
  float costFast;
};

// Pastes names together: Tanh, 64f and _A50 declare Tanh_64f_A50. Two accuracies may share a
// suffix, since repeating a declaration is harmless.
#define LUM_RECORD(function, type, shape, entries, la, ha, fast, ...)   \
  lumStatus LUM_CALL function##_##type##la LUM_PARAMETERS(shape, type); \
  lumStatus LUM_CALL function##_##type##ha LUM_PARAMETERS(shape, type); \
  lumStatus LUM_CALL function##_##type##fast LUM_PARAMETERS(shape, type);
#include "frame/functions.def"
#undef LUM_RECORD

struct FuncDescriptorTable {
// One kernel's type serves all three, whose parameters come from the same shape and type.
#define LUM_RECORD(function, type, shape, entries, la, ha, ...) \
  FuncDescriptor<decltype(&lumvm::function##_##type##ha)> function##_##type;
#include "frame/functions.def"
#undef LUM_RECORD
};

// Expands the same list as the struct, so each initializer meets its own member.
inline constexpr FuncDescriptorTable funcDescriptorTable = {
#define LUM_RECORD(function, type, shape, entries, la, ha, fast, ...) \
  {function##_##type##la, function##_##type##ha, function##_##type##fast, __VA_ARGS__},
#include "frame/functions.def"
#undef LUM_RECORD
};

}  // namespace lumvm
