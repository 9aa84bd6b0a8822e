// The single-precision exponential step. With x = n ln2/128 + r and n = 128 m + j,
// e^x = 2^m 2^(j/128) e^r: a scale from exponent bits, one table row, and a quadratic in r.
#pragma once

#include "explog/exp_reduction.h"
#include "explog/tables/exp2_table128_float.h"

namespace lumvm {

// Below this magnitude e^x is a normal float, so its scale can be built from exponent bits.
constexpr float expNormalBound32 = 0x1.5d58ap6f;  // 87.3365479

constexpr ExpGrid<float> expGrid128Float{128 * log2OfE<float>, 0x1.63p-8f, -0x1.bd0106p-20f};

// 2^(j/128) e^r. The table's low part is relative to its high part, so it joins the series.
inline Float4 expSignificand32(Float4 r, Bits4 j) {
  const auto [high, relativeLow] = gather(exp2Table128Float, j);
  return ((r * r) * 0.5f + (relativeLow + r)) * high + high;
}

// e^x for |x| < expNormalBound32.
inline Float4 expStep32(Float4 x) {
  const auto [r, n] = reduceOn(expGrid128Float, x);
  return expSignificand32(r, n & 127) * scaleOf<128, 0>(n);
}

}  // namespace lumvm
