#!/usr/bin/env python3
"""Draws Halvek's tool-bar strips and main icon and writes them beside this script.

    python3 res/images/make_images.py [OUTPUT_FOLDER]

Writes toolbar128.bmp (4 bits per pixel, the standard 16 colours), toolbar129.bmp
(24 bits per pixel, shaded) and halvek.ico (thirteen images). Only the standard
library is used: the BMP, ICO and PNG bytes are laid out here with struct and zlib.
The output depends on nothing but this file, so running it again gives the same bytes.
"""

import pathlib
import struct
import sys
import zlib

# The standard 16-colour palette, in palette order.
STANDARD_16 = (
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
)

# The tool bar treats this colour as "no image here". The shaded strip never
# draws with it; the 16-colour strip has no other light grey, so its light grey
# parts use it too, always enclosed by an outline.
BACKGROUND = (192, 192, 192)
BUTTON_SIZE = 16

# Inks of the button drawings: character -> (index into STANDARD_16 for the
# 16-colour strip, colour at the top and at the bottom of a button in the
# shaded strip). Shaded inks are blended row by row from top to bottom.
INKS = {
    '.': (7, BACKGROUND, BACKGROUND),
    'K': (0, (0, 0, 0), (0, 0, 0)),
    'W': (15, (255, 255, 255), (220, 228, 240)),
    'G': (8, (140, 140, 148), (100, 100, 108)),
    'L': (7, (226, 228, 234), (160, 164, 176)),
    'b': (4, (40, 64, 150), (8, 16, 84)),
    'B': (12, (80, 130, 255), (0, 40, 200)),
    'n': (10, (40, 224, 40), (0, 160, 0)),
}

# The four button images in button order: generate (a blank sheet), save (a
# diskette), print (a printer) and about (a question mark).
BUTTONS = (
    (
        "................",
        "...KKKKKKK......",
        "...KWWWWWKK.....",
        "...KWWWWWKWK....",
        "...KWWWWWKWWK...",
        "...KWWWWWKKKKK..",
        "...KWWWWWWWWWK..",
        "...KWWWWWWWWWK..",
        "...KWWWWWWWWWK..",
        "...KWWWWWWWWWK..",
        "...KWWWWWWWWWK..",
        "...KWWWWWWWWWK..",
        "...KWWWWWWWWWK..",
        "...KWWWWWWWWWK..",
        "...KKKKKKKKKKK..",
        "................",
    ),
    (
        "................",
        ".KKKKKKKKKKKKK..",
        ".KbWWWWWWWWWWbK.",
        ".KbWWWWWWWWWWbK.",
        ".KbWGGGGGGGGWbK.",
        ".KbWWWWWWWWWWbK.",
        ".KbWGGGGGGGGWbK.",
        ".KbWWWWWWWWWWbK.",
        ".KbbbbbbbbbbbbK.",
        ".KbbbbbbbbbbbbK.",
        ".KbbLLLLLLLLbbK.",
        ".KbbLbbLLLLLbbK.",
        ".KbbLbbLLLLLbbK.",
        ".KbbLbbLLLLLbbK.",
        ".KKKKKKKKKKKKKK.",
        "................",
    ),
    (
        "................",
        "....KKKKKKKK....",
        "....KWWWWWWK....",
        "....KWGGGGWK....",
        "....KWWWWWWK....",
        "..KKKKKKKKKKKK..",
        ".KLLLLLLLLLLLLK.",
        ".KLLLLLLLLLLnLK.",
        ".KLLLLLLLLLLLLK.",
        ".KGGGGGGGGGGGGK.",
        ".KKKKKKKKKKKKKK.",
        "...KWWWWWWWWK...",
        "...KWGGGGGGWK...",
        "...KWWWWWWWWK...",
        "...KKKKKKKKKK...",
        "................",
    ),
    (
        "................",
        ".....bbbbbb.....",
        "....bBBBBBBb....",
        "...bBBbbbbBBb...",
        "...bBBb..bBBb...",
        "....bb...bBBb...",
        ".......bbBBb....",
        "......bBBBb.....",
        "......bBBb......",
        ".......bb.......",
        "................",
        ".......bb.......",
        "......bBBb......",
        "......bBBb......",
        ".......bb.......",
        "................",
    ),
)


def blend(top, bottom, t):
    """The colour a fraction t (0 to 1) of the way from top to bottom."""
    return tuple(round(a + (b - a) * t) for a, b in zip(top, bottom))


def toolbar_rows(ink_colour):
    """The strip's pixels, top row first, each made by ink_colour(ink, row)."""
    for button in BUTTONS:
        if len(button) != BUTTON_SIZE or any(len(row) != BUTTON_SIZE for row in button):
            raise ValueError("every button image is 16 x 16 characters")
    return [
        [ink_colour(INKS[ink], y) for button in BUTTONS for ink in button[y]]
        for y in range(BUTTON_SIZE)
    ]


def indexed_ink(ink, _y):
    return ink[0]


def shaded_ink(ink, y):
    if ink[1] == BACKGROUND:
        return BACKGROUND
    colour = blend(ink[1], ink[2], y / (BUTTON_SIZE - 1))
    if colour == BACKGROUND:
        raise ValueError("a shaded ink reaches the background colour")
    return colour


# The icon's maze: 5 x 5 cells drawn as an 11 x 11 grid. Even rows and columns
# are walls, odd ones corridors. '#' is a wall, ' ' open floor, 'o' the way
# through, which leaves the maze at the top left and at the bottom right.
MAZE = (
    "#o#########",
    "#ooo#     #",
    "###o# ### #",
    "#  o#   # #",
    "# #o##### #",
    "# #ooooo# #",
    "# #####o# #",
    "#   #  o# #",
    "### ###o# #",
    "#     #ooo#",
    "#########o#",
)

# Per icon size: wall and corridor thickness, transparent margin round the
# maze, how far the way through keeps off the corridor's sides, and the radius
# of the rounded outer corners, all in pixels. Each row fills its size exactly.
ICON_GEOMETRY = {
    16: (1, 2, 0, 0, 0),
    24: (2, 2, 1, 0, 2),
    32: (2, 4, 0, 1, 3),
    48: (3, 6, 0, 2, 5),
    256: (16, 32, 0, 10, 28),
}

# Icon surfaces: index into STANDARD_16 for the 16-colour images, and the
# colours at the top and the bottom for the shaded ones.
ICON_ROLES = {
    'wall': (4, (44, 70, 160), (10, 22, 80)),
    'floor': (15, (255, 255, 255), (214, 224, 240)),
    'path': (9, (255, 110, 60), (200, 24, 16)),
}
ROLE_ORDER = ('wall', 'floor', 'path')
RAMP_STEPS = 80  # shades per role in the 256-colour images
SUPERSAMPLING = 4  # samples per pixel side when measuring rounded corners


def grid_spans(size, wall, corridor, margin):
    """(start, length) in pixels of each of the 11 grid lines along one side."""
    spans, at = [], margin
    for k in range(len(MAZE)):
        length = wall if k % 2 == 0 else corridor
        spans.append((at, length))
        at += length
    if at + margin != size:
        raise ValueError(f"icon geometry for {size} does not fill it")
    return spans


def grid_index(spans, p):
    """Which grid line pixel p falls on, with its offset in it; None outside."""
    for k, (start, length) in enumerate(spans):
        if start <= p < start + length:
            return k, p - start
    return None


def on_path(k, j):
    if 0 <= k < len(MAZE) and 0 <= j < len(MAZE):
        return MAZE[k][j] == 'o'
    return True  # the way through runs on past the outer wall


def path_covers(spans, ky, kx, oy, ox, inset):
    """Whether the way through covers offset (oy, ox) of grid square (ky, kx)."""
    wy, wx = spans[ky][1], spans[kx][1]
    mid_y = inset <= oy < wy - inset
    mid_x = inset <= ox < wx - inset
    up_down = (oy < inset and on_path(ky - 1, kx)) or (oy >= wy - inset and on_path(ky + 1, kx))
    sideways = (ox < inset and on_path(ky, kx - 1)) or (ox >= wx - inset and on_path(ky, kx + 1))
    return (mid_x and (mid_y or up_down)) or (mid_y and sideways)


def corner_coverage(size, margin, radius, x, y):
    """Fraction of pixel (x, y) inside the maze's rounded square."""
    if radius == 0:
        return 1.0
    lo, hi = margin + radius, size - margin - radius
    inside = 0
    for sy in range(SUPERSAMPLING):
        for sx in range(SUPERSAMPLING):
            px = x + (sx + 0.5) / SUPERSAMPLING
            py = y + (sy + 0.5) / SUPERSAMPLING
            dx = max(lo - px, 0.0, px - hi)
            dy = max(lo - py, 0.0, py - hi)
            inside += dx * dx + dy * dy <= radius * radius
    return inside / SUPERSAMPLING ** 2


def render_icon(size):
    """Rows of (role, shade 0..1, coverage 0..1) per pixel; role None outside."""
    wall, corridor, margin, inset, radius = ICON_GEOMETRY[size]
    spans = grid_spans(size, wall, corridor, margin)
    rows = []
    for y in range(size):
        row, gy = [], grid_index(spans, y)
        for x in range(size):
            gx = grid_index(spans, x)
            if gy is None or gx is None:
                row.append((None, 0.0, 0.0))
                continue
            (ky, oy), (kx, ox) = gy, gx
            role = 'wall' if MAZE[ky][kx] == '#' else 'floor'
            if MAZE[ky][kx] == 'o' and path_covers(spans, ky, kx, oy, ox, inset):
                role = 'path'
            coverage = corner_coverage(size, margin, radius, x, y)
            row.append((role, y / (size - 1), coverage))
        rows.append(row)
    return rows


def icon_16_colours(pixels):
    """4-bit image: palette indices and the transparency mask."""
    indices = [[ICON_ROLES[r][0] if r and c >= 0.5 else 0 for r, _, c in row] for row in pixels]
    return indices, opacity_mask(pixels), list(STANDARD_16)


def ramp_palette():
    """256 colours: black for transparent pixels, then a ramp for each role."""
    palette = [(0, 0, 0)]
    for role in ROLE_ORDER:
        _, top, bottom = ICON_ROLES[role]
        palette += [blend(top, bottom, s / (RAMP_STEPS - 1)) for s in range(RAMP_STEPS)]
    return palette + [(0, 0, 0)] * (256 - len(palette))


def icon_256_colours(pixels):
    """8-bit image: indices into ramp_palette() and the transparency mask."""
    def index(role, shade, coverage):
        if role is None or coverage < 0.5:
            return 0
        return 1 + ROLE_ORDER.index(role) * RAMP_STEPS + round(shade * (RAMP_STEPS - 1))
    indices = [[index(*p) for p in row] for row in pixels]
    return indices, opacity_mask(pixels), ramp_palette()


def icon_rgba(pixels):
    """32-bit image: straight (not premultiplied) red, green, blue, alpha."""
    def rgba(role, shade, coverage):
        if role is None or coverage == 0:
            return (0, 0, 0, 0)
        _, top, bottom = ICON_ROLES[role]
        return blend(top, bottom, shade) + (round(coverage * 255),)
    return [[rgba(*p) for p in row] for row in pixels]


def opacity_mask(pixels):
    """True where a pixel shows, for images without an alpha channel."""
    return [[role is not None and c >= 0.5 for role, _, c in row] for row in pixels]


def pack_row(row, bpp):
    """One row of pixels as DIB bytes, padded to a multiple of 4 bytes."""
    if bpp == 1:
        data = bytes(
            sum(bit << (7 - i) for i, bit in enumerate(row[x:x + 8])) for x in range(0, len(row), 8)
        )
    elif bpp == 4:
        padded = list(row) + [0] * (len(row) % 2)
        data = bytes((padded[x] << 4) | padded[x + 1] for x in range(0, len(padded), 2))
    elif bpp == 8:
        data = bytes(row)
    elif bpp == 24:
        data = b''.join(bytes((b, g, r)) for r, g, b in row)
    elif bpp == 32:
        data = b''.join(bytes((b, g, r, a)) for r, g, b, a in row)
    else:
        raise ValueError(f"no DIB row layout for {bpp} bits per pixel")
    return data + b'\0' * (-len(data) % 4)


def dib_bits(rows, bpp):
    """The pixel rows of a DIB, bottom row first."""
    return b''.join(pack_row(row, bpp) for row in reversed(rows))


def info_header(width, height, bpp, image_bytes, colours_used):
    return struct.pack('<IiiHHIIiiII', 40, width, height, 1, bpp, 0, image_bytes, 0, 0, colours_used, 0)


def colour_table(palette):
    return b''.join(struct.pack('<BBBB', b, g, r, 0) for r, g, b in palette)


def bmp_file(rows, bpp, palette=()):
    """A complete bottom-up, uncompressed .bmp file."""
    bits = dib_bits(rows, bpp)
    header = info_header(len(rows[0]), len(rows), bpp, len(bits), len(palette)) + colour_table(palette)
    offset = 14 + len(header)
    return struct.pack('<2sIHHI', b'BM', offset + len(bits), 0, 0, offset) + header + bits


def icon_dib(rows, mask, bpp, palette=()):
    """An icon image: header of double height, colours, then the AND mask (1 = transparent)."""
    size = len(rows)
    colours = dib_bits(rows, bpp)
    and_mask = dib_bits([[0 if shown else 1 for shown in row] for row in mask], 1)
    header = info_header(size, 2 * size, bpp, len(colours) + len(and_mask), len(palette))
    return header + colour_table(palette) + colours + and_mask


def png_file(rgba_rows):
    """An 8-bit RGBA, non-interlaced PNG with no chunks beyond the required ones."""
    def chunk(kind, data):
        return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data))
    height, width = len(rgba_rows), len(rgba_rows[0])
    raw = b''.join(b'\0' + b''.join(bytes(p) for p in row) for row in rgba_rows)
    return (b'\x89PNG\r\n\x1a\n'
            + chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, 6, 0, 0, 0))
            + chunk(b'IDAT', zlib.compress(raw, 9))
            + chunk(b'IEND', b''))


def icon_images():
    """(size, bits per pixel, colour count, bytes) of each image, as the directory lists them."""
    images = []
    for bpp in (4, 8, 32):
        for size in (16, 24, 32, 48):
            pixels = render_icon(size)
            if bpp == 32:
                rgba = icon_rgba(pixels)
                data = icon_dib(rgba, [[p[3] > 0 for p in row] for row in rgba], 32)
            else:
                rows, mask, palette = (icon_16_colours if bpp == 4 else icon_256_colours)(pixels)
                data = icon_dib(rows, mask, bpp, palette)
            images.append((size, bpp, 16 if bpp == 4 else 0, data))
    images.append((256, 32, 0, png_file(icon_rgba(render_icon(256)))))
    return images


def ico_file(images):
    """The icon file: directory header, one 16-byte entry per image, then the images."""
    directory = struct.pack('<HHH', 0, 1, len(images))
    offset = len(directory) + 16 * len(images)
    entries, blobs = b'', b''
    for size, bpp, colour_count, data in images:
        side = size if size < 256 else 0  # 0 stands for 256
        entries += struct.pack('<BBBBHHII', side, side, colour_count, 0, 1, bpp, len(data), offset)
        blobs += data
        offset += len(data)
    return directory + entries + blobs


def main(argv):
    folder = pathlib.Path(argv[1]) if len(argv) > 1 else pathlib.Path(__file__).resolve().parent
    if not folder.is_dir():
        sys.exit(f"make_images.py: no such folder: {folder}")
    outputs = {
        'toolbar128.bmp': bmp_file(toolbar_rows(indexed_ink), 4, STANDARD_16),
        'toolbar129.bmp': bmp_file(toolbar_rows(shaded_ink), 24),
        'halvek.ico': ico_file(icon_images()),
    }
    for name, data in outputs.items():
        (folder / name).write_bytes(data)
        print(f"wrote {folder / name} ({len(data)} bytes)")


if __name__ == '__main__':
    main(sys.argv)
