#!/usr/bin/env python3
"""Renders the icon pictures pegulator-16/32/48.xpm into the files that get
installed: hicolor PNGs at 16, 32, 48 and 64 pixels (64 is the 32-pixel
picture with every pixel doubled) and a scalable SVG of the 32-pixel picture,
one rectangle per run of equal pixels. Run it after editing a picture; the
icon test checks that the installed files match what the program draws.
"""
import pathlib
import re
import struct
import zlib

HERE = pathlib.Path(__file__).resolve().parent
NAME = "io.github.pegulator.Pegulator"  # the application ID, as in the .desktop file


def read_xpm(path):
    strings = re.findall(r'"([^"]*)"', path.read_text())
    width, height, count, cpp = map(int, strings[0].split())
    assert cpp == 1
    colours = {}
    for line in strings[1 : 1 + count]:
        char, _, value = line[0], *line[1:].split()
        colours[char] = value
    rows = strings[1 + count : 1 + count + height]
    assert all(len(row) == width for row in rows), path
    return colours, rows


def rgb(value):
    return tuple(int(value[i : i + 2], 16) for i in (1, 3, 5))


def write_png(path, colours, rows, scale=1):
    chars = sorted(colours)
    palette = b"".join(bytes(rgb(colours[c])) for c in chars)
    raw = b""
    for row in rows:
        line = bytes(chars.index(c) for c in row for _ in range(scale))
        raw += (b"\0" + line) * scale
    size = len(rows[0]) * scale

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(
        b"\x89PNG\r\n\x1a\n"
        + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 3, 0, 0, 0))
        + chunk(b"PLTE", palette)
        + chunk(b"IDAT", zlib.compress(raw, 9))
        + chunk(b"IEND", b"")
    )


def write_svg(path, colours, rows):
    size = len(rows)
    ground = max(colours, key=lambda c: sum(row.count(c) for row in rows))
    rects = []
    for y, row in enumerate(rows):
        x = 0
        while x < size:
            end = x
            while end < size and row[end] == row[x]:
                end += 1
            if row[x] != ground:
                rects.append(f'<rect x="{x}" y="{y}" width="{end - x}" height="1" fill="{colours[row[x]].lower()}"/>')
            x = end
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" viewBox="0 0 {size} {size}"'
        ' shape-rendering="crispEdges">\n'
        f'<rect x="0" y="0" width="{size}" height="{size}" fill="{colours[ground].lower()}"/>\n' + "\n".join(rects) + "\n</svg>\n"
    )


def main():
    for size in (16, 32, 48):
        colours, rows = read_xpm(HERE / f"pegulator-{size}.xpm")
        write_png(HERE / f"hicolor/{size}x{size}/apps/{NAME}.png", colours, rows)
        if size == 32:
            write_png(HERE / f"hicolor/64x64/apps/{NAME}.png", colours, rows, scale=2)
            write_svg(HERE / f"hicolor/scalable/apps/{NAME}.svg", colours, rows)


if __name__ == "__main__":
    main()
