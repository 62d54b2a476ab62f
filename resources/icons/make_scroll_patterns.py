#!/usr/bin/env python3
"""Draws the two 8 by 8 patterns of the drawn scroll bar as 4-bit bitmaps with the standard 16-colour palette.

Each is a checkerboard of two key colours that the library replaces by the bar's colours before use:
scroll_track.bmp alternates yellow (entry 11) and silver (entry 7), scroll_blink.bmp green (entry 10) and
silver, the first colour at the top left.
"""
import os
import struct

PALETTE = [
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
]
SIZE = 8


def write_pattern(path, first, second):
    rows = []
    for y in range(SIZE):
        pixels = [first if (x + y) % 2 == 0 else second for x in range(SIZE)]
        row = bytes((pixels[i] << 4) | pixels[i + 1] for i in range(0, SIZE, 2))
        rows.append(row)  # 4 bytes: already a multiple of four
    # Bottom-up rows.
    bits = b"".join(reversed(rows))
    palette = b"".join(struct.pack("<BBBB", c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF, 0) for c in PALETTE)
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE, 1, 4, 0, len(bits), 2835, 2835, 16, 0)
    offset = 14 + len(header) + len(palette)
    file_header = struct.pack("<2sIHHI", b"BM", offset + len(bits), 0, 0, offset)
    with open(path, "wb") as out:
        out.write(file_header + header + palette + bits)


here = os.path.dirname(os.path.abspath(__file__))
write_pattern(os.path.join(here, "scroll_track.bmp"), 11, 7)
write_pattern(os.path.join(here, "scroll_blink.bmp"), 10, 7)
