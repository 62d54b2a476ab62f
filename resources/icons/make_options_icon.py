#!/usr/bin/env python3
"""Draws the picture of the "options" sub-menu of automatic menus, 16 by 16, as a 4-bit bitmap with the standard
16-colour palette.

Three rows of a list, each a blue square bullet followed by a dark grey bar, the middle bar shorter; the rest is
magenta (entry 13), the key colour that the painter leaves out.
"""
import os

from square_bitmap import write_bitmap

PALETTE = [
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
]
SIZE = 16
KEY, BAR, BULLET = 13, 8, 12


def options_pixels():
    pixels = [[KEY] * SIZE for _ in range(SIZE)]
    for row, length in ((2, 10), (7, 7), (12, 10)):
        for dy in range(2):
            for dx in range(2):
                pixels[row + dy][1 + dx] = BULLET
            for x in range(5, 5 + length):
                pixels[row + dy][x] = BAR
    return pixels


here = os.path.dirname(os.path.abspath(__file__))
write_bitmap(os.path.join(here, "options_icon.bmp"), options_pixels(), PALETTE, SIZE)
