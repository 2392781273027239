#!/usr/bin/env python3
"""Draws the icons: the program's, a fiscal printer with a coupon coming out
of it, and the printer window's, the same printer seen with its long roll of
paper and an amber light.

One list of shapes an icon gives both the scalable SVG and the PNGs of every
size (painted with 4x4 samples per pixel), so they always agree. Run it again
after changing a shape:  python3 packaging/icons/draw.py
"""
import os
import struct
import zlib

SIZES = (16, 32, 48, 64, 128, 256)
HERE = os.path.dirname(os.path.abspath(__file__))

# (kind, x0, y0, x1, y1, corner radius, colour) on a unit square, back to front;
# a circle is given by its bounding square.
SHAPES = [
    ("rect", 0.08, 0.44, 0.92, 0.88, 0.08, "#37474f"),  # the printer's body
    ("rect", 0.14, 0.86, 0.86, 0.94, 0.03, "#263238"),  # its foot
    ("rect", 0.20, 0.50, 0.80, 0.56, 0.02, "#101417"),  # the paper's slot
    ("rect", 0.27, 0.05, 0.73, 0.54, 0.02, "#fafafa"),  # the coupon
    ("rect", 0.33, 0.13, 0.67, 0.17, 0.00, "#90a4ae"),  # its printed lines
    ("rect", 0.33, 0.23, 0.60, 0.27, 0.00, "#90a4ae"),
    ("rect", 0.33, 0.33, 0.67, 0.37, 0.00, "#90a4ae"),
    ("rect", 0.50, 0.42, 0.67, 0.47, 0.00, "#37474f"),  # its total
    ("circle", 0.72, 0.68, 0.82, 0.78, 0.00, "#66bb6a"),  # the power light
]

# The printer's own window: its paper as it comes out, a roll longer than a coupon.
WINDOW_SHAPES = [
    ("rect", 0.08, 0.54, 0.92, 0.90, 0.08, "#37474f"),  # the printer's body
    ("rect", 0.14, 0.88, 0.86, 0.96, 0.03, "#263238"),  # its foot
    ("rect", 0.16, 0.60, 0.84, 0.66, 0.02, "#101417"),  # the paper's slot
    ("rect", 0.22, 0.02, 0.78, 0.64, 0.02, "#fff8e1"),  # the roll's paper
    ("rect", 0.28, 0.08, 0.72, 0.11, 0.00, "#a1887f"),  # its printed lines
    ("rect", 0.28, 0.16, 0.62, 0.19, 0.00, "#a1887f"),
    ("rect", 0.28, 0.24, 0.72, 0.27, 0.00, "#a1887f"),
    ("rect", 0.28, 0.32, 0.56, 0.35, 0.00, "#a1887f"),
    ("rect", 0.28, 0.40, 0.72, 0.43, 0.00, "#a1887f"),
    ("rect", 0.28, 0.48, 0.66, 0.51, 0.00, "#a1887f"),
    ("circle", 0.72, 0.74, 0.82, 0.84, 0.00, "#ffb300"),  # the status light
]

ICONS = {"ondrixal-exemplo": SHAPES, "ondrixal-impressora": WINDOW_SHAPES}


def svg(shapes):
    parts = ['<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">']
    for kind, x0, y0, x1, y1, radius, colour in shapes:
        x, y, w, h = (round(v * 256, 2) for v in (x0, y0, x1 - x0, y1 - y0))
        if kind == "circle":
            parts.append(f'  <circle cx="{x + w / 2}" cy="{y + h / 2}" r="{w / 2}" fill="{colour}"/>')
        else:
            parts.append(f'  <rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{round(radius * 256, 2)}" fill="{colour}"/>')
    parts.append("</svg>")
    return "\n".join(parts) + "\n"


def inside(shape, x, y):
    kind, x0, y0, x1, y1, radius, _ = shape
    if kind == "circle":
        cx, cy, r = (x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0) / 2
        return (x - cx) ** 2 + (y - cy) ** 2 <= r * r
    if not (x0 <= x <= x1 and y0 <= y <= y1):
        return False
    # Outside a corner's quarter circle is outside the rounded rectangle.
    cx = min(max(x, x0 + radius), x1 - radius)
    cy = min(max(y, y0 + radius), y1 - radius)
    return (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius + 1e-12


def rgb(colour):
    return tuple(int(colour[i:i + 2], 16) for i in (1, 3, 5))


def pixel(shapes, size, px, py, samples=4):
    total = [0.0, 0.0, 0.0, 0.0]
    for sy in range(samples):
        for sx in range(samples):
            x = (px + (sx + 0.5) / samples) / size
            y = (py + (sy + 0.5) / samples) / size
            for shape in reversed(shapes):
                if inside(shape, x, y):
                    r, g, b = rgb(shape[6])
                    total[0] += r
                    total[1] += g
                    total[2] += b
                    total[3] += 255
                    break
    n = samples * samples
    alpha = total[3] / n
    if alpha == 0:
        return (0, 0, 0, 0)
    # Colour not premultiplied: the covered samples' mean.
    covered = total[3] / 255
    return tuple(round(c / covered) for c in total[:3]) + (round(alpha),)


def png(shapes, size):
    rows = b""
    for py in range(size):
        rows += b"\0" + b"".join(bytes(pixel(shapes, size, px, py)) for px in range(size))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")


def main():
    for name, shapes in ICONS.items():
        with open(os.path.join(HERE, f"{name}.svg"), "w") as out:
            out.write(svg(shapes))
        for size in SIZES:
            with open(os.path.join(HERE, f"{name}-{size}.png"), "wb") as out:
                out.write(png(shapes, size))


if __name__ == "__main__":
    main()
