// Table lookups with an index in each lane.
//
//   Float4 power = gather(table, j);             // float table[n]
//   auto [high, low] = gather(pairTable, j);     // float pairTable[n][2]
//
// Tables of 32-bit entries take a Bits4, tables of 64-bit entries a Bits2. Only the low 32 bits of
// a lane are read. A formula also runs on special lanes, so its index must be in range for any
// input; the sanitized build asserts that.
#pragma once

#include <cassert>
#include <utility>

#include "frame/simd/vector.h"

namespace lumvm {

// The columns of one table row for each lane.
template <class T, size_t columns>
struct Rows {
  Vector<T> column[columns];

  const Vector<T>& operator[](size_t c) const { return column[c]; }

  template <size_t c>
  Vector<T> get() const {
    return column[c];
  }
};

namespace detail {

template <int lane, class Row, size_t rows, class Index>
const Row& rowAt(const Row (&table)[rows], Vector<Index> index) {
  // Moving half a vector at a time to the integer registers is faster than moving lanes.
  constexpr int offset = lane * sizeof(Index) * 8;
  __m128i half = (__m128i)index.native;
  // Left to itself the compiler takes movhlps, which waits for whatever its target last held.
  if constexpr (offset >= 64) half = _mm_shuffle_epi32(half, _MM_SHUFFLE(1, 0, 3, 2));
  const uint32_t row = static_cast<uint64_t>(half[0]) >> offset % 64;
  assert(row < rows);
  return table[row];
}

// Two adjacent 32-bit entries from each of two rows.
inline __m128 twoPairs(const void* first, const void* second) {
  const __m128 low = _mm_castsi128_ps(_mm_loadu_si64(first));
  return _mm_loadh_pi(low, static_cast<const __m64*>(second));
}

}  // namespace detail

template <class T, size_t rows>
requires std::is_arithmetic_v<T> Vector<T> gather(const T (&table)[rows], Bits4 j) {
  using detail::rowAt;
  return typename Vector<T>::Native{rowAt<0>(table, j), rowAt<1>(table, j), rowAt<2>(table, j),
                                    rowAt<3>(table, j)};
}

template <class T, size_t rows>
requires std::is_arithmetic_v<T> Vector<T> gather(const T (&table)[rows], Bits2 j) {
  return typename Vector<T>::Native{detail::rowAt<0>(table, j), detail::rowAt<1>(table, j)};
}

template <class T, size_t rows, size_t columns>
Rows<T, columns> gather(const T (&table)[rows][columns], Bits4 j) {
  using Native = typename Vector<T>::Native;
  const T* r0 = detail::rowAt<0>(table, j);
  const T* r1 = detail::rowAt<1>(table, j);
  const T* r2 = detail::rowAt<2>(table, j);
  const T* r3 = detail::rowAt<3>(table, j);
  Rows<T, columns> result;
#pragma GCC unroll 16
  for (size_t c = 0; c + 1 < columns; c += 2) {
    const __m128 first = detail::twoPairs(r0 + c, r1 + c);
    const __m128 second = detail::twoPairs(r2 + c, r3 + c);
    result.column[c] = (Native)_mm_shuffle_ps(first, second, _MM_SHUFFLE(2, 0, 2, 0));
    result.column[c + 1] = (Native)_mm_shuffle_ps(first, second, _MM_SHUFFLE(3, 1, 3, 1));
  }
  if constexpr (constexpr size_t last = columns - 1; last % 2 == 0) {
    result.column[last] = Native{r0[last], r1[last], r2[last], r3[last]};
  }
  return result;
}

template <class T, size_t rows, size_t columns>
Rows<T, columns> gather(const T (&table)[rows][columns], Bits2 j) {
  const T* r0 = detail::rowAt<0>(table, j);
  const T* r1 = detail::rowAt<1>(table, j);
  Rows<T, columns> result;
#pragma GCC unroll 32
  for (size_t c = 0; c < columns; ++c) result.column[c] = typename Vector<T>::Native{r0[c], r1[c]};
  return result;
}

}  // namespace lumvm

template <class T, std::size_t columns>
struct std::tuple_size<lumvm::Rows<T, columns>> : std::integral_constant<std::size_t, columns> {};

template <std::size_t c, class T, std::size_t columns>
struct std::tuple_element<c, lumvm::Rows<T, columns>> {
  using type = lumvm::Vector<T>;
};
