// cos x + i sin x in double precision. HA takes the table step for pi/256; LA and Fast reduce by pi
// (see half_turn_step.h). In HA and LA a block with a large argument is reduced modulo 2 pi in
// fixed point instead, and takes that table step.
#include "trig/circular_kernel64.h"

namespace lumvm {
namespace {

// From the table angle of |x|.
Complex<Double2> cisByTable(Double2 x, const TableAngle<Double2>& angle) {
  const auto [cosine, sine] = cisPi256Step(angle);
  return {cosine, flipSign(sine, signOf(x))};
}

struct CisOfAnySize : CircularOfAnySize64 {
  static Complex<Double2> formula(Double2 x) { return cisByTable(x, reduceLargeTwoPi(abs(x))); }
  static Outcome<Complex<double>> specialValueRoutine(double x) { return cisSpecial(x); }
};

// In these two a NaN passes the screen, and runs through the formula.

struct CisHA : CircularBlocks64<4> {
  using Redo = CisOfAnySize;

  static Mask2 screen(Double2 x) { return abs(x) > pi256ModerateBound; }
  static Complex<Double2> formula(Double2 x) { return cisByTable(x, reducePi256(abs(x))); }
};

struct CisLA : CircularBlocks64<4> {
  using Redo = CisOfAnySize;

  static Mask2 screen(Double2 x) { return abs(x) > halfTurnBoundOfCosine; }

  static Complex<Double2> formula(Double2 x) {
    return cisByHalfTurns(x, piInFourDoubles, sineForCosine64);
  }
};

struct CisFast : CisByHalfTurnsFast64 {
  static Outcome<Complex<double>> specialValueRoutine(double x) {
    return cisCallout(x, sinCosScalar_64f_A26);
  }
};

}  // namespace

lumStatus LUM_CALL CIS_64fc_A53(const double* src, Complex64f* dst, int len) {
  return blockKernel<CisHA>(src, dst, len);
}

lumStatus LUM_CALL CIS_64fc_A50(const double* src, Complex64f* dst, int len) {
  return blockKernel<CisLA>(src, dst, len);
}

lumStatus LUM_CALL CIS_64fc_A26(const double* src, Complex64f* dst, int len) {
  return maskKernel<CisFast>(src, dst, len);
}

}  // namespace lumvm
