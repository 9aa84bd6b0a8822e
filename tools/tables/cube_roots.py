"""Powers of thirds at the 32 centres of each of the three binades of [1, 8)."""

from mpmath import mpf, power

from tablegen import NEAREST, TOWARD_ZERO, table, to_bits, to_double, to_float, write_header

centres = [mpf(65 + 2 * j) / 64 for j in range(32)]


def root_table(name, ctype, thirds, mode):
    rounded = to_float if ctype == "float" else to_double
    rows = []
    for rho in range(3):
        for c in centres:
            exact = power(2 ** rho * c, mpf(thirds) / 3)
            # 125/64 is a cube, and its root must not come out just below 5/4.
            exact = to_bits(exact, 200)
            high = rounded(exact, mode)
            rows.append((high, rounded(exact - high)))
    how = "cut toward zero" if mode == TOWARD_ZERO else "rounded"
    return table(name, ctype, rows, f"""Row 32 rho + j: (2^rho c)^({thirds}/3) for the centre
                 c = 1 + (2j + 1)/64, {how}, and the rest.""")


write_header("power/tables/cbrt_root_table64.h",
             root_table("cbrtRootTable64", "double", 1, TOWARD_ZERO))
write_header("power/tables/inv_cbrt_root_table64.h",
             root_table("invCbrtRootTable64", "double", -1, TOWARD_ZERO))
write_header("power/tables/pow2o3_root_table64.h",
             root_table("pow2o3RootTable64", "double", 2, NEAREST))
write_header(
    "power/tables/pow2o3_tables32.h",
    table("pow2o3RcpTable32", "float", [to_float(-1 / c) for c in centres],
          "-1/c for the centres c = 1 + (2j + 1)/64."),
    table("pow2o3RcpTable32Cut", "float", [to_float(-1 / c, TOWARD_ZERO) for c in centres],
          "The same, cut toward zero."),
    root_table("pow2o3RootTable32", "float", 2, NEAREST))
