"""The logarithms of n/512, for a reciprocal that is rounded to an integer n from 512 to 1024."""

from mpmath import log, mpf

from tablegen import double_from_bits, table, to_double, to_multiple, write_header

LN2_HIGH = double_from_bits(0x3fe62e42fefa0000)
LN2_LOW = double_from_bits(0x3d7cf79abc9e0000)


def two_part_row(j):
    """The kernel adds its own multiple of LN2_HIGH + LN2_LOW, so the rows take away multiples of that
    sum and not of the true ln 2: near 1 the two must cancel exactly."""
    if j == 0:
        return -1022 * LN2_HIGH, to_double(-1022 * LN2_LOW)
    logarithm = log(1 + mpf(j) / 512)
    high = -1022 * LN2_HIGH + to_multiple(LN2_LOW - logarithm, mpf(2) ** -40)
    return high, to_double(log(2) - logarithm - 1023 * (LN2_HIGH + LN2_LOW) - high)


write_header("explog/tables/rcp_log_table.h", table(
    "rcpLogTable", "double", [two_part_row(j) for j in range(513)],
    """{high, low}: -ln(1 + j/512) - 1022 ln 2. The high part adds exactly to a biased exponent times
    the high part of ln 2."""))

write_header("explog/tables/rcp_log_table_centred.h", table(
    "rcpLogTableCentred", "double",
    [-0.0] + [to_double(log(mpf(512 if n <= 724 else 1024) / n)) for n in range(513, 1025)],
    "For n = 512 + j: ln(512/n) up to n = 724, and ln(1024/n) above, so at most ln(2)/2 in size."))
