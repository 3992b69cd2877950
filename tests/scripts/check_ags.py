#!/usr/bin/env python3
"""Checks an AGS 4 transfer file against the rules that a file can be checked by alone.

Usage: check_ags.py FILE

An independent reader for the tests of the files the program writes. It prints one line "error: ..." per broken
rule and then one line "groups NAME:ROWS,..." with every group of the file in file order and the number of its DATA
rows. The rules checked (numbers of the AGS 4 rules):
  1      only ASCII characters
  2, 3   every line a GROUP, HEADING, UNIT, TYPE or DATA row, or an empty line between groups; every line ended by
         CR LF; a group is its GROUP row, then HEADING, UNIT and TYPE, then its DATA rows
  4      the HEADING, UNIT, TYPE and DATA rows of a group have the same number of fields
  5, 6   every field in double quotes, separated by commas, a double quote inside a field doubled
  8      a value in the form its TYPE gives: nDP a number with n decimals, DT a date (or time) in the form its UNIT
         gives (yyyy-mm-dd), ID and PA not blank-padded
  10     the key of every row of a known group unique; every row of a group with LOCA_ID has its LOCA row
  13, 14 PROJ and TRAN present with one row each
  15     every unit of a UNIT row listed in the UNIT group
  16     every value of a PA field listed in the ABBR group under its heading
  17     every type of a TYPE row listed in the TYPE group
  19     group names of four upper-case letters or digits; headings of up to nine upper-case letters, digits and
         underscores, a group name, "_" and the rest
The exit status is 0 when the file could be read, whatever it holds; 2 for a wrong call.
"""
import re
import sys

FIELD = r'"(?:[^"]|"")*"'
LINE = re.compile(r"^" + FIELD + r"(?:," + FIELD + r")*$")
DESCRIPTORS = ("GROUP", "HEADING", "UNIT", "TYPE", "DATA")

# The key headings of the groups the program writes (AGS 4 data dictionary).
KEYS = {
    "PROJ": ["PROJ_ID"],
    "LOCA": ["LOCA_ID"],
    "GEOL": ["LOCA_ID", "GEOL_TOP", "GEOL_BASE"],
    "DETL": ["LOCA_ID", "DETL_TOP", "DETL_BASE"],
    "SAMP": ["LOCA_ID", "SAMP_TOP", "SAMP_REF", "SAMP_TYPE", "SAMP_ID"],
    "UNIT": ["UNIT_UNIT"],
    "TYPE": ["TYPE_TYPE"],
    "ABBR": ["ABBR_HDNG", "ABBR_CODE"],
}

DATE_FORMS = {
    "yyyy-mm-dd": r"\d{4}-\d{2}-\d{2}",
    "yyyy-mm-ddThh:mm": r"\d{4}-\d{2}-\d{2}T\d{2}:\d{2}",
    "yyyy-mm-ddThh:mm:ss": r"\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}",
    "hh:mm": r"\d{2}:\d{2}",
    "hh:mm:ss": r"\d{2}:\d{2}:\d{2}",
}


def fields_of(line):
    return [f[1:-1].replace('""', '"') for f in re.findall(FIELD, line)]


def check(data):
    errors = []
    groups = []   # [name, heading, unit, type, rows]
    try:
        text = data.decode("ascii")
    except UnicodeDecodeError as e:
        errors.append("rule 1: a character that is not ASCII at byte %d" % e.start)
        text = data.decode("latin-1")
    if text and not text.endswith("\r\n"):
        errors.append("rule 2a: the last line is not ended by CR LF")
    if re.search(r"\r(?!\n)|(?<!\r)\n", text):
        errors.append("rule 2a: a line end that is not CR LF")
    lines = text.split("\r\n")
    if lines and lines[-1] == "":
        lines.pop()
    current = None
    expected = None
    for number, line in enumerate(lines, 1):
        if line.strip() == "":
            continue
        if not LINE.match(line):
            errors.append("rule 5: line %d is not quoted fields separated by commas: %s" % (number, line))
            continue
        row = fields_of(line)
        kind = row[0]
        if kind not in DESCRIPTORS:
            errors.append("rule 3: line %d begins with %s" % (number, kind))
            continue
        if kind == "GROUP":
            if len(row) != 2:
                errors.append("rule 2: the GROUP row of line %d has %d fields" % (number, len(row)))
            current = [row[1] if len(row) > 1 else "", None, None, None, []]
            groups.append(current)
            expected = "HEADING"
            if not re.fullmatch(r"[A-Z0-9]{4}", current[0]):
                errors.append("rule 19: the group name %s" % current[0])
            continue
        if current is None:
            errors.append("rule 2: line %d comes before any GROUP row" % number)
            continue
        if expected and kind != expected:
            errors.append("rule 2b: line %d of group %s is %s, not %s" % (number, current[0], kind, expected))
        if kind == "HEADING":
            current[1] = row[1:]
            expected = "UNIT"
        elif kind == "UNIT":
            current[2] = row[1:]
            expected = "TYPE"
        elif kind == "TYPE":
            current[3] = row[1:]
            expected = None
        else:
            if current[3] is None:
                errors.append("rule 2b: DATA at line %d before the TYPE row of %s" % (number, current[0]))
            current[4].append((number, row[1:]))
        if current[1] is not None and len(row) - 1 != len(current[1]):
            errors.append("rule 4: line %d of group %s has %d fields, its HEADING row %d"
                          % (number, current[0], len(row) - 1, len(current[1])))

    by_name = {}
    for group in groups:
        name, heading, unit, types, rows = group
        if name in by_name:
            errors.append("rule 2: the group %s is written twice" % name)
        by_name[name] = group
        if heading is None or unit is None or types is None:
            errors.append("rule 2b: the group %s lacks its HEADING, UNIT or TYPE row" % name)
            continue
        for h in heading:
            if len(h) > 9 or not re.fullmatch(r"[A-Z0-9]{4}_[A-Z0-9_]+", h):
                errors.append("rule 19: the heading %s of %s" % (h, name))
        for number, row in rows:
            for h, u, t, v in zip(heading, unit, types, row):
                m = re.fullmatch(r"(\d+)DP", t)
                number_form = (r"-?\d+\.\d{%s}" % m.group(1) if m.group(1) != "0" else r"-?\d+") if m else None
                if number_form and v != "" and not re.fullmatch(number_form, v):
                    errors.append("rule 8: %s of line %d is %s, not %s" % (h, number, v, t))
                if t == "DT" and v != "":
                    form = DATE_FORMS.get(u)
                    if form is None or not re.fullmatch(form, v):
                        errors.append("rule 8: %s of line %d is %s, not a date of the form %s" % (h, number, v, u))
                if t in ("ID", "PA") and v != v.strip():
                    errors.append("rule 8: %s of line %d has blanks around %s" % (h, number, v))

    def column(name, head):
        group = by_name.get(name)
        if not group or group[1] is None or head not in group[1]:
            return []
        index = group[1].index(head)
        return [row[index] for _, row in group[4] if index < len(row)]

    for name in ("PROJ", "TRAN"):
        group = by_name.get(name)
        rule = "13" if name == "PROJ" else "14"
        if not group:
            errors.append("rule %s: no %s group" % (rule, name))
        elif len(group[4]) != 1:
            errors.append("rule %s: the %s group has %d rows" % (rule, name, len(group[4])))
    for name, rule in (("UNIT", "15"), ("TYPE", "17")):
        if name not in by_name:
            errors.append("rule %s: no %s group" % (rule, name))

    units = set(column("UNIT", "UNIT_UNIT"))
    types = set(column("TYPE", "TYPE_TYPE"))
    abbreviations = set(zip(column("ABBR", "ABBR_HDNG"), column("ABBR", "ABBR_CODE")))
    locations = set(column("LOCA", "LOCA_ID"))
    for name, heading, unit, kinds, rows in groups:
        if heading is None or unit is None or kinds is None:
            continue
        for u in sorted(set(unit)):
            if u and u not in units:
                errors.append("rule 15: the unit %s of %s is not in UNIT" % (u, name))
        for t in sorted(set(kinds)):
            if t and t not in types:
                errors.append("rule 17: the type %s of %s is not in TYPE" % (t, name))
        for index, (h, t) in enumerate(zip(heading, kinds)):
            if t != "PA":
                continue
            for number, row in rows:
                if index < len(row) and row[index] and (h, row[index]) not in abbreviations:
                    errors.append("rule 16: %s %s of line %d is not in ABBR" % (h, row[index], number))
        keys = KEYS.get(name)
        if keys and all(k in heading for k in keys):
            seen = {}
            for number, row in rows:
                key = tuple(row[heading.index(k)] for k in keys)
                if key in seen:
                    errors.append("rule 10a: the key %s of %s at line %d repeats line %d"
                                  % ("|".join(key), name, number, seen[key]))
                seen.setdefault(key, number)
        elif keys:
            errors.append("rule 10a: the group %s lacks a key heading of %s" % (name, ",".join(keys)))
        if name != "LOCA" and "LOCA_ID" in heading:
            index = heading.index("LOCA_ID")
            for number, row in rows:
                if index < len(row) and row[index] not in locations:
                    errors.append("rule 10c: LOCA_ID %s of %s at line %d has no LOCA row" % (row[index], name, number))
    return errors, groups


def main(argv):
    if len(argv) != 2:
        sys.stderr.write("usage: check_ags.py FILE\n")
        return 2
    with open(argv[1], "rb") as handle:
        errors, groups = check(handle.read())
    for error in errors:
        sys.stdout.write("error: " + error + "\n")
    sys.stdout.write("groups " + ",".join("%s:%d" % (g[0], len(g[4])) for g in groups) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
