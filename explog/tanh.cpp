// tanh x in both precisions. The leading bits of |x| pick a segment, whose own polynomial gives
// tanh |x| in double precision. The last segment reaches to infinity, and its polynomial is 1.
#include "explog/tables/tanh_table32_fast.h"
#include "explog/tables/tanh_table32_ha.h"
#include "explog/tables/tanh_table32_la.h"
#include "explog/tables/tanh_table64_ha.h"
#include "explog/tables/tanh_table64_la.h"
#include "frame/block_kernel.h"
#include "frame/in_stages.h"

namespace lumvm {
namespace {

// Segment 0 lies below `first`; then each octave has `perOctave` equal ones, up to `last`.
struct Segments {
  double first;
  unsigned perOctave;
  double last;
};

template <class T>
Vector<BitsOf<T>> segmentOf(Vector<T> a, Segments segments) {
  const int shift = fractionBits<T> - std::countr_zero(segments.perOctave);
  const BitsOf<T> origin = bitsOf(T(segments.first)) - (BitsOf<T>{1} << shift);
  // In this order a NaN too is clamped.
  const Vector<T> clamped = min(max(a, fromBits(origin)), T(segments.last));
  return (bitsOf(clamped) - origin) >> shift;
}

// Polynomials in |x| itself: double precision has the bits to spare for their cancellation.
template <const auto& table, Segments segments>
struct Tanh32 {
  static constexpr Guard guard{Sse::masked};
  static constexpr int blockSize = 4;
  static constexpr Fallback fallback = Fallback::specialElements;

  static Mask4 screen(Float4 x) { return notFinite(x); }

  static Bits4 firstStage(Float4 x) { return segmentOf(abs(x), segments); }

  static Float4 secondStage(Float4 x, Bits4 segment) {
    // The sign goes in before the rounding to a float, which may be a directed one.
    const auto tanh = [](Double2 wide, Bits2 rows) {
      return orSign(horner(abs(wide), gather(table, rows)), signOf(wide));
    };
    return narrow(tanh(widenLow(x), Bits2::Native{segment[0], segment[1]}),
                  tanh(widenHigh(x), Bits2::Native{segment[2], segment[3]}));
  }

  static Outcome<float> specialValueRoutine(float x) {
    return {isNaN(x) ? quieted(x) : copySign(1.0f, x)};
  }
};

// Polynomials in the distance from the segment's centre, which is exact. When rounding down, the
// distance of 0 from 0 is -0, so the sign of x replaces the polynomial's rather than joining it.
struct Tanh64 {
  static Mask2 screen(Double2 x) { return notFinite(x); }

  static Outcome<double> specialValueRoutine(double x) { return {isNaN(x) ? x : copySign(1.0, x)}; }
};

struct Tanh64LA : Tanh64 {
  static constexpr Guard guard{Sse::masked};
  static constexpr int blockSize = 4;
  static constexpr Fallback fallback = Fallback::specialElements;
  static constexpr int degree = 13;
  static constexpr int centre = 14;  // its column
  static constexpr int vectorsPerPass = vectorRegisters / 2;

  static Double2 formula(Double2 x) {
    const auto c = gather(tanhTable64LA, segmentOf(abs(x), {0.125, 4, 20}));
    return copySign(hornerOver<0, degree>(abs(x) - c[centre], c), x);
  }
};

// The last two steps of Horner's rule are carried in two parts.
struct Tanh64HA : Tanh64 {
  // The low half of a tiny x is subnormal.
  static constexpr Guard guard{Sse::masked, X87::masked, Rounding::callers, Underflow::gradual};
  static constexpr int blockSize = 4;
  static constexpr Fallback fallback = Fallback::specialElements;
  static constexpr int degree = 10;
  static constexpr int constantLow = 11;  // their columns
  static constexpr int centre = 12;
  // As many with 8 registers as with 16: fewer would leave the gathers' latency exposed.
  static constexpr int vectorsPerPass = 4;

  static Bits2 firstStage(Double2 x) { return segmentOf(abs(x), {0.125, 8, 20}); }

  static Double2 secondStage(Double2 x, Bits2 segment) {
    const auto c = gather(tanhTable64HA, segment);
    const Double2 t = abs(x) - c[centre];
    const TwoPart<Double2> slope = twoSum(hornerOver<2, degree>(t, c) * t, c[1]);

    // Halves of 26 bits make the leading product exact.
    const auto [slopeHigh, slopeRest] = cut<26>(slope.high);
    const Double2 slopeLow = slope.low + slopeRest;
    const auto [tHigh, tLow] = cut<26>(t);
    const Double2 productLow = (slopeLow * tLow + tLow * slopeHigh) + tHigh * slopeLow;

    const TwoPart<Double2> y = twoSum(slopeHigh * tHigh, c[0]);
    return copySign(y.high + ((y.low + productLow) + c[constantLow]), x);
  }
};

}  // namespace

lumStatus LUM_CALL Tanh_32f_A24(const float* src, float* dst, int len) {
  return blockKernel<InStages<Tanh32<tanhTable32HA, Segments{0.125, 4, 10}>>>(src, dst, len);
}

lumStatus LUM_CALL Tanh_32f_A21(const float* src, float* dst, int len) {
  return blockKernel<InStages<Tanh32<tanhTable32LA, Segments{0.03125, 16, 10}>>>(src, dst, len);
}

lumStatus LUM_CALL Tanh_32f_A11(const float* src, float* dst, int len) {
  return blockKernel<InStages<Tanh32<tanhTable32Fast, Segments{0.03125, 16, 10}>>>(src, dst, len);
}

lumStatus LUM_CALL Tanh_64f_A53(const double* src, double* dst, int len) {
  return blockKernel<InStages<Tanh64HA>>(src, dst, len);
}

lumStatus LUM_CALL Tanh_64f_A50(const double* src, double* dst, int len) {
  return blockKernel<Tanh64LA>(src, dst, len);
}

}  // namespace lumvm
