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
import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time

import dbfread

APPLICANT = {
    "NAME": "林雨桐",
    "ID": "390112199105141221",
    "COMPANY": "西郊区人民医院",
    "GRADDATE1": "2013.07",
    "COLLEGE1": "东岭医科大学",
    "SSPEC1": "护理学",
    "OPROFF1": "护师",
}


def run(*args, **kwargs):
    return subprocess.run(args, check=True, capture_output=True, text=True, **kwargs)


def xdotool(*args):
    run("xdotool", *args)


def keys(*names, pause=0.15):
    for name in names:
        xdotool("key", name)
        time.sleep(pause)


def type_text(text, delay=None):
    # xdotool types a character that is not on the keyboard by remapping a
    # spare key for it; on a busy machine the X server can drop such
    # characters when they come faster than the remapping, so Chinese text
    # goes at a typist's pace unless a burst is meant.
    if delay is None:
        delay = 120 if any(ord(c) > 127 for c in text) else 40
    xdotool("type", "--delay", str(delay), text)
    time.sleep(0.2)


def window(title, log, timeout=15.0):
    end = time.time() + timeout
    while time.time() < end:
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", title],
                               capture_output=True, text=True)
        ids = found.stdout.split()
        if ids:
            return ids[-1]
        time.sleep(0.1)
    sys.exit(f"no window '{title}'\n{open(log).read()}")


def focus(win):
    xdotool("windowfocus", "--sync", win)
    time.sleep(0.3)


def next_row(n):
    """The next field, then the n-th row of its list (built on entering)."""
    keys("Tab")
    time.sleep(0.5)
    keys(*(["Down"] * n))


def codes(root, table):
    path = os.path.join(root, "CODE", table)
    return {r["NAME"].strip(): r["CODE"].strip() for r in dbfread.DBF(path, encoding="gbk")}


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
        before = len(dbfread.DBF(os.path.join(root, "DBF", "PERBASE.DBF")))
        env = dict(os.environ)
        env.pop("QT_QPA_PLATFORM", None)  # the real X server
        app = subprocess.Popen([a.program], cwd=root, env=env, stdout=open(log, "w"),
                               stderr=subprocess.STDOUT)

        focus(window("身份验证", log))
        type_text("101")
        keys("Tab")
        type_text("111111")
        keys("Return")
        focus(window("使用单位", log))
        keys("alt+p", "Right", "Return")
        focus(window("申报人员数据录入", log))

        type_text(APPLICANT["NAME"])
        keys("Tab")
        type_text("39011219910514")       # too short: the ID complains, the focus stays
        keys("Tab")
        time.sleep(1.6)
        keys("ctrl+a")
        type_text(APPLICANT["ID"])
        keys("Tab")                          # sex, birth date and the photo
        time.sleep(0.8)
        keys("ctrl+a")
        type_text(APPLICANT["COMPANY"])
        keys("Tab")
        time.sleep(0.5)
        keys("Up", "Up", "Up", "Up", "Up", "Down")   # 单位性质: 事业单位, the second row
        next_row(2)                          # 申报级别: 中级
        next_row(2)                          # 申报评委会: 卫生技术中级评委会
        next_row(1)                          # 申报类型: 正常申报
        keys("Tab")                          # 需否测试 keeps 不需测试
        keys("Tab", "Tab")                   # past 机关分流 to the graduation year
        keys("ctrl+a")
        type_text("2013")
        keys("Tab")
        # A month of 13, Tab, and the clerk types on at once: the complaint
        # must hold the keys back from the school box.
        type_text("13\t东岭", delay=30)
        time.sleep(1.6)
        keys("ctrl+a")
        type_text("07")
        keys("Tab")
        type_text(APPLICANT["COLLEGE1"])      # into a school box that must still be empty
        keys("Tab")
        type_text(APPLICANT["SSPEC1"])
        next_row(4)                          # 学历: 大学本科
        keys("Tab")                          # past 第二学历
        next_row(4)                          # 从事专业: 护理
        keys("Tab")
        type_text("12")
        keys("Tab")
        type_text(APPLICANT["OPROFF1"])
        keys("Tab")
        type_text("8")
        keys("Tab")                          # past 曾任
        next_row(3)                          # 申报职务: 主管护师
        keys("Tab", "Tab", "Tab", "ctrl+a")  # past 兼报 and 行政职务 to 优秀
        type_text("1")
        keys("Tab", "ctrl+a")
        type_text("4")
        keys("Tab")
        next_row(2)                          # 外语: B级合格
        next_row(1)                          # 计算机: 考试合格
        keys("Tab", "space")                 # 继续教育: 合格
        keys("Tab")                          # to the save button
        keys("space")
        time.sleep(1.5)
        keys("ctrl+q")
        app.wait(timeout=10)
        app = None

        table = list(dbfread.DBF(os.path.join(root, "DBF", "PERBASE.DBF"), encoding="gbk",
                                 char_decode_errors="strict"))
        if len(table) != before + 1:
            sys.exit(f"{len(table) - before} applicants stored, not one\n{open(log).read()}")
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
    finally:
        if app is not None:
            app.kill()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
