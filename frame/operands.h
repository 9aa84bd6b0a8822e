// The arguments of a kernel as the drivers see them: sources of elements and of vectors, and
// places to put them. No access needs alignment, and none goes beyond the elements asked for.
#pragma once

#include "frame/elements.h"

namespace lumvm {

// What fills the lanes of a partial vector that have no element.
enum class Fill { firstElement, padValue };

template <class T>
constexpr T padValue = T(0.75);

// How the elements of an array lie in memory.
template <class T>
struct Layout {
  using Element = T;
  using Lanes = Vector<T>;
  static constexpr Element padding = padValue<T>;

  static Lanes load(const T* from) { return loadUnaligned<Lanes>(from); }
  static void store(T* to, Lanes v) { storeUnaligned(to, v); }
};

template <class Stored, class T>
struct ComplexLayout {
  using Element = Complex<T>;
  using Lanes = Complex<Vector<T>>;
  static constexpr Element padding = {padValue<T>, padValue<T>};
  static constexpr int half = Vector<T>::lanes / 2;

  static Lanes load(const Stored* from) {
    const auto a = loadUnaligned<Vector<T>>(from);
    const auto b = loadUnaligned<Vector<T>>(from + half);
    if constexpr (half == 2) {
      return {shuffle<0, 2, 0, 2>(a, b), shuffle<1, 3, 1, 3>(a, b)};
    } else {
      return {shuffle<0, 0>(a, b), shuffle<1, 1>(a, b)};
    }
  }

  static void store(Stored* to, Lanes z) {
    storeUnaligned(to, interleaveLow(z.re, z.im));
    storeUnaligned(to + half, interleaveHigh(z.re, z.im));
  }
};

template <>
struct Layout<Complex32f> : ComplexLayout<Complex32f, float> {};
template <>
struct Layout<Complex64f> : ComplexLayout<Complex64f, double> {};

namespace detail {

// The first `count` of four or two scalars, which `get` fetches, followed by `fill`.
template <class T, class Get>
Vector<T> partialVector(int count, T fill, Get get) {
  using Native = typename Vector<T>::Native;
  if constexpr (Vector<T>::lanes == 4) {
    return Native{get(0), count > 1 ? get(1) : fill, count > 2 ? get(2) : fill, fill};
  } else {
    return Native{get(0), fill};
  }
}

}  // namespace detail

template <class Stored>
struct Source {
  using Element = typename Layout<Stored>::Element;
  using Lanes = typename Layout<Stored>::Lanes;
  static constexpr int lanes = Vector<ScalarOf<Lanes>>::lanes;

  const Stored* array;

  Element element(size_t i) const {
    Element x;
    __builtin_memcpy(&x, static_cast<const void*>(array + i), sizeof x);
    return x;
  }

  Lanes vector(size_t i) const { return Layout<Stored>::load(array + i); }

  // The `count` elements from i on, up to a whole vector.
  template <Fill fill>
  Lanes vector(size_t i, int count) const {
    if (count == lanes) return vector(i);
    const Element pad = fill == Fill::padValue ? Layout<Stored>::padding : element(i);
    if constexpr (std::floating_point<Element>) {
      return detail::partialVector(count, pad, [&](int k) { return element(i + k); });
    } else {
      return {detail::partialVector(count, pad.re, [&](int k) { return element(i + k).re; }),
              detail::partialVector(count, pad.im, [&](int k) { return element(i + k).im; })};
    }
  }
};

// An operand passed by value, which stands beside every element.
template <class Element>
struct ScalarSource {
  Element value;

  Element element(size_t) const { return value; }
  auto vector(size_t) const { return broadcast(value); }

  template <Fill>
  auto vector(size_t, int) const {
    return broadcast(value);
  }
};

template <class Stored>
struct Destination {
  using Element = typename Layout<Stored>::Element;
  using Lanes = typename Layout<Stored>::Lanes;
  static constexpr int lanes = Source<Stored>::lanes;

  Stored* array;

  void store(size_t i, Element y) const {
    __builtin_memcpy(static_cast<void*>(array + i), &y, sizeof y);
  }

  void store(size_t i, Lanes y) const { Layout<Stored>::store(array + i, y); }

  void store(size_t i, Lanes y, int count) const {
    if (count == lanes) return store(i, y);
#pragma GCC unroll 3
    for (int k = 0; k < lanes - 1; ++k) {
      if (k < count) store(i + k, lane(y, k));
    }
  }
};

template <class Stored>
struct TwoDestinations {
  using Lanes = Both<Vector<Stored>>;
  static constexpr int lanes = Source<Stored>::lanes;

  Destination<Stored> first;
  Destination<Stored> second;

  void store(size_t i, Lanes y, int count = lanes) const {
    first.store(i, y.first, count);
    second.store(i, y.second, count);
  }
};

}  // namespace lumvm
