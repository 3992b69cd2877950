#!/usr/bin/env python3
"""Reads a DXF file with ezdxf, an independent reader, and prints its block references as JSON.

    read_dxf.py FILE    {"inserts": [{"name", "layer", "insert": [x, y, z], "handle"}], "blocks": [names],
                         "errors": number of errors the reader's audit found}
"""
import json
import sys

from ezdxf import recover


def main():
    doc, auditor = recover.readfile(sys.argv[1])
    inserts = []
    for entity in doc.modelspace().query("INSERT"):
        inserts.append({
            "name": entity.dxf.name,
            "layer": entity.dxf.layer,
            "insert": list(entity.dxf.insert),
            "handle": entity.dxf.handle,
        })
    blocks = [block.name for block in doc.blocks if not block.name.startswith("*")]
    print(json.dumps({"inserts": inserts, "blocks": blocks, "errors": len(auditor.errors)}))


if __name__ == "__main__":
    main()
