// Arc tangents. For a ratio a/b of at most 1 and the multiple c of 1/128 nearest to it,
// atan(a/b) = atan c + atan t with t = (a - c b)/(b + c a): one table row and a short series.
#include "complex/ext/ext_real.h"
#include "complex/tables/ext_atan_table.h"

namespace lumvm {
namespace {

constexpr SmallSeries smallAtan = {0x1p-18,
                                   0x1p-12,
                                   -0x1.5555555545555556p-2L,
                                   {-0x1.555555555554b956p-2L, 0x1.999997750752b25cp-3L},
                                   {-0x1.555555555555552p-2L, 0x1.99999999993751c6p-3L,
                                    -0x1.249248f92b0dd0e6p-3L, 0x1.c70a43b3b2644758p-4L}};

constexpr int halfPiRow = 256;
constexpr int piRow = 512;

ExtPair angleRow(int j) { return {extAtanTable[j][0], extAtanTable[j][1]}; }

// atan t - t, for |t| < 2^-7.
Extended atanTail(Extended t) { return twoChains(t * t, smallAtan.fourTerms) * t; }

struct Reciprocal {
  Extended rounded;
  Extended high;  // of 15 bits, so that its product with a numerator's high part is exact
  Extended low;   // with the error of `rounded` taken out
};

inline Reciprocal reciprocalOf(ExtPair d) {
  const Extended r = 1 / (d.high + d.low);
  const auto [high, low] = splitAtBit<15>(r);
  return {r, high, low - (d.high * r + (d.low * r - 1)) * r};
}

// The angle of a row, plus the arc tangent of a quotient.
Extended angleBeyond(ExtPair row, ExtPair numerator, ExtPair denominator) {
  const Reciprocal r = reciprocalOf(denominator);
  const ExtPair t = {r.high * numerator.high, numerator.low * r.rounded + r.low * numerator.high};
  const auto [high, low] = splitAtBit<31>(t.high + row.high);
  return (low + ((t.low + atanTail(t.low + t.high)) + row.low)) + high;
}

Extended atanBelowOne(Extended u) {
  const Extended j = toPlaces<0>(128 * u);
  const Extended c = j * 0x1p-7;
  const auto [high, low] = splitAtBit<15>(u);
  return angleBeyond(angleRow(static_cast<int>(j)), splitAtBit<15>(u - c), {high * c + 1, low * c});
}

Extended atanFromOne(Extended u) {
  const Extended j = toPlaces<0>(128 * (1 / u));
  const Extended c = j * 0x1p-7;
  const auto [high, low] = splitAtBit<15>(u);
  const Extended sumHigh = toBits<15>(high + c);
  return angleBeyond(angleRow(halfPiRow - static_cast<int>(j)), {high * c - 1, low * c},
                     {sumHigh, low + ((high - sumHigh) + c)});
}

// pi/2 - atan(1/u)
Extended atanOfLarge(Extended u) {
  const Extended b = -1 / u;
  if (u >= 0x1p25) return b + extHalfPi;
  const Extended correction =
      u < 0x1p15 ? horner(b * b, smallAtan.twoTerms) * (b * b) : (smallAtan.oneTerm * b) * b;
  return (b + correction * b) + extHalfPi;
}

// atan(a/b) for a ratio below 2^-12. The result is as small as the ratio, so the reciprocal in its
// leading term gets a correction.
Extended atanOfSmallRatio(Extended a, Extended b) {
  const Extended r = 1 / b;
  const auto [rHigh, rLow] = splitAtBit<31>(r);
  const auto [bHigh, bLow] = splitAtBit<31>(b);
  const Extended error = bHigh * r + (bLow * r - 1);
  return atanTail(a / b) + ((rLow - r * error) + rHigh) * a;
}

// The angle of row `axis`, plus or minus atan(a/b) as `direction` is 1 or -1, for 0 < a <= b.
Extended angleFromAxis(int axis, int direction, Extended a, Extended b) {
  const int gap = exponentOf(b) - exponentOf(a);
  if (gap > 75) return axis == 0 ? a / b : axis == piRow ? extPi : extHalfPi;
  if (gap > 12) {
    if (axis == 0) return atanOfSmallRatio(a, b);
    const Extended ratio = a / b;
    const auto [high, low] = angleRow(axis);
    return (high + direction * (ratio + atanTail(ratio))) + low;
  }

  const Extended j = toPlaces<0>((128 * a) / b);
  const Extended c = j * 0x1p-7;
  const auto [aHigh, aLow] = splitAtBit<15>(a);
  const auto [bHigh, bLow] = splitAtBit<15>(b);
  const ExtPair numerator = {aHigh - c * bHigh, aLow - bLow * c};
  const Reciprocal r = reciprocalOf({aHigh * c + bHigh, aLow * c + bLow});
  const ExtPair t = {numerator.high * r.high,
                     r.high * numerator.low + r.low * (numerator.low + numerator.high)};
  const auto [high, low] = angleRow(axis + direction * static_cast<int>(j));
  return (low + direction * (t.low + atanTail(t.low + t.high))) + (high + direction * t.high);
}

// The angle of a point with a zero or infinite coordinate, for y >= 0.
Extended angleOfSpecial(Extended y, Extended x) {
  constexpr Extended threeQuarterPi = 0x1.2d97c7f3321d235p1L;
  const bool left = __builtin_signbit(x);
  if (y == extInfinity && extAbs(x) == extInfinity) return left ? threeQuarterPi : extPi / 4;
  if (y == 0 || extAbs(x) == extInfinity) return left ? extPi : 0;
  return extHalfPi;
}

}  // namespace

[[gnu::flatten]] ExtResult extAtan(Extended x) {
  const Extended u = extAbs(x);
  if (u < 0x1p-7) return smallAtan.odd(x);
  if (extIsNaN(x)) return x;
  return signFactor(x < 0) * (u < 1 ? atanBelowOne(u) : u < 2048 ? atanFromOne(u) : atanOfLarge(u));
}

ExtResult extAtan2(Extended y, Extended x) {
  const Extended across = extAbs(x);
  const Extended up = extAbs(y);
  if (!extIsNormal(x) || !extIsNormal(y)) {
    if (extIsNaN(x) || extIsNaN(y)) return x * y;
    return __builtin_copysignl(angleOfSpecial(up, x), y);
  }
  const bool flat = across > up;
  const bool left = extIsNegative(x);
  const int axis = halfPiRow + flat * (left * piRow - halfPiRow);
  const int direction = 2 * (flat != left) - 1;
  return signFactor(extIsNegative(y)) *
         angleFromAxis(axis, direction, flat ? up : across, flat ? across : up);
}

}  // namespace lumvm
