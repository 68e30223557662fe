#!/usr/bin/env python3
"""Draws the library's pictures (bitmaps, cursors, the help-tip icon) as small PNG files.

Run from anywhere; it writes next to itself into bitmaps/, cursors/ and icons/. The pictures are
pixel art kept here as text so that a change is reviewable; the PNG files are what the build
compiles in.
"""
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))

# Colours as (r, g, b, a).
FACE = (192, 192, 192, 255)
SHADOW = (128, 128, 128, 255)
HILITE = (255, 255, 255, 255)
DARK = (0, 0, 0, 255)
WHITE = (255, 255, 255, 255)
BLACK = (0, 0, 0, 255)
GREEN = (0, 128, 0, 255)
BLUE = (0, 0, 255, 255)
NAVY = (0, 0, 128, 255)
CLEAR = (0, 0, 0, 0)
TEAL = (0, 128, 128, 255)  # mask colour of the swatch list (COLORREF 0x808000)
# Bitmaps are copied as they are (no transparency): what lies around a round picture has the
# colour of an editable cell, the grid's default cell background (COLORREF 0xFAFAE1).
CELL = (225, 250, 250, 255)


def write_png(path, pixels):
    height = len(pixels)
    width = len(pixels[0])
    raw = bytearray()
    for row in pixels:
        raw.append(0)
        for r, g, b, a in row:
            raw += bytes((r, g, b, a))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(raw), 9))
    png += chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def from_art(art, legend):
    rows = [line for line in art.strip("\n").split("\n")]
    width = max(len(r) for r in rows)
    return [[legend[ch] for ch in r.ljust(width, " ")] for r in rows]


def button_face(width, height):
    """A raised button face: highlight top-left, shadow and dark bottom-right."""
    px = [[FACE for _ in range(width)] for _ in range(height)]
    for x in range(width):
        px[0][x] = HILITE
        px[height - 1][x] = DARK
        px[height - 2][x] = SHADOW if 0 < x < width - 1 else px[height - 2][x]
    for y in range(height):
        px[y][0] = HILITE
        px[y][width - 1] = DARK
        if 0 < y < height - 1:
            px[y][width - 2] = SHADOW
    px[height - 1][0] = HILITE
    return px


def overlay(px, art, legend, ox, oy):
    for y, line in enumerate(art.strip("\n").split("\n")):
        for x, ch in enumerate(line):
            if ch != " ":
                px[oy + y][ox + x] = legend[ch]
    return px


LEGEND = {" ": CLEAR, ".": WHITE, "#": BLACK, "g": GREEN, "b": BLUE, "s": SHADOW, "f": FACE, "w": WHITE,
          "n": NAVY, "k": DARK}


def bitmaps():
    out = {}
    # 17126: eleven 12 x 11 colour swatches (ByBlock, Red, Yellow, Green, Cyan, Blue, Magenta,
    # White, 8, 9, Select Color...), teal where the list shows the background.
    swatches = [None, (255, 0, 0), (255, 255, 0), (0, 255, 0), (0, 255, 255), (0, 0, 255), (255, 0, 255),
                (255, 255, 255), (128, 128, 128), (192, 192, 192), None]
    strip = [[TEAL for _ in range(12 * 11)] for _ in range(11)]
    for i, colour in enumerate(swatches):
        ox = i * 12
        for y in range(1, 10):
            for x in range(1, 11):
                edge = y in (1, 9) or x in (1, 10)
                if edge:
                    strip[y][ox + x] = BLACK
                elif colour is not None:
                    strip[y][ox + x] = colour + (255,)
                elif i == 0:
                    # ByBlock: half black, half white.
                    strip[y][ox + x] = BLACK if x + y < 11 else WHITE
                else:
                    strip[y][ox + x] = WHITE
        if i == 10:
            for x in (3, 5, 7):
                strip[7][ox + x] = BLACK
    out[17126] = strip

    # 17127 / 17128: the two palette strips, 23 hue columns by 5 shades each (175 x 34).
    def hue(h):
        h = h % 360
        c = 255
        x = int(c * (1 - abs((h / 60.0) % 2 - 1)))
        if h < 60:
            return (c, x, 0)
        if h < 120:
            return (x, c, 0)
        if h < 180:
            return (0, c, x)
        if h < 240:
            return (0, x, c)
        if h < 300:
            return (x, 0, c)
        return (c, 0, x)

    for rid, shades in ((17127, (1.0, 0.85, 0.7)), (17128, (0.55, 0.4, 0.3))):
        px = [[FACE for _ in range(175)] for _ in range(34)]
        rows = 5 if rid == 17127 else 5
        for col in range(23):
            base = hue(col * 360 // 24)
            for r in range(rows):
                k = shades[min(r // 2, len(shades) - 1)]
                pale = (r % 2) * 0.5
                colour = tuple(int((v * k) * (1 - pale) + 255 * k * pale) for v in base) + (255,)
                for y in range(1 + r * 6 + 1, 1 + r * 6 + 6):
                    for x in range(1 + col * 7 + 1, 1 + col * 7 + 7):
                        if y < 34 and x < 175:
                            px[y][x] = colour
        out[rid] = px

    # 17129: green down arrow on a button face.
    out[17129] = overlay(button_face(16, 16), """
ggggggg
 ggggg
  ggg
   g
""", LEGEND, 4, 6)
    # 17130: blue plus on a button face.
    out[17130] = overlay(button_face(16, 16), """
  bb
  bb
bbbbbb
bbbbbb
  bb
  bb
""", LEGEND, 5, 5)
    # 17139: green dots on a button face.
    out[17139] = overlay(button_face(16, 16), """
gg gg gg
gg gg gg
""", LEGEND, 3, 9)

    radio = """
    ssss
  ss....ss
 s........s
 s........s
s..........s
s..........s
s..........s
s..........s
 s........s
 s........s
  ss....ss
    ssss
"""
    dot = """
 ##
####
####
 ##
"""
    rl = dict(LEGEND)
    rl[" "] = CELL
    off = from_art(radio.ljust(0), rl)
    off = [row + [CELL] * (13 - len(row)) for row in off] + [[CELL] * 13]
    out[17131] = off
    on = [list(r) for r in off]
    overlay(on, dot, LEGEND, 4, 4)
    out[17132] = on

    box = [[WHITE for _ in range(13)] for _ in range(13)]
    for i in range(13):
        box[0][i] = SHADOW
        box[i][0] = SHADOW
        box[12][i] = SHADOW
        box[i][12] = SHADOW
    out[17133] = box
    ticked = [list(r) for r in box]
    overlay(ticked, """
      #
     ##
#   ###
## ###
#####
 ###
  #
""", LEGEND, 3, 3)
    out[17134] = ticked

    circle = """
    ssssss
  ss......ss
 s..........s
 s..........s
s............s
s............s
s............s
s............s
s............s
s............s
 s..........s
 s..........s
  ss......ss
    ssssss
"""
    plus = from_art(circle, rl)
    plus = [[CELL] * 16] + [[CELL] + row + [CELL] * (15 - len(row)) for row in plus] + [[CELL] * 16]
    minus = [list(r) for r in plus]
    for x in range(4, 12):
        plus[7][x] = plus[8][x] = BLACK
        minus[7][x] = minus[8][x] = BLACK
    for y in range(4, 12):
        plus[y][7] = plus[y][8] = BLACK
    out[17135] = plus
    out[17136] = minus

    tee = [[CELL for _ in range(16)] for _ in range(16)]
    ell = [[CELL for _ in range(16)] for _ in range(16)]
    for y in range(16):
        if y % 2 == 0:
            tee[y][7] = SHADOW
            if y <= 8:
                ell[y][7] = SHADOW
    for x in range(7, 16):
        if x % 2 == 1:
            tee[8][x] = SHADOW
            ell[8][x] = SHADOW
    out[17137] = tee
    out[17138] = ell
    return out


def cursors():
    out = {}
    cross = [[CLEAR for _ in range(32)] for _ in range(32)]
    for i in range(6, 26):
        for j in range(13, 19):
            edge = j in (13, 18) or i in (6, 25)
            cross[i][j] = BLACK if edge else WHITE
            cross[j][i] = BLACK if edge else WHITE
    for i in range(14, 18):
        for j in range(14, 18):
            cross[i][j] = WHITE
    out[17107] = cross

    hand = """
     ##
    #..#
    #..#
    #..#
    #..###
    #..#..###
 ## #..#..#..##
#..##..#..#..#.#
#...#........#.#
 #..#..........#
  #............#
  #...........#
   #..........#
   #.........#
    #........#
    #........#
    ##########
"""
    px = [[CLEAR for _ in range(32)] for _ in range(32)]
    overlay(px, hand, {".": WHITE, "#": BLACK}, 8, 7)
    out[17118] = px

    arrow = """
#
##
#.#
#..#
#...#
#....#
#.....#
#......#
#.......#
#........#
#.....#####
#..#..#
#.# #..#
##  #..#
#    #..#
     #..#
      ##
"""
    for rid, extra in ((17119, "box"), (17120, "circle")):
        px = [[CLEAR for _ in range(32)] for _ in range(32)]
        overlay(px, arrow, {".": WHITE, "#": BLACK}, 0, 0)
        if extra == "box":
            overlay(px, """
#######
#.....#
#.....#
#.....#
#.....#
#.....#
#######
""", {".": WHITE, "#": BLACK}, 13, 13)
        else:
            overlay(px, """
  ###
 #...#
#.....#
#.....#
#.....#
 #...#
  ###
""", {".": WHITE, "#": BLACK}, 13, 13)
        out[rid] = px
    return out


def icons():
    # 139: the help tip's 32 x 32 icon, a blue disc with a white "i".
    px = [[CLEAR for _ in range(32)] for _ in range(32)]
    for y in range(32):
        for x in range(32):
            dx = x - 15.5
            dy = y - 15.5
            d = dx * dx + dy * dy
            if d <= 15 * 15:
                px[y][x] = (0, 64, 192, 255) if d > 13 * 13 else (32, 112, 232, 255)
    for y in range(7, 11):
        for x in range(14, 18):
            px[y][x] = WHITE
    for y in range(13, 25):
        for x in range(14, 18):
            px[y][x] = WHITE
    for x in range(12, 20):
        px[24][x] = WHITE
        px[25][x] = WHITE
    return {139: px}


def main():
    for folder, pictures in (("bitmaps", bitmaps()), ("cursors", cursors()), ("icons", icons())):
        os.makedirs(os.path.join(HERE, folder), exist_ok=True)
        for rid, px in pictures.items():
            write_png(os.path.join(HERE, folder, "%d.png" % rid), px)


if __name__ == "__main__":
    main()
