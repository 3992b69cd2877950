#!/usr/bin/env python3
"""Prints the header and the node tree of a binary class stream, one line per header, node and property.

Usage: classstream_dump.py [--header | --no-header] FILE

An independent reader for the tests of the files the program writes, made from the byte layout of the stream alone
(little-endian throughout):

  header   u16 old stream class id, u16 n, n bytes identifier (one byte per character), u8 version high, u8 low
  node     u8 1, u8 item number, u16 class number, i32 item count, the items
  item     u8 code, then: code 1 the rest of a node (item number, class number, count, items); otherwise u8 item
           number and the value: 2 and 11 u32 byte count + UTF-16LE text, 3 u8, 4 i16, 5 i32, 6 u16, 7 u32,
           8, 9 and 12 a double, 10 u32 n + n bytes, 14 u64

Whether a header comes first belongs to the class, not to the stream; without --header or --no-header a stream is
taken to start with a header when its first byte is not the node marker 1.

Output, indented by two spaces per level:
  header old-id=3000 id="Quarvo20-CADSHB" version=0.18
  node ident=0 class=135 items=16
    prop ident=1 code=6 value=21
    prop ident=17 code=2 value="text"        (texts as JSON strings, ASCII only)
    prop ident=3 code=10 size=4 value=0a0b0c0d
The exit status is 1 with a message on stderr when the stream is damaged or has bytes after its node.
"""
import json
import struct
import sys


class StreamError(Exception):
    pass


class Reader:
    def __init__(self, data):
        self.data = data
        self.pos = 0

    def take(self, count):
        if count < 0 or self.pos + count > len(self.data):
            raise StreamError("stream ends at byte %d, %d more bytes wanted" % (len(self.data), count))
        chunk = self.data[self.pos:self.pos + count]
        self.pos += count
        return chunk

    def unpack(self, fmt):
        return struct.unpack("<" + fmt, self.take(struct.calcsize("<" + fmt)))[0]


FIXED = {3: "B", 4: "h", 5: "i", 6: "H", 7: "I", 8: "d", 9: "d", 12: "d", 14: "Q"}


def format_value(code, value):
    if isinstance(value, float):
        return repr(value)
    return str(value)


def dump_items(reader, count, depth, out):
    for _ in range(count):
        code = reader.unpack("B")
        if code == 1:
            dump_node_body(reader, depth, out)
            continue
        ident = reader.unpack("B")
        indent = "  " * depth
        if code in (2, 11):
            size = reader.unpack("I")
            if size % 2:
                raise StreamError("text of item %d has an odd byte count %d" % (ident, size))
            text = reader.take(size).decode("utf-16-le", errors="surrogatepass")
            out.append('%sprop ident=%d code=%d value=%s' % (indent, ident, code, json.dumps(text)))
        elif code == 10:
            size = reader.unpack("I")
            out.append("%sprop ident=%d code=10 size=%d value=%s" % (indent, ident, size, reader.take(size).hex()))
        elif code in FIXED:
            value = reader.unpack(FIXED[code])
            out.append("%sprop ident=%d code=%d value=%s" % (indent, ident, code, format_value(code, value)))
        else:
            raise StreamError("unknown item code %d at byte %d" % (code, reader.pos - 2))


def dump_node_body(reader, depth, out):
    ident = reader.unpack("B")
    class_number = reader.unpack("H")
    count = reader.unpack("i")
    out.append("%snode ident=%d class=%d items=%d" % ("  " * depth, ident, class_number, count))
    dump_items(reader, max(count, 0), depth + 1, out)


def dump(data, header):
    reader = Reader(data)
    out = []
    if header is None:
        header = len(data) > 0 and data[0] != 1
    if header:
        old_id = reader.unpack("H")
        length = reader.unpack("H")
        identifier = reader.take(length).decode("latin-1")
        high = reader.unpack("B")
        low = reader.unpack("B")
        out.append("header old-id=%d id=%s version=%d.%d" % (old_id, json.dumps(identifier), high, low))
    marker = reader.unpack("B")
    if marker != 1:
        raise StreamError("node marker %d at byte %d, not 1" % (marker, reader.pos - 1))
    dump_node_body(reader, 0, out)
    if reader.pos != len(data):
        raise StreamError("%d bytes after the node" % (len(data) - reader.pos))
    return out


def main(argv):
    args = argv[1:]
    header = None
    if args and args[0] in ("--header", "--no-header"):
        header = args[0] == "--header"
        args = args[1:]
    if len(args) != 1:
        sys.stderr.write("usage: classstream_dump.py [--header | --no-header] FILE\n")
        return 2
    with open(args[0], "rb") as handle:
        data = handle.read()
    try:
        lines = dump(data, header)
    except StreamError as error:
        sys.stderr.write("classstream_dump.py: %s\n" % error)
        return 1
    sys.stdout.write("\n".join(lines) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
