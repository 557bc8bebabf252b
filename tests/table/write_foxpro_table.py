"""Writes a FoxPro table with a memo field and GBK text using the dbf module.

Usage: write_foxpro_table.py FOLDER
Makes FOLDER/FOREIGN.DBF (+ .FPT): three records, the second deleted.
"""
import datetime
import os
import sys

import dbf

path = os.path.join(sys.argv[1], 'FOREIGN.DBF')
table = dbf.Table(path, 'NAME C(10); AGE N(3,0); PAY N(9,2); BIRTH D; OK L; NOTES M',
                  dbf_type='fp', codepage='cp936')
table.open(dbf.READ_WRITE)
table.append(('张三丰', 42, 1234.5, datetime.date(1990, 1, 31), True,
              '高级工程师\r\n第二行：职称评审'))
table.append(('删除者', 7, 0, None, False, '不该看见'))
table.append(('Li Si', 0, -7.25, None, None, ''))
dbf.delete(table[1])
table.close()
