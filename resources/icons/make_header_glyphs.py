#!/usr/bin/env python3
"""Draws the glyphs of the table's column headers as 24-bit bitmaps whose background is magenta, the key colour that the
painter leaves out: the sort arrows (a downward and an upward triangle), the sortable mark (a small double arrow),
the search glyph (a magnifier: grey, highlighted, highlighted with a return arrow) at 96 DPI and three times that
size, the column chooser (two stacked pages) and the filter glyph (a funnel in the same three states).
"""
import os
import struct

KEY = 0xFF00FF
INK = 0x404040
GREY = 0x808080
LIGHT = 0xFFFFFF
BLUE = 0x2060C0
RED = 0xC03020

def canvas(width, height):
    return [[KEY] * width for _ in range(height)]


def put(pixels, x, y, colour):
    if 0 <= y < len(pixels) and 0 <= x < len(pixels[0]):
        pixels[y][x] = colour


def triangle(pixels, left, down):
    # A triangle 9 wide and 5 high, centred in an 11 by 9 cell.
    for row in range(5):
        y = 2 + (row if down else 4 - row)
        for x in range(left + 1 + row, left + 10 - row):
            put(pixels, x, y, INK)


def magnifier(pixels, left, scale, colour, back_arrow):
    def dot(x, y, c):
        for dy in range(scale):
            for dx in range(scale):
                put(pixels, left + x * scale + dx, y * scale + dy, c)
    ring = [(3, 1), (4, 1), (5, 1), (2, 2), (6, 2), (1, 3), (7, 3), (1, 4), (7, 4), (1, 5), (7, 5),
            (2, 6), (6, 6), (3, 7), (4, 7), (5, 7)]
    for x, y in ring:
        dot(x, y, colour)
    for step in range(3):
        dot(7 + step, 7 + step, colour)
        dot(8 + step, 7 + step, colour)
    if back_arrow:
        for x, y in [(0, 9), (1, 8), (1, 9), (1, 10), (2, 9), (3, 9), (4, 9)]:
            dot(x, y, RED)


def funnel(pixels, left, colour, back_arrow):
    for row in range(4):
        for x in range(left + 1 + row, left + 10 - row):
            put(pixels, x, 1 + row, colour)
    for y in range(5, 10):
        put(pixels, left + 5, y, colour)
        put(pixels, left + 6, y, colour)
    if back_arrow:
        for x, y in [(0, 9), (1, 8), (1, 9), (1, 10), (2, 9), (3, 9)]:
            put(pixels, left + x, y, RED)


def sort_arrows():
    pixels = canvas(22, 9)
    triangle(pixels, 0, True)
    triangle(pixels, 11, False)
    return pixels


def sortable_mark():
    pixels = canvas(9, 8)
    for row in range(3):
        for x in range(4 - row, 5 + row):
            put(pixels, x, row, GREY)
            put(pixels, x, 7 - row, GREY)
    put(pixels, 4, 3, GREY)
    put(pixels, 4, 4, GREY)
    return pixels


def search(scale):
    pixels = canvas(33 * scale, 11 * scale)
    for state, (colour, back) in enumerate([(GREY, False), (BLUE, False), (BLUE, True)]):
        magnifier(pixels, state * 11 * scale, scale, colour, back)
    return pixels


def chooser():
    pixels = canvas(10, 14)
    for left, top in [(3, 0), (0, 4)]:
        for y in range(top, top + 10):
            for x in range(left, left + 7):
                edge = y in (top, top + 9) or x in (left, left + 6)
                put(pixels, x, y, INK if edge else LIGHT)
    return pixels


def filter_glyph():
    pixels = canvas(33, 11)
    for state, (colour, back) in enumerate([(GREY, False), (BLUE, False), (BLUE, True)]):
        funnel(pixels, state * 11, colour, back)
    return pixels


def write_bitmap(path, pixels):
    """Writes a 24-bit bottom-up bitmap, each row padded to a multiple of four bytes."""
    height, width = len(pixels), len(pixels[0])
    rows = [b"".join(struct.pack("<BBB", c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF) for c in line) for line in pixels]
    stride = (len(rows[0]) + 3) // 4 * 4
    bits = b"".join(row.ljust(stride, b"\0") for row in reversed(rows))
    header = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(bits), 2835, 2835, 0, 0)
    offset = 14 + len(header)
    with open(path, "wb") as out:
        out.write(b"BM" + struct.pack("<IHHI", offset + len(bits), 0, 0, offset) + header + bits)


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    write_bitmap(os.path.join(here, "header_sort.bmp"), sort_arrows())
    write_bitmap(os.path.join(here, "header_sortable.bmp"), sortable_mark())
    write_bitmap(os.path.join(here, "header_search.bmp"), search(1))
    write_bitmap(os.path.join(here, "header_search_large.bmp"), search(3))
    write_bitmap(os.path.join(here, "header_columns.bmp"), chooser())
    write_bitmap(os.path.join(here, "header_filter.bmp"), filter_glyph())
