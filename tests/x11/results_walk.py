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
import datetime
import os
import sys
import time

import dbfread
from walk import Walk, run, shot, windows

# The demo's test takers of committee 209 at level 02, in the order of
# level and specialty, and its applicants of type 04 in record order.
FIRST, SECOND, THIRD = "39018119941002100X", "390112198109060256", "390121198511227110"
REVIEWED, AUDITED = "390112198109060256", "39018119941002100X"


def choose_committee(w):
    """In a condition dialog whose level list has the focus: 中级 (the second
    level), then 卫生技术中级评委会 (the second intermediate committee), and
    on to 确认."""
    w.keys("Up", "Up", "Up", "Down", "Down")
    w.keys("Tab")
    time.sleep(0.5)
    w.keys(*(["Up"] * 12), "Down", "Down")
    w.keys("Tab")  # to 确认


def applicants(root):
    table = dbfread.DBF(os.path.join(root, "DBF", "PERBASE.DBF"), encoding="gbk",
                        char_decode_errors="strict")
    return {r["ID"].strip(): r for r in table}


def main():
    with Walk(key_pause=0.25) as w:
        root = w.root
        year = str(datetime.date.today().year)
        before = applicants(root)
        w.start()

        w.log_in("103", "333333")

        # 评审 › 水平能力测试结果维护: the year question, then the dialog.
        w.keys("alt+m", "Return")
        w.focus(w.window("系统提示"))
        w.keys("Return")
        w.focus(w.window("测试结果维护[)]$"))
        # The committee list before a level: a complaint and its pause; the
        # clerk types on at once (a committee, 确认): nothing of it may land.
        shot("dialog")
        run("xdotool", "key", "--delay", "60", "Tab", "Down", "Tab", "space")
        time.sleep(2.0)
        shot("burst")
        if windows("^水平能力测试结果维护$"):
            sys.exit("keys typed during the complaint reached the dialog")
        choose_committee(w)
        shot("chosen")
        w.keys("space")
        w.focus(w.window("^水平能力测试结果维护$"))
        shot("dbinput")
        w.keys("Right", "space") # 不合格 for the first
        shot("right")
        w.keys("Tab", "space") # 后一位: saved
        shot("second")
        w.keys("space")       # past the second untouched
        w.keys("shift+Tab", "space") # 前一位 from the third: back to the second
        w.keys("Tab", "Tab", "space") # 退出
        w.gone("^水平能力测试结果维护$")
        w.keys("space")       # 确认 again, for a second round
        w.focus(w.window("^水平能力测试结果维护$"))
        w.keys("Left", "space") # the first, shown 不合格, becomes 合  格
        w.keys("Tab", "space") # 后一位: saved
        w.keys("Tab", "space") # 退出 from the second
        w.gone("^水平能力测试结果维护$")
        w.keys("Tab", "space") # 退出 of the dialog
        w.gone("测试结果维护[)]$")

        # 评审 › 水平能力测试结果审核, in record order: the audit of the second
        # test taker set and cleared again, the third's set.
        w.keys("alt+m", "Down", "Return")
        w.focus(w.window("测试结果审核[)]$"))
        choose_committee(w)
        w.keys("space")
        w.focus(w.window("^水平能力测试结果审核$"))
        w.keys("Tab", "space", "space") # 审核确认, then 消除审核
        w.keys("shift+Tab", "space")    # 后一位
        w.keys("Tab", "space")          # 审核确认 for the third
        w.keys("Tab", "space")          # 退出
        w.gone("^水平能力测试结果审核$")
        w.keys("Tab", "space")
        w.gone("测试结果审核[)]$")

        # 打印 › 水平能力测试对象名单: the object list is filled, and the
        # printer dialog cancelled prints nothing.
        w.keys("alt+r", "Down", "Return")
        w.focus(w.window("测试对象打印[)]$"))
        choose_committee(w)
        w.keys("space")
        time.sleep(1.5)
        shot("printer")
        w.keys("Escape")
        time.sleep(0.8)
        w.focus(w.window("测试对象打印[)]$"))
        w.keys("Tab", "space")
        w.gone("测试对象打印[)]$")

        # 评审 › 破格评议结果维护.
        w.keys("alt+m", "Down", "Down", "Return")
        w.focus(w.window("投票结果维护[)]$"))
        choose_committee(w)
        w.keys("space")
        w.focus(w.window("^破格评议结果维护$"))
        w.keys("Right", "space") # 未通过 for the first
        w.keys("Tab", "space") # 后一位: saved; the audited one is locked
        w.keys("space")       # 后一位 past the last closes the navigator
        w.gone("^破格评议结果维护$")
        w.keys("Tab", "space")
        w.gone("投票结果维护[)]$")

        # 评审 › 破格评议结果审核: the first is audited at once.
        w.keys("alt+m", "Down", "Down", "Down", "Return")
        w.focus(w.window("投票结果审核[)]$"))
        choose_committee(w)
        w.keys("space")
        w.focus(w.window("^破格评议结果审核$"))
        w.keys("Tab", "space") # from 后一位 to 审核确认
        w.keys("Tab", "space") # 退出
        w.gone("^破格评议结果审核$")
        w.keys("Tab", "space")
        time.sleep(0.5)
        w.quit()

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
                     "\n" + w.log_text())
        print("results maintained and audited by keyboard are stored, and nothing else")


if __name__ == "__main__":
    main()
