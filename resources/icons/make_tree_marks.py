#!/usr/bin/env python3
"""Draws the tables' tree pictures: a strip of four 16 by 16 cells in a 32-bit PNG with alpha.

1. the collapsed mark: a grey 9-pixel box, white inside, with a black plus, centred on the tree lines' column (x and
   y 7);
2. the expanded mark: the same box with a minus;
3. a closed node: a yellow folder;
4. an open node: the folder opened, its front flap lighter.
Everything outside the drawings is transparent, so that the rows' colours and the tree lines show around them; the
marks' boxes are opaque, so that a selected row's colour does not fill them and their sign reads on any row.
"""
import os
import struct
import zlib

SIZE = 16
CELLS = 4
CLEAR = (0, 0, 0, 0)
BOX = (128, 128, 128, 255)
INSIDE = (255, 255, 255, 255)
SIGN = (0, 0, 0, 255)
FOLDER_EDGE = (176, 132, 32, 255)
FOLDER = (244, 204, 84, 255)
FOLDER_BACK = (222, 176, 56, 255)
FLAP = (252, 228, 140, 255)


def mark(expanded):
    cell = [[CLEAR] * SIZE for _ in range(SIZE)]
    low, high = 3, 11  # the box's edges, inclusive: 9 pixels round the centre 7
    for y in range(low + 1, high):
        for x in range(low + 1, high):
            cell[y][x] = INSIDE
    for i in range(low, high + 1):
        cell[low][i] = cell[high][i] = cell[i][low] = cell[i][high] = BOX
    for i in range(low + 2, high - 1):
        cell[7][i] = SIGN
        if not expanded:
            cell[i][7] = SIGN
    return cell


def folder(opened):
    cell = [[CLEAR] * SIZE for _ in range(SIZE)]
    # The tab at the top left, then the body.
    for x in range(1, 7):
        cell[3][x] = FOLDER_EDGE
    for y in range(4, 14):
        for x in range(1, 15):
            edge = y in (4, 13) or x in (1, 14)
            cell[y][x] = FOLDER_EDGE if edge else FOLDER_BACK if opened else FOLDER
    if opened:
        # The front flap leans to the right, lighter than the back.
        for y in range(7, 14):
            shift = (13 - y) // 2
            for x in range(2 + shift, 15):
                edge = y in (7, 13) or x in (2 + shift, 14)
                cell[y][x] = FOLDER_EDGE if edge else FLAP
    return cell


def png(path, cells):
    width, height = SIZE * len(cells), SIZE
    raw = b"".join(b"\0" + b"".join(bytes(cell[y][x]) for cell in cells for x in range(SIZE)) for y in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) +
                  chunk(b"IEND", b""))


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    png(os.path.join(here, "tree_marks.png"), [mark(False), mark(True), folder(False), folder(True)])
