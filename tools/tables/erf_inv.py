"""The tables of the inverse error functions and the normal quantile.

The main tables hold g(y) = erfcinv(y)/(1 - y) on equal intervals of each binade of y; those of the
far tail hold erfcinv(y)/s in t = 1/s, with s = sqrt(-ln y). The quantile's are sqrt(2) times these.
"""

import functools

from mpmath import exp, fp, ldexp, ln, mp, mpf, pi, sqrt

from fitting import check_relative, interpolate
from tablegen import (DOUBLE, SINGLE, TOWARD_ZERO, midpoint_reciprocals256, split_bits, table,
                      to_bits, write_header)

mp.prec = 144
ROOT_TWO = sqrt(2)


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
    start = sqrt(-ln(y))
    if y > 1e-290:
        start = mpf(solve(fp, float(y), float(start), 1e-9))
    return solve(mp, y, start, 1e-15)


def ratio(y):
    return sqrt(pi) / 2 if y == 1 else erfc_inverse(y) / (1 - y)


def tail_ratio(t):
    return erfc_inverse(exp(-1 / t**2)) * t


def stored_row(coefficients, fmt, high_bits):
    """A table row, and the coefficients that it stands for. The first few may get a high part of
    so many bits, which stands at the end of the row."""
    highs = [to_bits(c, bits) for c, bits in zip(coefficients, high_bits)]
    padded = highs + [0] * len(coefficients)
    lows = [fmt.rounded(c - high) for c, high in zip(coefficients, padded)]
    return lows + highs, [low + high for low, high in zip(lows, padded)]


def fitted_row(f, low, high, centre, degree, fmt, high_bits, bound):
    row, coefficients = stored_row(interpolate(f, low, high, degree, centre), fmt, high_bits)
    check_relative(f, coefficients, low, high, centre, bound, density=2)
    return row


def main_rows(factor, fmt, per_binade, degree, high_bits, bound):
    step = mpf(1) / per_binade
    for exponent in range(-fmt.fraction_bits - 1, 0):
        for k in range(per_binade):
            low = 1 + k * step
            yield fitted_row(lambda m: factor * ratio(ldexp(m, exponent)), low, low + step,
                             low + step / 2, degree, fmt, high_bits, bound)
    yield stored_row([factor * ratio(1)] + [mpf(0)] * degree, fmt, high_bits)[0]


def layout(degree, high_bits):
    if not high_bits:
        return f"{{c0, ..., c{degree}}}" if degree > 1 else "{c0, c1}"
    return f"{{c0Low, c1Low, c2, ..., c{degree}, c0High, c1High}}"


# format, class, intervals in a binade, degree, bits of c0High and c1High, relative error
MAIN_TABLES = [
    (SINGLE, "HA", 8, 5, (24, 12), 7.6e-11),
    (SINGLE, "LA", 8, 3, (), 1.4e-7),
    (SINGLE, "Fast", 16, 1, (), 7e-5),
    (DOUBLE, "HA", 4, 14, (26, 26), 1.2e-19),
    (DOUBLE, "LA", 4, 11, (), 1.4e-16),
    (DOUBLE, "Fast", 16, 3, (), 7.5e-9),
]

for stem, name, factor, text in [("erf_inv", "erfInv", 1, ""),
                                 ("cdf_norm_inv", "cdfNormInv", ROOT_TWO, "sqrt(2) ")]:
    for fmt, accuracy, per_binade, degree, high_bits, bound in MAIN_TABLES:
        width = 32 if fmt == SINGLE else 64
        write_header(f"special/tables/{stem}_table{width}_{accuracy.lower()}.h", table(
            f"{name}Table{width}{accuracy}", fmt.ctype,
            main_rows(factor, fmt, per_binade, degree, high_bits, bound),
            f"""{layout(degree, high_bits)}: {text}erfcinv(y)/(1 - y) within a relative {bound}, on
            {per_binade} intervals of each binade of y, ascending; the last row is for y = 1. The
            variable is the significand of y less that of the interval's middle."""))

for stem, name, factor, text in [("erfc_inv", "erfcInv", -1, "-"),
                                 ("cdf_norm_inv", "cdfNormInv", ROOT_TWO, "sqrt(2) ")]:
    write_header(f"special/tables/{stem}_tail_table.h", table(
        f"{name}TailTable", "double",
        [fitted_row(lambda t: factor * tail_ratio(t), low, low + mpf(1) / 128, low, 12, DOUBLE,
                    (16, 17), 1e-20) for low in (mpf(k) / 128 for k in range(4, 32))],
        f"""{layout(12, True)}: {text}t erfcinv(exp(-1/t^2)) as a polynomial in t - k/128, for
        k = floor(128 t) from 4 to 31."""))

write_header("special/tables/tail_ln_table.h", table(
    "tailLnTable", "double",
    [(r, *split_bits(-ln(r), 21, TOWARD_ZERO)) for r in midpoint_reciprocals256()],
    """{r, high, low}: r is 1/(1 + (j + 1/2)/256) to 11 bits, and -ln r = high + low, with high cut
    to 21 bits."""))
