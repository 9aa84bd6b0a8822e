// tan r on [-pi/4, pi/4] as a quotient N/D of degrees 7 and 6, for HA and LA in double precision.
#pragma once

namespace lumvm {

// N / r and D as polynomials in r^2.
constexpr double tanNumerator64[] = {1.0, -0x1.06b97bf03648ap-3, 0x1.6fc6fe2982a7bp-9,
                                     -0x1.f637dea7c0b2cp-18};
constexpr double tanDenominator64[] = {1.0, -0x1.d8b2134d70767p-2, 0x1.7e7b68d9a55f3p-6,
                                       -0x1.b525b10d0a168p-13};

}  // namespace lumvm
