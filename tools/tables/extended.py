"""The tables of the extended-precision real routines."""

from mpmath import atan2, ldexp, log, mpf, pi, tan, workprec

from tablegen import midpoint_reciprocals256, split_bits, table, to_bits, write_header

reciprocals = midpoint_reciprocals256()

write_header("complex/tables/ext_ln_table.h", table(
    "extLnTable", "double", [(c, *split_bits(-log(c), 38)) for c in reciprocals],
    """{c, high, low}: c is 1/(1 + (j + 1/2)/256) to 11 bits, and -ln c = high + low, with high of
    38 bits."""))

write_header("complex/tables/ext_asinh_ln_table.h", table(
    "extAsinhLnTable", "double", [(c, *reversed(split_bits(-log(c), 21))) for c in reciprocals],
    "{c, low, high}: as extLnTable, with high of 21 bits and in the other place."))

write_header("complex/tables/ext_exp2_table.h", table(
    "extExp2Table", "double", [split_bits(2 ** (mpf(j) / 256), 32) for j in range(-128, 129)],
    """{high, low}: row 128 + j holds 2^(j/256) = high + low, with high of 32 bits. j runs from -128
    to 128, so that -j is an index too."""))


def tangent_row(j):
    if j == 0:
        return [0] * 6
    t = to_bits(tan(j * pi / 64), 200)  # exactly 1 at pi/4
    return [part for x in (t + 1 / t, -1 / t, t) for part in split_bits(x, 24)]


write_header("complex/tables/ext_tan_table.h", table(
    "extTanTable", "double", [tangent_row(j) for j in range(-16, 17)],
    """Row 16 + j holds tan + cot, -cot and tan of j pi/64, each as {high, low} with high of 24
    bits. The row of j = 0 is not used."""))


def angle(j):
    if j > 256:
        return pi - angle(512 - j)
    return atan2(j, 128) if j <= 128 else atan2(128, 256 - j)


write_header("complex/tables/ext_atan_table.h", table(
    "extAtanTable", "double", [split_bits(angle(j), 32) for j in range(513)],
    """{high, low}, with high of 32 bits: the angles of 513 evenly spaced points on the upper half
    of a square around the origin, from 0 to pi."""))

GROUPS = 535  # the last that the largest extended number needs
with workprec(31 * GROUPS + 64):
    expansion = int(ldexp(2 / pi, 31 * GROUPS))

write_header("complex/tables/ext_two_over_pi_table.h", table(
    "extTwoOverPiTable", "long double",
    [ldexp((expansion >> 31 * (GROUPS - k)) % 2**31, 218 - 31 * k)
     for k in range(GROUPS + 1)],
    """Zero, and then 2^218 * 2/pi in groups of 31 bits. The factor keeps the last groups normal
    numbers."""))
