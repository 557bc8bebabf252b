"""Prints every live record of an exchange file as dbfread and as the dbf
module see it, one line each: the reader's name, then FIELD=value for each
field separated by '|'. Text without its trailing blanks, logicals T or F,
dates YYYYMMDD, numbers as written, anything empty as nothing.

Usage: read_exchange_file.py TABLE
"""
import datetime
import sys

import dbf
from dbfread import DBF


def show(value):
    if value is None:
        return ''
    if isinstance(value, bool):
        return 'T' if value else 'F'
    if isinstance(value, (datetime.date, datetime.datetime)):
        return value.strftime('%Y%m%d')
    if isinstance(value, float) and value.is_integer():
        return str(int(value))
    return str(value).rstrip()


path = sys.argv[1]
for record in DBF(path, encoding='gbk', char_decode_errors='strict'):
    print('|'.join(['dbfread'] + ['%s=%s' % (k, show(v)) for k, v in record.items()]))

table = dbf.Table(path, codepage='cp936')
table.open(dbf.READ_ONLY)
names = table.field_names
for record in table:
    if dbf.is_deleted(record):
        continue
    print('|'.join(['dbf'] + ['%s=%s' % (n.upper(), show(record[n])) for n in names]))
table.close()
