// The table step (see table_step.h) for steps of pi/64, with Taylor polynomials.
#pragma once

#include "trig/table_step.h"
#include "trig/tables/sin_cos_pi64_table.h"

namespace lumvm {

// Below this k has 21 bits, and its products with the leading parts of pi/64 are exact.
constexpr double pi64ModerateBound = 90112.0;

inline TableAngle<Double2> reducePi64(Double2 x) {
  static constexpr double stepParts[] = {0x1.921fb544p-5, 0x1.0b4611a6p-39, 0x1.3198a2e037073p-74};
  return reduceToTable(x, 64 * oneOverPi<double>, stepParts);
}

// The sine of an angle that lies `quarterTurns` further on: 1 gives its cosine.
inline Double2 sinCosPi64Step(const TableAngle<Double2>& angle, unsigned quarterTurns) {
  static constexpr double sine[] = {-0x1.5555555555555p-3, 0x1.1111111111111p-7,
                                    -0x1.a01a01a01a01ap-13};
  static constexpr double cosine[] = {-0.5, 0x1.5555555555555p-5, -0x1.6c16c16c16c17p-10};
  const SineTerms<Double2> t =
      sineTerms(gather(sinCosPi64Table, (angle.j + 32 * quarterTurns) & 127),
                expandRemainder(angle.r, sine, cosine));
  return t.head + ((((t.firstError + t.lowParts) + t.secondError) + t.sineTerm) + t.cosineTerm);
}

}  // namespace lumvm
