"""The uniform grids of Erf and CdfNorm: a value and its slope at each point."""

import functools

from mpmath import erf, erfc, exp, floor, ldexp, mpf, nint, npdf, pi, sqrt

from tablegen import DOUBLE, DOWN, SINGLE, table, write_header


# A packed word gives up all but three exponent bits for so many more bits of the value.
EXTRA_BITS = {SINGLE: 6, DOUBLE: 9}


def pack(fmt, extension, low_field):
    field_bits = fmt.fraction_bits + 3
    assert 0 <= extension < 2**EXTRA_BITS[fmt] and 0 <= low_field < 2**field_bits
    return int(extension) << field_bits | low_field


def grid(steps, last):
    return [mpf(j) / steps for j in range(last + 1)]


def erf_plain(name, fmt, last):
    root_pi = sqrt(pi)
    rows = [(fmt.rounded(erf(z)), fmt.rounded(2 * exp(-z * z) / root_pi))
            for z in grid(128, last)]
    return table(name, fmt.ctype, rows, "{erf z, its slope} at z = j/128, rounded to nearest.")


def erf_packed(name, fmt, steps, last, value_scale, slope_scale):
    precision = fmt.fraction_bits + EXTRA_BITS[fmt]

    def row(z):
        exact = erf(z)
        value = fmt.rounded(exact, DOWN)
        extension = floor(ldexp((exact - value) / value, precision)) if z else 0
        return (pack(fmt, extension, fmt.bits(ldexp(value, -value_scale))),
                fmt.bits(fmt.rounded(ldexp(exp(-z * z), slope_scale))))

    return table(name, fmt.word, map(row, [mpf(0)] * 4 + grid(steps, last)[4:]), f"""
        At z = j/{steps}, but z = 0 in the first four rows, with V = erf z rounded down: the
        encoding of V 2^-{value_scale} below a {EXTRA_BITS[fmt]}-bit k, where
        erf z = V (1 + k 2^-{precision}); and the encoding of 2^{slope_scale} e^(-z^2).""")


@functools.cache
def tail_and_density(z):
    return erfc(z / sqrt(2)) / 2, npdf(z)


def normal_points(steps, last, scale):
    return [[ldexp(y, scale) for y in tail_and_density(z)] for z in grid(steps, last - 1)]


def normal_plain(name, fmt, steps, last, scale):
    rows = [[fmt.rounded(y) for y in point] for point in normal_points(steps, last, scale)]
    return table(name, fmt.ctype, rows + [[0, 0]], f"""
        {{upper tail, density}} of the normal distribution at z = j/{steps}, times 2^{scale} and
        rounded to nearest. The last row is zero.""")


def normal_packed(name, fmt, steps, last, scale):
    precision = fmt.fraction_bits + EXTRA_BITS[fmt]
    binade = 1 << fmt.fraction_bits

    def row(tail, density):
        value, slope = fmt.rounded(tail, DOWN), fmt.rounded(density)
        extension = nint(ldexp((tail - value) / slope, precision))
        value_exponent = fmt.bits(value) // binade * binade
        return fmt.bits(value), pack(fmt, extension, fmt.bits(slope) - value_exponent + binade)

    rows = [row(*point) for point in normal_points(steps, last, scale)]
    return table(name, fmt.word, rows + [(binade, 0)], f"""
        The normal distribution at z = j/{steps}, times 2^{scale}, with V its upper tail rounded
        down and D its density: the encoding of V; and that of D, its exponent counted from one
        below V's, below a {EXTRA_BITS[fmt]}-bit k, where the tail is V + k 2^-{precision} D.
        In the last row V is the smallest normal number and D is zero.""")


write_header("special/tables/erf_grid32.h", erf_plain("erfGrid32", SINGLE, 503),
             erf_packed("erfPackedGrid32", SINGLE, 256, 1006, value_scale=120, slope_scale=6))

write_header("special/tables/erf_grid64.h", erf_plain("erfGrid64", DOUBLE, 767),
             erf_packed("erfPackedGrid64", DOUBLE, 128, 767, value_scale=1016, slope_scale=32))

write_header("special/tables/cdf_norm_grid32.h",
             normal_plain("cdfNormCoarseGrid32", SINGLE, 32, 454, scale=48),
             normal_plain("cdfNormGrid32", SINGLE, 64, 907, scale=48),
             normal_packed("cdfNormPackedGrid32", SINGLE, 64, 907, scale=64))

write_header("special/tables/cdf_norm_grid64.h",
             normal_plain("cdfNormCoarseGrid64", DOUBLE, 64, 2464, scale=128),
             normal_plain("cdfNormGrid64", DOUBLE, 128, 4927, scale=128),
             normal_packed("cdfNormPackedGrid64", DOUBLE, 128, 4927, scale=128))
