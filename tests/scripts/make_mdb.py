#!/usr/bin/env python3
"""Writes a small Access database file (Jet 4, 4 KiB pages) of our own: make_mdb.py OUT.mdb [signs TABLE]

No tool of the system writes this format, so the pages are laid out here from the published description of the
format that comes with libmdb (HACKING.md of mdbtools): page 0 the database header, page 1 the usage maps, page 2 the
catalogue table MSysObjects with its rows on page 3, then one definition page and one data page per user table.
The file holds no indexes, no relationships and no properties; libmdb reads it, nothing else is promised.

Tables: "Borehole" (every column class with empty values, a date before 1899, a short memo and one of 10000
characters on a chain of LVAL pages), "Samples" (two rows).
The catalogue also names a system table and a query, which are no user tables. With "signs TABLE" the file holds
only the sign table of a line file under that name: POLYID, SIGNTAB and eight integer columns, three rows.
"""
import struct
import sys

PAGE = 4096

BOOL, BYTE, INT, LONGINT, MONEY, FLOAT, DOUBLE, DATETIME, TEXT, OLE, MEMO = 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12
FIXED_SIZE = {BOOL: 0, BYTE: 1, INT: 2, LONGINT: 4, MONEY: 8, FLOAT: 4, DOUBLE: 8, DATETIME: 8}


def rc4(key, data):
    s = list(range(256))
    j = 0
    for i in range(256):
        j = (j + s[i] + key[i % len(key)]) & 0xFF
        s[i], s[j] = s[j], s[i]
    out = bytearray()
    i = j = 0
    for byte in data:
        i = (i + 1) & 0xFF
        j = (j + s[i]) & 0xFF
        s[i], s[j] = s[j], s[i]
        out.append(byte ^ s[(s[i] + s[j]) & 0xFF])
    return bytes(out)


def header_page():
    page = bytearray(PAGE)
    page[0x04:0x13] = b"Standard Jet DB"
    struct.pack_into("<I", page, 0x14, 1)  # Jet 4
    # The header from 0x18 is stored RC4-encrypted with a fixed key; zeros (no database key, no password) are
    # stored as the key stream itself.
    page[0x18:0x18 + 128] = rc4(struct.pack("<I", 0x6B39DAC7), bytes(128))
    return page


def data_page(owner, rows):
    """A data page of the table whose definition lies on page owner; rows stored from the end of the page."""
    page = bytearray(PAGE)
    page[0] = 0x01
    page[1] = 0x01
    struct.pack_into("<I", page, 4, owner)
    struct.pack_into("<H", page, 12, len(rows))
    end = PAGE
    for i, row in enumerate(rows):
        start = end - len(row)
        page[start:end] = row
        struct.pack_into("<H", page, 14 + 2 * i, start)
        end = start
    struct.pack_into("<H", page, 2, end - (14 + 2 * len(rows)))
    return page


def usage_map(first_page):
    """A usage map of type 0: the one data page first_page."""
    return bytes([0]) + struct.pack("<I", first_page) + bytes([0x01]) + bytes(3)


def ucs2(text):
    return text.encode("utf-16-le")


class LongMemo:
    """A memo kept on a chain of LVAL pages from page first on, one row per page."""
    CHUNK = 4000

    def __init__(self, text, first):
        self.data = ucs2(text)
        self.first = first

    def pages(self):
        chunks = [self.data[i:i + self.CHUNK] for i in range(0, len(self.data), self.CHUNK)]
        pages = []
        for number, chunk in enumerate(chunks):
            following = ((self.first + number + 1) << 8) if number + 1 < len(chunks) else 0
            page = data_page(0, [struct.pack("<I", following) + chunk])
            page[4:8] = b"LVAL"
            pages.append(page)
        return pages


def encode_value(kind, value):
    if kind == BYTE:
        return struct.pack("<B", value)
    if kind == INT:
        return struct.pack("<h", value)
    if kind == LONGINT:
        return struct.pack("<i", value)
    if kind == MONEY:
        return struct.pack("<q", round(value * 10000))
    if kind == FLOAT:
        return struct.pack("<f", value)
    if kind in (DOUBLE, DATETIME):
        return struct.pack("<d", value)
    if kind == TEXT:
        return ucs2(value)
    if kind == MEMO and isinstance(value, LongMemo):
        # no flags: the memo lies on LVAL pages, the first named by page and row
        return struct.pack("<II", len(value.data), value.first << 8) + bytes(4)
    if kind == MEMO:
        text = ucs2(value)
        # inline memo: the length with bit 31 set, 8 more header bytes, then the text
        return struct.pack("<I", len(text) | 0x80000000) + bytes(8) + text
    raise ValueError(kind)


class Table:
    def __init__(self, name, columns, system=False):
        self.name = name
        self.columns = columns  # (name, kind, text length)
        self.system = system
        self.rows = []
        offset = 0
        var = 0
        self.layout = []  # (fixed offset or var index, is fixed)
        for _, kind, _length in columns:
            if kind in FIXED_SIZE:
                self.layout.append((offset, True))
                offset += FIXED_SIZE[kind]
            else:
                self.layout.append((var, False))
                var += 1
        self.fixed_size = offset
        self.var_count = var

    def row(self, values):
        count = len(self.columns)
        fixed = bytearray(self.fixed_size)
        variable = [b""] * self.var_count
        mask = bytearray((count + 7) // 8)
        for number, ((_, kind, _length), (place, is_fixed), value) in enumerate(zip(self.columns, self.layout, values)):
            if kind == BOOL:
                if value:
                    mask[number // 8] |= 1 << (number % 8)
                continue
            if value is None:
                continue
            mask[number // 8] |= 1 << (number % 8)
            data = encode_value(kind, value)
            if is_fixed:
                fixed[place:place + len(data)] = data
            else:
                variable[place] = data
        row = bytearray(struct.pack("<H", count)) + fixed
        offsets = []
        for data in variable:
            offsets.append(len(row))
            row += data
        if self.var_count:
            offsets.append(len(row))  # the end of the variable data
            for offset in reversed(offsets):
                row += struct.pack("<H", offset)
            row += struct.pack("<H", self.var_count)
        row += mask
        self.rows.append(bytes(row))

    def definition_page(self, maps_row):
        page = bytearray(PAGE)
        page[0] = 0x02
        page[1] = 0x01
        count = len(self.columns)
        struct.pack_into("<I", page, 16, len(self.rows))
        page[40] = 0x53 if self.system else 0x4E
        struct.pack_into("<HHH", page, 41, count, self.var_count, count)
        struct.pack_into("<II", page, 47, 0, 0)
        # the usage map and the free-space map: rows of page 1
        struct.pack_into("<I", page, 55, (1 << 8) | maps_row)
        struct.pack_into("<I", page, 59, (1 << 8) | maps_row)
        position = 63
        for number, ((_, kind, length), (place, is_fixed)) in enumerate(zip(self.columns, self.layout)):
            entry = bytearray(25)
            entry[0] = kind
            struct.pack_into("<H", entry, 5, number)
            struct.pack_into("<H", entry, 7, 0 if is_fixed else place)
            struct.pack_into("<H", entry, 9, number)
            if kind in (TEXT, MEMO):
                struct.pack_into("<H", entry, 11, 0x409)
            entry[15] = (0x01 if is_fixed else 0x00) | 0x02
            struct.pack_into("<H", entry, 21, place if is_fixed else 0)
            size = FIXED_SIZE.get(kind, 0) if is_fixed else (2 * length if kind == TEXT else 0)
            struct.pack_into("<H", entry, 23, size)
            page[position:position + 25] = entry
            position += 25
        for name, _kind, _length in self.columns:
            encoded = ucs2(name)
            struct.pack_into("<H", page, position, len(encoded))
            page[position + 2:position + 2 + len(encoded)] = encoded
            position += 2 + len(encoded)
        struct.pack_into("<H", page, position, 0xFFFF)
        position += 2
        struct.pack_into("<I", page, 8, position - 8)
        struct.pack_into("<H", page, 2, PAGE - position - 8)
        return page


def write(path, catalog, tables):
    """The file: page 0 header, 1 usage maps, 2/3 catalogue, then a definition and a data page per table."""
    maps = [usage_map(3)]
    pages = [header_page(), None, catalog.definition_page(0), None]
    for number, table in enumerate(tables):
        definition = len(pages)
        catalog.row([definition, table.name, 1, 0, None])
        maps.append(usage_map(definition + 1))
        pages += [table.definition_page(number + 1), data_page(definition, table.rows)]
    return pages, maps


def main(path, kind=None, name=None):
    catalog = Table("MSysObjects", [("Id", LONGINT, 0), ("Name", TEXT, 128), ("Type", INT, 0), ("Flags", LONGINT, 0),
                                    ("LvProp", OLE, 0)], system=True)
    if kind == "signs":
        signs = Table(name, [("POLYID", LONGINT, 0), ("SIGNTAB", TEXT, 8)] +
                      [(column, LONGINT, 0) for column in ("SIGNID", "SIGNCOL", "BKCOL", "TRANSP", "SIGNPENW",
                                                           "OUTLPENID", "OUTLPENCOL", "OUTLPENW")])
        signs.row([9, None, 0, 0, 0, 0, 0, 0, 0, 0])
        signs.row([5, "BITMAP", 3, 0, -1, 0, 1, 0, 0, 1])
        signs.row([7, "GEOLOGIE", 65540, 12, 34, 1, 3, 2, 99, 1])
        tables = [signs]
    else:
        borehole = Table("Borehole", [("ID", LONGINT, 0), ("Name", TEXT, 50), ("Depth [m]", DOUBLE, 0),
                                      ("Drilled", DATETIME, 0), ("Active", BOOL, 0), ("Cost", MONEY, 0),
                                      ("Layers", INT, 0), ("Ratio", FLOAT, 0), ("Note", MEMO, 0), ("Code", BYTE, 0)])
        # 2024-01-01 12:00 is day 45292.5; -1.25 is 29 December 1899, 06:00
        borehole.row([2, "B2 Ölweg", 0.0, -1.25, False, -5.0, -2, None, None, 255])
        borehole.row([1, "B1", 12.5, 45292.5, True, 1234.5678, 3, 0.25, "Clay, then sand", 7])
        # a memo of 10000 characters of three UTF-8 bytes each, on the LVAL pages after the tables (page 8 on)
        long_memo = LongMemo("\u20ac" * 9999 + "!", 8)
        borehole.row([3, None, None, None, False, None, None, None, long_memo, None])
        samples = Table("Samples", [("ID", LONGINT, 0), ("Label", TEXT, 20)])
        samples.row([1, "S-1"])
        samples.row([2, "S-2"])
        tables = [borehole, samples]
    pages, maps = write(path, catalog, tables)
    if kind != "signs":
        pages += long_memo.pages()
    if kind != "signs":
        catalog.row([6, "MSysHidden", 1, -0x7FFFFFFE, None])  # flags 0x80000002: a system table
        catalog.row([6, "Deep holes", 5, 0, None])  # a query
    # the catalogue's rows are complete only now
    pages[2] = catalog.definition_page(0)
    pages[3] = data_page(2, catalog.rows)
    pages[1] = data_page(0, maps)
    with open(path, "wb") as out:
        for page in pages:
            out.write(page)


if __name__ == "__main__":
    main(*sys.argv[1:4])
