"""Reciprocals and fractional powers of the 32 centres of [1, 2)."""

from mpmath import mpf, power

from tablegen import NEAREST, TOWARD_ZERO, table, to_bits, to_double, to_float, write_header

CENTRE = "the centre c = 1 + (2j + 1)/64"
centres = [mpf(65 + 2 * j) / 64 for j in range(32)]


def powers(exponent, binades, rounded, mode=NEAREST):
    """(2^b c)^exponent in two parts, for each centre c of each binade b."""
    for b in range(binades):
        for c in centres:
            # 125/64 is a cube, and its root must not come out just below 5/4.
            exact = to_bits(power(2 ** b * c, exponent), 200)
            high = rounded(exact, mode)
            yield high, rounded(exact - high)


def cube_roots(name, thirds):
    highs, lows = zip(*powers(mpf(thirds) / 3, 3, to_double, TOWARD_ZERO))
    return (table(f"{name}Table64", "double", highs,
                  f"Row 32 rho + j: (2^rho c)^({thirds}/3) for {CENTRE}, cut toward zero."),
            table(f"{name}LowTable64", "double", lows, "The rest of each."))


def squared_cube_roots(name, ctype, rounded):
    return table(name, ctype, powers(mpf(2) / 3, 3, rounded),
                 f"Row 32 rho + j: (2^rho c)^(2/3) for {CENTRE}, rounded, and the rest.")


def reciprocals(name, ctype, rounded):
    return table(name, ctype, [rounded(-1 / c) for c in centres], f"Row j: -1/c for {CENTRE}.")


write_header("power/tables/pow3o2_rcp_table.h", reciprocals("pow3o2RcpTable", "double", to_double))
write_header("power/tables/pow3o2_pow_table.h", table(
    "pow3o2PowTable", "double", powers(1.5, 2, to_double),
    f"Row 32f + j: (2^f c)^(3/2) for {CENTRE}, rounded, and the rest."))
write_header("power/tables/cbrt_root_table64.h", *cube_roots("cbrtRoot", 1))
write_header("power/tables/inv_cbrt_root_table64.h", *cube_roots("invCbrtRoot", -1))
write_header("power/tables/pow2o3_root_table64.h",
             squared_cube_roots("pow2o3RootTable64", "double", to_double))
write_header(
    "power/tables/pow2o3_tables32.h",
    reciprocals("pow2o3RcpTable32", "float", to_float),
    table("pow2o3RcpTable32Cut", "float", [to_float(-1 / c, TOWARD_ZERO) for c in centres],
          "The same, cut toward zero."),
    squared_cube_roots("pow2o3RootTable32", "float", to_float))
