#!/usr/bin/env python3
"""Draws the library's default window icon (resource 112): a small window with a blue caption band and a light
body, at 16, 32 and 48 pixels, 32-bit with alpha, and writes it as window.ico beside this script."""
import os
import struct


def pixel(size, x, y):
    """The colour (B, G, R, A) of one pixel of the icon at this size."""
    margin = max(1, size // 16)
    border = max(1, size // 24)
    caption = max(3, size * 5 // 16)
    left, top, right, bottom = margin, margin + size // 16, size - margin, size - margin - size // 16
    if not (left <= x < right and top <= y < bottom):
        return (0, 0, 0, 0)
    inner = left + border <= x < right - border and top + border <= y < bottom - border
    if not inner:
        return (0x5A, 0x46, 0x32, 0xFF)  # the frame, a dark slate
    if y < top + caption:
        # The caption band, lighter towards its top, with a small close box on the right.
        t = (y - top) / max(1, caption)
        box = max(2, size // 8)
        if right - border - box - margin <= x < right - border - margin and \
                top + border + margin // 2 <= y < top + border + margin // 2 + box and size >= 32:
            return (0x50, 0x50, 0xE0, 0xFF)
        return (int(0xE0 - 0x30 * t), int(0x90 - 0x20 * t), int(0x30 - 0x10 * t), 0xFF)
    # The body, with two text lines.
    line = max(1, size // 16)
    row = y - (top + caption)
    if size >= 32 and x < right - border - size // 4 and (row // line) in (2, 4) and x > left + border + size // 10:
        return (0xB0, 0xA8, 0xA0, 0xFF)
    return (0xFA, 0xF6, 0xF2, 0xFF)


def image(size):
    rows = []
    for y in reversed(range(size)):  # bottom-up rows
        rows.append(b"".join(struct.pack("BBBB", *pixel(size, x, y)) for x in range(size)))
    xor = b"".join(rows)
    mask_stride = ((size + 31) // 32) * 4
    mask = b"\0" * (mask_stride * size)
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, len(xor) + len(mask), 0, 0, 0, 0)
    return header + xor + mask


def main():
    sizes = [16, 32, 48]
    images = [image(s) for s in sizes]
    out = struct.pack("<HHH", 0, 1, len(sizes))
    offset = 6 + 16 * len(sizes)
    for size, data in zip(sizes, images):
        out += struct.pack("<BBBBHHII", size, size, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    out += b"".join(images)
    with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "window.ico"), "wb") as f:
        f.write(out)


if __name__ == "__main__":
    main()
