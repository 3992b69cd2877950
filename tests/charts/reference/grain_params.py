#!/usr/bin/env python3
"""Independent reference of the grain-size curve values.

Usage: grain_params.py FILE

FILE holds one curve a line: "flow roll d1 p1 d2 p2 ..." (diameters in mm ascending, percentages passing ascending).
For each curve one JSON object is printed with d10, d20, d30, d50, d60, d90 (numpy.interp between the points, 0
outside the curve), U, C, the kf values hazen, beyer, beyer1 (storage type 1) with their reasons, seelheim, usbr, fg,
the grain indicators and the soil group after DIN 18196 with the given liquid and plastic limits.
"""
import json
import sys

import numpy as np


def lookup(value, xs, ys):
    """ys at value by linear interpolation of the points; 0 outside them."""
    if value < xs[0] or value > xs[-1]:
        return 0.0
    return float(np.interp(value, xs, ys))


def kf(value):
    return {"value": value}


def evaluate(flow, roll, ds, ps):
    d = {p: lookup(p, ps, ds) for p in (10, 20, 30, 50, 60, 90)}
    P = lambda x: lookup(x, ds, ps)
    d10, d60, d30 = d[10], d[60], d[30]
    u = d60 / d10 if d10 > 0 and d60 > 0 else 0.0
    c = d30 * d30 / (d60 * d10) if d10 > 0 and d60 > 0 and d30 > 0 else 0.0
    if u == 0: hazen = "U=0"
    elif u > 5: hazen = "U>5"
    elif d10 < 0.1: hazen = "D10<0,1"
    elif d10 > 3: hazen = "D10>3"
    else: hazen = (0.0116 if 3 <= u <= 5 else 0.0139) * d10 ** 2
    if u == 0: beyer = "U=0"
    elif u < 1: beyer = "U<1"
    elif d10 < 0.06: beyer = "D10<0,06"
    elif d10 > 0.6: beyer = "D10>0,6"
    else:
        coefficient = 0.01 if u <= 2.9 else 0.009 if u <= 4.9 else 0.008 if u <= 9.9 else 0.007 if u <= 19.9 else 0.006
        beyer = coefficient * d10 ** 2
    if u == 0: beyer1 = "U=0"
    elif u > 20: beyer1 = "U>20"
    elif u < 1: beyer1 = "U<1"
    elif d10 < 0.06: beyer1 = "D10<0,06"
    elif d10 > 0.6: beyer1 = "D10>0,6"
    else: beyer1 = (2.68 / (u + 3.4) + 0.55) * d10 ** 2
    seelheim = 0.00357 * d[50] ** 2 if d[50] != 0 else ""
    usbr = "" if d10 > 0.06 or d[20] > 0.11 else 0.0036 * d[20] ** 2.3
    if usbr == 0: usbr = ""
    fg = 0.0 if u <= 1 else u + 5 if u < 5 else 10.0
    # grain indicators
    limits = [0.002, 0.063, 2, 60, 100]
    dmax, ylast = ds[-1], ps[-1] / 10
    v = [0.0] * 5
    for k, limit in enumerate(limits):
        v[k] = P(limit) / 10
        if k >= 1 and v[k] == 0 and v[k - 1] > 0 and dmax > limits[k - 1]:
            v[k] = ylast
    if v[0] == 0 and v[1] > 1.5:
        indicators = ""
    else:
        for k in range(5):
            if ylast > v[k] and round(v[k]) == ylast: v[k] = ylast - 1
            if v[k] > 0 and round(v[k]) == 0: v[k] = 1
            v[k] = round(v[k])
        total, indicators = 0, ""
        for k in range(5):
            share = max(v[k] - total, 0)
            indicators += str(int(share))
            total += share
    # DIN 18196
    fines = P(0.063)
    main = "G" if P(2) <= 60 else "S"
    if fines < 5:
        group = main + ("E" if u < 6 else "W" if 1 <= c <= 3 else "I")
    elif fines <= 40:
        group = main + (" U oder T" if fines <= 15 else " U* oder T*")
    elif flow == 0 or roll == 0:
        group = ""
    else:
        ip, a, group = flow - roll, 0.73 * (flow - 20), ""
        if ip <= 4 or ip < a: group = "UL" if flow < 35 else "UM" if flow <= 50 else "UA"
        if ip >= 7 and ip > a: group = "TL" if flow < 35 else "TM" if flow <= 50 else "TA"
        if ip >= 7 and ip < a:
            if flow > 50: group = "OT"
            elif flow >= 35: group = "OU"
    return {"d": [d[p] for p in (10, 20, 30, 50, 60, 90)], "u": u, "c": c, "hazen": hazen, "beyer": beyer,
            "beyer1": beyer1, "seelheim": seelheim, "usbr": usbr, "fg": fg, "indicators": indicators, "din": group}


def main():
    with open(sys.argv[1]) as f:
        for line in f:
            values = list(map(float, line.split()))
            if not values: continue
            flow, roll, points = values[0], values[1], values[2:]
            print(json.dumps(evaluate(flow, roll, points[0::2], points[1::2])))


if __name__ == "__main__":
    main()
