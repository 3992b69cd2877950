#!/usr/bin/env python3
"""Reads a delimited text file with Python's csv module and prints each row as one JSON array per line.

Usage: read_csv.py FILE DELIMITER ENCODING

An independent reader for the tests of the files the program writes: the rows it prints are the cells a
spreadsheet program or any other csv reader sees. JSON keeps cells with separators, quotes, line breaks and
non-ASCII characters unambiguous (ensure_ascii escapes them, so the output is plain ASCII).
"""
import csv
import json
import sys


def main(argv):
    if len(argv) != 4:
        sys.stderr.write("usage: read_csv.py FILE DELIMITER ENCODING\n")
        return 2
    path, delimiter, encoding = argv[1], argv[2], argv[3]
    # newline="" leaves the line ends to the csv module, so that a CR LF inside quotes stays part of its cell
    with open(path, newline="", encoding=encoding) as handle:
        for row in csv.reader(handle, delimiter=delimiter, strict=True):
            sys.stdout.write(json.dumps(row) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
