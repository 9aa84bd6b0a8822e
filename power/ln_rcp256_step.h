// The reduction of a logarithm to the nearest row of lnRcp256Table.
#pragma once

#include "explog/binade_step.h"
#include "power/tables/ln_rcp256_table.h"

namespace lumvm {

// x = 2^k (1 + j/256 + offset), exactly.
template <class V>
struct LnReduction {
  V k;
  Vector<BitsOf<V>> j;
  V offset;
};

template <class V>
LnReduction<V> reduceLn(V x) {
  constexpr int belowIndex = fractionBits<V> - 8;
  constexpr auto one = bitsOf(ScalarOf<V>{1});
  constexpr auto origin = shifter<V> + exponentBias<V>;
  const auto j = nearestRow<8>(x);
  return {.k = fromBits((bitsOf(x) >> fractionBits<V>) | bitsOf(shifter<V>)) - origin,
          .j = j,
          .offset = inUnitBinade(x) - fromBits((j << belowIndex) + one)};
}

}  // namespace lumvm
