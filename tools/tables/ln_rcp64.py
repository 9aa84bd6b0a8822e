"""Short reciprocals of 1 + j/64 and their logarithms, for the real and the complex logarithms."""

from mpmath import floor, ldexp, log, log10, mpf

from tablegen import DOWN, NEAREST, table, to_double, to_float, to_multiple, write_header


def reciprocals(fraction_bits):
    return [to_multiple(mpf(64) / (64 + j), ldexp(1, -fraction_bits)) for j in range(65)]


def two_doubles(value, unit_at_one):
    """The high part's unit is coarser for a smaller value, which has more bits to spare."""
    if value == 0:
        return 0, 0
    high = to_multiple(value, unit_at_one / 2 ** floor(log(value, 2)))
    return high, to_double(value - high)


def two_floats(value, unit, mode=NEAREST):
    high = to_multiple(value, unit, mode)
    return high, to_float(value - high)


write_header("explog/tables/ln_rcp64_table.h", table(
    "lnRcp64Table", "double",
    [(c, *two_doubles(-log(c), ldexp(1, -43))) for c in reciprocals(11)],
    """{c, high, low}: c is 1/(1 + j/64) as a multiple of 2^-11, and high + low is -ln c. The high
    part is a multiple of 2^-42."""))

write_header("explog/tables/ln_rcp64_table32.h", table(
    "lnRcp64Table32", "float",
    [(c, *two_floats(-log(c), ldexp(1, -16))) for c in reciprocals(7)],
    """{c, high, low}: c is 1/(1 + j/64) as a multiple of 2^-7, and high + low is -ln c. The high
    part is a multiple of 2^-16."""))

write_header("explog/tables/log10_rcp64_table.h", table(
    "log10Rcp64Table", "double",
    [(c * 111 / 256, *two_doubles(-log10(c), ldexp(1, -44))) for c in reciprocals(7)],
    """{c 111/256, high, low}: c is 1/(1 + j/64) as a multiple of 2^-7, and high + low is
    -log10 c. The high part is a multiple of 2^-42."""))

write_header("explog/tables/log10_rcp64_table32.h", table(
    "log10Rcp64Table32", "float",
    [(c * mpf(111.1796875), *two_floats(-log10(c), ldexp(1, -18))) for c in reciprocals(7)],
    """{c 111.1796875, high, low}: c is 1/(1 + j/64) as a multiple of 2^-7, and high + low is
    -log10 c. The high part is a multiple of 2^-18."""))

write_header("complex/tables/ln_rcp64_table_float.h", table(
    "lnRcp64TableFloat", "float",
    [(*two_floats(-log(c), ldexp(1, -14), DOWN), c) for c in reciprocals(8)],
    """{high, low, c}: c is 1/(1 + j/64) as a multiple of 2^-8, and high + low is -ln c. The high
    part is rounded down to a multiple of 2^-14."""))
