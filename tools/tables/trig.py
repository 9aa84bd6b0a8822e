"""The circular functions' tables: the bits of 1/pi, and sines and tangents at fixed angles."""

from mpmath import bernoulli, cospi, factorial, floor, frexp, ldexp, mpf, pi, sign, sinpi, workprec

from tablegen import DOUBLE, SINGLE, TOWARD_ZERO, table, to_bits, to_double, to_float, write_header


def over_pi(exponent):
    """The integer part of 2^exponent / pi."""
    with workprec(1400):
        return int(floor(ldexp(1 / pi, exponent)))


def words(n, width):
    """The lowest three words of n, the most significant first."""
    return [(n >> k * width) % 2**width for k in (2, 1, 0)]


write_header("trig/tables/four_over_pi_chunks.h", table(
    "fourOverPiChunks", "double",
    [ldexp(over_pi(25 * i + 1) % 2**25, 201 - 25 * i) for i in range(50)],
    """2^200 * 4/pi as a sum of chunks of 25 bits, after a zero. The factor keeps the last ones
    normal."""))

write_header("trig/tables/inv_two_pi_by_exponent32.h", table(
    "invTwoPiByExponent32", "uint32_t", [words(over_pi(e - 55), 32) for e in range(256)],
    """For each biased exponent of a float, the turns in one unit of its last place: 96 bits of
    fraction, the most significant word first."""))

write_header("trig/tables/inv_two_pi_by_exponent.h", table(
    "invTwoPiByExponent", "uint64_t", [words(over_pi(e - 884), 64) for e in range(2048)],
    """For each biased exponent of a double, the turns in one unit of its last place: 192 bits of
    fraction, the most significant word first."""))


def nearest_power(x):
    return to_bits(x, 1)


def nearest_power_by_ratio(x):
    """The power of two whose logarithm is nearest to that of x; of two, the larger."""
    fraction, exponent = frexp(x)
    return sign(x) * ldexp(1, exponent if to_double(fraction**2) >= 0.5 else exponent - 1)


def sine_rows(steps, fmt, power_near, low_rounder):
    """A whole turn in steps of pi/steps."""
    rows = []
    for j in range(2 * steps):
        sine, cosine = sinpi(mpf(j) / steps), cospi(mpf(j) / steps)
        high, power = fmt.rounded(sine), power_near(cosine)
        rows.append([fmt.rounded(cosine - power), high, low_rounder(sine - high), power])
    return rows


def with_negative_zeros(rows):
    quarter = len(rows) // 4
    rows[quarter][3] = rows[3 * quarter][0] = rows[3 * quarter][3] = -0.0
    return rows


def write_sine_table(steps, ctype, rows):
    write_header(f"trig/tables/sin_cos_pi{steps}_table.h", table(
        f"sinCosPi{steps}Table", ctype, rows,
        f"""{{cosineLow, sineHigh, sineLow, cosineHigh}} of j pi/{steps}, where cosineHigh is a
        power of two or zero."""))


for steps in 32, 64:
    write_sine_table(steps, "double",
                     with_negative_zeros(sine_rows(steps, DOUBLE, nearest_power, to_float)))
write_sine_table(128, "float", sine_rows(128, SINGLE, nearest_power_by_ratio, to_float))
write_sine_table(256, "double",
                 sine_rows(256, DOUBLE, nearest_power, lambda x: to_float(x, TOWARD_ZERO)))

TERMS = 16


def tangent_series(j):
    """The Taylor coefficients of y = tan(j pi/32 + t), from y' = 1 + y^2."""
    c = [sinpi(mpf(j) / 32) / cospi(mpf(j) / 32)]
    for k in range(TERMS - 1):
        c.append(((k == 0) + sum(c[i] * c[k - i] for i in range(k + 1))) / (k + 1))
    return c


def series_without_pole(j):
    if j == 16:  # 1/t - cot t
        return [k % 2 * 2**(k + 1) * abs(bernoulli(k + 1)) / factorial(k + 1) for k in range(TERMS)]
    distance = (j - 16) * pi / 32
    return [c + (-1)**k / distance**(k + 1) for k, c in enumerate(tangent_series(j))]


def tangent_row(j):
    if 9 <= j <= 23:
        c = series_without_pole(j)
        high, low_rounder, slope = to_bits(c[0], 40), to_double, 0
    else:
        c = tangent_series(j)
        high, low_rounder, slope = to_double(c[0]), to_float, nearest_power(c[1])
    return [high, slope, *map(to_double, c[2:]), low_rounder(c[0] - high), to_double(c[1] - slope)]


write_header("trig/tables/tan_pi32_table.h", table(
    "tanPi32Table", "double", map(tangent_row, range(32)),
    """The Taylor coefficients c0 to c15 of tan x at j pi/32, then the low parts of c0 and c1. The
    high part of c1 is a power of two or zero. Rows 9 to 23 expand tan x + 1/(x - pi/2), which has
    no pole."""))
