#!/usr/bin/env python3
"""Writes a recognition report file PERBRT.DBF as another office's program
would: the dbf module, FoxPro layout with a memo file, the fields in
another order, one field more, and no memo field of this system's naming.

Usage: write_perbrt.py FILE"""
import sys

import dbf

layout = ("ID C(18); NAME C(8); CODE C(13); SEX L; BIRTHDATE C(10); COMPANY C(40); "
        "OWNER C(2); CLASS C(1); LEVEL C(1); SPECGRP C(3); NPROFF C(3); EDATE C(10); "
        "OSPECGRP C(80); DSPEC C(3); DSPEC1 C(36); DAGE N(2,0); GRADDATE1 C(7); "
        "COLLEGE1 C(24); SSPEC1 C(24); EDUC1 C(2); GRADDATE2 C(7); COLLEGE2 C(24); "
        "SSPEC2 C(24); EDUC2 C(2); REMARK M")
t = dbf.Table(sys.argv[1], layout, dbf_type="vfp", codepage="cp936")
t.open(dbf.READ_WRITE)
# A person of department 810001, and one whose CODE a widened unit field
# shifted three places: class "2" at character 10, level in LEVEL.
t.append(("110101199001010012", "王小明", "8100011" + "3", True, "1990/01/01",
          "西郊区第一中学", "02", "1", "3", "301", "301", "", "", "103", "1钢结构", 6,
          "2012/07", "东岭理工大学", "土木工程", "06", "", "", "", "", "备注"))
t.append(("110101199203040028", "李娜", "810001   2", False, "1992/03/04",
          "西郊区第二中学", "02", "2", "2", "302", "302", "2015/06/30", "东岭市中级评委会",
          "104", "", 9, "2014/07", "东岭职业学院", "建筑", "07", "", "", "", "", ""))
t.close()
