// The exponents for which Powx multiplies, in place of a logarithm and an exponential. They are
// told by their encodings, since comparing a NaN outside the guard could trap.
#pragma once

#include "frame/block_kernel.h"
#include "frame/mask_kernel.h"

namespace lumvm {

// x^n from left to right, under the guard of kernel K. x^1 is a copy, even of a signalling NaN.
template <class K, int n>
struct RepeatedProduct {
  static constexpr Guard guard = K::guard;

  template <class V>
  static V formula(V x) {
    V product = x;
#pragma GCC unroll 3
    for (int k = 1; k < n; ++k) product = product * x;
    return product;
  }
};

template <int n, std::floating_point T>
bool isExactly(T b) {
  return bitsOf(b) == bitsOf(T{n});
}

// maskKernel<K>, but for the exponents 1 to 4.
template <class K, class T>
lumStatus powxMaskKernel(const T* src, T b, T* dst, int len) {
  if (isExactly<1>(b)) return maskKernel<RepeatedProduct<K, 1>>(src, dst, len);
  if (isExactly<2>(b)) return maskKernel<RepeatedProduct<K, 2>>(src, dst, len);
  if (isExactly<3>(b)) return maskKernel<RepeatedProduct<K, 3>>(src, dst, len);
  if (isExactly<4>(b)) return maskKernel<RepeatedProduct<K, 4>>(src, dst, len);
  return maskKernel<K>(src, b, dst, len);
}

// blockKernel<K>, but for the exponent 2: only that product is rounded once.
template <class K, class T>
lumStatus powxBlockKernel(const T* src, T b, T* dst, int len) {
  if (isExactly<2>(b)) return maskKernel<RepeatedProduct<K, 2>>(src, dst, len);
  return blockKernel<K>(src, b, dst, len);
}

}  // namespace lumvm
