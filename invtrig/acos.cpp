// acos x in both precisions. Below |x| = 1/2 it is pi/2 - asin x. From there up it is
// 2 asin sqrt((1 - |x|)/2), taken from pi for a negative x. See arc_sine_step.h.
#include "explog/constants.h"
#include "frame/block_kernel.h"
#include "frame/mask_kernel.h"
#include "invtrig/arc_sine_step.h"

namespace lumvm {
namespace {

using namespace arcSine;

// What the arc sine is added to: pi/2 for a small x, and 0 or pi for a large one.
template <class V>
V baseAngle(V x, MaskOf<V> large) {
  return halfPi<V> - where(large, orSign(V(halfPi<V>), signOf(x)));
}

// LA and Fast. `twiceRoot` is 2 sqrt(w), and `series` is z P(z).
template <class V>
V arcCosine(V x, const Reduction<V>& reduced, V twiceRoot, V series) {
  const V t = flipSign(select(reduced.large, twiceRoot, -reduced.a), signOf(x));
  return baseAngle(x, reduced.large) + (series * t + t);
}

// The sum and the conversion round in the caller's direction.
template <class T>
Outcome<T> acosCallout(T x) {
  return oneOrBeyond(x, isNegative(x) ? static_cast<T>(pi<double> + 2 * halfPiLow<double>) : 0);
}

template <class Class, class T>
struct Acos : OnOpenInterval<Class, T> {
  static constexpr Guard guard{Sse::masked};
  static constexpr auto callout = acosCallout<T>;
};

template <class Steps, class T>
struct AcosHA : Acos<AcosHA<Steps, T>, T> {
  using V = Vector<T>;

  // The small terms join the low part of the base, and the leading term comes in unrounded.
  static V formula(V x) {
    const auto [a, v, w, z, large] = reduce(x);
    const TwiceRoot<V> root = Steps::root(v);
    const V leading = select(large, root.rough, -a);
    const V excess = where(large, root.excess);
    const V baseLow = flipSign(V(halfPiLow<T>), signOf(x)) - where(large, V(halfPiLow<T>));
    const V low = baseLow - excess;
    const V angle = (Steps::series(z) * (leading - excess) + low) + leading;
    return baseAngle(x, large) + flipSign(angle, signOf(x));
  }

  static T ofNaN(T x) { return flipSign(quieted(x), signBit<T>); }
};

template <class Steps, class T>
struct AcosPlain : Acos<AcosPlain<Steps, T>, T> {
  using V = Vector<T>;

  static V formula(V x) {
    const Reduction<V> reduced = reduce(x);
    const auto [rough, excess] = Steps::root(reduced.v);
    return arcCosine(x, reduced, rough - excess, Steps::series(reduced.z));
  }

  static T ofNaN(T x) { return orSign(quieted(x), signBit<T>); }
};

struct Series32 {
  static Float4 series(Float4 z) {
    constexpr float p[] = {0x1.5555fep-3f, 0x1.32f824p-4f, 0x1.753568p-5f, 0x1.8654d6p-6f,
                           0x1.5db80ep-5f};
    return ((pair<3>(z, p) * (z * z) + pair<1>(z, p)) * z + p[0]) * z;
  }
};

struct StepsHA32 : Series32 {
  static TwiceRoot<Float4> root(Float4 v) { return preciseTwiceRoot(v); }
};

struct StepsLA32 : Series32 {
  static TwiceRoot<Float4> root(Float4 v) { return twiceRoot(v); }
};

struct AcosFast32 : OnOpenInterval<AcosFast32, float> {
  static constexpr Guard guard{Sse::masked, X87::masked};
  static constexpr char nameText[] = "sAcos";
  static constexpr int blockSize = 8;
  static constexpr Fallback fallback = Fallback::specialElements;
  static constexpr int vectorsPerPass = 2;

  static Float4 formula(Float4 x) {
    const Reduction<Float4> reduced = reduce(x);
    return arcCosine(x, reduced, newtonRoot(reduced.v, -rootOfHalf), fastSeries32(reduced.z));
  }

  static Outcome<float> callout(float x) { return oneOrBeyond(x, isNegative(x) ? pi<float> : 0); }
  static float ofNaN(float x) { return x; }
};

}  // namespace

lumStatus LUM_CALL Acos_32f_A24(const float* src, float* dst, int len) {
  return maskKernel<AcosHA<StepsHA32, float>>(src, dst, len);
}

lumStatus LUM_CALL Acos_32f_A21(const float* src, float* dst, int len) {
  return maskKernel<AcosPlain<StepsLA32, float>>(src, dst, len);
}

lumStatus LUM_CALL Acos_32f_A11(const float* src, float* dst, int len) {
  return blockKernel<AcosFast32>(src, dst, len);
}

lumStatus LUM_CALL Acos_64f_A53(const double* src, double* dst, int len) {
  return maskKernel<AcosHA<StepsHA64, double>>(src, dst, len);
}

lumStatus LUM_CALL Acos_64f_A50(const double* src, double* dst, int len) {
  return maskKernel<AcosPlain<StepsLA64, double>>(src, dst, len);
}

lumStatus LUM_CALL Acos_64f_A26(const double* src, double* dst, int len) {
  return maskKernel<AcosPlain<StepsFast64, double>>(src, dst, len);
}

}  // namespace lumvm
