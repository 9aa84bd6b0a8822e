// The table step (see table_step.h) for steps of pi/256. The angle comes from reducePi256 or, at
// any size, from reduceLargeTwoPi.
#pragma once

#include "trig/table_step.h"
#include "trig/tables/sin_cos_pi256_table.h"

namespace lumvm {

// Up to here the product of k and the first part of pi/256 fits a double.
constexpr double pi256ModerateBound = 65536.0;

// For |x| <= pi256ModerateBound.
inline TableAngle<Double2> reducePi256(Double2 x) {
  static constexpr double stepParts[] = {0x1.921fb544p-7, 0x1.0b4611a6p-41, 0x1.3198a2e037073p-76};
  return reduceToTable(x, 256 * oneOverPi<double>, stepParts);
}

// The terms of the sine of an angle that lies `quarterTurns` further on: 1 gives its cosine.
inline SineTerms<Double2> sinCosPi256Terms(const TableAngle<Double2>& angle,
                                           unsigned quarterTurns) {
  static constexpr double sine[] = {-0x1.5555555554448p-3, 0x1.1110fabb3551cp-7};
  static constexpr double cosine[] = {-0.5, 0x1.5555555554ccfp-5, -0x1.6c16ab163b2d7p-10};
  return sineTerms(gather(sinCosPi256Table, (angle.j + 128 * quarterTurns) & 511),
                   expandRemainder(angle.r, sine, cosine));
}

// Their sum, as the sine and the cosine kernels form it.
inline Double2 sinCosPi256Step(const TableAngle<Double2>& angle, unsigned quarterTurns) {
  const SineTerms<Double2> t = sinCosPi256Terms(angle, quarterTurns);
  return t.head + ((t.cosineTerm + (t.sineTerm + (t.secondError + t.firstError))) + t.lowParts);
}

// The cosine and the sine, as the CIS kernels sum them.
inline Complex<Double2> cisPi256Step(const TableAngle<Double2>& angle) {
  const auto sum = [](const SineTerms<Double2>& t) {
    return t.head + ((t.cosineTerm + ((t.sineTerm + t.lowParts) + t.secondError)) + t.firstError);
  };
  return {sum(sinCosPi256Terms(angle, 1)), sum(sinCosPi256Terms(angle, 0))};
}

}  // namespace lumvm
