#!/usr/bin/python3
"""Draws the window's banner and the program icon.

The banner (974 x 135, 256 colours) carries the name Lorvane and the five
basic strokes 一 丨 丿 丶 乛 beside a seal; the icon (16 to 256 pixels, 256
colours) is that seal, marked 人 for the people whose names are sorted.
Each picture is also drawn at twice the size (banner@2x.png, icon_16@2x.png,
...) for screens of two or more device pixels per pixel.
Run make_images.sh, which installs what this needs; the build only uses the
PNG files it writes.
"""
import os
import sys

from PIL import Image, ImageDraw, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))
SERIF = "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf"
CJK = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"

INK = (43, 58, 70)
SEAL = (168, 64, 52)
PAPER_TOP = (248, 246, 241)
PAPER_BOTTOM = (234, 231, 223)
GUIDE = (214, 207, 194)
MUTED = (112, 118, 124)

BANNER_SIZE = (974, 135)
VISIBLE_WIDTH = 827  # the window shows only this much of the banner
ICON_SIZES = (16, 32, 48, 64, 128, 256)


def bezier(points, steps=200):
    """Points along a Bezier curve of any degree."""
    out = []
    for i in range(steps + 1):
        t = i / steps
        pts = list(points)
        while len(pts) > 1:
            pts = [(a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)
                   for a, b in zip(pts, pts[1:])]
        out.append(pts[0])
    return out


def brush(draw, path, widths, colour):
    """Stamps discs along `path`; `widths(t)` gives the width at 0..1."""
    n = len(path) - 1
    for i, (x, y) in enumerate(path):
        r = widths(i / n) / 2
        draw.ellipse((x - r, y - r, x + r, y + r), fill=colour)


def press(start, middle, end):
    """A width that starts at `start`, eases to `middle`, ends at `end`."""
    def width(t):
        if t < 0.15:
            return start + (middle - start) * (t / 0.15)
        if t > 0.8:
            return middle + (end - middle) * ((t - 0.8) / 0.2)
        return middle
    return width


def strokes(unit):
    """The five strokes in a cell of `unit` x `unit`, as (path, width)."""
    u = unit
    s = lambda *pts: [(x * u, y * u) for x, y in pts]
    w = u / 9
    return [
        # 一 rises gently and ends with a press
        (bezier(s((0.12, 0.54), (0.5, 0.47), (0.86, 0.48))),
         press(w * 0.9, w * 0.8, w * 1.25)),
        # 丨 presses in and thins to a point
        (bezier(s((0.5, 0.12), (0.51, 0.5), (0.5, 0.9))),
         press(w * 1.3, w * 1.0, w * 0.2)),
        # 丿 falls to the left, thinning
        (bezier(s((0.62, 0.12), (0.6, 0.6), (0.18, 0.88))),
         press(w * 1.3, w * 1.0, w * 0.15)),
        # 丶 a short dot, growing as it falls
        (bezier(s((0.36, 0.32), (0.5, 0.48), (0.62, 0.64))),
         press(w * 0.4, w * 1.5, w * 1.7)),
        # 乛 across, then turning down to the left
        (bezier(s((0.14, 0.3), (0.5, 0.26), (0.76, 0.28)), 100) +
         bezier(s((0.76, 0.28), (0.74, 0.55), (0.5, 0.82)), 100),
         press(w * 0.9, w * 0.9, w * 0.3)),
    ]


def gradient(size, top, bottom):
    img = Image.new("RGB", size)
    draw = ImageDraw.Draw(img)
    for y in range(size[1]):
        t = y / max(1, size[1] - 1)
        draw.line([(0, y), (size[0], y)],
                  fill=tuple(round(a + (b - a) * t) for a, b in zip(top, bottom)))
    return img


def draw_cell_guides(draw, x, y, size, scale):
    """A writing square with its dashed middle lines."""
    draw.rectangle((x, y, x + size, y + size), outline=GUIDE, width=scale)
    dash = 4 * scale
    for d in range(0, size, dash * 2):
        draw.line((x + d, y + size / 2, x + min(d + dash, size), y + size / 2),
                  fill=GUIDE, width=scale)
        draw.line((x + size / 2, y + d, x + size / 2, y + min(d + dash, size)),
                  fill=GUIDE, width=scale)


def make_banner(scale=1):
    """The banner, `scale` device pixels to each of its pixels."""
    k = 4  # drawn at four times the size, then reduced for smooth edges
    w, h = BANNER_SIZE
    img = gradient((w * k, h * k), PAPER_TOP, PAPER_BOTTOM)
    draw = ImageDraw.Draw(img)

    # the seal, the same as the icon
    sx, sy, ss = 26 * k, 26 * k, 82 * k
    draw_seal(draw, sx, sy, ss, 13 * k, SEAL, PAPER_TOP)

    # the name and what the tool does
    name_font = ImageFont.truetype(SERIF, 44 * k)
    draw.text((130 * k, 60 * k), "Lorvane", font=name_font, fill=INK,
              anchor="ls")
    sub_font = ImageFont.truetype(CJK, 17 * k)
    draw.text((132 * k, 96 * k), "人名  ·  笔画排序", font=sub_font,
              fill=MUTED, anchor="ls")

    # the five strokes, each in a writing square
    cell, gap, x0, y0 = 70, 12, 412, 30
    assert x0 + 5 * cell + 4 * gap < VISIBLE_WIDTH, "strokes would be cut off"
    for i, (path, width) in enumerate(strokes(cell * k)):
        x = (x0 + i * (cell + gap)) * k
        draw_cell_guides(draw, x, y0 * k, cell * k, k)
        shifted = [(px + x, py + y0 * k) for px, py in path]
        brush(draw, shifted, width, INK)

    # a quiet rule under everything, across the whole picture
    draw.rectangle((0, (h - 3) * k, w * k, h * k), fill=INK)

    img = img.resize((w * scale, h * scale), Image.LANCZOS)
    return img.quantize(colors=256, method=Image.MEDIANCUT, dither=Image.NONE)


def person(unit):
    """The seal's mark: 人, a falling stroke and a widening press."""
    u = unit
    s = lambda *pts: [(x * u, y * u) for x, y in pts]
    w = u / 7
    return [
        (bezier(s((0.52, 0.12), (0.5, 0.58), (0.14, 0.86))),
         press(w * 1.1, w * 0.9, w * 0.25)),
        (bezier(s((0.5, 0.4), (0.64, 0.7), (0.88, 0.84))),
         press(w * 0.5, w * 0.9, w * 1.25)),
    ]


def draw_seal(draw, x, y, size, radius, colour, mark_colour, grow=1.0):
    draw.rounded_rectangle((x, y, x + size, y + size), radius=radius,
                           fill=colour)
    cell = size * 0.76
    off = (size - cell) / 2
    for path, width in person(cell):
        moved = [(x + off + px, y + off + py) for px, py in path]
        brush(draw, moved, lambda t, f=width: f(t) * grow, mark_colour)


def make_icon(size, scale=1):
    """The icon of `size` pixels, `scale` device pixels to each pixel; the
    design follows `size`."""
    k = max(8, 1024 // (size * scale))
    big = size * scale * k
    img = Image.new("RGBA", (big, big), (0, 0, 0, 0))
    draw = ImageDraw.Draw(img)
    # Small icons fill their square and carry a bolder mark to stay legible.
    margin = 0 if size <= 16 else big * 0.04
    grow = {16: 1.45, 32: 1.2}.get(size, 1.0)
    draw_seal(draw, margin, margin, big - 2 * margin, big * 0.16, SEAL,
              PAPER_TOP, grow)
    img = img.resize((size * scale, size * scale), Image.LANCZOS)
    return img.quantize(colors=256, method=Image.FASTOCTREE, dither=Image.NONE)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else HERE
    make_banner().save(os.path.join(out, "banner.png"), optimize=True)
    make_banner(2).save(os.path.join(out, "banner@2x.png"), optimize=True)
    for size in ICON_SIZES:
        make_icon(size).save(os.path.join(out, f"icon_{size}.png"),
                             optimize=True)
        make_icon(size, 2).save(os.path.join(out, f"icon_{size}@2x.png"),
                                optimize=True)


if __name__ == "__main__":
    main()
