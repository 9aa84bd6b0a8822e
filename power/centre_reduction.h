// The reduction for fractional powers in double precision. The significand of x is c (1 + r), where
// c is the centre of its thirty-second of [1, 2), so that a power of it is a tabulated power of c
// times a short polynomial in r.
#pragma once

#include "frame/simd/simd.h"
#include "power/tables/pow3o2_rcp_table.h"

namespace lumvm {

struct CentreReduction {
  Double2 r;  // at most 1/65 in magnitude
  Bits2 j;    // 0 to 31: c = 1 + (2j + 1)/64
};

// Reads only the fraction of x, so it takes any input.
inline CentreReduction reduceToCentre(Double2 x) {
  const Bits2 fraction = bitsOf(x) & fractionField<double>;
  const Double2 significand = fromBits(fraction | bitsOf(1.0));
  const Double2 centre = fromBits(bitsOf(leadingBits<6>(significand)) | bitsOf(1 + 0x1p-6));
  const Bits2 j = fraction >> (fractionBits<double> - 5);
  // The difference is exact.
  return {(centre - significand) * gather(pow3o2RcpTable, j), j};
}

}  // namespace lumvm
