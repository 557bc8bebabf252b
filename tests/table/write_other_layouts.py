"""Writes a later-FoxPro table and a dBASE III table with memo, using the dbf module.

Usage: write_other_layouts.py FOLDER
Makes FOLDER/VISUAL.DBF (+ .FPT) and FOLDER/DB3MEMO.DBF (+ .DBT).
"""
import datetime
import os
import sys

import dbf

folder = sys.argv[1]
visual = dbf.Table(os.path.join(folder, 'VISUAL.DBF'),
                   'NAME C(10); COUNT I; RATIO B; MONEY Y; STAMP T; NOTES M',
                   dbf_type='vfp', codepage='cp936')
visual.open(dbf.READ_WRITE)
visual.append(('赵六', -7, 2.5, 12.5, datetime.datetime(2020, 1, 2, 3, 4, 5), '视觉备注'))
visual.append(('空', 0, 0.0, 0, None, ''))
visual.close()

old = dbf.Table(os.path.join(folder, 'DB3MEMO.DBF'), 'NAME C(10); NOTES M',
                dbf_type='db3', codepage='cp936')
old.open(dbf.READ_WRITE)
old.append(('钱七', '老式备注文件'))
old.append(('孙八', ''))
old.close()
