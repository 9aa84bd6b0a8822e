"""Reciprocals of 1 + j/512 and 1 + j/256 with their logarithms, for Ln and Log10 of doubles."""

from mpmath import ldexp, log, log10, mpf

from tablegen import (TOWARD_ZERO, split_bits, split_multiple, table, to_bits, to_double,
                      to_multiple, write_header)


def ln_row(j):
    c = to_bits(mpf(512) / (512 + j), 23)
    value = -log(c if j < 256 else 2 * c)
    return c, *split_bits(value, 25, TOWARD_ZERO)


def log10_row(j):
    c = to_bits(mpf(512) / (512 + j), 13, TOWARD_ZERO)
    return c * 111 / 256, *split_multiple(-log10(c), ldexp(1, -44))


def short_rows(logarithm):
    points = [1 + mpf(j) / 256 for j in range(257)]
    return [(to_double(1 / m), to_multiple(logarithm(m), ldexp(1, -39))) for m in points]


write_header("explog/tables/ln_table512.h", table(
    "lnTable512", "double", map(ln_row, range(513)),
    """{c, high, low}: c is 1/(1 + j/512) to 23 bits, and high + low is -ln c, less ln 2 from
    j = 256 on. The high part has 25 bits."""))

write_header("explog/tables/log10_table512.h", table(
    "log10Table512", "double", map(log10_row, range(513)),
    """{c 111/256, high, low}: c is 1/(1 + j/512) cut to 13 bits, and high + low is -log10 c. The
    high part is a multiple of 2^-44."""))

write_header("explog/tables/ln_table256.h", table(
    "lnTable256", "double", short_rows(log),
    "{1/m, ln m as a multiple of 2^-39} for m = 1 + j/256."))

write_header("explog/tables/log10_table256.h", table(
    "log10Table256", "double", short_rows(log10),
    "{1/m, log10 m as a multiple of 2^-39} for m = 1 + j/256."))
