#!/usr/bin/env python3
"""Draws the pictures of the edit field's context-menu options as 32-bit bitmaps with alpha, in colours of the
standard 16-colour palette: the calculator, the folder and the envelope in 16 by 16; print, copy, paste, cut and
clear history in 20 by 20; the spell check in 22 by 20.

Each picture is written below as rows of letters, one per pixel: "." is a transparent pixel.
"""
import os
import struct

PALETTE = [
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
]
# k black, m maroon, G dark green, o olive, n navy, t teal, s silver, g grey, r red, l lime, y yellow, b blue,
# . the key, c cyan, w white.
LETTERS = {"k": 0, "m": 1, "G": 2, "o": 3, "n": 4, "t": 6, "s": 7, "g": 8, "r": 9, "l": 10, "y": 11, "b": 12,
           ".": 13, "c": 14, "w": 15}

PICTURES = {
    "menu_calculator": [  # 7018
        "................",
        "...gggggggggg...",
        "...gssssssssg...",
        "...gnnnnnnnng...",
        "...gnccccccng...",
        "...gnnnnnnnng...",
        "...gssssssssg...",
        "...gwgswgswgg...",
        "...gssssssssg...",
        "...gwgswgswgg...",
        "...gssssssssg...",
        "...gwgswgsrrg...",
        "...gssssssssg...",
        "...gwgswgsrrg...",
        "...gggggggggg...",
        "................",
    ],
    "menu_folder": [  # 7065
        "................",
        "................",
        "..ooooo.........",
        ".oyyyyyo........",
        ".oyyyyyyoooooo..",
        ".oyyyyyyyyyyyyo.",
        ".oyoooooooooooo.",
        ".oyoyyyyyyyyyyyo",
        ".oyoyyyyyyyyyyyo",
        ".ooyyyyyyyyyyyo.",
        ".ooyyyyyyyyyyyo.",
        ".oyyyyyyyyyyyyo.",
        ".oyyyyyyyyyyyo..",
        ".ooooooooooooo..",
        "................",
        "................",
    ],
    "menu_mail": [  # 7066
        "................",
        "................",
        "................",
        ".gggggggggggggg.",
        ".ggwwwwwwwwwwgg.",
        ".gwgwwwwwwwwgwg.",
        ".gwwgwwwwwwgwwg.",
        ".gwwwgwwwwgwwwg.",
        ".gwwwwgwwgwwwwg.",
        ".gwwwgwggwgwwwg.",
        ".gwwgwwwwwwgwwg.",
        ".gwgwwwwwwwwgwg.",
        ".ggwwwwwwwwwwgg.",
        ".gggggggggggggg.",
        "................",
        "................",
    ],
    "menu_print": [  # 6827
        "....................",
        "......kkkkkkkk......",
        "......kwwwwwwk......",
        "......kwggggwk......",
        "......kwwwwwwk......",
        "......kwggggwk......",
        "..gggggggggggggggg..",
        ".gssssssssssssssssg.",
        ".gssssssssssssslssg.",
        ".gssssssssssssssssg.",
        ".gggggggggggggggggg.",
        ".gsgkkkkkkkkkkkkgsg.",
        ".gsgkwwwwwwwwwwkgsg.",
        ".gggkwggggggggwkggg.",
        "....kwwwwwwwwwwk....",
        "....kwggggggwwwk....",
        "....kwwwwwwwwwwk....",
        "....kkkkkkkkkkkk....",
        "....................",
        "....................",
    ],
    "menu_copy": [  # 6838
        "....................",
        ".ggggggggg..........",
        ".gwwwwwwwg..........",
        ".gwggggwwg..........",
        ".gwwwwwwwg..........",
        ".gwgggggwg..........",
        ".gwwwwwnnnnnnnnn....",
        ".gwgggnwwwwwwwwn....",
        ".gwwwwnwbbbbbwwn....",
        ".gwgggnwwwwwwwwn....",
        ".gwwwwnwbbbbbbwn....",
        ".gggggnwwwwwwwwn....",
        "......nwbbbbbbwn....",
        "......nwwwwwwwwn....",
        "......nwbbbbwwwn....",
        "......nwwwwwwwwn....",
        "......nnnnnnnnnn....",
        "....................",
        "....................",
        "....................",
    ],
    "menu_paste": [  # 6839
        "....................",
        "......kkkkkk........",
        "..mmmmksssskmmmm....",
        "..mooookkkkoooom....",
        "..moooooooooooom....",
        "..moooooooooooom....",
        "..mooooonnnnnnnnnn..",
        "..mooooonwwwwwwwwn..",
        "..mooooonwbbbbbwwn..",
        "..mooooonwwwwwwwwn..",
        "..mooooonwbbbbbbwn..",
        "..mooooonwwwwwwwwn..",
        "..mooooonwbbbbbbwn..",
        "..mooooonwwwwwwwwn..",
        "..mooooonwbbbbwwwn..",
        "..mmmmmmnwwwwwwwwn..",
        "........nnnnnnnnnn..",
        "....................",
        "....................",
        "....................",
    ],
    "menu_cut": [  # 6840
        "....................",
        "....g.........g.....",
        "....gg.......gg.....",
        ".....g.......g......",
        ".....gg.....gg......",
        "......g.....g.......",
        "......gg...gg.......",
        ".......g...g........",
        ".......gg.gg........",
        "........ggg.........",
        ".........k..........",
        "........n.n.........",
        ".......n...n........",
        ".....nnn...nnn......",
        "....n..n...n..n.....",
        "...n...n...n...n....",
        "...n...n...n...n....",
        "....n.n.....n.n.....",
        ".....n.......n......",
        "....................",
    ],
    "menu_clear_history": [  # 6845
        "....................",
        ".gggggggggggg.......",
        ".gwwwwwwwwwwg.......",
        ".gwbbbbbbbbwg.......",
        ".gwwwwwwwwwwg.......",
        ".gwbbbbbbbwwg.......",
        ".gwwwwwwwwwwg.......",
        ".gwbbbbbbbbwg.......",
        ".gwwwwwwwwwwg.......",
        ".gwbbbbbwwwrr....rr.",
        ".gwwwwwwwwwwrr..rr..",
        ".gwbbbbbbbwwgrrrr...",
        ".gwwwwwwwwwwg.rr....",
        ".gggggggggggg.rrr...",
        "............rrrrr...",
        "...........rr...rr..",
        "..........rr.....rr.",
        "....................",
        "....................",
        "....................",
    ],
    "menu_spelling": [  # 6844
        "......................",
        "......................",
        "..n.......n...........",
        ".n.n......n...........",
        "n...n.....nnnn....nnn.",
        "n...n.....n...n..n....",
        "nnnnn.....n...n..n....",
        "n...n.....n...n..n....",
        "n...n.....nnnn....nnn.",
        "......................",
        "................G.....",
        "...............GG.....",
        "..............GG......",
        ".....G.......GG.......",
        ".....GG.....GG........",
        "......GG...GG.........",
        ".......GG.GG..........",
        "........GGG...........",
        ".........G............",
        "......................",
    ],
}


TRANSPARENT = LETTERS["."]


def write_bitmap(path, rows):
    """Bottom-up rows of B, G, R, A; a transparent pixel is all zero."""
    width, height = len(rows[0]), len(rows)
    data = bytearray()
    for row in reversed(rows):
        for letter in row:
            entry = LETTERS[letter]
            colour = PALETTE[entry]
            data += bytes((0, 0, 0, 0)) if entry == TRANSPARENT else bytes(
                (colour & 0xFF, (colour >> 8) & 0xFF, colour >> 16, 255))
    header = struct.pack("<2sIHHI", b"BM", 54 + len(data), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 32, 0, len(data), 2835, 2835, 0, 0)
    with open(path, "wb") as out:
        out.write(header + info + data)


here = os.path.dirname(os.path.abspath(__file__))
for name, rows in PICTURES.items():
    assert len({len(row) for row in rows}) == 1, name
    write_bitmap(os.path.join(here, name + ".bmp"), rows)
