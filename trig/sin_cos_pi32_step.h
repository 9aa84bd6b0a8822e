// The table step (see table_step.h) for steps of pi/32, with Taylor polynomials.
#pragma once

#include "trig/table_step.h"
#include "trig/tables/sin_cos_pi32_table.h"

namespace lumvm {

constexpr double pi32StepsPerRadian = 32 * oneOverPi<double>;
// 31 and 32 bits lead, which serves up to 2^17.
constexpr double pi32Parts[] = {0x1.921fb544p-4, 0x1.0b4611a6p-38, 0x1.3198a2e037073p-73};
constexpr unsigned pi32QuarterTurn = 16;
constexpr unsigned pi32RowMask = 63;

// -1/3!, 1/5!, ... and -1/2!, 1/4!, ...
constexpr double sineTaylor[] = {-0x1.5555555555555p-3, 0x1.1111111111111p-7,
                                 -0x1.a01a01a01a01ap-13, 0x1.71de3a556c734p-19};
constexpr double cosineTaylor[] = {-0.5, 0x1.5555555555555p-5, -0x1.6c16c16c16c17p-10,
                                   0x1.a01a01a01a01ap-16};

// For a double or a Double2.
template <Real T>
TableAngle<T> reducePi32(T x) {
  return reduceToTable(x, pi32StepsPerRadian, pi32Parts);
}

inline const auto& sinCosPi32Row(TableAngle<double> angle, unsigned quarterTurns) {
  return sinCosPi32Table[(angle.j + quarterTurns * pi32QuarterTurn) & pi32RowMask];
}

// The terms of the sine of an angle that lies `quarterTurns` further on.
inline SineTerms<double> sinCosPi32Step(TableAngle<double> angle, unsigned quarterTurns) {
  return sineTerms(sinCosPi32Row(angle, quarterTurns),
                   expandRemainder(angle.r, sineTaylor, cosineTaylor));
}

}  // namespace lumvm
