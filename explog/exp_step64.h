// The double-precision exponential steps. With x = n ln2/N + r and n = N m + j,
// e^x = 2^m 2^(j/N) e^r: a scale from exponent bits, a table row, and a short polynomial in r.
#pragma once

#include "explog/exp_reduction.h"
#include "explog/tables/exp2_table128_mant.h"
#include "explog/tables/exp2_table64_trunc.h"

namespace lumvm {

// HA: N = 64, a row in two parts, and a quintic.

constexpr ExpGrid<double> expGrid64{64 * log2OfE<double>, 0x1.62e42fefp-7, 0x1.473de6af278edp-40};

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

// LA and Fast: N = 128, and a row of one part.

constexpr ExpGrid<double> expGrid128{128 * log2OfE<double>, 0x1.62e42feep-8, 0x1.a39ef35793c76p-40};

// With the step in one part, which leaves r up to 2^-43 off.
inline ExpReduction<double> reduceRoughly128(Double2 x) {
  constexpr double step = lnTwo<double> / 128;
  const Double2 shifted = x * expGrid128.stepsPerUnit + shifter<double>;
  const Double2 n = shifted - shifter<double>;
  return {x - n * step, bitsOf(shifted)};
}

// 2^(j/128) times `scale`, a power of two.
inline Double2 scaledPower128(Bits2 n, Double2 scale) {
  return fromBits(bitsOf(scale) | gather(exp2Table128Mant, n & 127));
}

// Arguments near overflow, and the complex exponential: N = 64, a finer grid, and a sextic.

constexpr ExpGrid<double> fineExpGrid64{64 * log2OfE<double>, 0x1.62e42fefap-7,
                                        0x1.cf79abc9e3b3ap-46};

struct SexticExpStep {
  Double2 p;  // e^r - 1
  Bits2 n;
};

inline SexticExpStep sexticExpStep(Double2 x) {
  constexpr double series[] = {0.5, 0x1.55555555548f8p-3, 0x1.5555555558fccp-5,
                               0x1.111123aaf20d3p-7, 0x1.6c16a1c2a3ffdp-10};
  const auto [r, n] = reduceOn(fineExpGrid64, x);
  return {horner(r, series) * r * r + r, n};
}

}  // namespace lumvm
