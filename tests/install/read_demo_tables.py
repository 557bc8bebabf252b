"""Reads every table of an installation with dbfread and with the dbf module.

Usage: read_demo_tables.py FOLDER
Prints one line a table: its path under FOLDER, then the live records each
reader found, separated by '|'. Every field of every record is read and
every text decoded strictly as GBK, except the fields that hold bytes rather
than text (the rights word RIGHT of the user table), which are read as
bytes. A reader that fails prints its error and the script exits with 1.
"""
import os
import sys

import dbf
from dbfread import DBF

BYTE_FIELDS = {'PASS2.DBF': {'RIGHT'}}


def with_dbfread(path, byte_fields):
    table = DBF(path, encoding='gbk', char_decode_errors='strict', load=True, raw=bool(byte_fields))
    for record in table.records:
        for name, value in record.items():
            if byte_fields and name not in byte_fields and isinstance(value, bytes):
                value.decode('gbk')
    return len(table.records)


def with_dbf(path, byte_fields):
    # A table with a byte field is opened in a code page that holds every
    # byte; its texts are then decoded from their bytes as GBK.
    table = dbf.Table(path, codepage='cp437' if byte_fields else 'cp936')
    table.open(dbf.READ_ONLY)
    try:
        live = 0
        for record in table:
            if dbf.is_deleted(record):
                continue
            for name in table.field_names:
                value = record[name]
                if byte_fields and name.upper() not in byte_fields and isinstance(value, str):
                    value.encode('cp437').decode('gbk')
            live += 1
        return live
    finally:
        table.close()


def main(folder):
    failed = False
    for root, _, files in sorted(os.walk(folder)):
        for name in sorted(files):
            if not name.upper().endswith('.DBF'):
                continue
            path = os.path.join(root, name)
            byte_fields = BYTE_FIELDS.get(name.upper(), set())
            counts = []
            for reader in (with_dbfread, with_dbf):
                try:
                    counts.append(str(reader(path, byte_fields)))
                except Exception as e:  # every fault of a reader is the test's finding
                    counts.append('%s failed: %s' % (reader.__name__, e))
                    failed = True
            print('|'.join([os.path.relpath(path, folder)] + counts))
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1]))
