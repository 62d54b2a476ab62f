#!/usr/bin/env python3
"""Draws the window's size grip, 16 by 16, as a 4-bit bitmap with the standard 16-colour palette.

Six square studs climb from the bottom-right corner in three diagonal rows, each a grey square with a white
highlight at its top left; the rest is magenta (entry 13), the key colour that the painter leaves out.
"""
import os

from square_bitmap import write_bitmap

PALETTE = [
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
]
SIZE = 16
KEY, SHADE, LIGHT = 13, 8, 15


def grip_pixels():
    pixels = [[KEY] * SIZE for _ in range(SIZE)]
    # Studs on a 4-pixel pitch; a stud at (column, row) shows when it lies on or below the corner's diagonal.
    for row in range(3):
        for column in range(3):
            if column + row < 2:
                continue
            x, y = 4 + column * 4, 4 + row * 4
            for dy in range(2):
                for dx in range(2):
                    pixels[y + dy][x + dx] = LIGHT
            for dy in range(2):
                for dx in range(2):
                    pixels[y + 1 + dy][x + 1 + dx] = SHADE
    return pixels


here = os.path.dirname(os.path.abspath(__file__))
write_bitmap(os.path.join(here, "size_grip.bmp"), grip_pixels(), PALETTE, SIZE)
