"""The logarithm tables of the inverse hyperbolic functions."""

from mpmath import ldexp, log, mpf

from fitting import check_absolute, interpolate
from tablegen import (TOWARD_ZERO, reciprocals64, split_bits, split_multiple, table, to_double,
                      write_header)


def cubic(j):
    low, high = mpf(256 + j) / 256, mpf(257 + j) / 256
    if j in (0, 255):
        at, bound = (low, 5.9e-11) if j == 0 else (high, 3.7e-12)
        exact = [log(at) - mpf(11) / 6, 3 / at, -3 / (2 * at**2), 1 / (3 * at**3)]
    else:
        exact, bound = interpolate(log, low, high, 3), 6.1e-13
    row = [to_double(c) for c in exact]
    check_absolute(log, row, low, high, 0, bound)
    return row


write_header("explog/tables/ln_cubic_table.h", table(
    "lnCubicTable", "double", map(cubic, range(256)),
    """The cubic in m for ln m on [1 + j/256, 1 + (j + 1)/256). The first and last rows are the
    Taylor cubics at 1 and 2, so that ln 1 is exactly zero."""))

write_header("explog/tables/ln_hi_lo_rcp_table.h", table(
    "lnHiLoRcpTable", "double",
    [(*split_bits(log(m), 53), to_double(1 / m)) for m in (mpf(256 + j) / 256 for j in range(256))],
    "{high, low, reciprocal} of m = 1 + j/256: high + low is ln m."))

write_header("explog/tables/asinh_ln_table.h", table(
    "asinhLnTable", "double",
    [(c, *split_multiple(-log(c), ldexp(1, -43), TOWARD_ZERO)) for c in reciprocals64(12)],
    """{c, high, low}: c is 1/(1 + j/64) as a multiple of 2^-12, and high + low is -ln c. The high
    part is a multiple of 2^-43."""))
