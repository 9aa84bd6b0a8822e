#include "platform/lumcore.h"

#include <cpuid.h>

// Every system that can load the library saves the SSE registers, so present means enabled.
std::uint64_t LUM_CALL lumGetEnabledCpuFeatures() {
  unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
  if (!__get_cpuid(1, &eax, &ebx, &ecx, &edx)) return 0;
  return (edx & bit_MMX ? lumFeatureMmx : 0) | (edx & bit_SSE ? lumFeatureSse : 0) |
         (edx & bit_SSE2 ? lumFeatureSse2 : 0) | (ecx & bit_SSE3 ? lumFeatureSse3 : 0) |
         (ecx & bit_SSSE3 ? lumFeatureSsse3 : 0) | (ecx & bit_MOVBE ? lumFeatureMovbe : 0);
}
