// sin x and cos x at once in double precision, from one reduction: by pi/64 in HA (see
// table_step.h), by pi/2 in LA (quadrant_step.h) and by pi in Fast (half_turn_step.h).
#include "trig/circular_kernel64.h"
#include "trig/quadrant_step.h"

namespace lumvm {
namespace {

struct SinCosHA : CircularWithCallout64<4, highWord(pi64ModerateBound), X87::extended> {
  static constexpr char nameText[] = "dSinCos";

  static Both<Double2> formula(Double2 x) {
    const TableAngle<Double2> angle = reducePi64(abs(x));
    return {flipSign(sinCosPi64Step(angle, 0), signOf(x)), sinCosPi64Step(angle, 1)};
  }

  static Outcome<Both<double>> specialValueRoutine(double x) { return sinCosCallout(x); }
};

// Where both destinations are one array, the cosines stay, since they are stored last. In HA the
// formula leaves the sines instead, after the last whole block.
struct SinCosHAIntoOneArray : SinCosHA {
  struct Tail : SinCosHA {
    static Both<Double2> formula(Double2 x) {
      const Double2 sine = SinCosHA::formula(x).first;
      return {sine, sine};
    }
  };
};

struct SinCosLA : CircularWithCallout64<4, highWord(quarterTurnBound)> {
  static constexpr char nameText[] = "dSinCos_LA";
  static constexpr int vectorsPerPass = vectorRegisters / 2;

  // sin r / r and cos r as polynomials in r^2.
  static constexpr double sine[] = {1.0,
                                    -0x1.5555555555549p-3,
                                    0x1.111111110f8a6p-7,
                                    -0x1.a01a019c161d5p-13,
                                    0x1.71de357b1fe7dp-19,
                                    -0x1.ae5e68a2b9cebp-26,
                                    0x1.5d93a5acfd57cp-33};
  static constexpr double cosine[] = {1.0,
                                      -0.5,
                                      0x1.555555555554cp-5,
                                      -0x1.6c16c16c15177p-10,
                                      0x1.a01a019cb159p-16,
                                      -0x1.27e4f809c52adp-22,
                                      0x1.1ee9ebdb4b1c4p-29,
                                      -0x1.8fae9be8838d4p-37};

  // Every step is symmetric in x and keeps a -0, so the sign needs no handling.
  static Both<Double2> formula(Double2 x) {
    const Multiple<Double2> quadrant = nearestMultiple(x, twoOverPi<double>);
    const Double2 r = subtractMultiple(x, quadrant.k, halfPiInFourDoubles);
    return turnByQuadrant(quadrant, sinCosPolynomials(r, sine, cosine));
  }

  static Outcome<Both<double>> specialValueRoutine(double x) { return sinCosCallout(x); }
};

struct SinCosFast : CisByHalfTurnsFast64 {
  static Both<Double2> formula(Double2 x) {
    const auto [cosine, sine] = CisByHalfTurnsFast64::formula(x);
    return {sine, cosine};
  }

  static Outcome<Both<double>> specialValueRoutine(double x) {
    return callout(sinCosScalar_64f_A26, x);
  }
};

}  // namespace

lumStatus LUM_CALL SinCos_64f_A53(const double* src, double* dstSin, double* dstCos, int len) {
  if (dstSin == dstCos) return blockKernel<SinCosHAIntoOneArray>(src, dstSin, dstCos, len);
  return blockKernel<SinCosHA>(src, dstSin, dstCos, len);
}

lumStatus LUM_CALL SinCos_64f_A50(const double* src, double* dstSin, double* dstCos, int len) {
  return blockKernel<SinCosLA>(src, dstSin, dstCos, len);
}

lumStatus LUM_CALL SinCos_64f_A26(const double* src, double* dstSin, double* dstCos, int len) {
  return maskKernel<SinCosFast>(src, dstSin, dstCos, len);
}

}  // namespace lumvm
