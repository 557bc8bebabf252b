"""A clerk's walk through the comprehensive table, the passed list and the
results overview on a real X server.

Makes a fresh demo installation with the kit, starts the program in it and
logs in as 104 by keyboard. Under 打印 › 申报人员综合表(评审用,按袋号) it enters
the committee list before choosing a level (the dialog complains) and types
on at once: the burst must be held back, so nothing is printed. Then it
chooses 初级 and 西郊区卫生技术初评会 and confirms: the preview of ZHB-PS1 opens,
is closed with Escape, and the dialog is left with 退出. 下文 ›
区局自评通过人员名单打印 previews the committee's passed applicant without a
document, and 打印 › 区局自评结果一览表 fills the overview, its printer dialog
cancelled. Ends with Ctrl+Q and reads the work tables and PERBASE.DBF back
with dbfread.

Runs under tests/x11/with_xvfb.sh, which gives it the screen in DISPLAY.
"""
import os
import sys
import time

import walk
from walk import Walk, run, shot, windows

COMMITTEE = "402"  # 西郊区卫生技术初评会
COMMITTEE_ROW = 15  # its row in the junior list


def choose_committee(w):
    """In a condition dialog whose level list has the focus (its first Down
    chooses the first row): 初级, the third level, then 西郊区卫生技术初评会,
    the second initial committee after the 13 committees beginning "3",
    and on to 确认."""
    run("xdotool", "key", "--delay", "30", "Up", "Up", "Up", "Down", "Down", "Down", "Tab")
    time.sleep(0.5)
    run("xdotool", "key", "--delay", "20", *(["Up"] * 20), *(["Down"] * COMMITTEE_ROW))
    time.sleep(0.3)
    w.keys("Tab")  # to 确认


def rows(root, folder, file):
    return walk.rows(os.path.join(root, folder, file))


def main():
    with Walk(key_pause=0.25) as w:
        root = w.root
        before = rows(root, "DBF", "PERBASE.DBF")
        w.start()

        w.log_in("104", "444444")

        # 打印 › 申报人员综合表(评审用,按袋号).
        w.keys("alt+r", *(["Down"] * 5), "Return")
        w.focus(w.window("评审用,按袋号[)]$"))
        run("xdotool", "key", "--delay", "60", "Tab", "Down", "Tab", "space")
        time.sleep(2.0)
        shot("burst")
        # Had the keys landed, 确认 would have refused the incomplete choice
        # in a box, or printed.
        if windows("^系统提示$") or windows("打印预览"):
            sys.exit("keys typed during the complaint reached the dialog")
        choose_committee(w)
        w.keys("space")
        w.focus(w.window("打印预览 - ZHB-PS1"))
        shot("tables")
        w.keys("Escape")
        w.gone("打印预览")
        w.focus(w.window("评审用,按袋号[)]$"))
        w.keys("Tab", "space") # 退出
        w.gone("评审用,按袋号[)]$")

        # 下文 › 区局自评通过人员名单打印.
        w.focus(w.window("使用单位"))
        w.keys("alt+f", "Return")
        w.focus(w.window("^评审通过人员选择条件$"))
        choose_committee(w)
        w.keys("space")
        w.focus(w.window("打印预览 - ZC_PASS1"))
        shot("passed")
        w.keys("Escape")
        w.gone("打印预览")
        w.focus(w.window("^评审通过人员选择条件$"))
        w.keys("Tab", "space")
        w.gone("^评审通过人员选择条件$")

        # 打印 › 区局自评结果一览表: filled, the printer dialog cancelled.
        w.focus(w.window("使用单位"))
        w.keys("alt+r", *(["Down"] * 7), "Return")
        w.focus(w.window("评审结果一览表人员选择条件"))
        choose_committee(w)
        w.keys("space")
        time.sleep(1.5)
        shot("printer")
        w.keys("Escape")
        time.sleep(0.8)
        w.focus(w.window("评审结果一览表人员选择条件"))
        w.keys("Tab", "space")
        w.gone("评审结果一览表人员选择条件")
        w.quit()

        wrong = []
        mine = [r for r in before if r["LEVEL"] == "03" and r["SPECGRP"] == COMMITTEE]
        by_bag = sorted(mine, key=lambda r: r["CODE"][6:10])
        tables = [r["NAME"] for r in rows(root, "PRINT", "ZHB-PS.DBF")]
        if tables != [r["NAME"] for r in by_bag]:
            wrong.append(f"comprehensive table {tables}")
        passed = [r["NAME"] for r in rows(root, "PRINT", "ZC_PS.DBF")]
        awaiting = [r["NAME"] for r in mine if r["TPRESULT"] == "1" and not r["ZC_FILENO"].strip()]
        if not awaiting or passed != awaiting:
            wrong.append(f"passed list {passed}, expected {awaiting}")
        overview = [(r["BAGNO"], r["NAME"]) for r in rows(root, "PRINT", "PSJGYLB.DBF")]
        if overview != [(r["CODE"], r["NAME"]) for r in mine]:
            wrong.append(f"overview {overview}")
        if rows(root, "DBF", "PERBASE.DBF") != before:
            wrong.append("PERBASE.DBF changed")
        if wrong:
            sys.exit("the work tables differ:\n  " + "\n  ".join(wrong) + "\n" + w.log_text())
        print("the comprehensive table, the passed list and the overview are filled by keyboard")


if __name__ == "__main__":
    main()
