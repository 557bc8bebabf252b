"""Prints every record of a table as dbfread sees it, one line each.

Usage: read_with_dbfread.py TABLE
Lines: LIVE or DELETED, then FIELD=value for each field, separated by '|';
dates in ISO form, memo text with line breaks as \\n.
"""
import sys

from dbfread import DBF


def show(value):
    if value is None:
        return 'None'
    if hasattr(value, 'isoformat'):
        return value.isoformat()
    if isinstance(value, bool):
        return str(value)
    if isinstance(value, float):
        return repr(value)
    return str(value).replace('\r', '\\r').replace('\n', '\\n')


table = DBF(sys.argv[1], encoding='gbk', load=True, char_decode_errors='strict')
print('VERSION=%02x' % table.header.dbversion)
for state, records in (('LIVE', table.records), ('DELETED', table.deleted)):
    for record in records:
        print('|'.join([state] + ['%s=%s' % (k, show(v)) for k, v in record.items()]))
