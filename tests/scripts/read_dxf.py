#!/usr/bin/env python3
"""Reads a DXF file with ezdxf, an independent reader, and prints what it found as JSON.

    read_dxf.py FILE    {"inserts": [{"name", "layer", "insert": [x, y, z], "handle"}], "blocks": [names],
                         "errors": number of errors the reader's audit found,
                         "entities": [entity], the entities of the model space in file order,
                         "block_entities": {name: [entity]}, the content of each block,
                         "layers": [names of the layer table], "units": $INSUNITS}
    entity: {"type", "layer", "color"} and by type: LINE "points" (start, end); LWPOLYLINE "points", "closed";
            CIRCLE and ARC "center", "radius" (ARC also "start", "end" angles); ELLIPSE "center", "major", "ratio",
            "start", "end"; HATCH "solid", "points" of its first path; TEXT "text", "points" (insert), "height",
            "rotation", "halign", "valign"; INSERT "name".
"""
import json
import sys

from ezdxf import recover


def xy(vec):
    return [round(vec[0], 6), round(vec[1], 6)]


def describe(entity):
    kind = entity.dxftype()
    item = {"type": kind, "layer": entity.dxf.layer, "color": entity.dxf.color}
    if kind == "LINE":
        item["points"] = [xy(entity.dxf.start), xy(entity.dxf.end)]
    elif kind == "LWPOLYLINE":
        item["points"] = [[round(p[0], 6), round(p[1], 6)] for p in entity.get_points("xy")]
        item["closed"] = bool(entity.closed)
    elif kind in ("CIRCLE", "ARC"):
        item["center"] = xy(entity.dxf.center)
        item["radius"] = round(entity.dxf.radius, 6)
        if kind == "ARC":
            item["start"] = round(entity.dxf.start_angle, 4)
            item["end"] = round(entity.dxf.end_angle, 4)
    elif kind == "ELLIPSE":
        item["center"] = xy(entity.dxf.center)
        item["major"] = xy(entity.dxf.major_axis)
        item["ratio"] = round(entity.dxf.ratio, 6)
        item["start"] = round(entity.dxf.start_param, 4)
        item["end"] = round(entity.dxf.end_param, 4)
    elif kind == "HATCH":
        item["solid"] = bool(entity.dxf.solid_fill)
        paths = list(entity.paths)
        item["points"] = [[round(v[0], 6), round(v[1], 6)] for v in paths[0].vertices] if paths else []
    elif kind == "TEXT":
        item["text"] = entity.dxf.text
        item["points"] = [xy(entity.dxf.insert)]
        item["height"] = round(entity.dxf.height, 6)
        item["rotation"] = round(entity.dxf.rotation, 4)
        item["halign"] = entity.dxf.halign
        item["valign"] = entity.dxf.valign
    elif kind == "INSERT":
        item["name"] = entity.dxf.name
    return item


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
    print(json.dumps({
        "inserts": inserts,
        "blocks": blocks,
        "errors": len(auditor.errors),
        "entities": [describe(e) for e in doc.modelspace()],
        "block_entities": {block.name: [describe(e) for e in block]
                           for block in doc.blocks if not block.name.startswith("*")},
        "layers": [layer.dxf.name for layer in doc.layers],
        "units": doc.header.get("$INSUNITS", 0),
    }))


if __name__ == "__main__":
    main()
