"""A clerk's walk through the committee votes on a real X server.

Makes a fresh demo installation with the kit, starts the program in it and
logs in as the results clerk (103) by keyboard. Under 评审 ›
评审投票结果维护 it chooses 初级 and the demo's 西郊区经济会计初评会 and
steps through its four numbered applicants: past the first, whose vote is
audited (its boxes locked); for the second it types counts that do not add
up, 后一位 is refused, and in one burst the clerk closes the message and
types the missing abstention, which saves the counts; past the audited
third; 后一位 on the last closes the navigator. The audit sets the mark of
the second. The ballot of the committee is filled, its printer dialog
cancelled. Ends with Ctrl+Q and reads PERBASE.DBF and PS.DBF back with
dbfread.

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

# The demo's numbered applicants of committee 404, in record order; the
# second has no vote yet, the others are audited.
APPLICANTS = ["390103199605210258", "390105199910229767", "390103199206068258",
              "39010519930813786X"]
OPEN = APPLICANTS[1]
# Committee 404 in the junior list: after the 13 committees beginning "3",
# the fourth of the initial committees: the 17th row.
COMMITTEE_ROW = 17


def shot(name):
    """A picture of the screen into WALK_SHOTS, when it is set."""
    folder = os.environ.get("WALK_SHOTS")
    if folder:
        subprocess.run(["import", "-window", "root", os.path.join(folder, name + ".png")])


def run(*args, **kwargs):
    return subprocess.run(args, check=True, capture_output=True, text=True, **kwargs)


def keys(*names, pause=0.25):
    for name in names:
        run("xdotool", "key", name)
        time.sleep(pause)


def burst(*names):
    run("xdotool", "key", "--delay", "40", *names)
    time.sleep(0.8)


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
    shot("still-open")
    sys.exit(f"window '{title}' is still open\n{open(log).read()}")


def choose_committee():
    """In a condition dialog whose level list has the focus (no row chosen,
    so the first Down chooses the first row): 初级, the third level, then
    the committee, and on to 确认."""
    run("xdotool", "key", "--delay", "30", "Up", "Up", "Up", "Down", "Down", "Down", "Tab")
    time.sleep(0.5)
    run("xdotool", "key", "--delay", "20", *(["Up"] * 20), *(["Down"] * COMMITTEE_ROW))
    keys("Tab")  # to 确认


def table(root, *path):
    return dbfread.DBF(os.path.join(root, *path), encoding="gbk", char_decode_errors="strict")


def applicants(root):
    return {r["ID"].strip(): r for r in table(root, "DBF", "PERBASE.DBF")}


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
        before = applicants(root)
        env = dict(os.environ)
        env.pop("QT_QPA_PLATFORM", None)  # the real X server
        app = subprocess.Popen([a.program], cwd=root, env=env, stdout=open(log, "w"),
                               stderr=subprocess.STDOUT)

        focus(window("身份验证", log))
        type_text("103")
        keys("Tab")
        type_text("333333")
        keys("Return")
        focus(window("使用单位", log))

        # 评审 › 评审投票结果维护.
        keys("alt+m", "Down", "Down", "Down", "Down", "Return")
        focus(window("投票结果维护[)]$", log))
        if not windows("^评审人员选择条件"):
            sys.exit("the fifth bar of 评审 opened another dialog")
        choose_committee()
        keys("space")
        focus(window("^评审结果维护$", log))
        shot("psinput")
        keys("space")  # 后一位 past the audited first: its stored counts add up
        shot("second")
        type_text("10")
        keys("Tab")
        type_text("6")
        keys("Tab")
        type_text("3")
        keys("Tab", "Tab", "Tab", "space")  # past 弃权人数 and 前一位 to 后一位: refused
        focus(window("^系统提示$", log))
        shot("refused")
        # The message closed, and on at once: the abstention, then 后一位.
        burst("Return", "Tab", "Tab", "Tab", "1", "Tab", "Tab", "space")
        shot("third")
        keys("space")  # past the audited third
        keys("space")  # 后一位 on the last closes the navigator
        gone("^评审结果维护$", log)
        keys("Tab", "space")  # 退出 of the dialog
        gone("投票结果维护[)]$", log)

        # 评审 › 评审投票结果审核: the second is audited.
        keys("alt+m", "Down", "Down", "Down", "Down", "Down", "Return")
        focus(window("投票结果审核[)]$", log))
        choose_committee()
        keys("space")
        focus(window("^评审结果审核$", log))
        keys("space")         # 后一位
        keys("Tab", "space")  # 审核确认
        shot("pscheck")
        keys("Tab", "space")  # 退出
        gone("^评审结果审核$", log)
        keys("Tab", "space")
        gone("投票结果审核[)]$", log)

        # 打印 › 评审投票表（区局自评）: the ballot is filled, and the printer
        # dialog cancelled prints nothing.
        keys("alt+r", "Down", "Down", "Down", "Return")
        focus(window("投票表打印[)]$", log))
        choose_committee()
        keys("space")
        time.sleep(1.5)
        shot("printer")
        keys("Escape")
        time.sleep(0.8)
        focus(window("投票表打印[)]$", log))
        keys("Tab", "space")
        gone("投票表打印[)]$", log)
        time.sleep(0.5)
        keys("ctrl+q")
        app.wait(timeout=10)
        app = None

        after = applicants(root)
        wrong = []

        def expect(id_, field, want):
            got = after[id_][field]
            got = got.strip() if isinstance(got, str) else got
            if got != want:
                wrong.append(f"{id_} {field}: {got!r}, expected {want!r}")

        for field, want in (("PWNO", 10), ("PASSNO", 6), ("FAILNO", 3), ("NONENO", 1),
                            ("TPRESULT", "2"), ("TPINPUT", "103"), ("TPCHECK", "103")):
            expect(OPEN, field, want)
        changed = [i for i in after if i != OPEN and after[i] != before[i]]
        if changed:
            wrong.append("other applicants changed: " + ", ".join(changed))
        ballot = [(r["BAGNO"].strip(), r["NAME"].strip()) for r in table(root, "PRINT", "PS.DBF")]
        want = [(before[i]["CODE"][6:10], before[i]["NAME"].strip()) for i in APPLICANTS]
        if ballot != want:
            wrong.append(f"ballot {ballot}, expected {want}")
        if wrong:
            sys.exit("the votes differ from what was done:\n  " + "\n  ".join(wrong) + "\n" +
                     open(log).read())
        print("votes entered and audited by keyboard are stored, and nothing else")
    finally:
        if app is not None:
            app.kill()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
