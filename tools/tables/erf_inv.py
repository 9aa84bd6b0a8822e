"""The tables of the inverse error functions and the normal quantile.

The main tables hold g(y) = erfcinv(y)/(1 - y) on equal intervals of each binade of y; those of the
far tail hold erfcinv(y)/s in t = 1/s, with s = sqrt(-ln y). The quantile's are sqrt(2) times these.
"""

import functools

import mpmath
from mpmath import mpf

from fitting import interpolate, relative_error
from tablegen import TOWARD_ZERO, table, to_bits, to_double, to_float, write_header

mpmath.mp.prec = 144
ROOT_TWO = mpmath.sqrt(2)


def solve(context, y, w, tolerance):
    """Newton's method for ln erfc(w) = ln y. The left side is concave, so any start converges."""
    while True:
        value = context.erfc(w)
        step = context.ln(value / y) * value * context.exp(w * w) * context.sqrt(context.pi) / 2
        w += step
        if abs(step) < tolerance:
            return w


@functools.cache
def erfc_inverse(y):
    """Within about 1e-30."""
    start = mpmath.sqrt(-mpmath.ln(y))
    if y > 1e-290:
        start = mpf(solve(mpmath.fp, float(y), float(start), 1e-9))
    return solve(mpmath.mp, y, start, 1e-15)


def ratio(y):
    return mpmath.sqrt(mpmath.pi) / 2 if y == 1 else erfc_inverse(y) / (1 - y)


def tail_ratio(t):
    return erfc_inverse(mpmath.exp(-1 / t**2)) * t


def stored_row(coefficients, rounder, high_bits):
    """A table row, and the coefficients that it stands for. The first few may get a high part of
    so many bits, which stands at the end of the row."""
    highs = [to_bits(c, bits) for c, bits in zip(coefficients, high_bits)]
    padded = highs + [0] * len(coefficients)
    lows = [rounder(c - high) for c, high in zip(coefficients, padded)]
    return lows + highs, [low + high for low, high in zip(lows, padded)]


def fitted_row(f, low, high, centre, degree, rounder, high_bits, bound):
    row, coefficients = stored_row(interpolate(f, low, high, degree, centre), rounder, high_bits)
    error = relative_error(f, coefficients, low, high, centre, density=2)
    assert error < bound, f"degree {degree} from {low}: {float(error):.3g}"
    return row


def main_rows(factor, width, per_binade, degree, high_bits, bound):
    precision, rounder = {32: (24, to_float), 64: (53, to_double)}[width]
    step = mpf(1) / per_binade
    for exponent in range(-precision, 0):
        for k in range(per_binade):
            low = 1 + k * step
            yield fitted_row(lambda m: factor * ratio(mpmath.ldexp(m, exponent)), low, low + step,
                             low + step / 2, degree, rounder, high_bits, bound)
    yield stored_row([factor * ratio(1)] + [mpf(0)] * degree, rounder, high_bits)[0]


def layout(degree, high_bits):
    if not high_bits:
        return f"{{c0, ..., c{degree}}}" if degree > 1 else "{c0, c1}"
    return f"{{c0Low, c1Low, c2, ..., c{degree}, c0High, c1High}}"


# width, class, intervals in a binade, degree, bits of c0High and c1High, relative error
MAIN_TABLES = [
    (32, "HA", 8, 5, (24, 12), 7.6e-11),
    (32, "LA", 8, 3, (), 1.4e-7),
    (32, "Fast", 16, 1, (), 7e-5),
    (64, "HA", 4, 14, (26, 26), 1.2e-19),
    (64, "LA", 4, 11, (), 1.4e-16),
    (64, "Fast", 16, 3, (), 7.5e-9),
]

for stem, name, factor, text in [("erf_inv", "erfInv", 1, ""),
                                 ("cdf_norm_inv", "cdfNormInv", ROOT_TWO, "sqrt(2) ")]:
    for width, accuracy, per_binade, degree, high_bits, bound in MAIN_TABLES:
        write_header(f"special/tables/{stem}_table{width}_{accuracy.lower()}.h", table(
            f"{name}Table{width}{accuracy}", "float" if width == 32 else "double",
            main_rows(factor, width, per_binade, degree, high_bits, bound),
            f"""{layout(degree, high_bits)}: {text}erfcinv(y)/(1 - y) within a relative {bound}, on
            {per_binade} intervals of each binade of y, ascending; the last row is for y = 1. The
            variable is the significand of y less that of the interval's middle."""))

for stem, name, factor, text in [("erfc_inv", "erfcInv", -1, "-"),
                                 ("cdf_norm_inv", "cdfNormInv", ROOT_TWO, "sqrt(2) ")]:
    write_header(f"special/tables/{stem}_tail_table.h", table(
        f"{name}TailTable", "double",
        [fitted_row(lambda t: factor * tail_ratio(t), low, low + mpf(1) / 128, low, 12, to_double,
                    (16, 17), 1e-20) for low in (mpf(k) / 128 for k in range(4, 32))],
        f"""{layout(12, True)}: {text}t erfcinv(exp(-1/t^2)) as a polynomial in t - k/128, for
        k = floor(128 t) from 4 to 31."""))


def ln_row(j):
    reciprocal = to_bits(1 / (1 + (j + mpf(0.5)) / 256), 11)
    high = to_bits(-mpmath.ln(reciprocal), 21, TOWARD_ZERO)
    return reciprocal, high, to_double(-mpmath.ln(reciprocal) - high)


write_header("special/tables/tail_ln_table.h", table(
    "tailLnTable", "double", [ln_row(j) for j in range(256)],
    """{r, high, low}: r is 1/(1 + (j + 1/2)/256) to 11 bits, and -ln r = high + low, with high cut
    to 21 bits."""))
