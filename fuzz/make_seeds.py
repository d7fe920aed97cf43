#!/usr/bin/env python3
"""Writes small bitmap strips of each pixel layout the reader meets into a
seed folder for the fuzzer: python3 make_seeds.py FOLDER"""

import os
import struct
import sys


def bmp(width, height, bits, pixels, palette=b"", compression=0, header=40):
    offset = 14 + header + len(palette)
    if header == 12:
        info = struct.pack("<IHHHH", 12, width, height, 1, bits)
    else:
        info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, compression,
                           len(pixels), 2835, 2835, len(palette) // 4, 0)
    return b"BM" + struct.pack("<IHHI", offset + len(pixels), 0, 0, offset) + info + palette + pixels


def rows(width, height, bits, value):
    stride = (width * bits + 31) // 32 * 4
    row = bytes([value & 0xFF]) * (width * bits // 8 or 1)
    return (row + b"\0" * (stride - len(row))) * height


def seeds():
    grey = b"".join(struct.pack("<BBBB", i, i, i, 0) for i in range(256))
    yield "rgb24_64x16", bmp(64, 16, 24, rows(64, 16, 24, 0xC0))
    yield "rgb32_32x16", bmp(32, 16, 32, rows(32, 16, 32, 0x80))
    yield "pal8_16x16", bmp(16, 16, 8, rows(16, 16, 8, 7), grey)
    yield "pal4_48x16", bmp(48, 16, 4, rows(48, 16, 4, 0x12), grey[:64])
    yield "mono_32x16", bmp(32, 16, 1, rows(32, 16, 1, 0xAA), grey[:8])
    rle = b"".join(bytes([32, 5, 0, 0]) for _ in range(16)) + bytes([0, 1])
    yield "rle8_32x16", bmp(32, 16, 8, rle, grey, compression=1)
    yield "core24_16x16", bmp(16, 16, 24, rows(16, 16, 24, 0x40), header=12)
    yield "topdown24_16x16", bmp(16, -16, 24, rows(16, 16, 24, 0x20))


def main():
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    for name, data in seeds():
        with open(os.path.join(folder, name + ".bmp"), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
