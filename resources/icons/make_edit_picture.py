#!/usr/bin/env python3
"""Draws the picture that an edit field shows in its picture frame when none is named, 16 by 16, as a 4-bit
bitmap with the standard 16-colour palette.

A small framed landscape: a grey frame with a white mat, a yellow sun at the top right and two green hills
under a light sky; the corners outside the frame are magenta (entry 13), the key colour that the painter
leaves out.
"""
import os

from square_bitmap import write_bitmap

PALETTE = [
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
]
SIZE = 16
KEY, FRAME, MAT, SKY, SUN, HILL, FAR_HILL = 13, 8, 15, 14, 11, 2, 10


def picture_pixels():
    pixels = [[KEY] * SIZE for _ in range(SIZE)]
    top, bottom, left, right = 2, 13, 1, 14
    for y in range(top, bottom + 1):
        for x in range(left, right + 1):
            edge = y in (top, bottom) or x in (left, right)
            mat = y in (top + 1, bottom - 1) or x in (left + 1, right - 1)
            pixels[y][x] = FRAME if edge else MAT if mat else SKY
    # The sun: a 3 by 3 disc with its corners cut.
    for dy in range(3):
        for dx in range(3):
            if (dx, dy) not in ((0, 0), (2, 0), (0, 2), (2, 2)):
                pixels[4 + dy][9 + dx] = SUN
    # Two hills: the far one light green, the near one dark green in front of it.
    inner_left, inner_right, ground = left + 2, right - 2, bottom - 2
    for x in range(inner_left, inner_right + 1):
        far = ground - max(0, 4 - abs(x - 9))
        near = ground - max(0, 3 - abs(x - 5))
        for y in range(far, ground + 1):
            pixels[y][x] = FAR_HILL
        for y in range(near, ground + 1):
            pixels[y][x] = HILL
    return pixels


here = os.path.dirname(os.path.abspath(__file__))
write_bitmap(os.path.join(here, "edit_picture.bmp"), picture_pixels(), PALETTE, SIZE)
