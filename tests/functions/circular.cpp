#include "tests/functions/circular.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <utility>

namespace rig {
namespace {

// The denominators below 2^53 in the continued fraction of 2^exponent 2/pi. Each, times 2^exponent,
// is closer to a multiple of pi/2 than any smaller multiple of 2^exponent.
const std::vector<double>& bestMultipliers(int exponent) {
  static thread_local std::map<int, std::vector<double>> known;
  std::vector<double>& found = known[exponent];
  if (!found.empty()) return found;
  Big rest(0, 1400);
  mpfr_const_pi(rest, MPFR_RNDN);
  mpfr_d_div(rest, std::ldexp(2.0, exponent), rest, MPFR_RNDN);
  for (double before = 0, q = 1; q < 0x1p53;) {
    found.push_back(q);
    mpfr_frac(rest, rest, MPFR_RNDN);
    mpfr_ui_div(rest, 1, rest, MPFR_RNDN);
    before = std::exchange(q, std::floor(mpfr_get_d(rest, MPFR_RNDZ)) * q + before);
  }
  return found;
}

}  // namespace

Draw nearQuarterTurns(double bound) {
  return eitherSign([=](Random& random) {
    const double target =
        binades(2, std::min(bound, random.single() ? largest32 : largest64))(random);
    const int exponent = std::ilogb(target) - (random.single() ? 23 : 52);
    if (exponent < 0 && random.below(2)) {
      constexpr long double halfPi = std::numbers::pi_v<long double> / 2;
      return static_cast<double>(std::floor(target / halfPi) * halfPi);
    }
    const double significand = std::ldexp(target, -exponent);
    const std::vector<double>& best = bestMultipliers(exponent);
    const int usable = std::ranges::upper_bound(best, significand) - best.begin();
    const double q = best[usable - 1 - random.below(std::min(usable, 3))];
    return std::ldexp(significand - std::fmod(significand, q), exponent);
  });
}

std::vector<Region> circularRegions(std::initializer_list<double> thresholds) {
  std::vector<Region> regions = {nearQuarterTurns(0x1p40), nearQuarterTurns(largest64)};
  for (const double threshold : thresholds) {
    regions.insert(regions.end(), {uniform(-threshold, threshold), nearQuarterTurns(threshold),
                                   eitherSign(around(threshold))});
  }
  return regions;
}

std::vector<Case> circularCases(const CircularInputs& precision, int results, lumStatus ofInfinity,
                                std::vector<Case> cases) {
  const auto each = [&](Value y) { return results == 1 ? Values(y) : Values{y, y}; };
  for (const double x : {inf, -inf}) cases.push_back({x, each(precision.defaultNaN), ofInfinity});
  for (const double x : precision.hardAngles) cases.push_back({x, each(accurate)});
  // The reductions need rounding to nearest.
  for (const double x : {1e-7, 1.6, 3.0, 1e22}) {
    for (const Mode mode : {roundingUp, roundingDown}) {
      cases.push_back({x, each(accurate), lumOk, allClasses, mode});
    }
  }
  return cases;
}

Reference cisReference() {
  return exactly(+[](mpfr_ptr cosine, mpfr_ptr sine, mpfr_srcptr x, mpfr_rnd_t rounding) {
    return mpfr_sin_cos(sine, cosine, x, rounding);
  });
}

}  // namespace rig
