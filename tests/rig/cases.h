// The special cases of a row, and the values that they are written in.
#pragma once

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "tests/rig/entry_points.h"

namespace rig {

// One real number of a case: a double, to be rounded to the precision under test, or one of the
// forms below.
struct Value {
  enum class Kind { number, encoding, anyNaN, accurate };

  constexpr Value(double x) : kind(Kind::number), number(x) {}
  constexpr explicit Value(Kind kind, std::uint64_t bits = 0) : kind(kind), bits(bits) {}

  Kind kind;
  double number = 0;
  std::uint64_t bits = 0;
};

constexpr Value bits(std::uint64_t encoding) { return Value(Value::Kind::encoding, encoding); }
// As an input, a quiet NaN. As an output, any NaN.
constexpr Value anyNaN(Value::Kind::anyNaN);
// As an output: within the class's bound of the exact value.
constexpr Value accurate(Value::Kind::accurate);
using std::numbers::pi;
constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double largest32 = std::numeric_limits<float>::max();
constexpr double largest64 = std::numeric_limits<double>::max();

struct Precision {
  bool single;
  double smallestSubnormal;
  double smallestNormal;
  double largest;
  Value defaultNaN;
  // A negative NaN with a payload, before and after it is made quiet, and the same without the
  // sign.
  Value signallingNaN, quietNaN;
  Value positiveSignallingNaN, positiveQuietNaN;

  // The distance from 1 to the next number above it.
  double epsilon() const { return smallestSubnormal / smallestNormal; }
  // Every number from here on is an integer.
  double integralFrom() const { return 1 / epsilon(); }
  double lastOdd() const { return 2 * integralFrom() - 1; }
  double subnormalExponent() const { return std::logb(smallestSubnormal); }
  double minExponent() const { return std::logb(smallestNormal); }
  double maxExponent() const { return std::logb(largest); }
};

constexpr Precision floats{.single = true,
                           .smallestSubnormal = 0x1p-149,
                           .smallestNormal = 0x1p-126,
                           .largest = largest32,
                           .defaultNaN = bits(0xffc00000),
                           .signallingNaN = bits(0xff800123),
                           .quietNaN = bits(0xffc00123),
                           .positiveSignallingNaN = bits(0x7f800123),
                           .positiveQuietNaN = bits(0x7fc00123)};

constexpr Precision doubles{.single = false,
                            .smallestSubnormal = 0x1p-1074,
                            .smallestNormal = 0x1p-1022,
                            .largest = largest64,
                            .defaultNaN = bits(0xfff8000000000000),
                            .signallingNaN = bits(0xfff0000000000123),
                            .quietNaN = bits(0xfff8000000000123),
                            .positiveSignallingNaN = bits(0x7ff0000000000123),
                            .positiveQuietNaN = bits(0x7ff8000000000123)};

constexpr const Precision& precisionOf(bool single) { return single ? floats : doubles; }

struct Values : std::vector<Value> {
  Values(double x) : vector{x} {}
  Values(Value x) : vector{x} {}
  Values(std::initializer_list<Value> parts) : vector(parts) {}
};

// Where a case holds: as the only element of a call, in a whole block of ordinary ones, or both;
// or as every element of calls of every length and alignment, which reaches each part of a loop
// (for the NaN that comes out where two meet).
enum class Place { anywhere, alone, inBlock, throughout };

struct Case {
  Values input;
  Values output;
  lumStatus status = lumOk;
  unsigned classes = allClasses;
  Mode mode = {};
  Place place = Place::anywhere;
};

using Cases = std::vector<Case>;

// Where NaNs meet, the one that comes out, in every part of the loop.
inline Case meeting(const Values& input, const Values& output, unsigned classes = allClasses) {
  return {.input = input, .output = output, .classes = classes, .place = Place::throughout};
}

// Joins two lists of cases, or of regions.
template <class T>
std::vector<T> operator+(std::vector<T> first, const std::vector<T>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// Two NaNs, a positive quiet one and a negative signalling one, meeting in both orders: the one
// from operand `winner` comes out, quieted.
inline Cases nanMeetings(const Precision& p, int winner, unsigned classes = allClasses) {
  const Value quieted[] = {p.positiveQuietNaN, p.quietNaN};
  return {meeting({p.positiveQuietNaN, p.signallingNaN}, quieted[winner], classes),
          meeting({p.signallingNaN, p.positiveQuietNaN}, quieted[1 - winner], classes)};
}

}  // namespace rig
