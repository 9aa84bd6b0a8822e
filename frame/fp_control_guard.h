// The floating-point control state that a kernel runs under, and what its caller finds afterwards.
#pragma once

#include "frame/simd/control.h"

namespace lumvm {

// What a kernel does with MXCSR. Whenever it has loaded another value, the exit reloads the
// caller's, flags included.
enum class Sse {
  masked,    // masks all exceptions; if they were masked already, clears the error flags at exit
  exitOnly,  // runs under the caller's masks, and clears the error flags at exit
  none,      // runs under the caller's masks, and leaves the flags that it raises
};

// What a kernel does with the x87 control word. Every exit clears the x87 exception flags.
enum class X87 {
  untouched,
  masked,           // masks all exceptions
  doublePrecision,  // also sets 53 bits and rounding to nearest
  extended,         // also sets 64 bits and rounding to nearest
};

// The SSE rounding mode during the call.
enum class Rounding { callers, nearest, down, up, towardZero };

// With `gradual`, flush-to-zero and denormals-are-zero are off during the call.
enum class Underflow { callers, gradual };

struct Guard {
  Sse sse = Sse::masked;
  X87 x87 = X87::untouched;
  Rounding rounding = Rounding::callers;
  Underflow underflow = Underflow::callers;
};

// Holds the state that `guard` asks for while it lives. The compiler moves arithmetic across the
// loading of a control register, so what it guards must run in a call that is not inlined.
template <Guard guard>
class fpControlGuard {
 public:
  fpControlGuard() {
    if constexpr (guard.x87 != X87::untouched) {
      callersControl = x87::readControl();
      if (const std::uint16_t wanted = wantedControl(callersControl); wanted != callersControl) {
        x87::loadControl(wanted);
        fpSaveFlags |= controlChanged;
      }
    }
    if constexpr (mayChangeMxcsr) {
      callersMxcsr = mxcsr::read();
      if (const std::uint32_t wanted = wantedMxcsr(callersMxcsr);
          wanted != callersMxcsr || directed) {
        mxcsr::load(wanted);
        fpSaveFlags |= mxcsrChanged;
      }
    }
  }

  ~fpControlGuard() {
    x87::clearExceptions();
    if (fpSaveFlags & controlChanged) x87::loadControl(callersControl);
    if (fpSaveFlags & mxcsrChanged) {
      mxcsr::load(callersMxcsr);
    } else if constexpr (guard.sse != Sse::none) {
      const std::uint32_t now = mxcsr::read();
      if (now & mxcsr::errorFlags) mxcsr::load(now & ~mxcsr::errorFlags);
    }
  }

  fpControlGuard(const fpControlGuard&) = delete;
  fpControlGuard& operator=(const fpControlGuard&) = delete;

 private:
  static constexpr unsigned controlChanged = 1;
  static constexpr unsigned mxcsrChanged = 2;

  static constexpr bool mayChangeMxcsr = guard.sse == Sse::masked ||
                                         guard.rounding != Rounding::callers ||
                                         guard.underflow != Underflow::callers;

  // A kernel with a direction of its own always gives the caller its flags back.
  static constexpr bool directed =
      guard.rounding != Rounding::callers && guard.rounding != Rounding::nearest;

  static std::uint16_t wantedControl(std::uint16_t word) {
    word |= x87::exceptionMasks;
    if (guard.x87 == X87::masked) return word;
    return (word & ~x87::precisionAndRounding) |
           (guard.x87 == X87::extended ? x87::precision64 : x87::precision53);
  }

  static std::uint32_t wantedMxcsr(std::uint32_t value) {
    if (guard.sse == Sse::masked) value |= mxcsr::exceptionMasks;
    if (guard.rounding != Rounding::callers) value &= ~mxcsr::roundingControl;
    if (guard.rounding == Rounding::down) value |= mxcsr::roundDown;
    if (guard.rounding == Rounding::up) value |= mxcsr::roundUp;
    if (guard.rounding == Rounding::towardZero) value |= mxcsr::roundTowardZero;
    if (guard.underflow == Underflow::gradual) {
      value &= ~(mxcsr::flushToZero | mxcsr::denormalsAreZero);
    }
    return value;
  }

  std::uint32_t callersMxcsr = 0;
  std::uint16_t callersControl = 0;
  unsigned fpSaveFlags = 0;
};

}  // namespace lumvm
