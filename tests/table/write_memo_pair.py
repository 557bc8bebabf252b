"""Writes a FoxPro table and its memo file with the dbf module, as another
office's program leaves them: no mark of this system in either file.

Usage: write_memo_pair.py TABLE
Makes TABLE (+ .FPT) with NAME C(10) and NOTES M: 旧甲 and 旧乙 live, with
memo texts of several blocks, and 删去 deleted between them.
"""
import sys

import dbf

table = dbf.Table(sys.argv[1], 'NAME C(10); NOTES M', dbf_type='fp', codepage='cp936')
table.open(dbf.READ_WRITE)
table.append(('旧甲', '旧甲的备注' + 'a' * 100))
table.append(('删去', '删去的备注' + 'd' * 300))
table.append(('旧乙', '旧乙的备注'))
dbf.delete(table[1])
table.close()
