"""What the table scripts share: exact rounding, two-part numbers, and writing a C++ header.

Each script in this folder that imports it writes one or more headers; `make tables` runs them all.
"""

import dataclasses
import math
import pathlib
import struct
import sys
import textwrap
from collections.abc import Callable

import mpmath
from mpmath import mpf

mpmath.mp.prec = 256

ROOT = pathlib.Path(__file__).resolve().parents[2]

NEAREST, TOWARD_ZERO, DOWN = "n", "d", "f"


def to_bits(x, bits, mode=NEAREST):
    """x rounded to so many significant bits."""
    return mpmath.fadd(x, 0, prec=bits, rounding=mode)


def to_multiple(x, unit, mode=NEAREST):
    """x rounded to a multiple of unit; ties go to even."""
    toward_zero = mpmath.floor if x >= 0 else mpmath.ceil
    rounder = {NEAREST: mpmath.nint, TOWARD_ZERO: toward_zero, DOWN: mpmath.floor}
    return rounder[mode](mpf(x) / unit) * unit


def _to_format(x, bits, min_exponent, mode):
    if abs(x) < mpmath.ldexp(1, min_exponent):
        return to_multiple(x, mpmath.ldexp(1, min_exponent - bits + 1), mode)
    return to_bits(x, bits, mode)


def to_float(x, mode=NEAREST):
    return _to_format(x, 24, -126, mode)


def to_double(x, mode=NEAREST):
    return _to_format(x, 53, -1022, mode)


def to_extended(x, mode=NEAREST):
    return to_bits(x, 64, mode)


def float_bits(x):
    return struct.unpack("<I", struct.pack("<f", float(x)))[0]


def double_bits(x):
    return struct.unpack("<Q", struct.pack("<d", float(x)))[0]


def float_from_bits(bits):
    return mpf(struct.unpack("<f", struct.pack("<I", bits))[0])


def double_from_bits(bits):
    return mpf(struct.unpack("<d", struct.pack("<Q", bits))[0])


@dataclasses.dataclass(frozen=True)
class Format:
    ctype: str
    word: str  # the type of an encoding
    fraction_bits: int
    rounded: Callable
    bits: Callable


SINGLE = Format("float", "uint32_t", 23, to_float, float_bits)
DOUBLE = Format("double", "uint64_t", 52, to_double, double_bits)


def split(x, high, fmt=DOUBLE):
    """(high, low), where low is the rest of x, rounded to the format."""
    return high, fmt.rounded(x - high)


def split_bits(x, bits, mode=NEAREST, fmt=DOUBLE):
    """x in two parts, of which the high one has so many significant bits."""
    return split(x, to_bits(x, bits, mode), fmt)


def split_multiple(x, unit, mode=NEAREST, fmt=DOUBLE):
    """x in two parts, of which the high one is a multiple of unit."""
    return split(x, to_multiple(x, unit, mode), fmt)


def powers_of_two(steps):
    """2^(j/steps) for j below steps."""
    return [2 ** (mpf(j) / steps) for j in range(steps)]


def reciprocals64(fraction_bits):
    """1/(1 + j/64) for j from 0 to 64, as multiples of 2^-fraction_bits."""
    return [to_multiple(mpf(64) / (64 + j), mpmath.ldexp(1, -fraction_bits)) for j in range(65)]


def midpoint_reciprocals256():
    """1/(1 + (j + 1/2)/256) for j below 256, to 11 bits."""
    return [to_bits(1 / (1 + mpf(2 * j + 1) / 512), 11) for j in range(256)]


def _hex_float(x):
    if x == 0:  # mpmath has one zero: pass Python's -0.0 for the other
        return "-0.0" if isinstance(x, float) and math.copysign(1, x) < 0 else "0.0"
    negative, significand, exponent, width = mpf(x)._mpf_
    digits = (width + 2) // 4
    fraction = (significand - (1 << width - 1)) << (4 * digits - width + 1)
    point = f".{fraction:0{digits}x}" if digits else ""
    return f"{'-' if negative else ''}0x1{point}p{exponent + width - 1}"


def literal(x, ctype):
    """The C++ literal of x, which the type must hold exactly."""
    if ctype in ("uint32_t", "uint64_t"):
        return f"0x{x:0{8 if ctype == 'uint32_t' else 16}x}"
    rounder, suffix = {"float": (to_float, "f"), "double": (to_double, ""),
                       "long double": (to_extended, "L")}[ctype]
    assert rounder(x) == x, f"{x} is not a {ctype}"
    return _hex_float(x) + suffix


def table(name, ctype, rows, comment):
    """The definition of an array. Its rows are all numbers, or all sequences of one length."""
    rows = list(rows)
    lines = textwrap.wrap(" ".join(comment.split()), 100, initial_indent="// ",
                          subsequent_indent="// ")
    if isinstance(rows[0], (list, tuple)):
        shape = f"[{len(rows)}][{len(rows[0])}]"
        assert all(len(row) == len(rows[0]) for row in rows)
        texts = ["{" + ", ".join(literal(x, ctype) for x in row) + "}," for row in rows]
    else:
        shape = f"[{len(rows)}]"
        texts = [" ".join(literal(x, ctype) + "," for x in rows)]
    lines.append(f"alignas(16) inline constexpr {ctype} {name}{shape} = {{")
    for text in texts:
        lines += textwrap.wrap(text, 100, initial_indent="    ", break_on_hyphens=False,
                               subsequent_indent="     " if len(texts) > 1 else "    ")
    return "\n".join(lines + ["};"])


def write_header(path, *tables):
    """Writes the tables to a path below the project's root, unless it holds them already."""
    script = pathlib.Path(sys.argv[0]).name
    text = "\n\n".join([
        f"// Generated by tools/tables/{script}; do not edit.\n#pragma once",
        "#include <stdint.h>", "namespace lumvm {", *tables, "}  // namespace lumvm\n"])
    target = ROOT / path
    if not target.exists() or target.read_text() != text:
        target.parent.mkdir(exist_ok=True)
        target.write_text(text)
