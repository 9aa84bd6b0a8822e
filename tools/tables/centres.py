"""Reciprocals and fractional powers of the 32 centres of [1, 2)."""

from mpmath import mpf, power

from tablegen import (DOUBLE, NEAREST, SINGLE, TOWARD_ZERO, split, table, to_bits, to_float,
                      write_header)

CENTRE = "the centre c = 1 + (2j + 1)/64"
centres = [mpf(65 + 2 * j) / 64 for j in range(32)]


def powers(exponent, binades, fmt, mode=NEAREST):
    """(2^b c)^exponent in two parts, for each centre c of each binade b."""
    for b in range(binades):
        for c in centres:
            # 125/64 is a cube, and its root must not come out just below 5/4.
            exact = to_bits(power(2 ** b * c, exponent), 200)
            yield split(exact, fmt.rounded(exact, mode), fmt)


def cube_roots(name, thirds):
    highs, lows = zip(*powers(mpf(thirds) / 3, 3, DOUBLE, TOWARD_ZERO))
    return (table(f"{name}Table64", "double", highs,
                  f"Row 32 rho + j: (2^rho c)^({thirds}/3) for {CENTRE}, cut toward zero."),
            table(f"{name}LowTable64", "double", lows, "The rest of each."))


def squared_cube_roots(name, fmt):
    return table(name, fmt.ctype, powers(mpf(2) / 3, 3, fmt),
                 f"Row 32 rho + j: (2^rho c)^(2/3) for {CENTRE}, rounded, and the rest.")


def reciprocals(name, fmt):
    return table(name, fmt.ctype, [fmt.rounded(-1 / c) for c in centres],
                 f"Row j: -1/c for {CENTRE}.")


write_header("power/tables/pow3o2_rcp_table.h", reciprocals("pow3o2RcpTable", DOUBLE))
write_header("power/tables/pow3o2_pow_table.h", table(
    "pow3o2PowTable", "double", powers(1.5, 2, DOUBLE),
    f"Row 32f + j: (2^f c)^(3/2) for {CENTRE}, rounded, and the rest."))
write_header("power/tables/cbrt_root_table64.h", *cube_roots("cbrtRoot", 1))
write_header("power/tables/inv_cbrt_root_table64.h", *cube_roots("invCbrtRoot", -1))
write_header("power/tables/pow2o3_root_table64.h",
             squared_cube_roots("pow2o3RootTable64", DOUBLE))
write_header(
    "power/tables/pow2o3_tables32.h",
    reciprocals("pow2o3RcpTable32", SINGLE),
    table("pow2o3RcpTable32Cut", "float", [to_float(-1 / c, TOWARD_ZERO) for c in centres],
          "The same, cut toward zero."),
    squared_cube_roots("pow2o3RootTable32", SINGLE))
