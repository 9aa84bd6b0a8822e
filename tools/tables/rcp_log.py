"""The logarithms of a reciprocal estimate that is rounded to an integer n."""

from mpmath import log, log10, mpf

from tablegen import (double_from_bits, float_from_bits, table, to_double, to_float, to_multiple,
                      write_header)

LN2_HIGH = double_from_bits(0x3fe62e42fefa0000)
LN2_LOW = double_from_bits(0x3d7cf79abc9e0000)
LN2_HIGH32 = float_from_bits(0x3f317200)
LN2_LOW32 = float_from_bits(0x35bfbe00)
LOG2_HIGH32 = float_from_bits(0x3e9a2100)
LOG2_LOW32 = float_from_bits(0xb64af600)


def two_part_row(j):
    """The kernel adds its own multiple of LN2_HIGH + LN2_LOW, so the rows take away multiples of
    that sum and not of the true ln 2: near 1 the two must cancel exactly."""
    if j == 0:
        return -1022 * LN2_HIGH, to_double(-1022 * LN2_LOW)
    logarithm = log(1 + mpf(j) / 512)
    high = -1022 * LN2_HIGH + to_multiple(LN2_LOW - logarithm, mpf(2) ** -40)
    return high, to_double(log(2) - logarithm - 1023 * (LN2_HIGH + LN2_LOW) - high)


def two_part_row32(j):
    if j == 0:
        return -126 * LN2_HIGH32, to_float(-126 * LN2_LOW32)
    logarithm = log(1 + mpf(j) / 128)
    high = -126 * LN2_HIGH32 + to_multiple(-logarithm, mpf(2) ** -15)
    return high, to_float(log(2) - logarithm - 127 * (LN2_HIGH32 + LN2_LOW32) - high)


def log10_row32(n):
    logarithm = log10(mpf(222) / n)
    high = to_multiple(logarithm - 127 * LOG2_HIGH32, mpf(2) ** -17)
    return high, to_float(logarithm - 127 * (LOG2_HIGH32 + LOG2_LOW32) - high)


def centred(logarithm):
    return [to_double(logarithm(mpf(512 if n <= 724 else 1024) / n)) for n in range(512, 1025)]


write_header("explog/tables/rcp_log_table.h", table(
    "rcpLogTable", "double", [two_part_row(j) for j in range(513)],
    """{high, low}: -ln(1 + j/512) - 1022 ln 2. The high part adds exactly to a biased exponent
    times the high part of ln 2."""))

write_header("explog/tables/rcp_log_table_centred.h", table(
    "rcpLogTableCentred", "double", [-0.0] + centred(log)[1:],
    "For n = 512 + j: ln(512/n) up to n = 724, and ln(1024/n) above, so at most ln(2)/2 in size."))

write_header("explog/tables/log10_rcp_table_centred.h", table(
    "log10RcpTableCentred", "double", centred(log10)[:-1] + [-0.0],
    "For n = 512 + j: log10(512/n) up to n = 724, and log10(1024/n) above."))

write_header("explog/tables/rcp_log_table32.h", table(
    "rcpLogTable32", "float", [two_part_row32(j) for j in range(129)],
    """{high, low}: -ln(1 + j/128) - 126 ln 2. The high part adds exactly to a biased exponent
    times the high part of ln 2."""))

write_header("explog/tables/log10_rcp_table32.h", table(
    "log10RcpTable32", "float", [log10_row32(n) for n in range(111, 223)],
    """{high, low} for n = 111 + j: log10(222/n) - 127 log10(2). The high part adds exactly to a
    biased exponent times the high part of log10(2)."""))
