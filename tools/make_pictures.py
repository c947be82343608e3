#!/usr/bin/python3
"""Draws the program's pictures and writes them under assets/.

    ball.gif             28 x 28, 16 colours, entry 1 = (0, 123, 0) transparent
    ball@2x.png          the ball at 56 x 56, with smooth edges, for screens at twice the density
    ball@3x.png          the ball at 84 x 84
    logo.gif             162 x 142, 256 colours, entry 255 transparent
    rotelia.ico          32 x 32, 4 bits per pixel, standard 16-colour palette, 1-bit mask
    icons/rotelia-N.png  the icon drawn smoothly at N x N for the desktop (16 to 256)
    rotelia-window.ico   the same drawings at 16, 24, 48 and 64 for the windows' icon, as
                         uncompressed 32-bit bitmaps: they are decoded at every start

and, for the test of a school's own title window, tests/branding/escuela.gif: a school's crest.

GIF and PNG are written by Pillow (Debian's python3-pil, for Debian's own Python 3). Pillow
writes icon entries only as PNG or as 8- and 32-bit bitmaps without a transparency mask, so the
16-colour icon with its mask that the program file carries is written here, in ico_4bit().
The output is committed; run this again only when a picture is to change.
"""

import io
import math
import os
import struct
import sys

from PIL import Image

ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")
ICON_SIZES = (16, 22, 24, 32, 48, 64, 96, 128, 256)
WINDOW_ICON_SIZES = (16, 24, 48, 64)


def paletted(width, height, palette, pixels):
    image = Image.new("P", (width, height))
    image.putpalette([channel for colour in palette for channel in colour])
    image.putdata(pixels)
    return image


def gif_bytes(image, transparent):
    """One frame, global palette of the image's own length, not interlaced."""
    out = io.BytesIO()
    image.save(out, "GIF", transparency=transparent, interlace=False, optimize=False)
    return out.getvalue()


def png_bytes(image):
    out = io.BytesIO()
    image.save(out, "PNG", optimize=True)
    return out.getvalue()


def supersampled(size, scale, colour_at, samples=4):
    """An RGBA picture of size x size pixels of a drawing given in units of 1/scale pixel:
    colour_at(x, y) is an (r, g, b) or None (clear) at a point in drawing units."""
    image = Image.new("RGBA", (size, size))
    data = []
    n = samples * samples
    for y in range(size):
        for x in range(size):
            total = [0, 0, 0]
            covered = 0
            for sy in range(samples):
                for sx in range(samples):
                    c = colour_at((x + (sx + 0.5) / samples) / scale,
                                  (y + (sy + 0.5) / samples) / scale)
                    if c is not None:
                        covered += 1
                        for k in range(3):
                            total[k] += c[k]
            if covered:
                data.append(tuple(round(t / covered) for t in total)
                            + (round(255 * covered / n),))
            else:
                data.append((0, 0, 0, 0))
    image.putdata(data)
    return image


def ico_4bit(size, palette, pixels, opaque):
    """A single-image icon: 4-bit colour bitmap plus a 1-bit AND mask, rows bottom-up."""
    row_mask = ((size + 31) // 32) * 4
    colour = bytearray()
    mask = bytearray()
    for y in reversed(range(size)):
        for x in range(0, size, 2):
            i = y * size + x
            colour.append((pixels[i] << 4) | pixels[i + 1])
        bits = bytearray(row_mask)
        for x in range(size):
            if not opaque[y * size + x]:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bits
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 4, 0, len(colour) + len(mask),
                         0, 0, 16, 0)
    table = b"".join(bytes((b, g, r, 0)) for r, g, b in palette)
    image = header + table + bytes(colour) + bytes(mask)
    directory = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", size, size, 16, 0, 1, 4, len(image), 6 + 16)
    return directory + entry + image


# ---- ball -------------------------------------------------------------------------------

BALL_SIZE = 28
BALL_TRANSPARENT = 1
# An off-centre disc of this radius covers exactly 615 of the 784 pixels, leaving the 169
# around it transparent.
BALL_CENTRE = (13.8, 13.7)
BALL_RADIUS = 13.97
# 0 black for the patches and the rim, 1 the transparent green, 2..15 white to grey.
BALL_SHADES = [(255 - 9 * k, 255 - 9 * k, 255 - 8 * k) for k in range(14)]
BALL_PALETTE = [(0, 0, 0), (0, 123, 0)] + BALL_SHADES


def point_in_polygon(x, y, polygon):
    inside = False
    j = len(polygon) - 1
    for i in range(len(polygon)):
        xi, yi = polygon[i]
        xj, yj = polygon[j]
        if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
            inside = not inside
        j = i
    return inside


def pentagon(cx, cy, r, turn):
    return [(cx + r * math.cos(turn + k * 2 * math.pi / 5),
             cy + r * math.sin(turn + k * 2 * math.pi / 5)) for k in range(5)]


def ball_patches():
    cx, cy = BALL_CENTRE
    patches = [pentagon(cx, cy + 0.5, 3.9, -math.pi / 2)]
    for k in range(5):
        a = -math.pi / 2 + math.pi / 5 + k * 2 * math.pi / 5
        patches.append(pentagon(cx + 12 * math.cos(a), cy + 12 * math.sin(a), 3.6, a))
    return patches


def ball_index(px, py, patches):
    """The palette entry at a point of the 28-unit ball."""
    d = math.hypot(px - BALL_CENTRE[0], py - BALL_CENTRE[1])
    if d > BALL_RADIUS:
        return BALL_TRANSPARENT
    if d > BALL_RADIUS - 0.9 or any(point_in_polygon(px, py, p) for p in patches):
        return 0
    # White at the top shading to grey at the bottom.
    row = min(max(py - 0.5, 0), BALL_SIZE - 1)
    return 2 + int(round(row / (BALL_SIZE - 1) * 13))


def draw_ball():
    patches = ball_patches()
    pixels = [ball_index(x + 0.5, y + 0.5, patches)
              for y in range(BALL_SIZE) for x in range(BALL_SIZE)]
    assert pixels.count(BALL_TRANSPARENT) == 169, pixels.count(BALL_TRANSPARENT)
    return gif_bytes(paletted(BALL_SIZE, BALL_SIZE, BALL_PALETTE, pixels), BALL_TRANSPARENT)


def draw_ball_at(scale):
    patches = ball_patches()

    # The same ball with its shading continuous instead of in fourteen steps.
    def colour_at(x, y):
        index = ball_index(x, y, patches)
        if index == BALL_TRANSPARENT:
            return None
        if index == 0:
            return BALL_PALETTE[0]
        k = min(max(y - 0.5, 0), BALL_SIZE - 1) / (BALL_SIZE - 1) * 13
        return (255 - 9 * k, 255 - 9 * k, 255 - 8 * k)

    return png_bytes(supersampled(BALL_SIZE * scale, scale, colour_at))


# ---- logo -------------------------------------------------------------------------------

LOGO_W, LOGO_H = 162, 142
LOGO_TRANSPARENT = 255


def draw_logo():
    """The maker's mark: a blue ring crossed by two axes, an orbiting ball and a rising arc."""
    # 0..199 a ramp from white to deep blue, 200..254 a ramp from yellow to orange, 255 clear.
    palette = []
    for k in range(200):
        f = k / 199
        palette.append((int(255 * (1 - f)), int(255 * (1 - f) + 60 * f), int(255 - 120 * f)))
    for k in range(55):
        f = k / 54
        palette.append((255, int(220 - 100 * f), int(40 * (1 - f))))
    palette.append((0, 123, 0))
    assert len(palette) == 256

    cx, cy, ring = 81.0, 71.0, 52.0
    ball_angle = math.radians(35)
    bx, by = cx + ring * math.cos(ball_angle), cy - ring * math.sin(ball_angle)
    samples = 4
    pixels = []
    for y in range(LOGO_H):
        for x in range(LOGO_W):
            blue = 0.0
            gold = 0.0
            for sy in range(samples):
                for sx in range(samples):
                    px = x + (sx + 0.5) / samples
                    py = y + (sy + 0.5) / samples
                    d = math.hypot(px - cx, py - cy)
                    on_ring = abs(d - ring) < 4.5
                    on_axes = (abs(py - cy) < 1.5 and abs(px - cx) < ring + 16) or \
                              (abs(px - cx) < 1.5 and abs(py - cy) < ring + 12)
                    angle = math.atan2(cy - py, px - cx)
                    on_arc = abs(d - 30) < 3 and 0.2 < angle < 2.6
                    on_ball = math.hypot(px - bx, py - by) < 11
                    if on_ball:
                        gold += 1
                    elif on_ring or on_axes or on_arc:
                        blue += 1
            n = samples * samples
            if gold:
                pixels.append(200 + int(54 * (1 - gold / n)) if gold < n else 200)
            elif blue:
                pixels.append(int(199 * blue / n))
            else:
                pixels.append(LOGO_TRANSPARENT)
    return gif_bytes(paletted(LOGO_W, LOGO_H, palette, pixels), LOGO_TRANSPARENT)


# ---- icon -------------------------------------------------------------------------------

STANDARD_16 = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
BLACK, NAVY, GREY, SILVER, RED, WHITE, BLUE = 0, 4, 8, 7, 9, 15, 12
ICON_UNITS = 32


def icon_index(px, py, pixel=1.0):
    """The standard colour at a point of the 32-unit icon, or None where it is clear: a ball on
    its circle, with the circle's crossing axes. pixel is how many units a pixel spans: the
    ring and the axes are never drawn thinner than a pixel and a half and a pixel."""
    cx, cy, ring = 15.5, 15.5, 11.0
    ring_half = max(1.3, 0.75 * pixel)
    axis_half = max(0.6, 0.5 * pixel)
    bx, by = cx + ring * math.cos(math.radians(40)), cy - ring * math.sin(math.radians(40))
    d = math.hypot(px - cx, py - cy)
    db = math.hypot(px - bx, py - by)
    if db < 5.2:
        if db < 1.6 or db > 4.3:
            return BLACK
        return WHITE if py < by - 1 else SILVER
    if abs(d - ring) < ring_half:
        return BLUE if abs(d - ring) < max(0.7, 0.4 * pixel) else NAVY
    if (abs(py - cy) < axis_half and abs(px - cx) < 15) or \
            (abs(px - cx) < axis_half and abs(py - cy) < 15):
        return GREY
    return None


def draw_icon():
    size = ICON_UNITS
    indices = [icon_index(x + 0.5, y + 0.5) for y in range(size) for x in range(size)]
    opaque = [i is not None for i in indices]
    pixels = [BLACK if i is None else i for i in indices]
    return ico_4bit(size, STANDARD_16, pixels, opaque)


def draw_icon_at(size):
    # Drawn in the icon's 32 units; the axes and the ring keep at least a pixel's width at 16.
    def colour_at(x, y):
        index = icon_index(x, y, ICON_UNITS / size)
        return None if index is None else STANDARD_16[index]

    return png_bytes(supersampled(size, size / ICON_UNITS, colour_at, samples=6))


# ---- a school's crest, for the branding test --------------------------------------------

def draw_school_crest():
    """A green shield with a white book on it, 120 x 100, 4 colours, entry 3 transparent."""
    width, height = 120, 100
    palette = [(20, 110, 60), (255, 255, 255), (200, 160, 30), (0, 0, 0)]
    pixels = []
    for y in range(height):
        for x in range(width):
            px, py = x + 0.5 - width / 2, y + 0.5
            half = 42 if py < 60 else 42 * math.sqrt(max(0.0, 1 - ((py - 60) / 38) ** 2))
            if abs(px) > half or py < 4 or py > 98:
                pixels.append(3)
            elif abs(px) > half - 4 or py < 8:
                pixels.append(2)
            elif 30 < py < 62 and 4 < abs(px) < 30:
                pixels.append(1)
            else:
                pixels.append(0)
    return gif_bytes(paletted(width, height, palette, pixels), 3)


def window_icon(pngs):
    """One icon file holding the given PNG drawings as 32-bit bitmaps with their alpha."""
    images = [Image.open(io.BytesIO(pngs[size])).convert("RGBA") for size in WINDOW_ICON_SIZES]
    out = io.BytesIO()
    images[-1].save(out, "ICO", sizes=[image.size for image in images],
                    append_images=images[:-1], bitmap_format="bmp")
    return out.getvalue()


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else ASSETS
    os.makedirs(os.path.join(out, "icons"), exist_ok=True)
    files = {
        "ball.gif": draw_ball(),
        "ball@2x.png": draw_ball_at(2),
        "ball@3x.png": draw_ball_at(3),
        "logo.gif": draw_logo(),
        "rotelia.ico": draw_icon(),
    }
    drawn = {size: draw_icon_at(size) for size in ICON_SIZES}
    for size in ICON_SIZES:
        files[f"icons/rotelia-{size}.png"] = drawn[size]
    files["rotelia-window.ico"] = window_icon(drawn)
    for name, data in files.items():
        with open(os.path.join(out, name), "wb") as f:
            f.write(data)
        print(f"{name}: {len(data)} bytes")
    crest = os.path.join(out, "..", "tests", "branding", "escuela.gif")
    os.makedirs(os.path.dirname(crest), exist_ok=True)
    with open(crest, "wb") as f:
        f.write(draw_school_crest())
    print(f"{os.path.relpath(crest, out)}: {os.path.getsize(crest)} bytes")


if __name__ == "__main__":
    main()
