#!/usr/bin/env python3
"""Prints the DATA rows of one group of an AGS file, read by Python's csv module: per row the values of the given
headings joined by "|", one row a line.

Usage: ags_rows.py FILE GROUP HEADING[,HEADING...]

An independent reader for the tests of the AGS files the program writes (ASCII, fields in double quotes).
"""
import csv
import sys


def main(argv):
    if len(argv) != 4:
        sys.stderr.write("usage: ags_rows.py FILE GROUP HEADING[,HEADING...]\n")
        return 2
    path, wanted, headings = argv[1], argv[2], argv[3].split(",")
    group, heading = None, []
    with open(path, encoding="ascii", newline="") as handle:
        for row in csv.reader(handle, strict=True):
            if not row:
                continue
            if row[0] == "GROUP":
                group = row[1]
            elif row[0] == "HEADING":
                heading = row
            elif row[0] == "DATA" and group == wanted:
                sys.stdout.write("|".join(row[heading.index(h)] for h in headings) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
