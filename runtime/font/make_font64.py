#!/usr/bin/env python3
"""Writes the glyphs drawn in font64.txt into the _font64 section of ../libasm.lib.

Each glyph row becomes one byte holding its 4 pixels in both nibbles (bits 7..4 for the
left half of a character cell, bits 3..0 for the right half). Checks that every font code
32..146 is drawn in order, that each glyph is 4x8 with its column 3 blank (so that two
characters side by side never touch), and that no two characters look alike.
With --check it only reports whether libasm.lib is up to date (exit code 1 if not).
"""
import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
ART = HERE / "font64.txt"
LIBRARY = HERE.parent / "libasm.lib"
FIRST_CODE, LAST_CODE = 32, 146
MARKER = "; ===== _font64 "


def expected_names():
    """The name each font code carries in the art: its character, SP or --."""
    names = {32: "SP"}
    names.update({c: chr(c) for c in range(33, 96)})
    names.update({c: "--" for c in range(96, 115)})
    names.update({96: "~", 104: "|", 113: "{", 114: "}"})
    names.update({115 + i: chr(0x410 + i) for i in range(32)})
    return [names[c] for c in range(FIRST_CODE, LAST_CODE + 1)]


def read_glyphs():
    lines = [l.rstrip("\n") for l in ART.read_text(encoding="utf-8").splitlines()]
    lines = [l for l in lines if l.strip() and not l.startswith(";")]
    glyphs = []
    i = 0
    while i < len(lines):
        if not lines[i].startswith("= "):
            sys.exit(f"font64.txt: band header expected, found {lines[i]!r}")
        names = lines[i][2:].split()
        rows = [l.split() for l in lines[i + 1:i + 9]]
        if len(rows) != 8 or any(len(r) != len(names) for r in rows):
            sys.exit(f"font64.txt: band {names} needs 8 rows of {len(names)} glyphs")
        for g, name in enumerate(names):
            art = [r[g] for r in rows]
            if any(len(a) != 4 or set(a) - {".", "#"} for a in art):
                sys.exit(f"font64.txt: glyph {name} is not 4x8 of '.' and '#'")
            glyphs.append((name, art))
        i += 9
    return glyphs


def check(glyphs):
    names = [name for name, _ in glyphs]
    if names != expected_names():
        sys.exit("font64.txt: glyphs must be the font codes 32..146 in order")
    for name, art in glyphs:
        if any(row[3] == "#" for row in art):
            sys.exit(f"font64.txt: glyph {name} uses column 3, which every glyph keeps blank")
    seen = {}
    for code, (name, art) in enumerate(glyphs, FIRST_CODE):
        if name == "--":
            continue
        key = tuple(art)
        if key in seen:
            sys.exit(f"font64.txt: {name} looks like {seen[key]}")
        seen[key] = name


def glyph_line(code, name, art):
    values = []
    for row in art:
        nibble = int(row.replace(".", "0").replace("#", "1"), 2)
        values.append(f"${nibble * 17:02X}")
    if 115 <= code:
        label = f"Cyrillic {name.encode('cp1251')[0] - 0xC0 + 1}/32"
    elif name == "--":
        label = "no character"
    else:
        label = {"SP": "blank", "\\": "backslash"}.get(name, name)
    return f"        defb {','.join(values)}    ; {code} {label}"


def section_text(glyphs):
    lines = [
        "; font64: the 64-column font, glyphs of font codes 32..146 in order, 8 bytes each,",
        ";   top pixel row first; each byte holds the row's 4 pixels in both nibbles, so a",
        ";   character is printed with a mask ($F0 left half, $0F right half) and no shifts.",
        ";   Drawn in runtime/font/font64.txt; written here by make_font64.py. It starts on",
        ";   a multiple of 8, so no glyph crosses a 256-byte page: INC E steps through one.",
        "        defs (8 - ($ & 7)) & 7",
        "font64",
    ]
    lines += [glyph_line(code, name, art) for code, (name, art) in enumerate(glyphs, FIRST_CODE)]
    return lines


def main():
    glyphs = read_glyphs()
    check(glyphs)
    library = LIBRARY.read_bytes().decode("latin-1").split("\n")
    start = next(i for i, l in enumerate(library) if l.startswith(MARKER))
    end = next((i for i in range(start + 1, len(library)) if library[i].startswith("; =====")),
               len(library))
    updated = library[:start + 1] + section_text(glyphs) + library[end:]
    if "--check" in sys.argv[1:]:
        if updated != library:
            sys.exit("libasm.lib: the font differs from font64.txt; run make_font64.py")
        return
    LIBRARY.write_bytes("\n".join(updated).encode("latin-1"))


if __name__ == "__main__":
    main()
