"""Writes a post-structure report as another program would, with the dbf module.

Usage: write_foreign_report.py FOLDER
Makes FOLDER/ST_RPT81.DBF (one unit, 810001001, with a field of its own and a wider
COMPCLASS), ST_RPT82.DBF (three summaries of 810001), SUBCOMP.DBF and SSUBCOMP.DBF.
"""
import datetime
import os
import sys

import dbf

folder = sys.argv[1]


def series(figures):
    figures = list(figures) + [0] * (13 - len(figures))
    # Zeros on the left: the dbf module strips leading blanks from text.
    return ''.join('%06d' % n for n in figures + [sum(figures)])


layout = ('NOTE C(10); COMPCODE C(9); FDATE D; TEL C(20); PCOUNT1 N(8,0); PCOUNT2 N(6,0); '
        'PCOUNT3 N(6,0); COMPCLASS C(4); FUND C(1); ' +
        '; '.join('DATA%02d C(84)' % n for n in range(1, 26)) + '; CORRECT L')


def record(code, fund, figures, correct, compclass, tel):
    data = [series(figures if n == 2 else []) for n in range(1, 26)]
    return tuple(['外来', code, datetime.date(2026, 12, 5), tel, 30, 25, 20, compclass, fund]
                 + data + [correct])


units = dbf.Table(os.path.join(folder, 'ST_RPT81.DBF'), layout, codepage='cp936')
units.open(dbf.READ_WRITE)
units.append(record('810001001', '1', [2, 9, 7], True, '3', '00120000000000000000'))
units.close()

sums = dbf.Table(os.path.join(folder, 'ST_RPT82.DBF'), layout, codepage='cp936')
sums.open(dbf.READ_WRITE)
for fund in ('1', '3', '2'):
    sums.append(record('810001', fund, [], False, '', '0' * 20))
sums.close()

for name, codes in (('SUBCOMP.DBF', []), ('SSUBCOMP.DBF', [('810001001', '西郊区第一中学')])):
    t = dbf.Table(os.path.join(folder, name), 'CODE C(9); NAME C(30)', codepage='cp936')
    t.open(dbf.READ_WRITE)
    for code, unit in codes:
        t.append((code, unit))
    t.close()
