#!/usr/bin/env python3
"""Draws the application icon for the desktop's icon theme and writes it beside this script.

    python3 dist/icons/make_icons.py [OUTPUT_FOLDER]

Writes hicolor/<N>x<N>/apps/io.github.halvek.Halvek.png for each size of the theme and
hicolor/scalable/apps/io.github.halvek.Halvek.svg. The pictures are the window's own icon:
the maze, its colours and the drawing come from res/images/make_images.py, so the two never
drift apart; only the geometry of the sizes the window's icon file lacks is added here.
Running it again gives the same bytes.
"""

import importlib.util
import pathlib
import sys

ICON_ID = 'io.github.halvek.Halvek'
SIZES = (16, 24, 32, 48, 64, 128, 256)
HERE = pathlib.Path(__file__).resolve().parent


def load_window_icon_drawing():
    path = HERE.parent.parent / 'res' / 'images' / 'make_images.py'
    spec = importlib.util.spec_from_file_location('make_images', path)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    # Wall, corridor, margin, inset of the way through and corner radius, in
    # the proportions of the 256-pixel image: six walls and five corridors
    # fill each side exactly.
    module.ICON_GEOMETRY.setdefault(64, (4, 8, 0, 3, 7))
    module.ICON_GEOMETRY.setdefault(128, (8, 16, 0, 5, 14))
    return module


def hex_colour(rgb):
    return '#%02x%02x%02x' % rgb


def path_rects(images, spans, ky, kx):
    """The way through inside grid square (ky, kx): its middle, stretched to each side it leaves by."""
    inset = images.ICON_GEOMETRY[256][3]
    (y, h), (x, w) = spans[ky], spans[kx]
    top = y if images.on_path(ky - 1, kx) else y + inset
    bottom = y + h if images.on_path(ky + 1, kx) else y + h - inset
    left = x if images.on_path(ky, kx - 1) else x + inset
    right = x + w if images.on_path(ky, kx + 1) else x + w - inset
    return [(x + inset, top, w - 2 * inset, bottom - top), (left, y + inset, right - left, h - 2 * inset)]


def scalable_icon(images):
    """The 256-pixel drawing as SVG: the same squares, shading and rounded corners, as shapes."""
    size = 256
    wall, corridor, margin, _, radius = images.ICON_GEOMETRY[size]
    spans = images.grid_spans(size, wall, corridor, margin)
    lines = [
        '<?xml version="1.0" encoding="UTF-8"?>',
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" viewBox="0 0 {size} {size}">',
        '  <defs>',
    ]
    for role in images.ROLE_ORDER:
        _, top, bottom = images.ICON_ROLES[role]
        lines += [
            f'    <linearGradient id="{role}" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="{size - 1}">',
            f'      <stop offset="0" stop-color="{hex_colour(top)}"/>',
            f'      <stop offset="1" stop-color="{hex_colour(bottom)}"/>',
            '    </linearGradient>',
        ]
    side = size - 2 * margin
    lines += [
        '    <clipPath id="outline">',
        f'      <rect x="{margin}" y="{margin}" width="{side}" height="{side}" rx="{radius}"/>',
        '    </clipPath>',
        '  </defs>',
        '  <g clip-path="url(#outline)">',
        f'    <rect x="{margin}" y="{margin}" width="{side}" height="{side}" fill="url(#floor)"/>',
    ]
    for ky, row in enumerate(images.MAZE):
        for kx, square in enumerate(row):
            (y, h), (x, w) = spans[ky], spans[kx]
            if square == '#':
                lines.append(f'    <rect x="{x}" y="{y}" width="{w}" height="{h}" fill="url(#wall)"/>')
            elif square == 'o':
                for rx, ry, rw, rh in path_rects(images, spans, ky, kx):
                    lines.append(f'    <rect x="{rx}" y="{ry}" width="{rw}" height="{rh}" fill="url(#path)"/>')
    lines += ['  </g>', '</svg>', '']
    return '\n'.join(lines).encode()


def main(argv):
    folder = pathlib.Path(argv[1]) if len(argv) > 1 else HERE
    if not folder.is_dir():
        sys.exit(f"make_icons.py: no such folder: {folder}")
    images = load_window_icon_drawing()
    outputs = {f'hicolor/{n}x{n}/apps/{ICON_ID}.png': images.png_file(images.icon_rgba(images.render_icon(n)))
               for n in SIZES}
    outputs[f'hicolor/scalable/apps/{ICON_ID}.svg'] = scalable_icon(images)
    for name, data in outputs.items():
        target = folder / name
        target.parent.mkdir(parents=True, exist_ok=True)
        target.write_bytes(data)
        print(f"wrote {target} ({len(data)} bytes)")


if __name__ == '__main__':
    main(sys.argv)
