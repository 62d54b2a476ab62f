#!/usr/bin/env python3
"""Writes the library's cursor files from the drawings below: 32x32, black outline (#), white fill (.),
transparent elsewhere, hot spot at H. Run it after changing a drawing; the .cur files are committed."""
import struct
import sys
from pathlib import Path

HAND = """
     H#
    #..#
    #..#
    #..#
    #..#
    #..###
    #..#..###
    #..#..#..##
  ###..#..#..#.#
 #..#..#..#..#..#
 #..#...........#
 #..............#
  #.............#
  #.............#
   #...........#
   #...........#
    #.........#
    #.........#
     #########
"""

# The border between two columns: a two-headed horizontal arrow across a double bar.
COLUMN_BORDER = """
          ###  ###
          #.#  #.#
          #.#  #.#
          #.#  #.#
          #.#  #.#
     ##   #.#  #.#   ##
    #.#   #.#  #.#   #.#
   #..#   #.#  #.#   #..#
  #...#####.#  #.#####...#
 #..........#H.#..........#
  #...#####.#  #.#####...#
   #..#   #.#  #.#   #..#
    #.#   #.#  #.#   #.#
     ##   #.#  #.#   ##
          #.#  #.#
          #.#  #.#
          #.#  #.#
          #.#  #.#
          ###  ###
"""

# The border between two rows: the same, turned upright.
ROW_BORDER = """
            #
           #.#
          #...#
         #.....#
        #.......#
        ####.####
           #.#
           #.#
 ##########.##########
 #...................#
 ##########H##########
 ##########.##########
 #...................#
 ##########.##########
           #.#
           #.#
        ####.####
        #.......#
         #.....#
          #...#
           #.#
            #
"""

# An arrow with an open padlock: the column may be frozen.
PADLOCK_OPEN = """
H
##
#.#
#..#
#...#
#....#
#.....#
#......#
#.......#
#........#
#.....#####
#..#..#
#.# #..#       ####
##  #..#      #....#
#    #..#    #.#  #.#
     #..#    #.#  #.#
      ##     #.#
            #########
            #.......#
            #...#...#
            #...#...#
            #.......#
            #########
"""

# An arrow with a closed padlock: the column is frozen.
PADLOCK_CLOSED = """
H
##
#.#
#..#
#...#
#....#
#.....#
#......#
#......#
#........#
#.....#####
#..#..#
#.# #..#       ####
##  #..#      #....#
#    #..#    #.#  #.#
     #..#    #.#  #.#
      ##     #.#  #.#
            #########
            #.......#
            #...#...#
            #...#...#
            #.......#
            #########
"""

# Scrolling by dragging: four arrows around the hot spot.
DRAG_SCROLL = """
           #
          #.#
         #...#
        #.....#
       ####.####
          #.#
     #    #.#    #
    ##    #.#    ##
   #.######.######.#
  #........H........#
   #.######.######.#
    ##    #.#    ##
     #    #.#    #
          #.#
       ####.####
        #.....#
         #...#
          #.#
           #
"""

# A closed hand: something is held.
HAND_CLOSED = """

     ## ## ##
    #..#..#..##
   ##..#..#..#.#
  #..#.......#..#
  #..H..........#
   #............#
  ##............#
 #..............#
 #.............#
  #............#
   #..........#
    #.........#
    #.........#
    ###########
"""

# An open hand: something can be taken.
HAND_OPEN = """
       ##
    ## #.# ##
   #..##.##..#
   #..##.##..#
   #..##.##..#  ##
   #..##.##..# #..#
   #..##.##..##..#
   #..##H##..#..#
 ## #.........#..#
#..##............#
#...#...........#
 #..............#
  #.............#
   #...........#
    #.........#
    #.........#
    ###########
"""


def cursor(drawing):
    rows = [line.ljust(32, " ")[:32] for line in drawing.strip("\n").split("\n")]
    rows += [" " * 32] * (32 - len(rows))
    hot = next((x, y) for y, row in enumerate(rows) for x, c in enumerate(row) if c == "H")
    xor, and_ = bytearray(), bytearray()
    for row in reversed(rows):  # bottom-up rows
        xbits = abits = 0
        for x, c in enumerate(row):
            black = c in "#H"
            white = c == "."
            if not black and not white:
                abits |= 1 << (31 - x)  # transparent: AND 1, XOR 0
            elif white:
                xbits |= 1 << (31 - x)  # white: AND 0, XOR 1
        xor += struct.pack(">I", xbits)
        and_ += struct.pack(">I", abits)
    header = struct.pack("<IiiHHIIiiII", 40, 32, 64, 1, 1, 0, len(xor) + len(and_), 0, 0, 2, 0)
    palette = struct.pack("<II", 0x000000, 0xFFFFFF)
    image = header + palette + bytes(xor) + bytes(and_)
    directory = struct.pack("<HHH", 0, 2, 1) + struct.pack("<BBBBHHII", 32, 32, 2, 0, hot[0], hot[1], len(image), 22)
    return directory + image


if __name__ == "__main__":
    folder = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).parent)
    for name, drawing in (("hand", HAND), ("column_border", COLUMN_BORDER), ("row_border", ROW_BORDER),
                          ("padlock_open", PADLOCK_OPEN), ("padlock_closed", PADLOCK_CLOSED),
                          ("drag_scroll", DRAG_SCROLL), ("hand_closed", HAND_CLOSED), ("hand_open", HAND_OPEN)):
        (folder / f"{name}.cur").write_bytes(cursor(drawing))
