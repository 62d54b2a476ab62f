#!/usr/bin/env python3
"""Draws the strip of standard icons: 145 square 16 x 16 cells side by side, written as a 32-bit BMP whose
fourth byte is the alpha (transparent pixels are all zero). Run it again after changing a design:

    python3 resources/icons/make_standard_icons.py resources/icons/standard_icons.bmp

Each icon is one of 29 designs in one of five colour themes (theme-major order: cells 0-28 use the first
theme, 29-57 the second, and so on)."""
import struct
import sys

SIZE = 16
COUNT = 145
KEY = (255, 0, 255)  # where the cells are transparent


class Cell:
    def __init__(self):
        self.px = [[KEY] * SIZE for _ in range(SIZE)]

    def dot(self, x, y, c):
        if 0 <= x < SIZE and 0 <= y < SIZE:
            self.px[y][x] = c

    def rect(self, x0, y0, x1, y1, c):  # inclusive bounds
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.dot(x, y, c)

    def box(self, x0, y0, x1, y1, c):
        self.rect(x0, y0, x1, y0, c)
        self.rect(x0, y1, x1, y1, c)
        self.rect(x0, y0, x0, y1, c)
        self.rect(x1, y0, x1, y1, c)

    def line(self, x0, y0, x1, y1, c, width=1):
        dx, dy = abs(x1 - x0), -abs(y1 - y0)
        sx, sy = (1 if x0 < x1 else -1), (1 if y0 < y1 else -1)
        err = dx + dy
        while True:
            for ox in range(width):
                for oy in range(width):
                    self.dot(x0 + ox, y0 + oy, c)
            if x0 == x1 and y0 == y1:
                break
            e2 = 2 * err
            if e2 >= dy:
                err += dy
                x0 += sx
            if e2 <= dx:
                err += dx
                y0 += sy

    def disc(self, cx, cy, r, c):
        for y in range(SIZE):
            for x in range(SIZE):
                if (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= r * r:
                    self.dot(x, y, c)

    def ring(self, cx, cy, r, c, width=1.5):
        for y in range(SIZE):
            for x in range(SIZE):
                d = ((x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2) ** 0.5
                if r - width <= d <= r:
                    self.dot(x, y, c)

    def poly(self, points, c):
        for y in range(SIZE):
            for x in range(SIZE):
                if inside(points, x + 0.5, y + 0.5):
                    self.dot(x, y, c)


def inside(points, x, y):
    result = False
    j = len(points) - 1
    for i in range(len(points)):
        (xi, yi), (xj, yj) = points[i], points[j]
        if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
            result = not result
        j = i
    return result


def shade(c, amount):
    return tuple(max(0, min(255, v + amount)) for v in c)


# Designs: each draws on a cell with a main colour m, a dark outline d and a light accent l.
def page(g, m, d, l):
    g.poly([(3, 1), (10, 1), (13, 4), (13, 15), (3, 15)], (255, 255, 255))
    g.line(3, 1, 10, 1, d); g.line(10, 1, 13, 4, d); g.line(13, 4, 13, 14, d)
    g.line(3, 14, 13, 14, d); g.line(3, 1, 3, 14, d)
    for y in (6, 8, 10, 12):
        g.line(5, y, 11, y, m)


def folder(g, m, d, l):
    g.rect(1, 4, 6, 5, m); g.rect(1, 5, 14, 13, m); g.box(1, 5, 14, 13, d); g.line(2, 7, 13, 7, l)


def disk(g, m, d, l):
    g.rect(2, 2, 13, 13, m); g.box(2, 2, 13, 13, d); g.rect(5, 2, 10, 6, (255, 255, 255)); g.rect(4, 9, 11, 13, l)


def info(g, m, d, l):
    g.disc(8, 8, 7, m); g.rect(7, 3, 8, 4, (255, 255, 255)); g.rect(7, 6, 8, 12, (255, 255, 255))


def warning(g, m, d, l):
    g.poly([(8, 1), (15, 14), (1, 14)], m); w = (255, 255, 255); g.rect(7, 5, 8, 10, w); g.rect(7, 12, 8, 13, w)


def error(g, m, d, l):
    g.disc(8, 8, 7, m)
    g.line(5, 5, 10, 10, (255, 255, 255), 2); g.line(10, 5, 5, 10, (255, 255, 255), 2)


def question(g, m, d, l):
    g.disc(8, 8, 7, m); w = (255, 255, 255)
    g.rect(6, 3, 9, 3, w); g.rect(10, 4, 10, 6, w); g.rect(5, 4, 5, 5, w); g.rect(8, 7, 9, 7, w)
    g.rect(7, 8, 8, 9, w); g.rect(7, 11, 8, 12, w)


def check(g, m, d, l):
    g.line(2, 8, 6, 12, m, 2); g.line(6, 12, 13, 3, m, 2)


def cross(g, m, d, l):
    g.line(3, 3, 12, 12, m, 2); g.line(12, 3, 3, 12, m, 2)


def plus(g, m, d, l):
    g.rect(7, 2, 8, 13, m); g.rect(2, 7, 13, 8, m)


def minus(g, m, d, l):
    g.rect(2, 7, 13, 8, m)


def arrow_right(g, m, d, l):
    g.poly([(2, 6), (9, 6), (9, 2), (15, 8), (9, 14), (9, 10), (2, 10)], m)


def arrow_left(g, m, d, l):
    g.poly([(14, 6), (7, 6), (7, 2), (1, 8), (7, 14), (7, 10), (14, 10)], m)


def arrow_up(g, m, d, l):
    g.poly([(6, 14), (6, 7), (2, 7), (8, 1), (14, 7), (10, 7), (10, 14)], m)


def arrow_down(g, m, d, l):
    g.poly([(6, 2), (6, 9), (2, 9), (8, 15), (14, 9), (10, 9), (10, 2)], m)


def play(g, m, d, l):
    g.poly([(4, 2), (13, 8), (4, 14)], m)


def pause(g, m, d, l):
    g.rect(4, 3, 6, 12, m); g.rect(9, 3, 11, 12, m)


def stop(g, m, d, l):
    g.rect(3, 3, 12, 12, m)


def record(g, m, d, l):
    g.disc(8, 8, 5, m)


def star(g, m, d, l):
    g.poly([(8, 1), (10, 6), (15, 6), (11, 9), (13, 15), (8, 11), (3, 15), (5, 9), (1, 6), (6, 6)], m)


def heart(g, m, d, l):
    g.disc(5, 6, 3.5, m); g.disc(11, 6, 3.5, m); g.poly([(1.5, 7), (14.5, 7), (8, 14)], m)


def diamond(g, m, d, l):
    g.poly([(8, 1), (15, 8), (8, 15), (1, 8)], m); g.poly([(8, 4), (12, 8), (8, 12), (4, 8)], l)


def magnifier(g, m, d, l):
    g.ring(6.5, 6.5, 5, d, 1.6); g.disc(6.5, 6.5, 3.4, l); g.line(10, 10, 14, 14, m, 2)


def gear(g, m, d, l):
    g.rect(7, 1, 8, 14, m); g.rect(1, 7, 14, 8, m); g.line(3, 3, 12, 12, m, 2); g.line(12, 3, 3, 12, m, 2)
    g.disc(8, 8, 4.5, m); g.disc(8, 8, 1.8, (255, 255, 255))


def clock(g, m, d, l):
    g.disc(8, 8, 7, m); g.disc(8, 8, 5.5, (255, 255, 255)); g.rect(7, 4, 8, 8, d); g.rect(8, 7, 11, 8, d)


def envelope(g, m, d, l):
    g.rect(1, 3, 14, 12, (255, 255, 255)); g.box(1, 3, 14, 12, d); g.line(1, 3, 7, 8, m); g.line(14, 3, 8, 8, m)


def person(g, m, d, l):
    g.disc(8, 5, 3, m); g.poly([(2, 15), (3, 10), (6, 9), (10, 9), (13, 10), (14, 15)], m)


def lock(g, m, d, l):
    g.ring(8, 6, 4.5, d, 1.6); g.rect(3, 7, 12, 14, m); g.rect(7, 9, 8, 12, d)


def bell(g, m, d, l):
    g.poly([(8, 1), (12, 5), (12, 10), (14, 12), (2, 12), (4, 10), (4, 5)], m); g.disc(8, 13.5, 1.8, d)


DESIGNS = [page, folder, disk, info, warning, error, question, check, cross, plus, minus, arrow_right, arrow_left,
           arrow_up, arrow_down, play, pause, stop, record, star, heart, diamond, magnifier, gear, clock, envelope,
           person, lock, bell]
THEMES = [(30, 100, 200), (200, 40, 40), (30, 150, 60), (230, 160, 20), (110, 110, 120)]


def cells():
    for i in range(COUNT):
        theme = THEMES[i // len(DESIGNS)]
        g = Cell()
        DESIGNS[i % len(DESIGNS)](g, theme, shade(theme, -70), shade(theme, 90))
        yield g


def write_bmp(path, strip):
    width, height = SIZE * len(strip), SIZE
    data = bytearray()
    for y in reversed(range(height)):
        for g in strip:
            for pixel in g.px[y]:
                data += bytes((0, 0, 0, 0)) if pixel == KEY else bytes((pixel[2], pixel[1], pixel[0], 255))
    header = struct.pack("<2sIHHI", b"BM", 54 + len(data), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 32, 0, len(data), 2835, 2835, 0, 0)
    with open(path, "wb") as f:
        f.write(header + info + data)


if __name__ == "__main__":
    write_bmp(sys.argv[1], list(cells()))
