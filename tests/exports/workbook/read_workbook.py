#!/usr/bin/python3
"""Reads an Excel 97-2003 workbook with xlrd and prints it as JSON:
{"sheets": [{"name", "nrows", "ncols", "cells": [[text, ...], ...],
             "types": [[xlrd cell type, ...]], "fonts": [[points, ...]],
             "widths": [column width, ...]}]}
With --values only the texts and types (quicker for large files); with
--columns=N only the first N columns of each row."""
import json
import sys

import xlrd


def main():
    args = sys.argv[1:]
    values_only = "--values" in args
    limits = [int(a.split("=", 1)[1]) for a in args if a.startswith("--columns=")]
    width = limits[0] if limits else None
    path = [a for a in args if not a.startswith("--")][0]
    book = xlrd.open_workbook(path, formatting_info=not values_only)
    out = {"sheets": []}
    for sheet in book.sheets():
        s = {"name": sheet.name, "nrows": sheet.nrows, "ncols": sheet.ncols,
             "cells": [], "types": []}
        if not values_only:
            s["fonts"] = []
            s["widths"] = [sheet.colinfo_map[c].width if c in sheet.colinfo_map else None
                           for c in range(sheet.ncols)]
        for r in range(sheet.nrows):
            row = sheet.row(r)[:width]
            s["cells"].append([c.value for c in row])
            s["types"].append([c.ctype for c in row])
            if not values_only:
                s["fonts"].append([book.font_list[book.xf_list[c.xf_index].font_index].height / 20
                                   for c in row])
        out["sheets"].append(s)
    # One write: json.dump writes token by token, and a pipe read by the
    # test costs a wake-up per write.
    sys.stdout.write(json.dumps(out, ensure_ascii=False))


if __name__ == "__main__":
    main()
