// atanh z = (ln(1 + z) - ln(1 - z))/2. For z = x + iy its real part is ln(|1 + z|^2/|1 - z|^2)/4,
// and its imaginary part atan2(2y, 1 - x^2 - y^2)/2. The arc tangent is a quarter turn away.
#include "complex/scalar/scalar_steps.h"
#include "trig/constants.h"

namespace lumvm {
namespace {

// Within this distance of cancelling, each part takes another form.
constexpr double nearness = 0.03;

Extended realPart(Extended x, Extended y) {
  const Extended fromMinusOne = y * y + (x + 1) * (x + 1);
  const Extended fromOne = y * y + (1 - x) * (1 - x);
  if (extAbs(fromMinusOne - fromOne) > nearness * fromOne) {
    return 0.25L * extLog(fromMinusOne / fromOne);
  }
  return 0.5L * extAtanh(2 * x / (y * y + (x * x + 1)));
}

Extended imaginaryPart(Extended x, Extended y) {
  const Extended inside = (1 - x * x) - y * y;
  if (extAbs(inside) < nearness) return (extAtan2(y, x + 1) - extAtan2(-y, 1 - x)) * 0.5L;
  return extAtan2(2 * y, inside) * 0.5L;
}

}  // namespace

[[gnu::flatten]] Complex<double> scalarCatanh(Complex<double> z) {
  const auto [x, y] = z;
  if (isZero(x)) return rounded(x, extAtan(y));
  if (hasInfinitePart(z)) {
    return {isNaN(x) ? 0.0 : copySign(0.0, x), isNaN(y) ? quieted(y) : copySign(halfPi<double>, y)};
  }
  if (hasNaN(z)) return {nanOf(z), nanOf(z)};
  if (isZero(y)) {
    if (extAbsOfDouble(x) <= 1) return rounded(extAtanh(x), y);
    return rounded(realPart(x, 0), withSignOf(extHalfPi, y));
  }
  return rounded(realPart(x, y), imaginaryPart(x, y));
}

Complex<double> scalarCatan(Complex<double> z) { return quarterTurned<scalarCatanh>(z); }

}  // namespace lumvm
