// The double-precision exponential step of the HA class. With x = n ln2/64 + r and n = 64 m + j,
// e^x = 2^m 2^(j/64) e^r: a scale from exponent bits, a table row in two parts, and a quintic in r.
#pragma once

#include "explog/exp_reduction.h"
#include "explog/tables/exp2_table64_trunc.h"

namespace lumvm {

constexpr ExpGrid<double> expGrid64{0x1.71547652b82fep6, 0x1.62e42fefp-7, 0x1.473de6af278edp-40};

// (e^r - 1 - r)/r^2
constexpr double expSeries64[] = {0x1.fffffffffd97cp-2, 0x1.55555555542a1p-3, 0x1.555574bc3a1bep-5,
                                  0x1.1111276409c2cp-7};

// 2^(j/64) e^r
inline Double2 expSignificand64(ExpReduction<double> reduced) {
  const auto [r, n] = reduced;
  const auto [high, low] = gather(exp2Table64Trunc, n & 63);
  const Double2 p = r + (r * r) * horner(r, expSeries64);
  return (p * (high + low) + low) + high;
}

}  // namespace lumvm
