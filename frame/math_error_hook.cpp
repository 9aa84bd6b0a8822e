// Alone in its file, so that the tests can link a hook that records its calls.
#include "frame/math_error_hook.h"

namespace lumvm {

void mathErrorHook(lumStatus, int, const void*, const void*, void*, void*, const char*) {}

}  // namespace lumvm
