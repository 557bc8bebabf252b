"""Writes a distribution as another program would, with the dbf module.

Usage: write_foreign_unit_list.py FOLDER
Makes FOLDER/SUBCOMP.DBF in the FoxPro layout (with its .FPT) with wider fields and fields
of its own: three units, the second deleted.
"""
import os
import sys

import dbf

path = os.path.join(sys.argv[1], 'SUBCOMP.DBF')
table = dbf.Table(path, 'ID N(4,0); NAME C(30); CODE C(10); NOTE M; MEMBERS N(5,0)',
                  dbf_type='fp', codepage='cp936')
table.open(dbf.READ_WRITE)
table.append((1, '东城区卫生健康委员会', '810001', '外来', 12))
table.append((2, '已删除的单位', '810009', '', 0))
table.append((3, 'West District', '810002', '', 3))
dbf.delete(table[1])
table.close()
