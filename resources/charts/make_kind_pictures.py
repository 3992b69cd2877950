#!/usr/bin/env python3
"""Writes the 55 x 55 pictures of the diagram kinds of the chart kind page (kind-NN.svg, NN the even picture index)
and charts.qrc. Run it in this folder after changing a picture."""

FRAME = '<rect x="0.5" y="0.5" width="54" height="54" rx="4" fill="#ffffff" stroke="#7f8c99"/>'
AXES = '<path d="M9 8 V46 H48" fill="none" stroke="#2b2b2b" stroke-width="1.5"/>'


def dots(points, colour):
    return ''.join(f'<circle cx="{x}" cy="{y}" r="2.2" fill="{colour}"/>' for x, y in points)


def triangle(x, y, w):
    h = w * 0.866
    return f'<path d="M{x} {y + h:.1f} L{x + w / 2:.1f} {y} L{x + w} {y + h:.1f} Z" fill="none" stroke="#2b2b2b" stroke-width="1.4"/>'


def diamond(cx, cy, r):
    return f'<path d="M{cx} {cy - r} L{cx + r} {cy} L{cx} {cy + r} L{cx - r} {cy} Z" fill="none" stroke="#2b2b2b" stroke-width="1.4"/>'


PICTURES = {
    # time series
    0: AXES + '<polyline points="10,38 17,30 23,34 30,20 37,26 44,14" fill="none" stroke="#1f6fd1" stroke-width="2"/>'
    + '<path d="M16 46 v3 M26 46 v3 M36 46 v3 M46 46 v3" stroke="#2b2b2b"/>',
    # XY
    2: AXES + dots([(15, 38), (20, 30), (27, 33), (31, 22), (38, 24), (43, 14)], '#d1361f'),
    # triangle
    4: triangle(6, 8, 43) + dots([(22, 36), (28, 30), (33, 38), (26, 42)], '#1f6fd1'),
    # Piper
    6: triangle(2, 32, 22) + triangle(31, 32, 22) + diamond(27.5, 22, 13) + dots([(12, 46), (42, 46), (27, 20)], '#d1361f'),
    # Durov 2020
    8: triangle(4, 4, 20) + '<rect x="27" y="22" width="24" height="24" fill="none" stroke="#2b2b2b" stroke-width="1.4"/>'
    + '<path d="M27 4 v14 M27 46 h-20" stroke="#2b2b2b" stroke-width="1.4"/>' + dots([(38, 32), (44, 40)], '#1f9d55'),
    # Durov 1996
    10: triangle(4, 4, 20) + '<path d="M24 22 h24 v24 h-24 Z M30 4 l8 14 l8 -14 Z" fill="none" stroke="#2b2b2b" stroke-width="1.4"/>'
    + dots([(34, 30), (42, 38)], '#d1361f'),
    # formation diagram
    12: AXES + '<path d="M9 46 L24 20 L36 30 L48 12" fill="none" stroke="#8a5a1f" stroke-width="1.4"/>'
    + '<path d="M9 46 L24 20 L36 30 L48 12 V46 Z" fill="#e7cf9b" fill-opacity="0.7"/>' + dots([(20, 36), (32, 38)], '#2b2b2b'),
    # pie/bar chart
    14: '<circle cx="17" cy="27" r="12" fill="#f2c14e" stroke="#2b2b2b"/>'
    + '<path d="M17 27 V15 A12 12 0 0 1 28.4 30.7 Z" fill="#d1361f" stroke="#2b2b2b"/>'
    + '<rect x="34" y="26" width="5" height="20" fill="#1f6fd1"/><rect x="41" y="16" width="5" height="30" fill="#1f9d55"/>'
    + '<rect x="48" y="34" width="4" height="12" fill="#d1361f"/>',
    # particle size distribution
    16: AXES + '<path d="M10 44 C22 44 24 14 47 10" fill="none" stroke="#1f6fd1" stroke-width="2"/>'
    + '<path d="M18 8 V46 M28 8 V46 M38 8 V46" stroke="#b9c3cc" stroke-width="0.8"/>',
    # Schoeller
    18: '<path d="M9 8 V46 M48 8 V46" stroke="#2b2b2b" stroke-width="1.5"/>'
    + '<path d="M15 8 V46 M21 8 V46 M28 8 V46 M35 8 V46 M42 8 V46" stroke="#b9c3cc" stroke-width="0.8"/>'
    + '<polyline points="15,20 21,30 28,16 35,36 42,24" fill="none" stroke="#d1361f" stroke-width="1.8"/>',
    # circle diagram
    22: '<circle cx="27.5" cy="27.5" r="20" fill="none" stroke="#2b2b2b" stroke-width="1.4"/>'
    + '<circle cx="27.5" cy="27.5" r="10" fill="none" stroke="#b9c3cc"/>'
    + '<path d="M27.5 7.5 V47.5 M7.5 27.5 H47.5" stroke="#b9c3cc"/>'
    + '<path d="M27.5 13 L40 27.5 L27.5 36 L18 27.5 Z" fill="#1f6fd1" fill-opacity="0.5" stroke="#1f6fd1"/>',
    # Stiff
    24: '<path d="M27.5 6 V49" stroke="#2b2b2b" stroke-width="1.4"/>'
    + '<path d="M27.5 12 L12 12 L18 26 L8 40 L27.5 40 M27.5 12 L44 12 L38 26 L46 40 L27.5 40" fill="#9fd3b0" stroke="#1f9d55" stroke-width="1.4"/>',
    # box plot
    26: AXES + '<path d="M20 12 V20 M20 36 V42 M16 12 h8 M16 42 h8 M38 16 V22 M38 34 V40 M34 16 h8 M34 40 h8" stroke="#2b2b2b"/>'
    + '<rect x="15" y="20" width="10" height="16" fill="#f2c14e" stroke="#2b2b2b"/><path d="M15 28 h10" stroke="#2b2b2b" stroke-width="1.6"/>'
    + '<rect x="33" y="22" width="10" height="12" fill="#9fc5f0" stroke="#2b2b2b"/><path d="M33 27 h10" stroke="#2b2b2b" stroke-width="1.6"/>',
    # histogram
    28: AXES + ''.join(f'<rect x="{11 + 7 * i}" y="{46 - h}" width="7" height="{h}" fill="#1f6fd1" stroke="#ffffff"/>'
                       for i, h in enumerate([8, 18, 30, 24, 12]))
    + '<path d="M11 40 C20 30 24 10 32 12 S44 34 47 40" fill="none" stroke="#d1361f" stroke-width="1.4"/>',
}

for index, body in PICTURES.items():
    with open(f'kind-{index:02d}.svg', 'w', encoding='ascii') as f:
        f.write('<svg xmlns="http://www.w3.org/2000/svg" width="55" height="55" viewBox="0 0 55 55">'
                + FRAME + body + '</svg>\n')

with open('charts.qrc', 'w', encoding='ascii') as f:
    f.write('<!DOCTYPE RCC>\n<!-- The pictures of the diagram kinds (55 x 55), embedded as ":/charts/kinds/NN", NN the even '
            'picture index of the chart kind page; written by make_kind_pictures.py. -->\n'
            '<RCC version="1.0">\n<qresource prefix="/charts/kinds">\n')
    for index in PICTURES:
        f.write(f'    <file alias="{index:02d}">kind-{index:02d}.svg</file>\n')
    f.write('</qresource>\n</RCC>\n')
