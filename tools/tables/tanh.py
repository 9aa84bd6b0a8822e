"""Piecewise polynomials for tanh |x|. The segments are those of segmentOf in explog/tanh.cpp."""

import itertools

from mpmath import ln, mpf, tanh

from fitting import binade_parts, check_points, check_relative, evaluate, interpolate, minimax
from tablegen import table, to_double, write_header


def segments(first, per_octave, last):
    """Equal parts of each octave from `first`, a power of two, up to `last`."""
    return itertools.takewhile(lambda ends: ends[0] < last, binade_parts(first, per_octave))


def rounded(coefficients):
    return [to_double(c) for c in coefficients]


def check(coefficients, low, high, centre, bound):
    check_relative(tanh, coefficients, low, high, centre, bound)
    assert all(evaluate(coefficients, x - centre) < 1 for x in check_points(low, high, 32))


def write_single(name, first, per_octave, degree, bound, first_row=None):
    rows = []
    for low, high in [(0, first), *segments(first, per_octave, 10)]:
        fitted = minimax(tanh, low, high, range(0 if low else 1, degree + 1))
        rows.append(rounded(first_row if first_row and not low else fitted))
        check(rows[-1], low, high, 0, bound)
    write_header(f"explog/tables/tanh_table32_{name.lower()}.h", table(
        f"tanhTable32{name}", "double", rows + [[1] + [0] * degree],
        f"""Polynomials in |x|: one below {first}, then {per_octave} to an octave, and the constant
        1 from 10 up."""))


def write_double_la():
    odd = [1, -0.3333333333333331, 0.1333333333330792, -0.053968253870618446, 0.021869470664392057,
           -0.008861554677740711, 0.0035135598056577114]
    rows = [[mpf(c) for term in odd for c in (0, term)] + [0]]
    check(rows[0][:-1], 0, 0.125, 0, 1.9e-16)
    for low, high in segments(0.125, 4, 20):
        centre = (low + high) / 2
        c = rounded(interpolate(tanh, low, high, 13, centre))
        # The rounding of c0 can lift the end of the last segment above 1: bend it back.
        if (end := evaluate(c, high - centre)) >= 1:
            c[2] = to_double(c[2] - (end - tanh(high)) / (high - centre) ** 2)
        check(c, low, high, centre, 1.9e-16)
        rows.append(c + [centre])
    write_header("explog/tables/tanh_table64_la.h", table(
        "tanhTable64LA", "double", rows + [[1] + [0] * 14],
        """{c0, ..., c13, centre}: polynomials in |x| - centre: one below 0.125, then 4 to an
        octave, and the constant 1 from 20 up."""))


def write_double_ha():
    # Below 0.125 the ends of the polynomial are set, and its middle is fitted to what they leave.
    ends = [0, 1, -2.264132406596103e-14, -0.33333333332733495] + [0] * 6 + [-0.00532000281158629]
    middle = minimax(lambda x: tanh(x) - evaluate(ends, x), 0, 0.125, range(4, 10), scale=tanh)
    c = rounded(a + b for a, b in zip(ends, middle + [0]))
    check(c, 0, 0.125, 0, 2.8e-17)
    rows = [c + [0, 0]]
    for low, high in segments(0.125, 8, 20):
        # From 55 ln2/2 up, tanh rounds to 1.
        centre = to_double((low + min(high, 55 * ln(2) / 2)) / 2)
        exact = interpolate(tanh, low, high, 10, centre)
        c = rounded(exact)
        c0_low = to_double(exact[0] - c[0])
        check([c[0] + c0_low] + c[1:], low, high, centre, 2.8e-17)
        rows.append(c + [c0_low, centre])
    write_header("explog/tables/tanh_table64_ha.h", table(
        "tanhTable64HA", "double", rows + [[1] + [0] * 12],
        """{c0, ..., c10, the low part of c0, centre}: polynomials in |x| - centre: one below 0.125,
        then 8 to an octave, and the constant 1 from 20 up."""))


write_single("HA", 0.125, 4, 6, 4.1e-9)
write_single("LA", 0.03125, 16, 3, 3.25e-8)
# The slope at zero is set, not fitted: it is the factor by which every tiny x comes out short.
write_single("Fast", 0.03125, 16, 1, 2.05e-4, first_row=[0, 0.999836951126849])
write_double_la()
write_double_ha()
