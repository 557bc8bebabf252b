"""Writes an applicant file as another office's program might: the later
FoxPro layout with binary memo pointers, the qualifier as a memo, the
35 fields in reverse order and one field more, GBK text, using the dbf module.

Usage: write_received_foxpro.py FILE
"""
import sys

import dbf

FIELDS = [
    ('NAME', 'C(8)'), ('ID', 'C(18)'), ('SEX', 'L'), ('BIRTHDATE', 'C(10)'),
    ('COMPANY', 'C(40)'), ('OWNER', 'C(2)'), ('LEVEL', 'C(2)'), ('SPECGRP', 'C(3)'),
    ('CLASS', 'C(2)'), ('FENLIU', 'L'), ('GRADDATE1', 'C(7)'), ('COLLEGE1', 'C(24)'),
    ('SSPEC1', 'C(24)'), ('EDUC1', 'C(2)'), ('GRADDATE2', 'C(7)'), ('COLLEGE2', 'C(24)'),
    ('SSPEC2', 'C(24)'), ('EDUC2', 'C(2)'), ('DSPEC', 'C(3)'), ('DSPEC1', 'M'),
    ('DAGE', 'N(2,0)'), ('OPROFF1', 'C(18)'), ('TOTAL1', 'N(2,0)'), ('OPROFF2', 'C(18)'),
    ('TOTAL2', 'N(2,0)'), ('NPROFF', 'C(3)'), ('NPROFF1', 'C(3)'), ('EXCELLENT', 'N(1,0)'),
    ('GOOD', 'N(1,0)'), ('PASS', 'N(1,0)'), ('ENGLISH', 'C(2)'), ('COMPUTER', 'C(2)'),
    ('NOEDUC', 'C(2)'), ('REEDUC', 'L'), ('POSITION', 'C(20)'),
]

RECORDS = [
    dict(NAME='王小明', ID='110101199001010012', SEX=True, BIRTHDATE='1990.01.01',
         COMPANY='东岭市第三建筑工程公司', OWNER='03', LEVEL='03', SPECGRP='301', CLASS='01',
         FENLIU=False, GRADDATE1='2012.07', COLLEGE1='东岭理工大学', SSPEC1='土木工程',
         EDUC1='06', GRADDATE2='2015/07', COLLEGE2='东岭大学', SSPEC2='工程管理', EDUC2='02',
         DSPEC='103', DSPEC1='1钢结构设计', DAGE=6, OPROFF1='技术员', TOTAL1=4,
         OPROFF2='见习技术员', TOTAL2=2, NPROFF='301', NPROFF1='', EXCELLENT=1, GOOD=4, PASS=0,
         ENGLISH='01', COMPUTER='01', NOEDUC='01', REEDUC=True, POSITION=''),
    dict(NAME='李娜', ID='110101199203040028', SEX=False, BIRTHDATE='1992/03/04',
         COMPANY='东岭市第三建筑工程公司', OWNER='03', LEVEL='03', SPECGRP='301', CLASS='01',
         FENLIU=False, GRADDATE1='2014/07', COLLEGE1='东岭职业学院', SSPEC1='工程造价',
         EDUC1='07', GRADDATE2='', COLLEGE2='', SSPEC2='', EDUC2='', DSPEC='104', DSPEC1='',
         DAGE=9, OPROFF1='造价员', TOTAL1=7, OPROFF2='', TOTAL2=0, NPROFF='301', NPROFF1='',
         EXCELLENT=2, GOOD=3, PASS=0, ENGLISH='02', COMPUTER='03', NOEDUC='', REEDUC=False,
         POSITION='班组长'),
]

layout = '; '.join('%s %s' % f for f in reversed(FIELDS)) + '; NOTES M'
table = dbf.Table(sys.argv[1], layout, dbf_type='vfp', codepage='cp936')
table.open(dbf.READ_WRITE)
for values in RECORDS:
    row = dict(values, NOTES='来自另一单位的程序')
    table.append(tuple(row[name] for name in reversed([f[0] for f in FIELDS])) + (row['NOTES'],))
table.close()
