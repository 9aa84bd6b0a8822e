"""The arc tangents of the breakpoints that the scalar two-argument arc tangent reduces to."""

from mpmath import atan, ldexp

from tablegen import split_bits, table, write_header


def breakpoint_row(k):
    angle = atan(ldexp(1.75 if k % 2 else 1.25, k // 2 - 3))
    return split_bits(angle, 26)


write_header("invtrig/tables/atan_breakpoints.h", table(
    "atanBreakpoints", "double", [breakpoint_row(k) for k in range(114)],
    """{high, low}: atan c = high + low, with high rounded to 26 bits. Row k is for the middle c of
    the k-th half of a binade from 1/8 on: 1.25/8, 1.75/8, 1.25/4, ..."""))
