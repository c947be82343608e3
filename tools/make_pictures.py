#!/usr/bin/env python3
"""Draws the program's pictures and writes them under assets/.

    ball.gif     28 x 28, 16 colours, entry 1 = (0, 123, 0) transparent
    logo.gif     162 x 142, 256 colours, entry 255 transparent
    rotelia.ico  32 x 32, 4 bits per pixel, standard 16-colour palette, 1-bit mask
    rotelia.png  the same icon for the desktop's icon theme

Only the standard library: Qt reads GIF and ICO but writes neither, so the encoders are here.
The output is committed; run this again only when a picture is to change.
"""

import math
import os
import struct
import sys
import zlib

ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")


# ---- encoders ---------------------------------------------------------------------------

def lzw_codes(indices, min_code_size):
    """GIF's variable-length LZW, as (code, width) pairs, restarting when the table is full."""
    clear = 1 << min_code_size
    end = clear + 1
    width = min_code_size + 1
    table = {(i,): i for i in range(clear)}
    next_code = end + 1
    out = [(clear, width)]
    current = ()
    for index in indices:
        candidate = current + (index,)
        if candidate in table:
            current = candidate
            continue
        out.append((table[current], width))
        if next_code < 4096:
            table[candidate] = next_code
            next_code += 1
            if next_code > (1 << width) and width < 12:
                width += 1
        else:
            out.append((clear, width))
            table = {(i,): i for i in range(clear)}
            next_code = end + 1
            width = min_code_size + 1
        current = (index,)
    if current:
        out.append((table[current], width))
        # The decoder adds an entry for this last code too; the end code follows its width.
        if next_code < 4096:
            next_code += 1
            if next_code > (1 << width) and width < 12:
                width += 1
    out.append((end, width))
    return out


def pack_codes(codes):
    data = bytearray()
    bits = 0
    count = 0
    for code, width in codes:
        bits |= code << count
        count += width
        while count >= 8:
            data.append(bits & 0xFF)
            bits >>= 8
            count -= 8
    if count:
        data.append(bits & 0xFF)
    return bytes(data)


def gif(width, height, palette, pixels, transparent):
    """One frame, global palette, not interlaced, with a transparent colour."""
    size_field = max(0, (len(palette) - 1).bit_length() - 1)
    entries = 1 << (size_field + 1)
    assert entries == len(palette), "palette must have a power-of-two length"
    min_code_size = max(2, size_field + 1)
    out = bytearray(b"GIF89a")
    out += struct.pack("<HHBBB", width, height, 0x80 | (7 << 4) | size_field, 0, 0)
    for r, g, b in palette:
        out += bytes((r, g, b))
    out += struct.pack("<BBBBHBB", 0x21, 0xF9, 4, 0x01, 0, transparent, 0)
    out += struct.pack("<BHHHHB", 0x2C, 0, 0, width, height, 0)
    out.append(min_code_size)
    data = pack_codes(lzw_codes(pixels, min_code_size))
    for start in range(0, len(data), 255):
        block = data[start:start + 255]
        out.append(len(block))
        out += block
    out.append(0)
    out.append(0x3B)
    return bytes(out)


def ico_4bit(size, palette, pixels, opaque):
    """A single-image icon: 4-bit colour bitmap plus a 1-bit AND mask, rows bottom-up."""
    row_colour = size // 2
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
    assert len(colour) == size * row_colour
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 4, 0, len(colour) + len(mask),
                         0, 0, 16, 0)
    table = b"".join(bytes((b, g, r, 0)) for r, g, b in palette)
    image = header + table + bytes(colour) + bytes(mask)
    directory = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", size, size, 16, 0, 1, 4, len(image), 6 + 16)
    return directory + entry + image


def png_rgba(width, height, rgba):
    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data
                + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))
    raw = bytearray()
    for y in range(height):
        raw.append(0)
        for x in range(width):
            raw += bytes(rgba[y * width + x])
    return (b"\x89PNG\r\n\x1a\n"
            + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(bytes(raw), 9))
            + chunk(b"IEND", b""))


# ---- ball -------------------------------------------------------------------------------

BALL_SIZE = 28
BALL_TRANSPARENT = 1
# An off-centre disc of this radius covers exactly 615 of the 784 pixels, leaving the 169
# around it transparent.
BALL_CENTRE = (13.8, 13.7)
BALL_RADIUS = 13.97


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


def draw_ball():
    # 0 black for the patches and the rim, 1 the transparent green, 2..15 white to grey.
    shades = [(255 - 9 * k, 255 - 9 * k, 255 - 8 * k) for k in range(14)]
    palette = [(0, 0, 0), (0, 123, 0)] + shades
    cx, cy = BALL_CENTRE
    patches = [pentagon(cx, cy + 0.5, 3.9, -math.pi / 2)]
    for k in range(5):
        a = -math.pi / 2 + math.pi / 5 + k * 2 * math.pi / 5
        patches.append(pentagon(cx + 12 * math.cos(a), cy + 12 * math.sin(a), 3.6, a))
    pixels = []
    for y in range(BALL_SIZE):
        for x in range(BALL_SIZE):
            px, py = x + 0.5, y + 0.5
            d = math.hypot(px - cx, py - cy)
            if d > BALL_RADIUS:
                pixels.append(BALL_TRANSPARENT)
            elif d > BALL_RADIUS - 0.9 or any(point_in_polygon(px, py, p) for p in patches):
                pixels.append(0)
            else:
                # White at the top shading to grey at the bottom.
                shade = int(round((y / (BALL_SIZE - 1)) * 13))
                pixels.append(2 + shade)
    assert pixels.count(BALL_TRANSPARENT) == 169, pixels.count(BALL_TRANSPARENT)
    return gif(BALL_SIZE, BALL_SIZE, palette, pixels, BALL_TRANSPARENT)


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
    return gif(LOGO_W, LOGO_H, palette, pixels, LOGO_TRANSPARENT)


# ---- icon -------------------------------------------------------------------------------

STANDARD_16 = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
BLACK, NAVY, GREY, SILVER, RED, WHITE, BLUE = 0, 4, 8, 7, 9, 15, 12


def draw_icon():
    """A ball on its circle, with the circle's crossing axes."""
    size = 32
    cx, cy, ring = 15.5, 15.5, 11.0
    bx, by = cx + ring * math.cos(math.radians(40)), cy - ring * math.sin(math.radians(40))
    pixels, opaque = [], []
    for y in range(size):
        for x in range(size):
            px, py = x + 0.5, y + 0.5
            d = math.hypot(px - cx, py - cy)
            db = math.hypot(px - bx, py - by)
            if db < 5.2:
                colour = BLACK if db > 4.3 else (WHITE if py < by - 1 else SILVER)
                if db < 1.6:
                    colour = BLACK
            elif abs(d - ring) < 1.3:
                colour = BLUE if abs(d - ring) < 0.7 else NAVY
            elif (abs(py - cy) < 0.6 and abs(px - cx) < 15) or (abs(px - cx) < 0.6
                                                                and abs(py - cy) < 15):
                colour = GREY
            else:
                colour = None
            opaque.append(colour is not None)
            pixels.append(BLACK if colour is None else colour)
    rgba = [(*STANDARD_16[p], 255) if o else (0, 0, 0, 0) for p, o in zip(pixels, opaque)]
    return ico_4bit(size, STANDARD_16, pixels, opaque), png_rgba(size, size, rgba)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else ASSETS
    icon, icon_png = draw_icon()
    files = {
        "ball.gif": draw_ball(),
        "logo.gif": draw_logo(),
        "rotelia.ico": icon,
        "rotelia.png": icon_png,
    }
    for name, data in files.items():
        with open(os.path.join(out, name), "wb") as f:
            f.write(data)
        print(f"{name}: {len(data)} bytes")


if __name__ == "__main__":
    main()
