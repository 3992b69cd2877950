#!/usr/bin/env python3
"""Writes the worksheet fixture of make_xlsx.py as an older binary workbook with xlwt: make_xls.py OUT.xls"""
import datetime
import sys

import xlwt

book = xlwt.Workbook()
zeta = book.add_sheet("Zeta")
zeta.write(0, 0, "only")
data = book.add_sheet("Data")
time = xlwt.easyxf(num_format_str="hh:mm")
date = xlwt.easyxf(num_format_str="yyyy-mm-dd")
stamp = xlwt.easyxf(num_format_str="yyyy-mm-dd hh:mm")
for column, heading in enumerate(["Name", None, "Time", "When", "Mixed"]):
    if heading is not None:
        data.write(0, column, heading)
data.write(1, 0, "a")
data.write(1, 1, "skip1")
data.write(1, 2, datetime.time(8, 30), time)
data.write(1, 3, datetime.date(2024, 1, 1), date)
data.write(1, 4, "n/a")
data.write(2, 0, "b")
data.write(2, 1, "skip2")
data.write(2, 2, datetime.time(12, 0), time)
data.write(2, 3, datetime.datetime(2024, 1, 1, 12, 0), stamp)
data.write(2, 4, 2.5)
book.save(sys.argv[1])
