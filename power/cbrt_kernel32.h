// The three classes of the cube root in single precision, which the power two thirds builds on.
// Each is a polynomial for m^(1/3) times 2^(rho/3) 2^q: see cbrt_exponent_split.h.
#pragma once

#include "frame/block_kernel.h"
#include "frame/moderate.h"
#include "power/cbrt_exponent_split.h"

namespace lumvm {

// The cube root of x from `root`, that of its significand.
inline Float4 cbrtFastStep32(Float4 x, Float4 root) {
  const auto [power, rho] = splitExponent(x);
  return (root * scaleFor(rho)) * orSign(power, signOf(x));
}

inline Float4 cbrtDoubleStep32(Float4 x) {
  constexpr double cubeRoot[] = {
      0x1.b42648692af71p-2,  0x1.0e47e0eae9fa1p0,  -0x1.c7734539d8f25p-1, 0x1.4a3f9820694dcp-1,
      -0x1.4b881fc1aeeb2p-2, 0x1.abd8e9d19e871p-4, -0x1.3ed90f77a7b1ep-6, 0x1.a10607d4457d4p-10};
  const auto [power, rho] = splitExponent(x);
  return scaledInDouble(inUnitBinade(x), cubeRoot, rho) * orSign(power, signOf(x));
}

struct CbrtBlocks32 {
  static constexpr Guard guard{Sse::masked, X87::masked};
  static constexpr int blockSize = 8;

  static bool surelyOrdinary(const auto& x) { return allModerate(x); }
  static Mask4 screen(Float4 x) { return notNormal(x); }
};

struct CbrtHA32 : CbrtBlocks32 {
  static constexpr Fallback fallback = Fallback::specialElements;

  static Float4 formula(Float4 x) { return cbrtDoubleStep32(x); }

  static Outcome<float> specialValueRoutine(float x) {
    if (isNaN(x)) return {quieted(x)};
    if (isInfinite(x)) return {x};
    // Under denormals-are-zero the product is a zero for a subnormal too.
    const float scaled = x * 0x1p126f;
    return {isZero(scaled) ? scaled : onOneLane(formula, scaled) * 0x1p-42f};
  }
};

// The classes that stay in single precision give a block with a special element to `Accurate`.
template <class Accurate>
struct CbrtRedoneBy : CbrtBlocks32 {
  static constexpr Fallback fallback = Fallback::wholeBlock;
  using Redo = Accurate;
};

struct CbrtLA32 : CbrtRedoneBy<CbrtHA32> {
  static Float4 formula(Float4 x) {
    constexpr float cubeRootAboveOne[] = {
        1.0f,           0x1.5554b2p-2f,  -0x1.c6d1a4p-4f, 0x1.f3f56p-5f, -0x1.35ee1cp-5f,
        0x1.5bb9e4p-6f, -0x1.1321c8p-7f, 0x1.a4fd4ep-10f};
    return cbrtFastStep32(x, horner(inUnitBinade(x) - 1.0f, cubeRootAboveOne));
  }
};

struct CbrtFast32 : CbrtRedoneBy<CbrtHA32> {
  static Float4 formula(Float4 x) {
    constexpr float cubeRoot[] = {0x1.1ac61p-1f, 0x1.2d1762p-1f, -0x1.4edfdp-3f, 0x1.7c2498p-6f};
    return cbrtFastStep32(x, horner(inUnitBinade(x), cubeRoot));
  }
};

}  // namespace lumvm
