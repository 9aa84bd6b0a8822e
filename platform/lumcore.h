// The core library, lumcore-7.1.dll: what the processor can do.
#pragma once

#include <cstdint>

#include "lumvm.h"

constexpr std::uint64_t lumFeatureMmx = 0x01;
constexpr std::uint64_t lumFeatureSse = 0x02;
constexpr std::uint64_t lumFeatureSse2 = 0x04;
constexpr std::uint64_t lumFeatureSse3 = 0x08;
constexpr std::uint64_t lumFeatureSsse3 = 0x10;
constexpr std::uint64_t lumFeatureMovbe = 0x20;

// The features that are present and enabled.
extern "C" std::uint64_t LUM_CALL lumGetEnabledCpuFeatures();
