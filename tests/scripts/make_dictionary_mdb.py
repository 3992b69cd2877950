#!/usr/bin/env python3
"""Writes the Access master of the dictionary-comparison tests: make_dictionary_mdb.py OUT.mdb

The file layout is that of make_mdb.py (Jet 4, one definition and one data page per table). Tables: "Typen" (the SEP3
types), "S3PETRO" (a SEP3 dictionary view with further types, norm texts and categories), "S3KOERN" (a plain view
without categories) and "CODETAB" (an agency code table of two dictionary keys and one foreign key).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from make_mdb import LONGINT, OLE, INT, TEXT, Table, data_page, write  # noqa: E402


def text_table(name, columns, rows):
    table = Table(name, [(column, TEXT, 50) for column in columns])
    for row in rows:
        table.row([value if value else None for value in row])
    return table


def main(path):
    catalog = Table("MSysObjects", [("Id", LONGINT, 0), ("Name", TEXT, 128), ("Type", INT, 0), ("Flags", LONGINT, 0),
                                    ("LvProp", OLE, 0)], system=True)
    types = text_table("Typen", ["ID", "Name"], [["1", "Boden"], ["2", "Fels"], ["3", "Farbe"], ["4", "Quant_M"]])
    columns = ["Dictionary", "ZS", "Kuerzel", "Klartext", "Typen", "Attribute", "Uebergang", "Typen2", "Normtext",
               "Bundesland"]
    petro = text_table("S3PETRO", columns, [
        ["S3PETRO", "1", "", "Lockergestein"],
        ["S3PETRO", "1.1", "G", "Kies", "Boden", "Quant_M", "Fels", "Farbe", "Gr", "BY, BW"],
        ["S3PETRO", "1.1.1", "S", "Sand", "Boden, zahl", "", "", "", "Sa", "BY"],
        ["S3PETRO", "", "0", "Null", "Fels"],
        ["S3PETRO", "", "12", "Zwoelf", "Boden"],
    ])
    grain = text_table("S3KOERN", columns[:4], [["S3KOERN", "", "f", "fein"], ["S3KOERN", "", "m", "mittel"]])
    codes = Table("CODETAB", [("MDEFID", LONGINT, 0), ("BID", TEXT, 20), ("KURZ", TEXT, 20), ("LANG", TEXT, 50),
                              ("VATER", TEXT, 20), ("FOLGE", LONGINT, 0), ("RANG", LONGINT, 0)])
    for row in ([30100, "GR", "Gr", "Granit", None, 2, 1], [30100, "BA", "Ba", "Basalt", None, 1, 1],
                [30100, "GR1", "Gr1", "Granit, fein", "GR", 1, 2], [30250, "S", "S", "Sued", None, 1, 1],
                [99, "ZZ", "Z", "Fremd", None, 1, 1]):
        codes.row(row)
    pages, maps = write(path, catalog, [types, petro, grain, codes])
    pages[2] = catalog.definition_page(0)
    pages[3] = data_page(2, catalog.rows)
    pages[1] = data_page(0, maps)
    with open(path, "wb") as out:
        for page in pages:
            out.write(page)


if __name__ == "__main__":
    main(sys.argv[1])
