// What the rows of the powers and roots share.
#pragma once

#include <cmath>

#include "tests/rig/function_table.h"

namespace rig::powers {

using Cases = std::vector<Case>;

// `first` is a copy, so a named list on the left keeps its contents and `cases + cases` does not
// insert a vector into itself.
inline Cases operator+(Cases first, const Cases& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

struct Precision {
  double normal;  // the smallest
  double subnormal;
  double largest;
  Value signallingNaN;
  Value quietedNaN;
  Value defaultNaN;

  double minExponent() const { return std::logb(normal); }
  double maxExponent() const { return std::logb(largest); }
  double lowestExponent() const { return std::logb(subnormal); }
  // For floats, 2^-126 / 2^-149 is 2^23, so this gives 2^24 - 1, the largest odd float; from 2^24
  // up, floats are even.
  double lastOdd() const { return 2 * normal / subnormal - 1; }
};

// Filled by position, so the values must follow the order of the fields.
constexpr Precision floats{0x1p-126,         0x1p-149,         largest32,
                           bits(0xff800123), bits(0xffc00123), bits(0xffc00000)};
constexpr Precision doubles{0x1p-1022,
                            0x1p-1074,
                            largest64,
                            bits(0xfff0000000000123),
                            bits(0xfff8000000000123),
                            bits(0xfff8000000000000)};

}  // namespace rig::powers
