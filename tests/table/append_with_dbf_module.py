"""Reads a table with the dbf module, then appends one record with memo text.

Usage: append_with_dbf_module.py TABLE NAME NOTES
Prints NAME=NOTES for each record read, one line each, before appending.
"""
import sys

import dbf

table = dbf.Table(sys.argv[1])
table.open(dbf.READ_WRITE)
for record in table:
    print('%s=%s' % (record.name.rstrip(), record.notes))
table.append((sys.argv[2], sys.argv[3]))
table.close()
