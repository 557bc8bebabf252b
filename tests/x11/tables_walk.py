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
import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time

import dbfread

COMMITTEE = "402"  # 西郊区卫生技术初评会
COMMITTEE_ROW = 15  # its row in the junior list


def shot(name):
    folder = os.environ.get("WALK_SHOTS")
    if folder:
        subprocess.run(["import", "-window", "root", os.path.join(folder, name + ".png")])


def run(*args, **kwargs):
    return subprocess.run(args, check=True, capture_output=True, text=True, **kwargs)


def keys(*names, pause=0.25):
    for name in names:
        run("xdotool", "key", name)
        time.sleep(pause)


def type_text(text, delay=40):
    run("xdotool", "type", "--delay", str(delay), text)
    time.sleep(0.3)


def windows(title):
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", title],
                           capture_output=True, text=True)
    return found.stdout.split()


def window(title, log, timeout=15.0):
    end = time.time() + timeout
    while time.time() < end:
        ids = windows(title)
        if ids:
            return ids[-1]
        time.sleep(0.1)
    shot("failed")
    sys.exit(f"no window '{title}'\n{open(log).read()}")


def focus(win):
    run("xdotool", "windowfocus", "--sync", win)
    time.sleep(0.4)


def gone(title, log, timeout=10.0):
    end = time.time() + timeout
    while time.time() < end:
        if not windows(title):
            return
        time.sleep(0.1)
    shot("failed")
    sys.exit(f"window '{title}' is still open\n{open(log).read()}")


def choose_committee():
    """In a condition dialog whose level list has the focus (its first Down
    chooses the first row): 初级, the third level, then 西郊区卫生技术初评会,
    the second initial committee after the 13 committees beginning "3",
    and on to 确认."""
    run("xdotool", "key", "--delay", "30", "Up", "Up", "Up", "Down", "Down", "Down", "Tab")
    time.sleep(0.5)
    run("xdotool", "key", "--delay", "20", *(["Up"] * 20), *(["Down"] * COMMITTEE_ROW))
    time.sleep(0.3)
    keys("Tab")  # to 确认


def rows(root, folder, file):
    return list(dbfread.DBF(os.path.join(root, folder, file), encoding="gbk",
                            char_decode_errors="strict"))


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--program", required=True)
    p.add_argument("--kit", required=True)
    a = p.parse_args()

    work = tempfile.mkdtemp()
    root = os.path.join(work, "demo")
    log = os.path.join(work, "lanshan.log")
    app = None
    try:
        run(a.kit, "--demo", "--admin-password", "123456", "--gate-password", "1234567890", root)
        before = rows(root, "DBF", "PERBASE.DBF")
        env = dict(os.environ)
        env.pop("QT_QPA_PLATFORM", None)
        app = subprocess.Popen([a.program], cwd=root, env=env, stdout=open(log, "w"),
                               stderr=subprocess.STDOUT)

        focus(window("身份验证", log))
        type_text("104")
        keys("Tab")
        type_text("444444")
        keys("Return")
        focus(window("使用单位", log))

        # 打印 › 申报人员综合表(评审用,按袋号).
        keys("alt+r", *(["Down"] * 5), "Return")
        focus(window("评审用,按袋号[)]$", log))
        run("xdotool", "key", "--delay", "60", "Tab", "Down", "Tab", "space")
        time.sleep(2.0)
        shot("burst")
        # Had the keys landed, 确认 would have refused the incomplete choice
        # in a box, or printed.
        if windows("^系统提示$") or windows("打印预览"):
            sys.exit("keys typed during the complaint reached the dialog")
        choose_committee()
        keys("space")
        focus(window("打印预览 - ZHB-PS1", log))
        shot("tables")
        keys("Escape")
        gone("打印预览", log)
        focus(window("评审用,按袋号[)]$", log))
        keys("Tab", "space")  # 退出
        gone("评审用,按袋号[)]$", log)

        # 下文 › 区局自评通过人员名单打印.
        focus(window("使用单位", log))
        keys("alt+f", "Return")
        focus(window("^评审通过人员选择条件$", log))
        choose_committee()
        keys("space")
        focus(window("打印预览 - ZC_PASS1", log))
        shot("passed")
        keys("Escape")
        gone("打印预览", log)
        focus(window("^评审通过人员选择条件$", log))
        keys("Tab", "space")
        gone("^评审通过人员选择条件$", log)

        # 打印 › 区局自评结果一览表: filled, the printer dialog cancelled.
        focus(window("使用单位", log))
        keys("alt+r", *(["Down"] * 7), "Return")
        focus(window("评审结果一览表人员选择条件", log))
        choose_committee()
        keys("space")
        time.sleep(1.5)
        shot("printer")
        keys("Escape")
        time.sleep(0.8)
        focus(window("评审结果一览表人员选择条件", log))
        keys("Tab", "space")
        gone("评审结果一览表人员选择条件", log)
        keys("ctrl+q")
        app.wait(timeout=10)
        app = None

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
            sys.exit("the work tables differ:\n  " + "\n  ".join(wrong) + "\n" + open(log).read())
        print("the comprehensive table, the passed list and the overview are filled by keyboard")
    finally:
        if app is not None:
            app.kill()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
