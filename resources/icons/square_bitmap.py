"""Writes a square 4-bit Windows bitmap (16 palette entries, bottom-up rows), as the library's small pictures are."""

import struct


def write_bitmap(path, pixels, palette_colours, size):
    rows = [bytes((line[i] << 4) | line[i + 1] for i in range(0, size, 2)) for line in pixels]
    bits = b"".join(reversed(rows))  # bottom-up; a row of 16 pixels is 8 bytes, already a multiple of four
    palette = b"".join(struct.pack("<BBBB", c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF, 0) for c in palette_colours)
    header = struct.pack("<IiiHHIIiiII", 40, size, size, 1, 4, 0, len(bits), 2835, 2835, 16, 0)
    offset = 14 + len(header) + len(palette)
    file_header = struct.pack("<2sIHHI", b"BM", offset + len(bits), 0, 0, offset)
    with open(path, "wb") as out:
        out.write(file_header + header + palette + bits)
