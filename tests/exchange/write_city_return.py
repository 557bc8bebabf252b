"""Writes a table (a city office's return, another office's applicant file)
with the dbf module, as a program that
is not this one would.

Usage: write_city_return.py PATH LAYOUT FIELDS ROWS
  LAYOUT  db3 (dBASE III), fp (FoxPro) or vfp (the later FoxPro layout)
  FIELDS  the dbf module's field list, 'CODE C(10); ID C(18); PWNO N(2,0)'
  ROWS    a JSON file: a list of {"values": {FIELD: value},
          "deleted": true|false}; fields a row leaves out stay empty, values
          for fields the table lacks are dropped
Text is written in GBK (code page 936). The module writes a FoxPro table
without a memo field with a version byte of 0, so FoxPro files are given one.
"""
import json
import sys

import dbf

path, layout, fields, rows_file = sys.argv[1:5]
with open(rows_file, encoding='utf-8') as f:
    rows = json.load(f)
table = dbf.Table(path, fields, dbf_type=layout, codepage='cp936')
table.open(dbf.READ_WRITE)
for row in rows:
    table.append({k.lower(): v for k, v in row.get('values', {}).items()}, drop=True)
    if row.get('deleted'):
        dbf.delete(table[-1])
table.close()
