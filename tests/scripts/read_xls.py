#!/usr/bin/env python3
"""Reads an .xls workbook with xlrd, an independent reader, and prints what it holds as JSON.

    read_xls.py FILE            every sheet's name; of the first sheet its size, each cell that is not empty as
                                [row, column, "text" | "number" | "blank", value], the merged ranges as
                                [first row, last row, first column, last column], the fill colour ("RRGGBB") and
                                the thin borders of each formatted cell by "row,column", the column widths in
                                characters by column
    read_xls.py FILE --summary  the size, the number of text and number cells, the sum of the numbers, and the
                                last cell: for large sheets
"""
import json
import sys

import xlrd

KINDS = {xlrd.XL_CELL_TEXT: "text", xlrd.XL_CELL_NUMBER: "number", xlrd.XL_CELL_BLANK: "blank"}


def main():
    path = sys.argv[1]
    summary = "--summary" in sys.argv[2:]
    book = xlrd.open_workbook(path, formatting_info=not summary)
    sheet = book.sheet_by_index(0)
    result = {"sheets": book.sheet_names(), "rows": sheet.nrows, "cols": sheet.ncols}
    if summary:
        texts = numbers = 0
        total = 0.0
        last = None
        for r in range(sheet.nrows):
            for c, cell in enumerate(sheet.row(r)):
                if cell.ctype == xlrd.XL_CELL_TEXT:
                    texts += 1
                elif cell.ctype == xlrd.XL_CELL_NUMBER:
                    numbers += 1
                    total += cell.value
                else:
                    continue
                last = [r, c, KINDS[cell.ctype], cell.value]
        result.update({"texts": texts, "numbers": numbers, "sum": total, "last": last})
    else:
        cells = []
        fills = {}
        borders = []
        for r in range(sheet.nrows):
            for c, cell in enumerate(sheet.row(r)):
                if cell.ctype not in KINDS:
                    continue
                cells.append([r, c, KINDS[cell.ctype], cell.value])
                xf = book.xf_list[cell.xf_index]
                if xf.background.fill_pattern == 1:
                    rgb = book.colour_map.get(xf.background.pattern_colour_index)
                    if rgb:
                        fills["%d,%d" % (r, c)] = "%02X%02X%02X" % rgb
                b = xf.border
                if (b.left_line_style, b.right_line_style, b.top_line_style, b.bottom_line_style) == (1, 1, 1, 1):
                    borders.append("%d,%d" % (r, c))
        result.update({
            "cells": cells,
            "merges": [[rlo, rhi - 1, clo, chi - 1] for (rlo, rhi, clo, chi) in sheet.merged_cells],
            "fills": fills,
            "borders": borders,
            "widths": {str(c): info.width / 256 for c, info in sheet.colinfo_map.items()},
        })
    json.dump(result, sys.stdout, ensure_ascii=True)


if __name__ == "__main__":
    main()
