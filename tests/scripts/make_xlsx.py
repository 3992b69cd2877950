#!/usr/bin/env python3
"""Writes the worksheet fixture of the spreadsheet tests with openpyxl: make_xlsx.py OUT.xlsx

Sheet "Zeta" holds one text; sheet "Data" a heading row (the second heading empty) over two rows: a text column,
a column under the empty heading, the times 08:30 and 12:00, the date 2024-01-01 and the date-time 2024-01-01 12:00,
and a text column that also holds the number 2.5."""
import datetime
import sys

import openpyxl

book = openpyxl.Workbook()
zeta = book.active
zeta.title = "Zeta"
zeta["A1"] = "only"
data = book.create_sheet("Data")
data.append(["Name", None, "Time", "When", "Mixed"])
data.append(["a", "skip1", datetime.time(8, 30), datetime.date(2024, 1, 1), "n/a"])
data.append(["b", "skip2", datetime.time(12, 0), datetime.datetime(2024, 1, 1, 12, 0), 2.5])
data["C2"].number_format = "hh:mm"
data["C3"].number_format = "hh:mm"
data["D2"].number_format = "yyyy-mm-dd"
data["D3"].number_format = "yyyy-mm-dd hh:mm"
book.save(sys.argv[1])
