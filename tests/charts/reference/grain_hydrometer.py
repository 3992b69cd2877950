#!/usr/bin/env python3
"""Independent reference of the hydrometer evaluation: temperature correction, effective depth and Stokes diameter.

Usage: grain_hydrometer.py FILE

FILE holds one line of hydrometer and analysis data,
  HeightScale Volume CrossSectionSurface HeightBody Scale FullKorr Height1 Height8 GrainDensity
followed by one line per reading, R T TimeD (TimeD in days). The viscosity is 0.00001792 / (1 + 0.0337 T +
0.000221 T^2), the liquid density 0.9982 + 0.00001 T. For each reading one line is printed: Ct and the diameter in mm,
each as repr.

  Ct = 0.00528 t^2 - 0.03133 t - 1.48845, rounded to two decimals (halves away from zero)
  u = Height8 - Height1, v = 0; for u < 1: u = 1000 u, v = 1000 (Height1 - 1)
  hr = (1 - (R + FullKorr - v) / u) * HeightScale + Scale + (HeightBody - Volume / CrossSectionSurface) / 2
  d = sqrt(eta * 18.35 / (rho_s - rho_w) * hr / (TimeD * 86400)), 0 where the root is not real or hr is 0
"""
import math
import sys
from decimal import ROUND_HALF_UP, Decimal


def ct(t):
    value = 0.00528 * t * t - 0.03133 * t - 1.48845
    return float(Decimal(repr(value)).quantize(Decimal("0.01"), rounding=ROUND_HALF_UP))


def main():
    with open(sys.argv[1]) as f:
        rows = [list(map(float, line.split())) for line in f if line.strip()]
    hs, vol, cs, hb, scale, full, h1, h8, rho_s = rows[0]
    for r, t, time_d in rows[1:]:
        eta = 0.00001792 / (1 + 0.0337 * t + 0.000221 * t * t)
        rho_w = 0.9982 + 0.00001 * t
        u, v = h8 - h1, 0.0
        if u < 1:
            u, v = u * 1000, (h1 - 1) * 1000
        hr = (1 - (r + full - v) / u) * hs + scale + (hb - vol / cs) * 0.5
        d = 0.0
        if rho_s - rho_w > 0 and hr != 0:
            radicand = eta * 18.35 / (rho_s - rho_w) * (hr / (time_d * 86400))
            if radicand > 0 and math.isfinite(radicand):
                d = math.sqrt(radicand)
        print(repr(ct(t)), repr(d))


if __name__ == "__main__":
    main()
