// The control and status registers of the SSE and x87 units.
#pragma once

#include <xmmintrin.h>

#include <cstdint>

namespace lumvm {

namespace mxcsr {

constexpr std::uint32_t errorFlags = 0x001f;  // every exception flag but inexact
constexpr std::uint32_t denormalsAreZero = 0x0040;
constexpr std::uint32_t exceptionMasks = 0x1f80;
constexpr std::uint32_t roundDown = 0x2000;
constexpr std::uint32_t roundUp = 0x4000;
constexpr std::uint32_t roundTowardZero = 0x6000;
constexpr std::uint32_t roundingControl = 0x6000;
constexpr std::uint32_t flushToZero = 0x8000;

inline std::uint32_t read() { return _mm_getcsr(); }
inline void load(std::uint32_t value) { _mm_setcsr(value); }

}  // namespace mxcsr

namespace x87 {

constexpr std::uint16_t exceptionMasks = 0x003f;
constexpr std::uint16_t precision53 = 0x0200;
constexpr std::uint16_t precision64 = 0x0300;
constexpr std::uint16_t precisionAndRounding = 0x0f00;

inline std::uint16_t readControl() {
  std::uint16_t word;
  asm volatile("fnstcw %0" : "=m"(word));
  return word;
}

inline void loadControl(std::uint16_t word) { asm volatile("fldcw %0" : : "m"(word) : "memory"); }

inline std::uint16_t readStatus() {
  std::uint16_t word;
  asm volatile("fnstsw %0" : "=a"(word));
  return word;
}

// Clearing is slow and seldom needed, so look first.
inline void clearExceptions() {
  constexpr std::uint16_t exceptionState = 0x80ff;
  if (readStatus() & exceptionState) asm volatile("fnclex" : : : "memory");
}

}  // namespace x87

}  // namespace lumvm
