"""Writes seed inputs for table_fuzz: small tables of each layout the engine
reads, with their memo files, each followed by a few operation scripts.

Usage: make_table_seeds.py FOLDER
Each seed is DBF bytes, "FPT!" and the memo file's bytes (for memo
tables), then "OPS!" and a script (see table_fuzz.cpp).
"""
import datetime
import os
import random
import sys
import tempfile

import dbf

LAYOUTS = [
    ('fp', 'NAME C(10); AGE N(3,0); PAY N(9,2); BIRTH D; OK L; NOTES M', '.FPT',
     [('张三丰', 42, 1234.5, datetime.date(1990, 1, 31), True, '高级工程师\r\n第二行'),
      ('删除者', 7, 0, None, False, '不该看见'),
      ('Li Si', 0, -7.25, None, None, '')]),
    ('vfp', 'NAME C(10); COUNT I; RATIO B; MONEY Y; STAMP T; NOTES M', '.FPT',
     [('赵六', -7, 2.5, 12.5, datetime.datetime(2020, 1, 2, 3, 4, 5), '视觉备注'),
      ('空', 0, 0.0, 0, None, '')]),
    ('db3', 'NAME C(10); NOTES M', '.DBT', [('钱七', '老式备注文件'), ('孙八', '')]),
    ('db3', 'ID C(18); COMPANY C(40); LEVEL C(2); SCORE N(6,1)', None,
     [('320102196001010011', '江苏省澜杉职称评审委员会办公室', '1', 80.5),
      ('320102196001010022', '南京', '2', 92.0)]),
]


def table_bytes(kind, fields, memo_ext, rows, folder, index):
    path = os.path.join(folder, 'SEED%d.DBF' % index)
    table = dbf.Table(path, fields, dbf_type=kind, codepage='cp936')
    table.open(dbf.READ_WRITE)
    for row in rows:
        table.append(row)
    if len(rows) > 1:
        dbf.delete(table[1])
    table.close()
    with open(path, 'rb') as f:
        data = f.read()
    if memo_ext:
        with open(os.path.join(folder, 'SEED%d%s' % (index, memo_ext)), 'rb') as f:
            data += b'FPT!' + f.read()
    return data


def with_pair_mark(data):
    """The same FoxPro table with one pair mark in both files, as the engine writes them."""
    at = data.find(b'FPT!')
    if at < 0:
        return data
    dbf_part = bytearray(data[:at])
    memo = bytearray(data[at + 4:])
    mark = b'LSP1' + bytes(range(1, 9))
    dbf_part[16:28] = mark
    if len(memo) >= 512:
        memo[500:512] = mark
    return bytes(dbf_part) + b'FPT!' + bytes(memo)


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    rng = random.Random(14)
    with tempfile.TemporaryDirectory() as work:
        seeds = []
        for i, (kind, fields, memo_ext, rows) in enumerate(LAYOUTS):
            seeds.append(table_bytes(kind, fields, memo_ext, rows, work, i))
        seeds.append(with_pair_mark(seeds[0]))
    n = 0
    for data in seeds:
        # Each operation of the script once, as the first step, then random ones.
        for op in range(18):
            for access in (0, 1):
                script = bytes([access, op]) + bytes(rng.randrange(256) for _ in range(24))
                with open(os.path.join(out, 'seed-%03d' % n), 'wb') as f:
                    f.write(data + b'OPS!' + script)
                n += 1


main()
