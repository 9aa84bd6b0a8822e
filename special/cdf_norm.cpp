// The standard normal distribution function, from its upper tail Q and its density. With z the grid
// point nearest |x|, d = |x| - z and u = z d, Q(|x|) = Q(z) - density(z) d (1 - u/2 + u^2/6 - d^2/6
// + ...). The result is Q(|x|) for a negative x, and 1 - Q(|x|) otherwise.
#include "frame/mask_kernel.h"
#include "special/tables/cdf_norm_grid32.h"
#include "special/tables/cdf_norm_grid64.h"
#include "special/uniform_grid.h"

namespace lumvm {
namespace {

// The last input whose result rounds to the smallest subnormal and not to zero.
template <class T>
constexpr T underflowBound = -0x1.33e21dc3f3bd7p5;  // -38.485408335567335
template <>
constexpr float underflowBound<float> = -0x1.c57228p3f;  // -14.1701851

template <class T>
Outcome<T> cdfNormScalar(T x) {
  if (isNaN(x)) return {quieted(x)};
  if (isInfinite(x)) return {0};
  if (x < underflowBound<T>) return {0, lumWarnUnderflow};
  return {fromBits(BitsOf<T>{1})};  // the bound itself
}

// A class gives its grid, which is multiplied by `scale` so that all of it is normal, and
// scaledTail(row, u, d). A subnormal result is then rounded once, by the last product.
template <class Class, class T>
struct CdfNorm {
  using V = Vector<T>;
  static constexpr Guard guard{Sse::masked};

  static MaskOf<T> screen(V x) { return ~(x > underflowBound<T>); }
  static Outcome<T> specialValueRoutine(T x) { return cdfNormScalar(x); }

  static V formula(V x) {
    const auto [z, point, row] = nearestGridPoint<Class::stepsPerUnit>(x, Class::grid);
    // The floor lies far below the result's last place, and keeps the square of d normal.
    const V d = max(z, Class::floor) - point;
    const V tail = Class::scaledTail(row, point * d, d);

    // (tail - scale) / -scale for a positive x, and (tail + 0) / scale for a negative one.
    constexpr T half = Class::scale / 2;
    const auto opposite = signOf(x) ^ signBit<T>;
    return (tail + (orSign(V(half), opposite) - half)) * orSign(V(1 / Class::scale), opposite);
  }
};

// In LA and Fast, a class's correction(u, d^2) is the series without its leading 1.

template <class Class>
struct CdfNormPlain32 : CdfNorm<Class, float> {
  static constexpr float scale = 0x1p48f;
  static constexpr float floor = 0x1p-48f;

  static Float4 scaledTail(Rows<float, 2> row, Float4 u, Float4 d) {
    const auto [tail, density] = row;
    return tail - d * (density * Class::correction(u, d * d) + density);
  }
};

struct CdfNormFast32 : CdfNormPlain32<CdfNormFast32> {
  static constexpr auto& grid = cdfNormCoarseGrid32;
  static constexpr int stepsPerUnit = 32;

  static Float4 correction(Float4 u, Float4) {
    constexpr float timesU[] = {-0x1.ffff16p-2f, 0x1.569e06p-3f, -0x1.56c28ep-5f};
    return horner(u, timesU) * u;
  }
};

struct CdfNormLA32 : CdfNormPlain32<CdfNormLA32> {
  static constexpr auto& grid = cdfNormGrid32;
  static constexpr int stepsPerUnit = 64;

  static Float4 correction(Float4 u, Float4 d2) {
    constexpr float timesU[] = {-0x1.fffff8p-2f, 0x1.55554cp-3f, -0x1.559e44p-5f, 0x1.114f94p-7f};
    constexpr float timesD2[] = {-0x1.569db6p-3f, 0x1.00b66cp-3f};
    return horner(u, timesU) * u + horner(u, timesD2) * d2;
  }
};

template <class Class>
struct CdfNormPlain64 : CdfNorm<Class, double> {
  static constexpr double scale = 0x1p128;
  static constexpr double floor = 0x1p-128;

  static Double2 scaledTail(Rows<double, 2> row, Double2 u, Double2 d) {
    const auto [tail, density] = row;
    const Double2 linear = density * d;
    return tail - (linear * Class::correction(u, d * d) + linear);
  }
};

struct CdfNormFast64 : CdfNormPlain64<CdfNormFast64> {
  static constexpr auto& grid = cdfNormCoarseGrid64;
  static constexpr int stepsPerUnit = 64;

  static Double2 correction(Double2 u, Double2 d2) {
    constexpr double minusHalf = -0x1.ffffffffeb794p-2;
    constexpr double timesU2[] = {0x1.555555933bc54p-3,  -0x1.555555adc4eap-5,
                                  0x1.111066671a484p-7,  -0x1.6c15c3da087d4p-10,
                                  0x1.a1f05f5094fb6p-13, -0x1.a1fdd30652ea1p-16};
    constexpr double timesD2[] = {-0x1.554ee2f28f34dp-3, 0x1.fff6f976a22c5p-4,
                                  -0x1.9e0a0fbe743d2p-5, 0x1.cbc5887df9127p-7};
    return horner(u, timesU2) * (u * u) + (minusHalf * u + horner(u, timesD2) * d2);
  }
};

struct CdfNormLA64 : CdfNormPlain64<CdfNormLA64> {
  // A directed rounding doubles the range of d, which this series doesn't cover in the far tail.
  static constexpr Guard guard{Sse::masked, X87::untouched, Rounding::nearest};
  static constexpr auto& grid = cdfNormGrid64;
  static constexpr int stepsPerUnit = 128;

  static Double2 correction(Double2 u, Double2 d2) {
    constexpr double timesU2[] = {0x1.55555555554cfp-3,  -0x1.555555555548ap-5,
                                  0x1.11111111ab082p-7,  -0x1.6c16c16d0642p-10,
                                  0x1.a019f5aeed25fp-13, -0x1.a019f4f234617p-16,
                                  0x1.72360bac04e7p-19,  -0x1.282c89a04c65fp-22};
    constexpr double timesUD2[] = {0x1.000000037973p-3,   -0x1.9999999f3d838p-5,
                                   0x1.c71c4b73b20b6p-7,  -0x1.8618412bc79ecp-9,
                                   0x1.117abf1fea28cp-11, -0x1.441df86900a46p-14};
    constexpr double timesD4[] = {0x1.9998f9d0729dap-6, -0x1.5554e249ff4a7p-6, 0x1.256e8e6045cdfp-7,
                                  -0x1.56433674ba5c2p-9};
    constexpr double minusSixth = -0x1.5555555554addp-3;
    const Double2 timesD2 = horner(u, timesUD2) * u + (horner(u, timesD4) * d2 + minusSixth);
    return horner(u, timesU2) * (u * u) + (timesD2 * d2 - u * 0.5);
  }
};

// HA reads the tail beyond the type's precision, and takes the rounding error of the series' first
// term along. A class gives the terms in u^2 d and up, and those in d^3 and up.
template <class Class, class T>
struct CdfNormPacked : CdfNorm<Class, T> {
  using V = Vector<T>;

  static V scaledTail(Rows<BitsOf<T>, 2> row, V u, V d) {
    constexpr BitsOf<T> oneBinade = fractionField<T> + 1;
    const V tail = fromBits(row[0]);
    const V density = fromBits((row[1] & packedField<T>)+(row[0] & exponentField<T>)-oneBinade);
    // What the tail lacks, in units of the density, is counted in last places of extensionBase.
    constexpr T base = Class::extensionBase;
    const V extension = fromBits((row[1] >> packedFieldBits<T>) | bitsOf(base)) - base;

    const auto [densityHigh, densityLow] = cut<Class::densityHighBits>(density);
    const V linear = densityHigh * d;
    const V high = tail - linear;
    const V roundingError = linear - (tail - high);
    const V rest = (horner(u, Class::timesU2) * (u * u) - u * T(0.5)) * d +
                   (Class::cubicTerms(u, d) - extension);
    return high - ((rest * density + d * densityLow) + roundingError);
  }
};

struct CdfNormHA32 : CdfNormPacked<CdfNormHA32, float> {
  static constexpr auto& grid = cdfNormPackedGrid32;
  static constexpr int stepsPerUnit = 64;
  static constexpr float scale = 0x1p64f;
  static constexpr float floor = 0x1p-32f;
  static constexpr float extensionBase = 0x1p-6f;
  static constexpr int densityHighBits = 9;
  static constexpr float timesU2[] = {0x1.55555p-3f, -0x1.55554ep-5f, 0x1.114528p-7f,
                                      -0x1.6c5faep-10f};

  static Float4 cubicTerms(Float4 u, Float4 d) {
    constexpr float timesD3[] = {-0x1.555516p-3f, 0x1.0088cap-3f, -0x1.9a5d02p-5f};
    return horner(u, timesD3) * d * d * d;
  }
};

struct CdfNormHA64 : CdfNormPacked<CdfNormHA64, double> {
  static constexpr auto& grid = cdfNormPackedGrid64;
  static constexpr int stepsPerUnit = 128;
  static constexpr double scale = 0x1p128;
  static constexpr double floor = 0x1p-128;
  static constexpr double extensionBase = 0x1p-9;
  static constexpr int densityHighBits = 10;
  static constexpr double timesU2[] = {
      0x1.5555555555555p-3,   -0x1.55555555554d9p-5,  0x1.111111111108fp-7,
      -0x1.6c16c16cc1d1dp-10, 0x1.a01a01a0f4f8cp-13,  -0x1.a019f74e3697p-16,
      0x1.71de30b781626p-19,  -0x1.282607c399dbfp-22, 0x1.aec468d02a083p-26};

  static Double2 cubicTerms(Double2 u, Double2 d) {
    constexpr double minusSixth = -0x1.5555555555019p-3;
    constexpr double timesUD3[] = {
        0x1.ffffffffff778p-4,  -0x1.9999999d359a6p-5,  0x1.c71c71cb27ab6p-7, -0x1.861848a3ac063p-9,
        0x1.1110ffd4fa97fp-11, -0x1.44103d0fa9378p-14, 0x1.4d516d3db4588p-17};
    constexpr double timesD5[] = {0x1.999999b2e0d33p-6, -0x1.55550d7299c73p-6, 0x1.24921081babfp-7,
                                  -0x1.561b8921c8bc7p-9, 0x1.30107685fc1efp-11};
    constexpr double timesD7[] = {-0x1.898a47706cfa8p-9, 0x1.5766603986421p-9};
    const Double2 d2 = d * d;
    const Double2 inD2[] = {minusSixth, horner(u, timesD5), horner(u, timesD7)};
    return (horner(u, timesUD3) * u + horner(d2, inD2)) * (d2 * d);
  }
};

}  // namespace

lumStatus LUM_CALL CdfNorm_32f_A24(const float* src, float* dst, int len) {
  return maskKernel<CdfNormHA32>(src, dst, len);
}

lumStatus LUM_CALL CdfNorm_32f_A21(const float* src, float* dst, int len) {
  return maskKernel<CdfNormLA32>(src, dst, len);
}

lumStatus LUM_CALL CdfNorm_32f_A11(const float* src, float* dst, int len) {
  return maskKernel<CdfNormFast32>(src, dst, len);
}

lumStatus LUM_CALL CdfNorm_64f_A53(const double* src, double* dst, int len) {
  return maskKernel<CdfNormHA64>(src, dst, len);
}

lumStatus LUM_CALL CdfNorm_64f_A50(const double* src, double* dst, int len) {
  return maskKernel<CdfNormLA64>(src, dst, len);
}

lumStatus LUM_CALL CdfNorm_64f_A26(const double* src, double* dst, int len) {
  return maskKernel<CdfNormFast64>(src, dst, len);
}

}  // namespace lumvm
