"""A clerk's walk through the result maintenance and audit on a real X server.

Makes a fresh demo installation with the kit, starts the program in it and
logs in as the results clerk (103) by keyboard. Under 评审 it answers the
year question, enters the committee list before choosing a level (the
dialog complains) and types on at once: the burst must be held back, so no
navigator opens. Then it chooses 中级, 卫生技术中级评委会 and steps through the
test takers with the arrow keys, Space and Tab: 不合格 for the first, the
second passed over, back from the third; a second round turns the first
into a pass. The audit marks the third (the second's mark set and
cleared again), and the object list of the committee is filled, its
printer dialog cancelled. The exceptional review of the same committee gets 未通过 for
its first applicant, passes over the audited one, and the audit marks the
first. Ends with Ctrl+Q and reads PERBASE.DBF back with dbfread.

Runs under tests/x11/with_xvfb.sh, which gives it the screen in DISPLAY.
"""
import argparse
import datetime
import os
import shutil
import subprocess
import sys
import tempfile
import time

import dbfread

# The demo's test takers of committee 209 at level 02, in the order of
# level and specialty, and its applicants of type 04 in record order.
FIRST, SECOND, THIRD = "39018119941002100X", "390112198109060256", "390121198511227110"
REVIEWED, AUDITED = "390112198109060256", "39018119941002100X"


def shot(name):
    """A picture of the screen into WALK_SHOTS, when it is set (to see where
    a walk went astray)."""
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
    sys.exit(f"window '{title}' is still open\n{open(log).read()}")


def choose_committee(log):
    """In a condition dialog whose level list has the focus: 中级 (the second
    level), then 卫生技术中级评委会 (the second intermediate committee), and
    on to 确认."""
    keys("Up", "Up", "Up", "Down", "Down")
    keys("Tab")
    time.sleep(0.5)
    keys(*(["Up"] * 12), "Down", "Down")
    keys("Tab")          # to 确认


def applicants(root):
    table = dbfread.DBF(os.path.join(root, "DBF", "PERBASE.DBF"), encoding="gbk",
                        char_decode_errors="strict")
    return {r["ID"].strip(): r for r in table}


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--program", required=True)
    p.add_argument("--kit", required=True)
    a = p.parse_args()

    work = tempfile.mkdtemp()
    root = os.path.join(work, "demo")
    log = os.path.join(work, "lanshan.log")
    app = None
    year = str(datetime.date.today().year)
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

        # 评审 › 水平能力测试结果维护: the year question, then the dialog.
        keys("alt+m", "Return")
        focus(window("系统提示", log))
        keys("Return")
        focus(window("测试结果维护[)]$", log))
        # The committee list before a level: a complaint and its pause; the
        # clerk types on at once (a committee, 确认): nothing of it may land.
        shot("dialog")
        run("xdotool", "key", "--delay", "60", "Tab", "Down", "Tab", "space")
        time.sleep(2.0)
        shot("burst")
        if windows("^水平能力测试结果维护$"):
            sys.exit("keys typed during the complaint reached the dialog")
        choose_committee(log)
        shot("chosen")
        keys("space")
        focus(window("^水平能力测试结果维护$", log))
        shot("dbinput")
        keys("Right", "space")  # 不合格 for the first
        shot("right")
        keys("Tab", "space")  # 后一位: saved
        shot("second")
        keys("space")        # past the second untouched
        keys("shift+Tab", "space")  # 前一位 from the third: back to the second
        keys("Tab", "Tab", "space")  # 退出
        gone("^水平能力测试结果维护$", log)
        keys("space")        # 确认 again, for a second round
        focus(window("^水平能力测试结果维护$", log))
        keys("Left", "space")  # the first, shown 不合格, becomes 合  格
        keys("Tab", "space")  # 后一位: saved
        keys("Tab", "space")  # 退出 from the second
        gone("^水平能力测试结果维护$", log)
        keys("Tab", "space")  # 退出 of the dialog
        gone("测试结果维护[)]$", log)

        # 评审 › 水平能力测试结果审核, in record order: the audit of the second
        # test taker set and cleared again, the third's set.
        keys("alt+m", "Down", "Return")
        focus(window("测试结果审核[)]$", log))
        choose_committee(log)
        keys("space")
        focus(window("^水平能力测试结果审核$", log))
        keys("Tab", "space", "space")  # 审核确认, then 消除审核
        keys("shift+Tab", "space")     # 后一位
        keys("Tab", "space")           # 审核确认 for the third
        keys("Tab", "space")           # 退出
        gone("^水平能力测试结果审核$", log)
        keys("Tab", "space")
        gone("测试结果审核[)]$", log)

        # 打印 › 水平能力测试对象名单: the object list is filled, and the
        # printer dialog cancelled prints nothing.
        keys("alt+r", "Down", "Return")
        focus(window("测试对象打印[)]$", log))
        choose_committee(log)
        keys("space")
        time.sleep(1.5)
        shot("printer")
        keys("Escape")
        time.sleep(0.8)
        focus(window("测试对象打印[)]$", log))
        keys("Tab", "space")
        gone("测试对象打印[)]$", log)

        # 评审 › 破格评议结果维护.
        keys("alt+m", "Down", "Down", "Return")
        focus(window("投票结果维护[)]$", log))
        choose_committee(log)
        keys("space")
        focus(window("^破格评议结果维护$", log))
        keys("Right", "space")  # 未通过 for the first
        keys("Tab", "space")  # 后一位: saved; the audited one is locked
        keys("space")        # 后一位 past the last closes the navigator
        gone("^破格评议结果维护$", log)
        keys("Tab", "space")
        gone("投票结果维护[)]$", log)

        # 评审 › 破格评议结果审核: the first is audited at once.
        keys("alt+m", "Down", "Down", "Down", "Return")
        focus(window("投票结果审核[)]$", log))
        choose_committee(log)
        keys("space")
        focus(window("^破格评议结果审核$", log))
        keys("Tab", "space")  # from 后一位 to 审核确认
        keys("Tab", "space")  # 退出
        gone("^破格评议结果审核$", log)
        keys("Tab", "space")
        time.sleep(0.5)
        keys("ctrl+q")
        app.wait(timeout=10)
        app = None

        after = applicants(root)
        wrong = []

        def expect(id_, field, want):
            got = after[id_][field].strip()
            if got != want:
                wrong.append(f"{id_} {field}: {got!r}, expected {want!r}")

        expect(FIRST, "DBRESULT", year)
        expect(FIRST, "DBINPUT", "103")
        expect(SECOND, "DBRESULT", before[SECOND]["DBRESULT"].strip())
        expect(SECOND, "DBINPUT", before[SECOND]["DBINPUT"].strip())
        expect(THIRD, "DBRESULT", "")
        expect(THIRD, "DBINPUT", "")
        # Record order: SECOND, THIRD, FIRST.
        expect(SECOND, "DBCHECK", "")
        expect(THIRD, "DBCHECK", "103")
        expect(FIRST, "DBCHECK", "")
        expect(REVIEWED, "PGRESULT", "2")
        expect(REVIEWED, "PGINPUT", "103")
        expect(REVIEWED, "PGCHECK", "103")
        for field in ("PGRESULT", "PGINPUT", "PGCHECK"):
            expect(AUDITED, field, before[AUDITED][field].strip())
        listed = [r["NAME"].strip() for r in dbfread.DBF(os.path.join(root, "PRINT", "DBMD.DBF"),
                                                          encoding="gbk")]
        names = [before[i]["NAME"].strip() for i in (FIRST, SECOND, THIRD)]
        if listed != names:
            wrong.append(f"object list {listed}, expected {names}")
        changed = [i for i in after
                   if i not in (FIRST, REVIEWED, THIRD) and after[i] != before[i]]
        if changed:
            wrong.append("other applicants changed: " + ", ".join(changed))
        if wrong:
            sys.exit("the results differ from what was done:\n  " + "\n  ".join(wrong) +
                     "\n" + open(log).read())
        print("results maintained and audited by keyboard are stored, and nothing else")
    finally:
        if app is not None:
            app.kill()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
