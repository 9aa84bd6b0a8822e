"""Short reciprocals of 1 + j/64 and their logarithms, for the real and the complex logarithms."""

from mpmath import floor, ldexp, log, log10, mpf

from tablegen import DOWN, SINGLE, reciprocals64, split_multiple, table, write_header


def split_by_size(value, unit_at_one):
    """The high part's unit is coarser for a smaller value, which has more bits to spare."""
    if value == 0:
        return 0, 0
    return split_multiple(value, unit_at_one / 2 ** floor(log(value, 2)))


write_header("explog/tables/ln_rcp64_table.h", table(
    "lnRcp64Table", "double",
    [(c, *split_by_size(-log(c), ldexp(1, -43))) for c in reciprocals64(11)],
    """{c, high, low}: c is 1/(1 + j/64) as a multiple of 2^-11, and high + low is -ln c. The high
    part is a multiple of 2^-42."""))

write_header("explog/tables/ln_rcp64_table32.h", table(
    "lnRcp64Table32", "float",
    [(c, *split_multiple(-log(c), ldexp(1, -16), fmt=SINGLE)) for c in reciprocals64(7)],
    """{c, high, low}: c is 1/(1 + j/64) as a multiple of 2^-7, and high + low is -ln c. The high
    part is a multiple of 2^-16."""))

write_header("explog/tables/log10_rcp64_table.h", table(
    "log10Rcp64Table", "double",
    [(c * 111 / 256, *split_by_size(-log10(c), ldexp(1, -44))) for c in reciprocals64(7)],
    """{c 111/256, high, low}: c is 1/(1 + j/64) as a multiple of 2^-7, and high + low is
    -log10 c. The high part is a multiple of 2^-42."""))

write_header("explog/tables/log10_rcp64_table32.h", table(
    "log10Rcp64Table32", "float",
    [(c * mpf(111.1796875), *split_multiple(-log10(c), ldexp(1, -18), fmt=SINGLE))
     for c in reciprocals64(7)],
    """{c 111.1796875, high, low}: c is 1/(1 + j/64) as a multiple of 2^-7, and high + low is
    -log10 c. The high part is a multiple of 2^-18."""))

write_header("complex/tables/ln_rcp64_table_float.h", table(
    "lnRcp64TableFloat", "float",
    [(*split_multiple(-log(c), ldexp(1, -14), DOWN, SINGLE), c) for c in reciprocals64(8)],
    """{high, low, c}: c is 1/(1 + j/64) as a multiple of 2^-8, and high + low is -ln c. The high
    part is rounded down to a multiple of 2^-14."""))
