// A core library that reports the features it was built with.
#include "platform/lumcore.h"

std::uint64_t LUM_CALL lumGetEnabledCpuFeatures() { return FEATURES; }
