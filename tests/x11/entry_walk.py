"""A clerk's walk through the applicant entry on a real X server.

Makes a fresh demo installation with the kit, starts the program in it,
logs in as the data-entry user by keyboard, opens the entry from the main
menu and types an applicant with real key events (xdotool): an ID too short
first, and a graduation month of 13 tabbed through with the next keys typed
at once, both corrected afterwards. Then saves, ends the program with
Ctrl+Q and reads PERBASE.DBF back with dbfread: every typed value must be in
its field, and nothing typed during a complaint may have landed elsewhere.

Runs under tests/x11/with_xvfb.sh, which gives it the screen in DISPLAY.
"""
import os
import sys
import time

import dbfread
from walk import Walk

APPLICANT = {
    "NAME": "林雨桐",
    "ID": "390112199105141221",
    "COMPANY": "西郊区人民医院",
    "GRADDATE1": "2013.07",
    "COLLEGE1": "东岭医科大学",
    "SSPEC1": "护理学",
    "OPROFF1": "护师",
}


def next_row(w, n):
    """The next field, then the n-th row of its list (built on entering)."""
    w.keys("Tab")
    time.sleep(0.5)
    w.keys(*(["Down"] * n))


def codes(root, table):
    path = os.path.join(root, "CODE", table)
    return {r["NAME"].strip(): r["CODE"].strip() for r in dbfread.DBF(path, encoding="gbk")}


def main():
    with Walk() as w:
        root = w.root
        before = len(dbfread.DBF(os.path.join(root, "DBF", "PERBASE.DBF")))
        w.start()

        w.log_in("101", "111111")
        w.keys("alt+p", "Right", "Return")
        w.focus(w.window("申报人员数据录入"))

        w.type_text(APPLICANT["NAME"])
        w.keys("Tab")
        w.type_text("39011219910514")      # too short: the ID complains, the focus stays
        w.keys("Tab")
        time.sleep(1.6)
        w.keys("ctrl+a")
        w.type_text(APPLICANT["ID"])
        w.keys("Tab")                         # sex, birth date and the photo
        time.sleep(0.8)
        w.keys("ctrl+a")
        w.type_text(APPLICANT["COMPANY"])
        w.keys("Tab")
        time.sleep(0.5)
        w.keys("Up", "Up", "Up", "Up", "Up", "Down")  # 单位性质: 事业单位, the second row
        next_row(w, 2)                          # 申报级别: 中级
        next_row(w, 2)                          # 申报评委会: 卫生技术中级评委会
        next_row(w, 1)                          # 申报类型: 正常申报
        w.keys("Tab")                         # 需否测试 keeps 不需测试
        w.keys("Tab", "Tab")                  # past 机关分流 to the graduation year
        w.keys("ctrl+a")
        w.type_text("2013")
        w.keys("Tab")
        # A month of 13, Tab, and the clerk types on at once: the complaint
        # must hold the keys back from the school box.
        w.type_text("13\t东岭", delay=30)
        time.sleep(1.6)
        w.keys("ctrl+a")
        w.type_text("07")
        w.keys("Tab")
        w.type_text(APPLICANT["COLLEGE1"])     # into a school box that must still be empty
        w.keys("Tab")
        w.type_text(APPLICANT["SSPEC1"])
        next_row(w, 4)                          # 学历: 大学本科
        w.keys("Tab")                         # past 第二学历
        next_row(w, 4)                          # 从事专业: 护理
        w.keys("Tab")
        w.type_text("12")
        w.keys("Tab")
        w.type_text(APPLICANT["OPROFF1"])
        w.keys("Tab")
        w.type_text("8")
        w.keys("Tab")                         # past 曾任
        next_row(w, 3)                          # 申报职务: 主管护师
        w.keys("Tab", "Tab", "Tab", "ctrl+a") # past 兼报 and 行政职务 to 优秀
        w.type_text("1")
        w.keys("Tab", "ctrl+a")
        w.type_text("4")
        w.keys("Tab")
        next_row(w, 2)                          # 外语: B级合格
        next_row(w, 1)                          # 计算机: 考试合格
        w.keys("Tab", "space")                # 继续教育: 合格
        w.keys("Tab")                         # to the save button
        w.keys("space")
        time.sleep(1.5)
        w.quit()

        table = list(dbfread.DBF(os.path.join(root, "DBF", "PERBASE.DBF"), encoding="gbk",
                                 char_decode_errors="strict"))
        if len(table) != before + 1:
            sys.exit(f"{len(table) - before} applicants stored, not one\n{w.log_text()}")
        r = table[-1]
        expected = dict(APPLICANT)
        expected.update({
            "SEX": False,
            "BIRTHDATE": "1991.05.14",
            "OWNER": codes(root, "OWNER.DBF")["事业单位"],
            "LEVEL": codes(root, "LEVEL.DBF")["中级"],
            "SPECGRP": codes(root, "SPECGRP.DBF")["卫生技术中级评委会"],
            "CLASS": codes(root, "CLASS.DBF")["正常申报"],
            "EDUC1": codes(root, "EDUC.DBF")["大学本科"],
            "DSPEC": codes(root, "SPEFIELD.DBF")["护理"],
            "NPROFF": codes(root, "PROFF.DBF")["主管护师"],
            "ENGLISH": codes(root, "ENGLISH.DBF")["B级合格"],
            "COMPUTER": codes(root, "COMPUTER.DBF")["考试合格"],
            "DAGE": 12, "TOTAL1": 8, "EXCELLENT": 1, "GOOD": 4, "PASS": 0,
            "NOEDUC": "00", "REEDUC": True, "FENLIU": False, "PRINTID": False,
            "CODE": "", "COLLEGE2": "", "EDUC2": "", "POSITION": "",
        })
        wrong = []
        for field, want in expected.items():
            got = r[field]
            if isinstance(got, str):
                got = got.strip()
            if got != want:
                wrong.append(f"{field}: {got!r}, expected {want!r}")
        if wrong:
            sys.exit("the stored applicant differs from what was typed:\n  " + "\n  ".join(wrong))
        print("the applicant typed by keyboard is stored field by field")


if __name__ == "__main__":
    main()
