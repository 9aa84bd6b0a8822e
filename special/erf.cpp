// The error function. With z the grid point nearest |x|, d = |x| - z and u = z d,
// erf |x| = erf z + erf'(z) d (1 - u + 2/3 u^2 - 1/3 d^2 + ...): one table row and a polynomial in
// u and d^2. The last row rounds to 1, so large inputs and infinities need no path of their own.
#include "frame/mask_kernel.h"
#include "special/tables/erf_grid32.h"
#include "special/tables/erf_grid64.h"
#include "special/uniform_grid.h"

namespace lumvm {
namespace {

struct Erf {
  // Rounding a tiny x up to the next grid point would cancel all its bits.
  static constexpr Guard guard{Sse::masked, X87::untouched, Rounding::nearest};
};

// d is at most |x|, so this is d itself, but for a NaN, which it brings back past the grid's clamp.
template <class V>
V orNaN(V d, V x) {
  return min(d, abs(x));
}

// d^2, or zero for a z so small that the square is of no account and might underflow.
template <class V>
V squareAbove(ScalarOf<V> threshold, V z, V d) {
  const V kept = where(z > threshold, d);
  return kept * kept;
}

struct ErfFast32 : Erf {
  static Float4 formula(Float4 x) {
    const auto [z, point, row] = nearestGridPoint<128>(x, erfGrid32);
    const auto [value, slope] = row;
    return orSign(orNaN(z - point, x) * slope + value, signOf(x));
  }
};

struct ErfLA32 : Erf {
  static Float4 formula(Float4 x) {
    constexpr float minusThird = -0x1.5555bcp-2f;
    const auto [z, point, row] = nearestGridPoint<128>(x, erfGrid32);
    const auto [value, slope] = row;
    const Float4 d = z - point;
    const Float4 correction = minusThird * squareAbove(0x1p-32f, z, d) - point * d;
    const Float4 step = orNaN(d, x);
    return orSign((correction * step + step) * slope + value, signOf(x));
  }
};

// The class's correction(u, d^2) is the series without its leading 1.
template <class Class>
struct ErfPlain64 : Erf {
  static Double2 formula(Double2 x) {
    const auto [z, point, row] = nearestGridPoint<128>(x, erfGrid64);
    const auto [value, slope] = row;
    const Double2 d = z - point;
    const Double2 correction = Class::correction(point * d, squareAbove(0x1p-256, z, d));
    const Double2 linear = slope * orNaN(d, x);
    return orSign((correction * linear + linear) + value, signOf(x));
  }
};

struct ErfFast64 : ErfPlain64<ErfFast64> {
  static Double2 correction(Double2 u, Double2 d2) {
    constexpr double timesU[] = {-0x1.0000180001429p0, 0x1.55557bbbbdca6p-1};
    constexpr double timesD2[] = {-0x1.5555c88892f64p-2, 0x1.0000400005666p-1};
    return horner(u, timesD2) * d2 + horner(u, timesU) * u;
  }
};

struct ErfLA64 : ErfPlain64<ErfLA64> {
  static Double2 correction(Double2 u, Double2 d2) {
    constexpr double timesU2[] = {0x1.5555555554b0cp-1, -0x1.55555555547f6p-2, 0x1.1111235a363b1p-3,
                                  -0x1.6c16db05bdea5p-5};
    constexpr double timesUD2[] = {0x1.fffffffffd4cdp-2, -0x1.9999c2be2dda8p-2,
                                   0x1.c71ca1c71eb57p-3};
    constexpr double timesD4[] = {0x1.9999e2be2f122p-4, -0x1.5555800001b4fp-3};
    constexpr double minusThird = -0x1.5555555555555p-2;
    const Double2 timesD2 = horner(u, timesUD2) * u + (horner(u, timesD4) * d2 + minusThird);
    return timesD2 * d2 + (horner(u, timesU2) * (u * u) - u);
  }
};

// HA reads erf z beyond the type's precision, and e^(-z^2) in place of the slope: the class's
// correction is the series times 2/sqrt(pi), less 1. Everything small is summed at slopeScale times
// its size, where a tiny x loses no bits, and the value is added last.
template <class Class, class T>
struct ErfPacked : Erf {
  using V = Vector<T>;

  static V formula(V x) {
    // The first four rows all belong to zero, where the series is Maclaurin's.
    constexpr T seriesBound = T(3.5) / Class::stepsPerUnit;
    const auto [z, nearest, row] = nearestGridPoint<Class::stepsPerUnit>(x, Class::grid);
    const V point = unless(z < seriesBound, nearest);
    const V d = z - point;
    const V correction = Class::correction(point * d, squareAbove(Class::squareThreshold, z, d));

    const V value = orNaN(fromBits(row[0] & packedField<T>), x) * Class::valueScale;
    const V extension = fromBits((row[0] >> Class::extensionShift) | bitsOf(T(1)));
    const V valueLow = extension * value - value;
    const V linear = fromBits(row[1]) * d;
    const V small = ((correction * linear + valueLow) + linear) * (1 / Class::slopeScale);
    // NOLINTNEXTLINE(misc-redundant-expression): a NaN loses its sign
    return orSign(small + value, where(x == x, signOf(x)));
  }
};

struct ErfHA32 : ErfPacked<ErfHA32, float> {
  static constexpr auto& grid = erfPackedGrid32;
  static constexpr int stepsPerUnit = 256;
  static constexpr int extensionShift = packedFieldBits<float>;
  static constexpr float valueScale = 0x1p120f;
  static constexpr float slopeScale = 0x1p6f;
  static constexpr float squareThreshold = 0x1p-48f;

  static Float4 correction(Float4 u, Float4 d2) {
    constexpr float timesU[] = {-0x1.20dd78p0f, 0x1.81274cp-1f};
    constexpr float inD2[] = {0x1.06eba8p-3f, -0x1.812764p-2f};
    return horner(u, timesU) * u + horner(d2, inD2);
  }
};

struct ErfHA64 : ErfPacked<ErfHA64, double> {
  static constexpr auto& grid = erfPackedGrid64;
  static constexpr int stepsPerUnit = 128;
  // The value's own leading bits come along, below the extension's last place.
  static constexpr int extensionShift = 32;
  static constexpr double valueScale = 0x1p1016;
  static constexpr double slopeScale = 0x1p32;
  static constexpr double squareThreshold = 0x1p-256;

  static Double2 correction(Double2 u, Double2 d2) {
    constexpr double withoutD[] = {0x1.06eba8214db69p-3, -0x1.20dd750429b6dp0,
                                   0x1.812746b036e4cp-1, -0x1.812746b036adp-2,
                                   0x1.341f806247cecp-3, -0x1.9ad4ac8de7654p-5};
    constexpr double timesD2[] = {-0x1.812746b0379e7p-2, 0x1.20dd75042830ep-1,
                                  -0x1.ce2f500d00e98p-2, 0x1.00c4f4df93fe6p-2};
    constexpr double timesD4[] = {0x1.ce2f21a042be2p-4, -0x1.81277cd9c0edfp-3,
                                  0x1.4a21da72d2522p-3};
    const Double2 inD2[] = {horner(u, withoutD), horner(u, timesD2), horner(u, timesD4),
                            -0x1.b82ce31288b51p-6, 0x1.565bcd0e6a53fp-8};
    return horner(d2, inD2);
  }
};

}  // namespace

lumStatus LUM_CALL Erf_32f_A24(const float* src, float* dst, int len) {
  return maskKernel<ErfHA32>(src, dst, len);
}

lumStatus LUM_CALL Erf_32f_A21(const float* src, float* dst, int len) {
  return maskKernel<ErfLA32>(src, dst, len);
}

lumStatus LUM_CALL Erf_32f_A11(const float* src, float* dst, int len) {
  return maskKernel<ErfFast32>(src, dst, len);
}

lumStatus LUM_CALL Erf_64f_A53(const double* src, double* dst, int len) {
  return maskKernel<ErfHA64>(src, dst, len);
}

lumStatus LUM_CALL Erf_64f_A50(const double* src, double* dst, int len) {
  return maskKernel<ErfLA64>(src, dst, len);
}

lumStatus LUM_CALL Erf_64f_A26(const double* src, double* dst, int len) {
  return maskKernel<ErfFast64>(src, dst, len);
}

}  // namespace lumvm
