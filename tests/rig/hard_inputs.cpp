/*
 * Builds angles that lie almost on a multiple of pi/2, and points almost on the unit circle. For
 * the angles, a random target sets the binade, and continued-fraction denominators, kept per
 * exponent and thread, tell which significands up to the target's come closest. For the circle,
 * one coordinate is drawn and the other follows from it.
 */
#include "tests/rig/hard_inputs.h"

#include <algorithm>
#include <map>
#include <utility>

#include "tests/rig/cases.h"
#include "tests/rig/reference.h"

namespace rig {
namespace {

// The denominators below 2^53 in the continued fraction of 2^exponent 2/pi. Each, times 2^exponent,
// is closer to a multiple of pi/2 than any smaller multiple of 2^exponent.
const std::vector<double>& bestMultipliers(int exponent) {
  static thread_local std::map<int, std::vector<double>> known;
  std::vector<double>& found = known[exponent];
  if (!found.empty()) return found;
  // An exponent of 971 puts some 971 bits before the point, which leaves over 400 behind it, ample
  // for denominators up to 2^53.
  Big rest(0, 1400);
  mpfr_const_pi(rest, MPFR_RNDN);
  mpfr_d_div(rest, std::ldexp(2.0, exponent), rest, MPFR_RNDN);
  for (double before = 0, q = 1; q < 0x1p53;) {
    found.push_back(q);
    mpfr_frac(rest, rest, MPFR_RNDN);
    mpfr_ui_div(rest, 1, rest, MPFR_RNDN);
    // With exponent 0 the quotients 1, 1, 1, 3 give the denominators 1, 1, 2, 3, 11, and 11 is
    // close to 7 pi/2 = 10.9956.
    before = std::exchange(q, std::floor(mpfr_get_d(rest, MPFR_RNDZ)) * q + before);
  }
  return found;
}

}  // namespace

Draw nearQuarterTurns(double bound) {
  return eitherSign([=](Random& random) {
    // Since the target is at least 2, it holds at least one whole pi/2, and the floor below is
    // never zero.
    const double target = binades(2, std::min(bound, precisionOf(random.single()).largest))(random);
    const int exponent = std::ilogb(target) - (random.single() ? 23 : 52);
    if (exponent < 0 && random.below(2)) {
      constexpr long double halfPi = std::numbers::pi_v<long double> / 2;
      return static_cast<double>(std::floor(target / halfPi) * halfPi);
    }
    const double significand = std::ldexp(target, -exponent);
    const std::vector<double>& best = bestMultipliers(exponent);
    const int usable = std::ranges::upper_bound(best, significand) - best.begin();
    // One of the three largest denominators that fit. Every list starts with 1, so there is at
    // least one.
    const double q = best[usable - 1 - random.below(std::min(usable, 3))];
    return std::ldexp(significand - std::fmod(significand, q), exponent);
  });
}

Region nearUnitCircle() {
  return Region::joint([](Random& random) {
    const double angle = oneOf({uniform(-pi, pi), eitherSign(binades(0x1p-30, 1))})(random);
    // x is rounded before y is derived, so that y belongs to the x that is passed on.
    const double x = random.step(std::cos(angle), 0);
    const double y = std::copysign(std::sqrt((1 - x) * (1 + x)), angle);
    return Point{x, around(y)(random)};
  });
}

}  // namespace rig
