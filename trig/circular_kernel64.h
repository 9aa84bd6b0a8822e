// What the double-precision circular kernels share.
#pragma once

#include "frame/block_kernel.h"
#include "frame/mask_kernel.h"
#include "trig/callouts.h"
#include "trig/half_turn_step.h"
#include "trig/reduce_large_two_pi.h"
#include "trig/sin_cos_pi256_step.h"
#include "trig/sin_cos_pi64_step.h"

namespace lumvm {

// The leading parts have at most 23 bits.
constexpr double piInFourDoubles[] = {0x1.921fb4p1, 0x1.4442dp-23, 0x1.846988p-47,
                                      0x1.8cc51701b839ap-71};
constexpr double piInThreeDoubles[] = {0x1.921fb4p1, 0x1.4442dp-23, 0x1.8469898cc517p-47};
constexpr double halfPiInFourDoubles[] = {0x1.921fb4p0, 0x1.4442dp-24, 0x1.846988p-48,
                                          0x1.8cc51701b839ap-72};
constexpr double halfPiInThreeDoubles[] = {0x1.921fb4p0, 0x1.4442dp-24, 0x1.8469898cc517p-48};

// How far the reductions by pi go: for the sine alone, and wherever a cosine is wanted.
constexpr double halfTurnBoundOfSine = 0x1p24;
constexpr double halfTurnBoundOfCosine = 0x1p23;
// Where the reductions by pi/2 end, in LA and Fast.
constexpr double quarterTurnBound = 128000.0625;  // the next high word after that of 128000

// For sinePolynomial: that of Cos and CIS in LA, and that of the Fast class.
constexpr double sineForCosine64[] = {
    -0x1.55555555554a7p-3,  0x1.111111110a4a8p-7, -0x1.a01a019a5b86dp-13, 0x1.71de38030feap-19,
    -0x1.ae63546002231p-26, 0x1.60e6857a2f22p-33, -0x1.9f0d60811aac8p-41};
constexpr double sineFast64[] = {-0x1.55554bc836587p-3, 0x1.110ed3804ca96p-7,
                                 -0x1.9f6ffeea73463p-13, 0x1.5dbdf0e4c7deep-19};

struct Circular64 {
  static constexpr Guard guard{Sse::masked, X87::untouched, Rounding::nearest};
};

// A block with an argument beyond the short reduction leaves the formula as a whole.
template <int size>
struct CircularBlocks64 : Circular64 {
  static constexpr int blockSize = size;
  static constexpr Fallback fallback = Fallback::wholeBlock;
};

// The kernels that leave it for a callout, from a bound up and for NaNs.
template <int size, uint32_t highWordOfBound, X87 x87 = X87::doublePrecision>
struct CircularWithCallout64 : CircularBlocks64<size> {
  static constexpr Guard guard{Sse::masked, x87, Rounding::nearest};

  static Mask2 screen(Double2 x) { return highWordAtLeast(x, highWordOfBound); }
};

// The Redo kernels, which reduce modulo 2 pi and so take every finite argument.
struct CircularOfAnySize64 {
  static Mask2 screen(Double2 x) { return notFinite(x); }
};

// The Fast kernels of SinCos and CIS. A NaN passes the screen, and runs through the formula.
struct CisByHalfTurnsFast64 : Circular64 {
  static constexpr int vectorsPerPass = vectorRegisters / 2;

  static Mask2 screen(Double2 x) { return abs(x) > halfTurnBoundOfCosine; }
  static Complex<Double2> formula(Double2 x) {
    return cisByHalfTurns(x, piInThreeDoubles, sineFast64);
  }
};

}  // namespace lumvm
