// Drawing inputs for an entry point, calling it, and measuring its errors.
#pragma once

#include <string>

#include "tests/rig/function_table.h"

namespace rig {

std::uint64_t encodePart(const Signature& signature, Value value);
Parts encode(const Signature& signature, const Values& values);
double decode(const Signature& signature, std::uint64_t bits);
Point decode(const Signature& signature, const Parts& parts);

// The first `count` parts, in hexadecimal and in decimal.
std::string show(const Signature& signature, const Parts& parts, int count);

// The entry points of each record, in the order of the list.
using Record = std::vector<const EntryPoint*>;
const std::vector<Record>& records();

// The row's own regions, and those that every function gets.
Regions regionsOf(const Row& row);

// Inputs for one call, so a scalar operand is the same in all.
std::vector<Parts> draw(const Signature& signature, const Region& region, Random& random,
                        int count);

// Inputs for one call, in runs of ordinary ones and of troublesome ones: those of the row's cases
// and regions, zeros, subnormals, infinities, NaNs of both kinds, and random bits.
std::vector<Parts> drawMixed(const EntryPoint& entry, Random& random, int count);

// Inputs for one call in which every part is a NaN half the time, of either sign and kind and any
// payload, so that NaNs meet in both operands and both parts of an element.
std::vector<Parts> drawNaNMeetings(const EntryPoint& entry, Random& random, int count);

// The arrays of one call.
class Arrays {
 public:
  Arrays(const Signature& signature, std::span<const Parts> inputs);

  Arguments arguments();
  std::vector<Parts> outputs() const;

 private:
  Signature signature_;
  std::size_t count_;
  std::vector<char> src1_, src2_, dst1_, dst2_;
};

std::vector<Parts> evaluate(const EntryPoint& entry, std::span<const Parts> inputs, Mode mode = {});

// In ulps for HA and LA, and relative for Fast.
double boundOf(const EntryPoint& entry);
std::string showError(const EntryPoint& entry, double error);

// The error of one part of a result in the unit of the bound, divided by the row's allowance.
// Beyond the largest finite value all values are one, and below the smallest normal one the unit
// stays that of the smallest normal one.
double errorOf(const EntryPoint& entry, const Row& row, const Parts& input, const Exact& exact,
               const Parts& output, int part);

}  // namespace rig
