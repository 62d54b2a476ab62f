#!/usr/bin/env python3
"""Draws the glyph strip of check boxes and radio buttons: 12 columns (the drawing states: checked, unchecked
and third state, each normal, pressed, disabled and hot) and 14 rows of 13 x 13 cells, written as a 4-bit BMP
whose palette holds the key colours that the library replaces by the style's glyph colours. Even rows are check
boxes, odd rows radio buttons. A second cell size gives the strip that screens of 144 dpi use, where 13-pixel
cells would be stretched unevenly. Run it again after changing a design:

    python3 resources/icons/make_option_glyphs.py resources/icons/option_glyphs.bmp
    python3 resources/icons/make_option_glyphs.py resources/icons/option_glyphs_20.bmp 20
"""
import struct
import sys

CELL = int(sys.argv[2]) if len(sys.argv) > 2 else 13
# The designs are drawn on 13-pixel cells; other sizes scale them.
SCALE = CELL / 13.0
COLUMNS = 12
ROWS = 14

# The key colours, in the library's order; each becomes one of the style's colours when the strip is loaded.
GREY, WHITE, SILVER, YELLOW, GREEN, RED, MAGENTA, BLACK = range(8)
PALETTE = [(0x80, 0x80, 0x80), (0xFF, 0xFF, 0xFF), (0xC0, 0xC0, 0xC0), (0xFF, 0xFF, 0x00), (0x00, 0xFF, 0x00),
           (0xFF, 0x00, 0x00), (0xFF, 0x00, 0xFF), (0x00, 0x00, 0x00)]
# What each key becomes: GREY the box's face, YELLOW its border, GREEN the pressed or disabled face, RED the mark,
# WHITE the hot border; MAGENTA stays transparent.
FACE, BORDER, DIMMED, MARK, HOT = GREY, YELLOW, GREEN, RED, WHITE

# Positions in a check state's group: normal, pressed, disabled, hot.
NORMAL, PRESSED, DISABLED, HOTSTATE = range(4)
CHECKED, UNCHECKED, THIRD = range(3)

CHECK_MARK = [(3, 6), (4, 7), (5, 8), (6, 7), (7, 6), (8, 5), (9, 4),
              (3, 5), (4, 6), (5, 7), (6, 6), (7, 5), (8, 4), (9, 3)]


def check_cell(value, position):
    px = [[MAGENTA] * CELL for _ in range(CELL)]
    border = HOT if position == HOTSTATE else BORDER
    face = DIMMED if position in (PRESSED, DISABLED) else FACE
    mark = BORDER if position == DISABLED else MARK
    for y in range(CELL):
        for x in range(CELL):
            edge = x in (0, CELL - 1) or y in (0, CELL - 1)
            px[y][x] = border if edge else face
    if value == CHECKED and CELL == 13:
        for x, y in CHECK_MARK:
            px[y + 1][x] = mark
    elif value == CHECKED:
        # The same tick, its two strokes as thick lines through the middles of the 13-pixel design.
        strokes = [((3.0, 6.5), (5.0, 8.5)), ((5.0, 8.5), (9.0, 4.5))]
        half = 0.8 * SCALE
        for y in range(1, CELL - 1):
            for x in range(1, CELL - 1):
                cx, cy = (x + 0.5) / SCALE - 0.5, (y + 0.5) / SCALE - 0.5
                if any(segment_distance(cx, cy, a, b) * SCALE <= half for a, b in strokes):
                    px[y][x] = mark
    elif value == THIRD:
        low, high = round(4 * SCALE), CELL - round(4 * SCALE)
        for y in range(low, high):
            for x in range(low, high):
                px[y][x] = mark
    return px


def segment_distance(x, y, a, b):
    (ax, ay), (bx, by) = a, b
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
    return ((x - ax - t * dx) ** 2 + (y - ay - t * dy) ** 2) ** 0.5


def radio_cell(value, position):
    px = [[MAGENTA] * CELL for _ in range(CELL)]
    border = HOT if position == HOTSTATE else BORDER
    face = DIMMED if position in (PRESSED, DISABLED) else FACE
    mark = BORDER if position == DISABLED else MARK
    c = (CELL - 1) / 2.0
    for y in range(CELL):
        for x in range(CELL):
            d = ((x - c) ** 2 + (y - c) ** 2) ** 0.5
            if d <= 6.3 * SCALE:
                px[y][x] = border if d > 6.3 * SCALE - 1.1 * SCALE**0.5 else face
            if value != UNCHECKED and d <= 2.6 * SCALE:
                px[y][x] = mark
    return px


def strip():
    rows = []
    for row in range(ROWS):
        draw = check_cell if row % 2 == 0 else radio_cell
        cells = [draw(value, position) for value in (CHECKED, UNCHECKED, THIRD) for position in range(4)]
        for y in range(CELL):
            rows.append([cells[k][y][x] for k in range(COLUMNS) for x in range(CELL)])
    return rows


def write_bmp(path, rows):
    width, height = COLUMNS * CELL, ROWS * CELL
    stride = ((width * 4 + 31) // 32) * 4
    data = bytearray()
    for line in reversed(rows):  # bottom-up
        packed = bytearray(stride)
        for x, index in enumerate(line):
            packed[x // 2] |= index << (4 if x % 2 == 0 else 0)
        data += packed
    palette = b"".join(bytes((b, g, r, 0)) for r, g, b in PALETTE) + bytes(4 * (16 - len(PALETTE)))
    header = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 4, 0, len(data), 2835, 2835, 16, 0)
    offset = 14 + len(header) + len(palette)
    with open(path, "wb") as f:
        f.write(b"BM" + struct.pack("<IHHI", offset + len(data), 0, 0, offset))
        f.write(header + palette + data)


if __name__ == "__main__":
    write_bmp(sys.argv[1], strip())
