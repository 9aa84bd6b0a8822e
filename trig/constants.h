// Pi, rounded to nearest, for floats, doubles and their vectors.
#pragma once

#include "frame/simd/bits.h"

namespace lumvm {

template <class T>
constexpr ScalarOf<T> pi = ScalarOf<T>(0x1.921fb54442d18p1);
template <class T>
constexpr ScalarOf<T> halfPi = pi<T> / 2;
template <class T>
constexpr ScalarOf<T> oneOverPi = ScalarOf<T>(0x1.45f306dc9c883p-2);
template <class T>
constexpr ScalarOf<T> twoOverPi = 2 * oneOverPi<T>;

// pi/2 - halfPi
template <class T>
constexpr ScalarOf<T> halfPiLow =
    std::same_as<ScalarOf<T>, float> ? -0x1.777a5cp-25 : 0x1.1a62633145c07p-54;

}  // namespace lumvm
