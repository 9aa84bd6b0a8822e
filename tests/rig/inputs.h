// Random inputs, from seeds that are fixed.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

namespace rig {

// The real numbers that one element takes, in the order of Parts.
using Point = std::array<double, 4>;

class Random {
 public:
  Random(bool single, std::uint64_t seed) : single_(single), state_(seed) {}

  // Whether the function under test takes floats.
  bool single() const { return single_; }
  std::uint64_t bits();
  int below(int n) { return static_cast<int>(bits() % n); }
  double uniform(double low, double high);

  // x rounded to the precision under test, then moved by so many values of that precision.
  double step(double x, std::int64_t ulps) const;

 private:
  bool single_;
  std::uint64_t state_;
};

// Draws one real number. It is rounded to the precision under test afterwards.
using Draw = std::function<double(Random&)>;

Draw constant(double x);
Draw uniform(double low, double high);
// Every binade between two positive bounds as often as any other.
Draw binades(double low, double high);
// On either side of x, from x itself to about a binade away, every scale of distance alike.
Draw around(double x);
Draw aroundOneOf(std::vector<double> points);
Draw eitherSign(Draw draw);
Draw oneOf(std::initializer_list<Draw> draws);
Draw anyFinite();

// Draws a whole input.
class Region {
 public:
  // A draw for each real number of the input. Fewer draws are repeated in turn.
  Region(Draw draw) : Region({std::move(draw)}) {}
  Region(std::initializer_list<Draw> draws);

  // For parts that depend on one another.
  static Region joint(std::function<Point(Random&)> draw);

  // The region that f makes of this one.
  Region mapped(Point (*f)(const Point&)) const;

  Point operator()(Random& random) const { return draw_(random); }

 private:
  Region() = default;
  std::function<Point(Random&)> draw_;
};

using Regions = std::vector<Region>;

}  // namespace rig
