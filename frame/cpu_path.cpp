/*
 * Picks the processor path once, at process attach: pathM2 if both required features are enabled,
 * otherwise pathK2, which is also the initial value.
 */
#include "frame/cpu_path.h"

#include "platform/lumcore.h"

lumvm::CpuPath lumvm::cpuPath = lumvm::pathK2;

int LUM_CALL DllMain(void* /*instance*/, std::uint32_t reason, void* /*reserved*/) {
  using namespace lumvm;
  if (reason == processAttach) {
    constexpr std::uint64_t neededByM2 = lumFeatureSsse3 | lumFeatureMovbe;
    cpuPath = (lumGetEnabledCpuFeatures() & neededByM2) == neededByM2 ? pathM2 : pathK2;
  }
  return 1;
}
