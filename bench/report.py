"""report.py TIMES [DLL_TIMES]: writes docs/performance.md and its chart from the output of the
benchmark, and of bench/time-dll where the DLL was timed."""

import collections
import math
import pathlib
import re
import statistics
import sys
import textwrap

DOCS = pathlib.Path(__file__).resolve().parents[1] / "docs"
CLASSES = {"HA": "#1f5fa8", "LA": "#2a9d6f", "Fast": "#e08a1e"}
CLASS_OF_TAG = {"A21": "LA", "A50": "LA", "A11": "Fast", "A26": "Fast"}

Row = collections.namedtuple("Row", "name function type accuracy columns lead dll")
# The DLL's times: host, DLL, their ratio, the 32-bit C library, the 32-bit SLEEF, the DLL's lead.
Dll = collections.namedtuple("Dll", "columns ratio lead")
NO_DLL = Dll(["-"] * 5, None, None)


def number(column):
    return None if column == "-" else float(column)


def read_dll(path):
    times = {}
    for line in path.read_text().splitlines() if path else []:
        if line.startswith("lums"):
            name, _, *columns = line.split()
            times[name] = Dll(columns, number(columns[1]), number(columns[-1]))
    return times


def read_rows(path, dll):
    for line in path.read_text().splitlines():
        if line.startswith("lums"):
            name, *columns = line.split()
            function, element, *tag = name.removeprefix("lums").split("_")
            yield Row(name, function, element, CLASS_OF_TAG.get("".join(tag), "HA"), columns,
                      number(columns[-1]), dll.get(name, NO_DLL))


def chart(rows):
    """A line for each function, a panel for each precision, and a dot for each class: filled for
    the host build's lead, a ring for the DLL's over the 32-bit peers."""
    functions = sorted({row.function for row in rows})
    left, panel, gap, top, pitch = 90, 350, 44, 56, 16
    low, high = -2, 5  # the axis runs over these powers of two
    bottom = top + pitch * len(functions)

    def x_of(element, lead):
        place = (min(max(math.log2(lead), low), high) - low) / (high - low)
        return round(left + (panel + gap) * (element == "64f") + panel * place, 1)

    def text(x, y, anchor, words):
        return f'<text x="{x}" y="{y}" text-anchor="{anchor}">{words}</text>'

    shapes = ['<rect width="100%" height="100%" fill="white"/>']
    for k, function in enumerate(functions):
        y = top + pitch * k
        if k % 2 == 0:
            shapes.append(f'<rect y="{y}" width="100%" height="{pitch}" fill="#f3f4f6"/>')
        shapes.append(text(left - 12, y + 12, "end", function))
    for element in ("32f", "64f"):
        shapes.append(text(x_of(element, 2 ** ((low + high) / 2)), top - 24, "middle", element))
        for power in range(low, high + 1):
            x, colour = x_of(element, 2**power), "#333" if power == 0 else "#d0d3d8"
            shapes.append(f'<path d="M{x} {top}V{bottom}" stroke="{colour}"/>')
            shapes.append(text(x, top - 6, "middle", f"{2**power:g}×"))
    for k, (accuracy, colour) in enumerate(CLASSES.items()):
        shapes.append(f'<circle cx="{left + 60 * k}" cy="12" r="4" fill="{colour}"/>')
        shapes.append(text(left + 60 * k + 8, 16, "start", accuracy))
    if any(row.dll.lead for row in rows):
        x = left + 60 * len(CLASSES) + 20
        shapes.append(f'<circle cx="{x}" cy="12" r="4" fill="#888"/>')
        shapes.append(text(x + 8, 16, "start", "x86-64 host build"))
        shapes.append(f'<circle cx="{x + 130}" cy="12" r="3.5" fill="none" stroke="#888" '
                      'stroke-width="1.5"/>')
        shapes.append(text(x + 138, 16, "start", "the DLL, over the 32-bit peers"))
    for row in rows:
        y = top + pitch * functions.index(row.function) + pitch // 2
        if row.lead:
            shapes.append(f'<circle cx="{x_of(row.type, row.lead)}" cy="{y}" r="4" '
                          f'fill="{CLASSES[row.accuracy]}" fill-opacity="0.85"/>')
        if row.dll.lead:
            shapes.append(f'<circle cx="{x_of(row.type, row.dll.lead)}" cy="{y}" r="3.5" '
                          f'fill="none" stroke="{CLASSES[row.accuracy]}" stroke-width="1.5"/>')
    return "\n".join([f'<svg xmlns="http://www.w3.org/2000/svg" width="{left + 2 * (panel + gap)}" '
                      f'height="{bottom + 8}" font-family="sans-serif" font-size="11">',
                      *shapes, "</svg>\n"])


def summary(title, rows, timed):
    cells = []
    for leads in ([row.lead for row in rows if row.lead], [row.dll.lead for row in rows if row.dll.lead]):
        cells += [len(leads), f"{statistics.geometric_mean(leads):.2f}" if leads else "-",
                  sum(lead < 1 for lead in leads)]
    return "| " + " | ".join(str(cell) for cell in [title, *cells[:3 + 3 * timed]]) + " |"


def dll_note(real, processor):
    if not any(row.dll.ratio for row in real):
        return f"""**These are the times of the x86-64 host build**, on one core of an {processor}. The 32-bit DLL is
compiled from the same sources, but has half as many registers and is unrolled less. It can't be timed
under an emulator, and this machine runs 32-bit programs only under one."""
    ratios = [row.dll.ratio for row in real if row.dll.ratio]
    slowest = max((row for row in real if row.dll.ratio), key=lambda row: row.dll.ratio)
    return textwrap.fill(f"""Times on one core of an {processor}. The columns up to the first lead are those of the x86-64
host build. **The DLL**, the product, ran under Wine natively, since this machine's kernel runs 32-bit
programs. A Windows program calls each entry point on the same 1,024 elements, on a stack aligned to 4
bytes; a 32-bit Linux program times the i386 builds of the same peers, and the host build is timed by
the same program as the DLL, for their ratio. Each of these times is the best of three rounds that
take the builds in turn. Over the {len(ratios)} real entry points the DLL takes
{statistics.geometric_mean(ratios):.2f} times the host build's time in geometric mean, and
{sum(ratio > 1.5 for ratio in ratios)} take more than 1.5 times (the most: `{slowest.name}`,
{slowest.dll.ratio:.2f}). The DLL's lead is the faster 32-bit peer's time over the DLL's.""", 100)


def main():
    dll = read_dll(pathlib.Path(sys.argv[2]) if len(sys.argv) > 2 else None)
    rows = list(read_rows(pathlib.Path(sys.argv[1]), dll))
    timed = bool(dll)
    real = [row for row in rows if not row.type.endswith("c")]
    complex_rows = [row for row in rows if row.type.endswith("c")]
    processor = re.search(r"model name\s*: (.*)", pathlib.Path("/proc/cpuinfo").read_text())[1]
    (DOCS / "performance.svg").write_text(chart(real))
    dll_heading = " DLL's count | DLL's geometric mean lead | DLL behind |" if timed else ""
    dll_columns = " DLL | DLL/host | 32-bit C library | 32-bit SLEEF | DLL's lead |" if timed else ""
    (DOCS / "performance.md").write_text("\n".join([f"""# Performance

Written by `make performance`; do not edit.

{dll_note(real, processor)}

The peers are a loop over the C library's function (or over the plain operation), and SLEEF's SSE2
function of the same class. The lead is the faster peer's time over ours, in one run, on 1,024
ordinary elements. The C library uses the newest instructions that the processor has; lumVM keeps to
SSE3. The complex functions that are behind are mostly those that work in extended or doubled
precision, to keep each part of a result within an ulp.

| entry points with a peer | count | geometric mean lead | behind |{dll_heading}
|---|---|---|---|{"---|" * 3 * timed}""",
        summary("real", real, timed),
        *(summary(f"real, {name}", [row for row in real if row.accuracy == name], timed)
          for name in CLASSES),
        summary("complex", complex_rows, timed), f"""
![The lead of each real entry point over its faster peer](performance.svg)

## Nanoseconds an element

| entry point | at 8 | at 1,024 | at 1,048,576 | C library | SLEEF | lead |{dll_columns}
|---|--:|--:|--:|--:|--:|--:|{"--:|" * 5 * timed}""",
        *(f"| `{row.name}` | {' | '.join(row.columns + row.dll.columns * timed)} |" for row in rows),
        ""]))


main()
