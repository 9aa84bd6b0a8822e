// asinh, acosh and atanh: series near their zeros, and beyond them the table logarithm of
// x + sqrt(x^2 +- 1) or of (1 + x)/(1 - x), which is handed over in two parts.
#include "complex/ext/ext_ln_step.h"
#include "complex/ext/ext_odd_series.h"
#include "complex/ext/ext_real.h"
#include "complex/tables/ext_asinh_ln_table.h"

namespace lumvm {
namespace {

constexpr double smallBound = 0x1p-7;

constexpr SmallSeries smallAsinh = {0x1p-18,
                                    0x1p-12,
                                    -0x1.5555555549d0369ep-3L,
                                    {-0x1.55555555555503e8p-3L, 0x1.333331f333344c48p-4L},
                                    {-0x1.5555555555555544p-3L, 0x1.33333333330e6e8p-4L,
                                     -0x1.6db6db493a22537cp-5L, 0x1.f1b66874c6e631dp-6L}};
constexpr OddSeries<2, 20> asinhSeries = {
    {-0x1.554p-3L, 0x1.334p-4L},
    {-0x1.55555555555549e8p-15L, -0x1.9999999999b42332p-17L, -0x1.6db6db6db6daf9bep-5L,
     0x1.f1c71c71c6f4cc18p-6L,   -0x1.6e8ba2e8b56cacf2p-6L,  0x1.1c4ec4ebe1b162a6p-6L,
     -0x1.c999998a7656db5ap-7L,  0x1.7a8786b216729984p-7L,   -0x1.3fde475bf9ab7364p-7L,
     0x1.12eee505f6414bb8p-7L,   -0x1.df3699588d4bad18p-8L,  0x1.a6657e77ee18414ep-8L,
     -0x1.7784e24eaebe67eap-8L,  0x1.4eeda6ff40e572fep-8L,   -0x1.27b2c644dd3a8ep-8L,
     0x1.f529353dcfa21706p-9L,   -0x1.80a1d58b6ec2373ep-9L,  0x1.e6b48dd2b789034p-10L,
     -0x1.b478f143dc215dd6p-11L, 0x1.93fadf5f940cb2acp-13L}};

constexpr SmallSeries smallAtanh = {0x1p-18,
                                    0x1p-12,
                                    0x1.5555555562255556p-2L,
                                    {0x1.55555555555502c8p-2L, 0x1.99999b50e2bfc8dcp-3L},
                                    {0x1.555555555555554cp-2L, 0x1.9999999999be2914p-3L,
                                     0x1.2492490b0cca518ep-3L, 0x1.c72b015f85cec54ap-4L}};
constexpr OddSeries<2, 12> atanhSeries = {
    {0x1.554p-2L, 0x1.998p-3L},
    {0x1.55555555555550bap-14L, 0x1.9999999999b22462p-15L, 0x1.2492492492474d12p-3L,
     0x1.c71c71c71ede57aep-4L, 0x1.745d1744d821f7a2p-4L, 0x1.3b13b17c40263672p-4L,
     0x1.111105913ece7944p-4L, 0x1.e1e4ab3c384f58b8p-5L, 0x1.aeed16dde4f26768p-5L,
     0x1.8969b16fb15806b6p-5L, 0x1.45e6066d068e95e4p-5L, 0x1.e33f82604a0b934ep-5L}};

// sqrt(x), and the correction of one Newton step.
ExtPair correctedRoot(Extended x) {
  const Extended root = extSqrt(x);
  return {root, 0.5L * ((x - root * root) / root)};
}

// u + sqrt(u^2 + one), where `one` is 1 or -1.
template <int one>
ExtPair plusRoot(Extended u) {
  if (u < 32) {
    const auto [high, low] = splitAtPlace<11>(u);
    const ExtPair root = correctedRoot((u + high) * low + (high * high + one));
    return {high + root.high, low + root.low};
  }
  // The sum is 2u + one/sum, and the further out, the rougher the second sum may be.
  Extended rough = 2 * u;
  if (u < 2048) {
    rough = u + extSqrt(one > 0 ? u * u + 1 : (u - 1) * (u + 1));
  } else if (u < 0x1p18) {
    rough += one / rough;
  }
  const auto [high, low] = splitAtBit<31>(2 * u);
  return {high, low + one / rough};
}

// acosh(1 + t) = sqrt(2t) (1 - t/12 + 3t^2/160 - ...), for 0 < t < 1/4.
Extended acoshNearOne(Extended t) {
  static constexpr Extended shortSeries[] = {-0x1.5555555555555556p-4L,  0x1.33333333333323f8p-6L,
                                             -0x1.6db6db6db5469134p-8L,  0x1.f1c71c59d37a7b8ap-10L,
                                             -0x1.6e8b3b15602da3bep-11L, 0x1.1b5f02c83fb77a18p-12L};
  static constexpr Extended heads[] = {-0x1.556p-4L, 0x1.334p-6L};
  static constexpr Extended rest[] = {
      0x1.55555555555577c4p-17L,  -0x1.9999999999dca376p-19L, -0x1.6db6db6db6d92cfep-8L,
      0x1.f1c71c71c5996f94p-10L,  -0x1.6e8ba2e86360dbb2p-11L, 0x1.1c4ec4deb6c02cd4p-12L,
      -0x1.c999968abfe24cbcp-14L, 0x1.7a87472cf722fa5ap-15L,  -0x1.3fda6a96c1647f0cp-16L,
      0x1.12c2a56164f31d9ap-17L,  -0x1.dc52b82b394ee8c2p-19L, 0x1.951e6fb285bb8feap-20L,
      -0x1.305bb1fe615e327ap-21L, 0x1.22aa9c589ab510f6p-23L};

  const ExtPair root = correctedRoot(2 * t);
  const Extended whole = root.high + root.low;
  if (t < 0x1p-9) return (root.low + twoChains(t, shortSeries) * whole) + root.high;

  const auto [high, low] = splitAtBit<11>(t);
  const Extended squareLow = (high + t) * low;
  const Extended small = twoChains(t, squareLow + high * high, rest);
  const Extended exact = heads[0] * high + heads[1] * (high * high);
  const Extended sum = ((small + squareLow * heads[1]) + low * heads[0]) + exact;
  return whole + (exact + (sum - exact)) * whole;
}

}  // namespace

ExtResult extAsinh(Extended x) {
  const Extended u = extAbs(x);
  if (u < smallBound) return smallAsinh.odd(x);
  if (u < 0.5) return asinhSeries.at<10>(x);
  if (!(u < extInfinity)) return x;
  return signFactor(x < 0) * (u < 0x1p38 ? extLnOfPair(plusRoot<1>(u), extAsinhLnTable)
                                         : extLnOfNumber<11>(u, 1, extAsinhLnTable));
}

ExtResult extAcosh(Extended x) {
  if (x <= 1) return x == 1 ? 0 : extDefaultNaN;
  if (x < 1.25) return acoshNearOne(x - 1);
  if (x < 0x1p34) return extLnOfPair(plusRoot<-1>(x));
  return x < extInfinity ? extLnOfNumber<11>(x, 1) : x;
}

ExtResult extAtanh(Extended x) {
  const Extended u = extAbs(x);
  if (u < smallBound) return smallAtanh.odd(x);
  if (u < 0.25) return atanhSeries.at<11>(x);
  if (u == 1) return x * extInfinity;
  if (!(u < 1)) return extIsNaN(x) ? x : extDefaultNaN;

  const Extended gap = 1 - u;
  const Extended reciprocal = 1 / gap;
  const auto [high, low] = splitAtBit<15>(reciprocal);
  const Extended corrected = low + reciprocal * ((1 - gap * low) - gap * high);
  return (0.5L * signFactor(x < 0)) * extLnOfPair({high * (1 + u), corrected * (1 + u)});
}

}  // namespace lumvm
