// What every kernel does around its arithmetic: check the arguments, guard the control state, and
// return the last warning. There is one runKernel for each shape of argument list.
//
// A kernel K declares `static constexpr Guard guard`, and `static constexpr char nameText[]` if its
// reports carry a name. A Style has `walk<K>(reporter, len, destination, sources...)`.
#pragma once

#include "frame/fp_control_guard.h"
#include "frame/math_error_hook.h"
#include "frame/operands.h"

namespace lumvm {
namespace detail {

template <class K>
constexpr const char* nameTextOf() {
  if constexpr (requires { K::nameText; }) {
    return K::nameText;
  } else {
    return tagWord;
  }
}

// Not inlined, which keeps its arithmetic inside the guard.
template <class Style, class K, class Out, class... In>
[[gnu::noinline, gnu::flatten]] void body(Reporter& reporter, size_t len, Out out, In... in) {
  Style::template walk<K>(reporter, len, out, in...);
}

template <class Style, class K, class Out, class... In>
lumStatus checkedCall(Reporter reporter, int len, Out out, In... in) {
  if (len <= 0) return lumErrSize;
  if (!reporter.src1 || !reporter.src2 || !reporter.dst1 || !reporter.dst2) {
    return lumErrNullPointer;
  }
  const fpControlGuard<K::guard> guard;
  body<Style, K>(reporter, static_cast<size_t>(len), out, in...);
  return reporter.statusWord;
}

}  // namespace detail

template <class Style, class K, class S, class D>
lumStatus runKernel(const S* src, D* dst, int len) {
  return detail::checkedCall<Style, K>({src, src, dst, dst, detail::nameTextOf<K>()}, len,
                                       Destination<D>{dst}, Source<S>{src});
}

template <class Style, class K, class T>
lumStatus runKernel(const T* src1, const T* src2, T* dst, int len) {
  return detail::checkedCall<Style, K>({src1, src2, dst, dst, detail::nameTextOf<K>()}, len,
                                       Destination<T>{dst}, Source<T>{src1}, Source<T>{src2});
}

template <class Style, class K, class T>
lumStatus runKernel(const T* src, T* dst1, T* dst2, int len) {
  return detail::checkedCall<Style, K>({src, src, dst1, dst2, detail::nameTextOf<K>()}, len,
                                       TwoDestinations<T>{{dst1}, {dst2}}, Source<T>{src});
}

template <class Style, class K, class T>
lumStatus runKernel(const T* src, typename Layout<T>::Element scalar, T* dst, int len) {
  return detail::checkedCall<Style, K>({src, src, dst, dst, detail::nameTextOf<K>()}, len,
                                       Destination<T>{dst}, Source<T>{src},
                                       ScalarSource<decltype(scalar)>{scalar});
}

}  // namespace lumvm
