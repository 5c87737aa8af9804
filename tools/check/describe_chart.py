#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Roots developers
#
# SPDX-License-Identifier: MIT

"""Describes a picture of the chart, as the package checks read it back from
the clipboard, in the lines the Windows check's probe prints for its bitmap:
    image WIDTH HEIGHT bits 32
    axes COLUMN ROW            where the dark axes lie
    green QUARTER COUNT centre X Y   (or: green QUARTER 0)
for each quarter the axes make (upper-left, upper-right, lower-left,
lower-right).
    describe_chart.py PNG_FILE
Only what Qt writes is read: 8-bit RGB or RGBA, not interlaced."""

import struct
import sys
import zlib


def read_png(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        sys.exit(f"{path}: not a PNG file")
    pos, idat = 8, b""
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    channels = {2: 3, 6: 4}.get(colour)
    if depth != 8 or channels is None or interlace:
        sys.exit(f"{path}: depth {depth}, colour type {colour}, interlace {interlace} not read here")
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            up_left = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                p = left + up - up_left
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - up_left)
                guess = left if pa <= pb and pa <= pc else up if pb <= pc else up_left
                line[i] = (line[i] + guess) & 0xFF
        rows.append([tuple(line[x * channels:x * channels + 3]) for x in range(width)])
        previous = line
    return width, height, rows


def is_dark(p):
    return p[0] < 64 and p[1] < 64 and p[2] < 64


def is_green(p):
    return p[1] >= 100 and p[0] < 80 and p[2] < 80


def main():
    width, height, rows = read_png(sys.argv[1])
    print(f"image {width} {height} bits 32")
    # The axes are the row and the column with the most dark pixels.
    axis_row = max(range(height), key=lambda y: sum(is_dark(p) for p in rows[y]))
    axis_column = max(range(width), key=lambda x: sum(is_dark(rows[y][x]) for y in range(height)))
    print(f"axes {axis_column} {axis_row}")
    names = ["upper-left", "upper-right", "lower-left", "lower-right"]
    found = {name: [] for name in names}
    for y in range(height):
        for x in range(width):
            if is_green(rows[y][x]):
                found[names[(y >= axis_row) * 2 + (x >= axis_column)]].append((x, y))
    for name in names:
        points = found[name]
        if not points:
            print(f"green {name} 0")
            continue
        cx = sum(x for x, _ in points) / len(points)
        cy = sum(y for _, y in points) / len(points)
        print(f"green {name} {len(points)} centre {cx:.1f} {cy:.1f}")


main()
