// The one loop under blockKernel, maskKernel and loopKernel. A kernel K gives it:
//
//   formula(x...)              the results of a vector of ordinary elements
//   screen(x...)               the lanes that the formula can't take. A screen that needs the
//                              formula's intermediate values is returned by it instead, in a
//                              Screened; a formula that takes every input has none
//   specialValueRoutine(x...)  the Outcome of one element
//
// Where its results or reports call for it, it adds:
//
//   Redo                       in place of the routine: a second kernel, with a formula for the
//                              elements that the first can't take and, if need be, its own screen
//                              and routine. Its formula may give the lanes' statuses too, in a
//                              Reported; then no element leaves the vectors
//   blockFormula(x...)         the formula for a whole Block, whose vectors share work
//   takesBlockAlong(x...)      the special lanes that make their whole block fall back; any other
//                              special lane then falls back by itself
//   reportOrder[]              a block reports all its elements with the first of these warnings,
//                              then those with the next, and not in index order
//
// And for speed alone:
//
//   surelyOrdinary(x...)       a quicker test of whole Blocks, which spares those that pass it the
//                              screen; see moderate.h
//   vectorsPerPass             how far the hot loop is unrolled. A blockFormula must take that many
//   hotLoop<pass>(i, end, ...) takes the passes from i on, and returns where the screen or `end`
//                              stopped it. Only InStages has one; see in_stages.h
//
// A block without special elements stays in the hot loop. Any other is read again by finishBlock,
// so the hot loop keeps nothing for it. Results are stored before they are reported, and never
// again afterwards.
#pragma once

#include "frame/protocol.h"

namespace lumvm {

// The elements that a kernel hands to its special-value routine, or to its Redo kernel.
enum class Fallback {
  specialElements,    // only those that the screen marks
  wholeBlock,         // also the other elements of their block
  wholeBlockAndTail,  // also every element after the last whole block
};

struct BlockPlan {
  int blockSize;
  Fallback fallback = Fallback::specialElements;
  Fill fill = Fill::firstElement;
};

namespace detail {

template <class K, class... X>
concept HasScreen = requires(X... x) {
  K::screen(x...);
};

template <class K, class... X>
concept HasScreenedFormula = requires(X... x) {
  K::formula(x...).special;
};

template <class K, class... X>
concept HasReportingFormula = requires(X... x) {
  K::formula(x...).status;
};

// Within a struct that is itself named Redo, the name means that struct.
template <class K>
concept HasRedo = !std::same_as<K, typename K::Redo>;

template <class K>
concept HasBlockFormula = requires {
  K::blockFormula;
};

template <class K, class... X>
auto resolve(unsigned present, bool everyLane, lumStatus* statuses, X... x);

// f(k) for each lane k that `lanes` marks, in ascending order.
template <class F>
void forEachLane(unsigned lanes, F f) {
  for (; lanes != 0; lanes &= lanes - 1) f(std::countr_zero(lanes));
}

// Replaces the lanes of y that `lanes` marks.
template <class K, class Y, class... X>
void fallBack(unsigned lanes, Y& y, lumStatus* statuses, X... x) {
  if constexpr (HasRedo<K>) {
    if (lanes == 0) return;
    const Y redone = resolve<typename K::Redo>(lanes, false, statuses, x...);
    forEachLane(lanes, [&](int k) { setLane(y, k, lane(redone, k)); });
  } else {
    forEachLane(lanes, [&](int k) {
      const auto [result, status] = K::specialValueRoutine(lane(x, k)...);
      setLane(y, k, result);
      statuses[k] = status;
    });
  }
}

// The final results and statuses of the lanes that `present` marks.
template <class K, class... X>
auto resolve(unsigned present, bool everyLane, lumStatus* statuses, X... x) {
  if constexpr (HasScreen<K, X...>) {
    const unsigned special = everyLane ? present : laneMask(K::screen(x...)) & present;
    decltype(K::formula(x...)) y{};
    if constexpr (HasRedo<K>) {
      if (special == present) return resolve<typename K::Redo>(present, false, statuses, x...);
    }
    if (special != present) y = K::formula(x...);
    fallBack<K>(special, y, statuses, x...);
    return y;
  } else if constexpr (HasScreenedFormula<K, X...>) {
    decltype(K::formula(x...)) y{};
    if (!everyLane) y = K::formula(x...);
    fallBack<K>(everyLane ? present : laneMask(y.special) & present, y.result, statuses, x...);
    return y.result;
  } else if constexpr (HasReportingFormula<K, X...>) {
    const auto y = K::formula(x...);
    forEachLane(present, [&](int k) { statuses[k] = static_cast<lumStatus>(lane(y.status, k)); });
    return y.result;
  } else {
    return K::formula(x...);
  }
}

template <class K>
void reportBlock(Reporter& reporter, size_t start, const lumStatus* statuses, int count,
                 [[maybe_unused]] bool wholeBlock) {
  if constexpr (requires { K::reportOrder; }) {
    if (wholeBlock) {
      for (const lumStatus status : K::reportOrder) {
        for (int k = 0; k < count; ++k) {
          if (statuses[k] == status) reporter.report(status, start + k);
        }
      }
      return;
    }
  }
  for (int k = 0; k < count; ++k) {
    if (statuses[k] != lumOk) reporter.report(statuses[k], start + k);
  }
}

// Whether the special elements of the whole block at i take the others along.
template <class K, int blockSize, int lanes, class... In>
bool fallsBackAsAWhole([[maybe_unused]] size_t i, [[maybe_unused]] In... in) {
  if constexpr (requires { K::takesBlockAlong(in.vector(i)...); }) {
    for (int done = 0; done < blockSize; done += lanes) {
      if (any(K::takesBlockAlong(in.vector(i + done)...))) return true;
    }
    return false;
  } else {
    return true;
  }
}

// Computes, stores and reports a block that holds a special element, or a part of a block.
template <class K, BlockPlan plan, class Out, class... In>
[[gnu::noinline, gnu::flatten]] void finishBlock(Reporter& reporter, size_t start, int count,
                                                 Out out, In... in) {
  const bool wholeBlock = count == plan.blockSize;
  const bool everyLane = plan.fallback == Fallback::wholeBlockAndTail ||
                         (plan.fallback == Fallback::wholeBlock && wholeBlock &&
                          fallsBackAsAWhole<K, plan.blockSize, Out::lanes>(start, in...));
  lumStatus statuses[plan.blockSize] = {};
  for (int done = 0; done < count; done += Out::lanes) {
    const int n = count - done < Out::lanes ? count - done : Out::lanes;
    const size_t i = start + done;
    const auto y = resolve<K>((1u << n) - 1, everyLane, statuses + done,
                              in.template vector<plan.fill>(i, n)...);
    out.store(i, y, n);
  }
  reportBlock<K>(reporter, start, statuses, count, wholeBlock);
}

template <class In, int... v>
auto blockAt(size_t i, In in, std::integer_sequence<int, v...>) {
  return Block<typename In::Lanes, sizeof...(v)>{in.vector(i + v * In::lanes)...};
}

template <class K, int vectors, class... In>
bool anySpecial(size_t i, In... in) {
  constexpr auto each = std::make_integer_sequence<int, vectors>{};
  if constexpr (requires { K::surelyOrdinary(blockAt(i, in, each)...); }) {
    if (K::surelyOrdinary(blockAt(i, in, each)...)) [[likely]]
      return false;
  }
  auto special = K::screen(in.vector(i)...);
#pragma GCC unroll 8
  for (int v = 1; v < vectors; ++v) special = special | K::screen(in.vector(i + v * In::lanes)...);
  return any(special);
}

// Stores the results of the `count` elements from i on, unless one of them is special. Nothing is
// stored before all is computed, which lets the compiler interleave the vectors' work.
template <class K, int count, class Out, class... In>
bool tryFormula(size_t i, Out out, In... in) {
  constexpr int lanes = Out::lanes;
  constexpr int vectors = count / lanes;
  static_assert(vectors * lanes == count);

  if constexpr (HasScreen<K, decltype(in.vector(i))...>) {
    if (anySpecial<K, vectors>(i, in...)) return false;
  }

  Block<typename Out::Lanes, vectors> y;
  if constexpr (HasBlockFormula<K>) {
    y = K::blockFormula(blockAt(i, in, std::make_integer_sequence<int, vectors>{})...);
  } else if constexpr (HasScreenedFormula<K, decltype(in.vector(i))...>) {
    Mask<lanes> special{};
#pragma GCC unroll 8
    for (int v = 0; v < vectors; ++v) {
      const auto screened = K::formula(in.vector(i + v * lanes)...);
      y.vector[v] = screened.result;
      special = v == 0 ? screened.special : special | screened.special;
    }
    if (any(special)) return false;
  } else {
#pragma GCC unroll 8
    for (int v = 0; v < vectors; ++v) y.vector[v] = K::formula(in.vector(i + v * lanes)...);
  }

#pragma GCC unroll 8
  for (int v = 0; v < vectors; ++v) out.store(i + v * lanes, y[v]);
  return true;
}

// The elements that the hot loop takes at a time: whole blocks, and as many as keep the processor
// busy. No result depends on it.
template <class K, int blockSize, int lanes>
constexpr int passSize() {
  int vectors = HasBlockFormula<K> ? 1 : vectorRegisters / 4;
  if constexpr (requires { K::vectorsPerPass; }) vectors = K::vectorsPerPass;
  return vectors * lanes < blockSize ? blockSize : vectors * lanes;
}

}  // namespace detail

// Walks the elements from `start` to `end` in ascending order: whole blocks, then the tail.
template <class K, BlockPlan plan, class Out, class... In>
void walkBlocks(Reporter& reporter, size_t start, size_t end, Out out, In... in) {
  constexpr size_t block = plan.blockSize;
  constexpr size_t pass = detail::passSize<K, block, Out::lanes>();
  static_assert(pass % block == 0);
  const size_t lastPass = end - (end - start) % pass;
  for (size_t i = start; i < end;) {
    if constexpr (requires { K::template hotLoop<pass>(i, lastPass, out, in...); }) {
      if (i < lastPass) i = K::template hotLoop<pass>(i, lastPass, out, in...);
    } else {
      // This loop makes no call, so its constants can stay in registers.
      while (i < lastPass && detail::tryFormula<K, pass>(i, out, in...)) i += pass;
    }

    // The blocks of a pass that was refused, or of what is left after the last one.
    for (const size_t stop = i < lastPass ? i + pass : end; i < stop; i += block) {
      const size_t count = stop - i < block ? stop - i : block;
      if constexpr (block < pass) {
        if (count == block && detail::tryFormula<K, block>(i, out, in...)) continue;
      }
      detail::finishBlock<K, plan>(reporter, i, static_cast<int>(count), out, in...);
    }
  }
}

// Walks all elements, the first few apart, so that blocks start where `array` reaches a 16-byte
// boundary. That only saves time: some arrays never reach one.
template <class K, BlockPlan plan, class Stored, class Out, class... In>
void walkAligned(Reporter& reporter, const Stored* array, size_t len, Out out, In... in) {
  const size_t toBoundary = -reinterpret_cast<std::uintptr_t>(array) % 16 / sizeof(Stored);
  const size_t alignHead = toBoundary < len ? toBoundary : len;
  if (alignHead != 0) {
    detail::finishBlock<K, plan>(reporter, 0, static_cast<int>(alignHead), out, in...);
  }
  walkBlocks<K, plan>(reporter, alignHead, len, out, in...);
}

}  // namespace lumvm
