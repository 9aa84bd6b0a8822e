// Dividing the exponent by three: |x| = 2^(3q + rho) m, with rho in 0, 1, 2 and m in [1, 2), so
// that its cube root is 2^q 2^(rho/3) m^(1/3). Every step here takes any input.
#pragma once

#include "frame/simd/simd.h"

namespace lumvm {

template <class T>
struct ExponentSplit {
  Vector<T> power;  // 2^q
  Vector<BitsOf<T>> rho;
};

// Adding twice the bias to a biased exponent makes its third a biased exponent too. That third is
// taken in fixed point: its fraction is just above 0, 1/3 or 2/3, so its first two bits spell rho.

// `exponent` is a biased exponent from -1 to 255, in its place in a float.
inline ExponentSplit<float> cbrtExponentSplit32(Bits4 exponent) {
  constexpr uint32_t twiceTheBias = 2 * bitsOf(1.0f);
  constexpr uint32_t twoThirds = 0xaaab0000;
  const Bits4 third = multiplyHalvesHigh(exponent + twiceTheBias, twoThirds) >> 1;
  return {fromBits(third & exponentField<float>), (third >> (fractionBits<float> - 2)) & 3};
}

inline ExponentSplit<float> splitExponent(Float4 x) {
  return cbrtExponentSplit32(bitsOf(x) & exponentField<float>);
}

inline ExponentSplit<double> splitExponent(Double2 x) {
  constexpr uint64_t oneThird = 0x55555556;  // with 32 bits after the point
  const Bits2 exponent = magnitudeBits(x) >> fractionBits<double>;
  const Bits2 third = multiplyLowWords(exponent + 2 * exponentBias<double>, oneThird);
  return {fromBits(third >> 32 << fractionBits<double>), (third >> 30) & 3};
}

// One of three factors for each lane, by its rho. A row holds a whole vector for one combination of
// them, so that a lookup is a single load: its index has the lanes' rho as digits in base 4.
template <class T>
struct ScaleTable {
  static constexpr int lanes = Vector<T>::lanes;
  static constexpr int rows = lanes == 4 ? 171 : 11;

  constexpr ScaleTable(T forZero, T forOne, T forTwo) {
    const T byDigit[] = {forZero, forOne, forTwo, 0};
    for (int i = 0; i < rows; ++i) {
      for (int k = 0; k < lanes; ++k) row[i][k] = byDigit[(i >> 2 * k) & 3];
    }
  }

  Vector<T> operator[](uint32_t index) const {
    assert(index < rows);
    return loadUnaligned<Vector<T>>(row[index]);
  }

  alignas(16) T row[rows][lanes] = {};
};

// 2^(rho/3)
inline constexpr ScaleTable<float> cbrtScaleQuadTable{1.0f, 0x1.428a3p0f, 0x1.965feap0f};
inline constexpr ScaleTable<double> cbrtScalePairTable{1.0, 0x1.428a2f98d728bp0,
                                                       0x1.965fea53d6e3dp0};

// Lane 0 gets the digits of lanes 0 and 1, lane 2 those of lanes 2 and 3.
inline Bits4 pairedDigits(Bits4 rho) {
  return rho | reinterpret<Bits4>(reinterpret<Bits2>(rho) >> 30);
}

inline Float4 scaleFor(Bits4 rho, const ScaleTable<float>& table = cbrtScaleQuadTable) {
  const Bits4 pairs = pairedDigits(rho);
  return table[pairs[0] + 16 * pairs[2]];
}

// p(m) 2^(rho/3) in double precision, rounded once.
template <size_t n>
Float4 scaledInDouble(Float4 m, const double (&p)[n], Bits4 rho) {
  const Bits4 pairs = pairedDigits(rho);
  return narrow(horner(widenLow(m), p) * cbrtScalePairTable[pairs[0]],
                horner(widenHigh(m), p) * cbrtScalePairTable[pairs[2]]);
}

}  // namespace lumvm
