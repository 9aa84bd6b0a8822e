// sqrt(x^2 + y^2) of one pair, over the whole range. The pair is scaled by a power of two and
// squared in two parts; the root comes from a table seed, three coupled Newton steps, and one
// correction by its residual.
#pragma once

#include "arith/modulus_steps.h"
#include "arith/tables/rsqrt_seed_table.h"

namespace lumvm {

// The modulus when a part is infinite or a NaN. An infinity wins over a NaN.
template <class T>
T nonFiniteModulus(T x, T y) {
  return isInfinite(x) || isInfinite(y) ? infinity<T> : firstNaN(x, y);
}

// The parts of a finite, non-zero pair times 2^scale, at which the larger one's square is far from
// both ends of the range.
struct ScaledPair : SplitPair<double> {
  int scale;
};

inline ScaledPair scalePair(double x, double y) {
  const bool swapped = abs(y) > abs(x);
  const double larger = abs(swapped ? y : x);
  const double smaller = abs(swapped ? x : y);
  // Into [4, 8), but for the tiniest, where that factor or its inverse would leave the range.
  const int exponent = biasedExponent(larger);
  const int scale = (exponent >= 25 ? 1025 : 1002) - exponent;
  const double big = larger * powerOfTwo<double>(scale);
  const double small = smaller * powerOfTwo<double>(scale);
  const bool farApart = biasedExponent(big) - biasedExponent(small) > 6;
  return {{big, small, splitInHalves(big),
           farApart ? TwoPart<double>{0.0, small} : splitInHalves(small)},
          scale};
}

// A positive normal number as reduced * 4^exponent, with `reduced` in [1, 4), and the root of that.
struct ReducedRoot : CoupledRoot<double> {
  double reduced;
  int exponent;

  // The root of the unscaled pair's sum, given reduced - root^2. The two factors stay apart because
  // their product may be out of range.
  double finish(double residual, int scale) const {
    const double corrected = root + residual * halfInverse;
    return corrected * powerOfTwo<double>(exponent) * powerOfTwo<double>(-scale);
  }
};

inline ReducedRoot reducedRoot(double s) {
  const int e = biasedExponent(s) - exponentBias<double>;
  const int parity = e & 1;
  const double reduced = s * powerOfTwo<double>(parity - e);
  const double seed = rsqrtSeedTable[256 * parity + (highWord(s) >> 12 & 0xff)];
  return {coupledRoot<3>(reduced, seed), reduced, (e - parity) / 2};
}

// Within an ulp, of which the rounded high part of the sum takes 0.36; exact when a part is zero.
// A modulus beyond the range gives +infinity.
inline double hypotScalar64(double x, double y) {
  if (!isFinite(x) || !isFinite(y)) return nonFiniteModulus(x, y);
  if (x == 0 && y == 0) return 0;
  const ScaledPair pair = scalePair(x, y);
  const TwoPart<double> s = sumOfSquares<double>(pair);
  const ReducedRoot r = reducedRoot(s.high + s.low);
  const auto [high, low] = splitInHalves(r.root);
  const double reduction = powerOfTwo<double>(-2 * r.exponent);
  const double residual =
      (((s.high * reduction - high * high) - (2.0 * high) * low) - low * low) + s.low * reduction;
  return r.finish(residual, pair.scale);
}

}  // namespace lumvm
