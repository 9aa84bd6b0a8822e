"""The tables of the hyperbolic cosine and sine."""

from mpmath import cosh, ln, mpf, sinh

from fitting import check_relative, minimax
from tablegen import (DOWN, SINGLE, float_from_bits, split_bits, table, to_double, to_float,
                      write_header)


def cosh32_row(j):
    falling, rising = (split_bits(2 ** (mpf(k) / 64), 18, DOWN, SINGLE) for k in (-j, j))
    return falling[1], rising[1], falling[0], rising[0]


STEP = ln(2) / 16

# sinh(x + r) = sinh x cosh r + cosh x sinh r, so one fit of each factor in r serves every row.
SQUARE = minimax(lambda r: cosh(r) - 1, 0, STEP / 2, [2], scale=cosh)[2]
CUBE = minimax(lambda r: sinh(r) - r, 0, STEP / 2, [3], scale=sinh)[3]

# These rows are set, not fitted: they fix the results at the ends of each stretch of the table.
SET_ROWS = {
    0: (0x00000000, 0x2900542e, 0xadc1203e, 0x3e2aab2e),
    1: (0x37635db6, 0x3a760862, 0x3cb181aa, 0x3e2acd5a),
    32: (0xb899c128, 0x40080000, 0x3f700267, 0x3eb5560b),
    240: (0xbf24023b, 0x46800000, 0x46000148, 0x452aabf5),
    255: (0xbf9cfc27, 0x46f5257d, 0x467527f1, 0x45a3726d),
}


def sinh32_row(i):
    x = i * STEP
    f2, f3 = to_float(sinh(x) * SQUARE), to_float(cosh(x) * CUBE)
    if i in SET_ROWS:
        f0, f1, f2, f3 = map(float_from_bits, SET_ROWS[i])
    elif i < 32:
        f0, f1 = to_float(sinh(x) - x), to_float(cosh(x) - 1)
    else:
        f0, f1 = to_float(sinh(x) - 2 * f2), to_float(cosh(x))
    whole = [f0 + x, f1 + 1, f2, f3] if i < 32 else [f0 + 2 * f2, f1, f2, f3]
    check_relative(sinh, whole, x - STEP / 2, x + STEP / 2, x, 2**-26)
    return f0, f1, f2, f3


write_header("explog/tables/cosh_table32.h", table(
    "coshTable32", "float", map(cosh32_row, range(64)),
    """{fallingLow, risingLow, fallingHigh, risingHigh}: 2^(-j/64) and 2^(j/64) as high + low, with
    high cut to 18 bits."""))

write_header("explog/tables/sinh_table32.h", table(
    "sinhTable32", "float", map(sinh32_row, range(256)),
    """{f0, f1, f2, f3}: with a = i ln2/16 + r, the cubic in r is sinh a - a in the first 32 rows,
    and sinh a - 2 f2 in the others."""))

write_header("explog/tables/half_exp2_table256.h", table(
    "halfExp2Table256", "double", [to_double(2 ** (mpf(j) / 256 - 1)) for j in range(257)],
    "2^(j/256)/2, rounded to nearest, for j from 0 to 256."))

write_header("explog/tables/cosh_sinh_table_small.h", table(
    "coshSinhTableSmall", "double",
    [(to_double(cosh(mpf(j) / 32)), to_double(sinh(mpf(j) / 32))) for j in range(4)],
    "{cosh(j/32), sinh(j/32)}, rounded to nearest."))
