// sin x and cos x in double precision. HA takes the table step for pi/64. LA and Fast reduce by pi
// (see half_turn_step.h); in LA a block with a large argument is reduced modulo 2 pi in fixed point
// instead, and takes the table step for pi/256.
#include "frame/in_stages.h"
#include "trig/circular_kernel64.h"

namespace lumvm {
namespace {

using ByTable = CircularWithCallout64<4, highWord(pi64ModerateBound)>;

struct SinHA : ByTable {
  static constexpr char nameText[] = "dSin";

  static Double2 formula(Double2 x) {
    // The 128 rows of pi/64 make one full turn. For x = 1, k is 20 and r about 0.01825, so row 20
    // serves.
    return flipSign(sinCosPi64Step(reducePi64(abs(x)), 0), signOf(x));
  }

  static Outcome<double> specialValueRoutine(double x) { return sinCallout(x); }
};

struct CosHA : ByTable {
  static constexpr char nameText[] = "dCos";

  // A negative x needs no abs, because the row index keeps just the low bits of k. For x = -1, k
  // is -20, and a quarter turn of 32 rows leads to row 12: sin(12 pi/64 - 0.01825) = 0.5403 = cos
  // 1.
  static Double2 formula(Double2 x) { return sinCosPi64Step(reducePi64(x), 1); }
  static Outcome<double> specialValueRoutine(double x) { return cosCallout(x); }
};

struct OfAnySize : CircularOfAnySize64 {
  // The reduction of these kernels takes finite arguments of every size, which leaves infinities
  // and NaNs for this routine.
  static Outcome<double> specialValueRoutine(double x) { return nonFiniteAngle(x); }
};

struct SinOfAnySize : OfAnySize {
  static Double2 formula(Double2 x) {
    // As in SinHA, the sine is taken of |x| and the sign of x put back last.
    return flipSign(sinCosPi256Step(reduceLargeTwoPi(abs(x)), 0), signOf(x));
  }
};

struct CosOfAnySize : OfAnySize {
  static Double2 formula(Double2 x) { return sinCosPi256Step(reduceLargeTwoPi(x), 1); }
};

// In these two a NaN passes the screen, and runs through the formula.

template <const auto& piParts, const auto& coefficients>
struct SinByHalfTurns {
  static Mask2 screen(Double2 x) { return abs(x) > halfTurnBoundOfSine; }

  static SignedRemainder<Double2> firstStage(Double2 x) {
    // Whatever the parity of k does to the sign must travel in the result, as the second stage is
    // not given k.
    return remainderOfHalfTurns(abs(x), halfTurnsOfSine(abs(x)), piParts);
  }

  static Double2 secondStage(Double2 x, SignedRemainder<Double2> r) {
    return flipSign(sinePolynomial(r, coefficients), signOf(x));
  }
};

template <const auto& piParts, const auto& coefficients>
struct CosByHalfTurns {
  // The cosine counts its half turns from -pi/2, so the bound applies to x + pi/2, and the
  // accepted range of x is not symmetric about 0.
  static Mask2 screen(Double2 x) { return abs(x + halfPi<double>) > halfTurnBoundOfCosine; }

  static Double2 firstStage(Double2 x) { return signedRemainder(x, halfTurnsOfCosine(x), piParts); }
  static Double2 secondStage(Double2, Double2 r) { return sinePolynomial(r, coefficients); }
};

// Coefficients of r^3 to r^15; that of r is an implied 1. The array is at namespace scope because
// a reference template argument needs static storage.
constexpr double sineLA[] = {-0x1.55555555554a8p-3, 0x1.111111110a573p-7,   -0x1.a01a019a659ddp-13,
                             0x1.71de3806add1ap-19, -0x1.ae6355aaa4a53p-26, 0x1.60e6bee01d83ep-33,
                             -0x1.9f1517e9f65fp-41};

// A block that holds a large argument is redone whole, so the last bits of a moderate element can
// depend on its neighbours.
struct SinLA : CircularBlocks64<8>, SinByHalfTurns<piInFourDoubles, sineLA> {
  using Redo = SinOfAnySize;
};

struct CosLA : CircularBlocks64<8>, CosByHalfTurns<piInFourDoubles, sineForCosine64> {
  using Redo = CosOfAnySize;
};

struct SinFast : Circular64, SinByHalfTurns<piInThreeDoubles, sineFast64> {
  // Unlike LA, Fast has no Redo: this takes one element at a time to the scalar routine, which
  // gives up a few bits.
  static Outcome<double> specialValueRoutine(double x) { return callout(sinScalar_64f_A26, x); }
};

struct CosFast : Circular64, CosByHalfTurns<piInThreeDoubles, sineFast64> {
  static Outcome<double> specialValueRoutine(double x) { return callout(cosScalar_64f_A26, x); }
};

}  // namespace

lumStatus LUM_CALL Sin_64f_A53(const double* src, double* dst, int len) {
  return blockKernel<SinHA>(src, dst, len);
}

lumStatus LUM_CALL Sin_64f_A50(const double* src, double* dst, int len) {
  return blockKernel<InStages<SinLA>>(src, dst, len);
}

lumStatus LUM_CALL Sin_64f_A26(const double* src, double* dst, int len) {
  // Both Fast kernels run under maskKernel, while HA and LA use blockKernel.
  return maskKernel<InStages<SinFast>>(src, dst, len);
}

lumStatus LUM_CALL Cos_64f_A53(const double* src, double* dst, int len) {
  return blockKernel<CosHA>(src, dst, len);
}

lumStatus LUM_CALL Cos_64f_A50(const double* src, double* dst, int len) {
  return blockKernel<InStages<CosLA>>(src, dst, len);
}

lumStatus LUM_CALL Cos_64f_A26(const double* src, double* dst, int len) {
  return maskKernel<InStages<CosFast>>(src, dst, len);
}

}  // namespace lumvm
