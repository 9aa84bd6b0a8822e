/*
 * Generates reproducible random numbers and composes them into inputs. A Draw yields one real
 * number and a Region a whole Point; both are closures that own what they need and take the Random
 * as an argument, so the sequence depends only on the seed and the order of calls. Steps between
 * neighbouring values go through integer ordinals, which makes a move across a binade, the
 * subnormals or zero plain addition.
 */
#include "tests/rig/inputs.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

namespace rig {
namespace {

// The finite values of a precision, numbered in their order with both zeros as 0.
template <class T, class Int>
struct Ordinals {
  static std::int64_t of(double x) {
    // Infinity, and a double too large for T, count as the largest finite value.
    const T magnitude = std::min(static_cast<T>(std::fabs(x)), std::numeric_limits<T>::max());
    return x < 0 ? -std::bit_cast<Int>(magnitude) : std::bit_cast<Int>(magnitude);
  }

  static double at(std::int64_t n) {
    // Clamping keeps a long step from running into the encodings of infinity and NaN.
    const Int last = std::bit_cast<Int>(std::numeric_limits<T>::max());
    const T magnitude =
        std::bit_cast<T>(static_cast<Int>(std::min<std::int64_t>(std::abs(n), last)));
    return n < 0 ? -magnitude : magnitude;
  }
};

std::int64_t ordinalOf(bool single, double x) {
  return single ? Ordinals<float, std::int32_t>::of(x) : Ordinals<double, std::int64_t>::of(x);
}

double valueAt(bool single, std::int64_t n) {
  return single ? Ordinals<float, std::int32_t>::at(n) : Ordinals<double, std::int64_t>::at(n);
}

}  // namespace

// A counter, scrambled by multiplications with odd constants.
std::uint64_t Random::bits() {
  constexpr std::uint64_t goldenRatio = 0x9e3779b97f4a7c15;
  std::uint64_t z = state_ += goldenRatio;
  for (int round = 0; round < 3; ++round) z = (z ^ z >> 31) * goldenRatio;
  return z ^ z >> 32;
}

// In extended precision, so that results near zero have random low bits too.
double Random::uniform(double low, double high) {
  // The difference is taken in long double, since high - low can overflow a double.
  return static_cast<double>(low + (static_cast<long double>(high) - low) * (bits() * 0x1p-64L));
}

double Random::step(double x, std::int64_t ulps) const {
  return valueAt(single_, ordinalOf(single_, x) + ulps);
}

Draw constant(double x) {
  return [=](Random&) { return x; };
}

Draw uniform(double low, double high) {
  return [=](Random& random) { return random.uniform(low, high); };
}

Draw binades(double low, double high) {
  return [=](Random& random) {
    const int first = std::ilogb(low), last = std::ilogb(high);
    const int e = first + random.below(last - first + 1);
    // The last binade ends at high, not at the next power of two. So binades(0x1p-30, 1) has 31
    // choices, and the last of them always gives 1.
    const double top = e == last ? high : std::ldexp(1.0, e + 1);
    return random.step(random.uniform(std::max(low, std::ldexp(1.0, e)), top), 0);
  };
}

Draw around(double x) {
  return [=](Random& random) {
    const int width = 1 + random.below(random.single() ? 23 : 52);
    // The width is drawn first, then a distance below 2^width: a width of 3 moves x by 0 to 7
    // values.
    const auto distance = static_cast<std::int64_t>(random.bits() >> (64 - width));
    return random.step(x, random.below(2) ? distance : -distance);
  };
}

Draw aroundOneOf(std::vector<double> points) {
  return [=](Random& random) {
    return around(points[random.below(static_cast<int>(points.size()))])(random);
  };
}

Draw eitherSign(Draw draw) {
  return [=](Random& random) { return random.below(2) ? draw(random) : -draw(random); };
}

Draw oneOf(std::initializer_list<Draw> draws) {
  // The vector copies the draws, because the array behind an initializer_list doesn't outlive the
  // call.
  return [all = std::vector(draws)](Random& random) {
    return all[random.below(static_cast<int>(all.size()))](random);
  };
}

Draw anyFinite() {
  return eitherSign([](Random& random) {
    const std::int64_t last = ordinalOf(random.single(), std::numeric_limits<double>::max());
    // Uniform over the encodings, not over the reals, so each full binade is equally likely. The 1
    // leaves out zero.
    return valueAt(random.single(), 1 + random.bits() % last);
  });
}

Region::Region(std::initializer_list<Draw> draws)
    : draw_([all = std::vector(draws)](Random& random) {
        Point point;
        // Two draws fill the point as first, second, first, second, and a single one is called
        // four times, for four independent numbers.
        for (std::size_t k = 0; k < point.size(); ++k) point[k] = all[k % all.size()](random);
        return point;
      }) {}

Region Region::joint(std::function<Point(Random&)> draw) {
  Region region;
  region.draw_ = std::move(draw);
  return region;
}

Region Region::mapped(Point (*f)(const Point&)) const {
  // The closure holds a copy of draw_, so the new region doesn't depend on the life of this one.
  return joint([f, draw = draw_](Random& random) { return f(draw(random)); });
}

}  // namespace rig
