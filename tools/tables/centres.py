"""The 32 centres of [1, 2): their reciprocals, and their powers three halves."""

from mpmath import mpf

from tablegen import table, to_double, write_header

centres = [mpf(65 + 2 * j) / 64 for j in range(32)]


def two_parts(x):
    high = to_double(x)
    return high, to_double(x - high)


write_header("power/tables/pow3o2_rcp_table.h", table(
    "pow3o2RcpTable", "double", [to_double(-1 / c) for c in centres],
    "-1/c for the centres c = 1 + (2j + 1)/64."))

write_header("power/tables/pow3o2_pow_table.h", table(
    "pow3o2PowTable", "double", [two_parts((2 ** f * c) ** 1.5) for f in (0, 1) for c in centres],
    "Row 32f + j: (2^f c)^(3/2) for the centre c = 1 + (2j + 1)/64, rounded, and the rest."))
