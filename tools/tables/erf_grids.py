"""The uniform grids of Erf and CdfNorm: a value and its slope at each point."""

import functools

import mpmath
from mpmath import ldexp, mpf

from tablegen import DOWN, double_bits, float_bits, table, to_double, to_float, write_header


class Format:
    def __init__(self, ctype, word, rounded, bits, fraction_bits, extra_bits):
        self.ctype, self.word, self.rounded, self.bits = ctype, word, rounded, bits
        self.fraction_bits = fraction_bits
        # A packed word gives up all but three exponent bits for so many more bits of the value.
        self.extra_bits = extra_bits

    def pack(self, extension, low_field):
        field_bits = self.fraction_bits + 3
        assert 0 <= extension < 2**self.extra_bits and 0 <= low_field < 2**field_bits
        return int(extension) << field_bits | low_field


SINGLE = Format("float", "uint32_t", to_float, float_bits, 23, 6)
DOUBLE = Format("double", "uint64_t", to_double, double_bits, 52, 9)


def grid(steps, last):
    return [mpf(j) / steps for j in range(last + 1)]


def erf_plain(name, fmt, last):
    root_pi = mpmath.sqrt(mpmath.pi)
    rows = [(fmt.rounded(mpmath.erf(z)), fmt.rounded(2 * mpmath.exp(-z * z) / root_pi))
            for z in grid(128, last)]
    return table(name, fmt.ctype, rows, "{erf z, its slope} at z = j/128, rounded to nearest.")


def erf_packed(name, fmt, steps, last, value_scale, slope_scale):
    precision = fmt.fraction_bits + fmt.extra_bits

    def row(z):
        exact = mpmath.erf(z)
        value = fmt.rounded(exact, DOWN)
        extension = mpmath.floor(ldexp((exact - value) / value, precision)) if z else 0
        return (fmt.pack(extension, fmt.bits(ldexp(value, -value_scale))),
                fmt.bits(fmt.rounded(ldexp(mpmath.exp(-z * z), slope_scale))))

    return table(name, fmt.word, map(row, [mpf(0)] * 4 + grid(steps, last)[4:]), f"""
        At z = j/{steps}, but z = 0 in the first four rows, with V = erf z rounded down: the
        encoding of V 2^-{value_scale} below a {fmt.extra_bits}-bit k, where
        erf z = V (1 + k 2^-{precision}); and the encoding of 2^{slope_scale} e^(-z^2).""")


@functools.cache
def tail_and_density(z):
    return mpmath.erfc(z / mpmath.sqrt(2)) / 2, mpmath.npdf(z)


def normal_points(steps, last, scale):
    return [[ldexp(y, scale) for y in tail_and_density(z)] for z in grid(steps, last - 1)]


def normal_plain(name, fmt, steps, last, scale):
    rows = [[fmt.rounded(y) for y in point] for point in normal_points(steps, last, scale)]
    return table(name, fmt.ctype, rows + [[0, 0]], f"""
        {{upper tail, density}} of the normal distribution at z = j/{steps}, times 2^{scale} and
        rounded to nearest. The last row is zero.""")


def normal_packed(name, fmt, steps, last, scale):
    precision = fmt.fraction_bits + fmt.extra_bits
    binade = 1 << fmt.fraction_bits

    def row(tail, density):
        value, slope = fmt.rounded(tail, DOWN), fmt.rounded(density)
        extension = mpmath.nint(ldexp((tail - value) / slope, precision))
        value_exponent = fmt.bits(value) // binade * binade
        return fmt.bits(value), fmt.pack(extension, fmt.bits(slope) - value_exponent + binade)

    rows = [row(*point) for point in normal_points(steps, last, scale)]
    return table(name, fmt.word, rows + [(binade, 0)], f"""
        The normal distribution at z = j/{steps}, times 2^{scale}, with V its upper tail rounded
        down and D its density: the encoding of V; and that of D, its exponent counted from one
        below V's, below a {fmt.extra_bits}-bit k, where the tail is V + k 2^-{precision} D. In the
        last row V is the smallest normal number and D is zero.""")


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
