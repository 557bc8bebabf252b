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
import os
import sys
import time

from walk import Walk, rows, run, shot, windows

# The demo's numbered applicants of committee 404, in record order; the
# second has no vote yet, the others are audited.
APPLICANTS = ["390103199605210258", "390105199910229767", "390103199206068258",
              "39010519930813786X"]
OPEN = APPLICANTS[1]
# Committee 404 in the junior list: after the 13 committees beginning "3",
# the fourth of the initial committees: the 17th row.
COMMITTEE_ROW = 17


def choose_committee(w):
    """In a condition dialog whose level list has the focus (no row chosen,
    so the first Down chooses the first row): 初级, the third level, then
    the committee, and on to 确认."""
    run("xdotool", "key", "--delay", "30", "Up", "Up", "Up", "Down", "Down", "Down", "Tab")
    time.sleep(0.5)
    run("xdotool", "key", "--delay", "20", *(["Up"] * 20), *(["Down"] * COMMITTEE_ROW))
    w.keys("Tab")  # to 确认


def table(root, *path):
    return rows(os.path.join(root, *path))


def applicants(root):
    return {r["ID"].strip(): r for r in table(root, "DBF", "PERBASE.DBF")}


def main():
    with Walk(key_pause=0.25) as w:
        root = w.root
        before = applicants(root)
        w.start()

        w.log_in("103", "333333")

        # 评审 › 评审投票结果维护.
        w.keys("alt+m", "Down", "Down", "Down", "Down", "Return")
        w.focus(w.window("投票结果维护[)]$"))
        if not windows("^评审人员选择条件"):
            sys.exit("the fifth bar of 评审 opened another dialog")
        choose_committee(w)
        w.keys("space")
        w.focus(w.window("^评审结果维护$"))
        shot("psinput")
        w.keys("space") # 后一位 past the audited first: its stored counts add up
        shot("second")
        w.type_text("10")
        w.keys("Tab")
        w.type_text("6")
        w.keys("Tab")
        w.type_text("3")
        w.keys("Tab", "Tab", "Tab", "space") # past 弃权人数 and 前一位 to 后一位: refused
        w.focus(w.window("^系统提示$"))
        shot("refused")
        # The message closed, and on at once: the abstention, then 后一位.
        w.burst("Return", "Tab", "Tab", "Tab", "1", "Tab", "Tab", "space")
        shot("third")
        w.keys("space") # past the audited third
        w.keys("space") # 后一位 on the last closes the navigator
        w.gone("^评审结果维护$")
        w.keys("Tab", "space") # 退出 of the dialog
        w.gone("投票结果维护[)]$")

        # 评审 › 评审投票结果审核: the second is audited.
        w.keys("alt+m", "Down", "Down", "Down", "Down", "Down", "Return")
        w.focus(w.window("投票结果审核[)]$"))
        choose_committee(w)
        w.keys("space")
        w.focus(w.window("^评审结果审核$"))
        w.keys("space")        # 后一位
        w.keys("Tab", "space") # 审核确认
        shot("pscheck")
        w.keys("Tab", "space") # 退出
        w.gone("^评审结果审核$")
        w.keys("Tab", "space")
        w.gone("投票结果审核[)]$")

        # 打印 › 评审投票表（区局自评）: the ballot is filled, and the printer
        # dialog cancelled prints nothing.
        w.keys("alt+r", "Down", "Down", "Down", "Return")
        w.focus(w.window("投票表打印[)]$"))
        choose_committee(w)
        w.keys("space")
        time.sleep(1.5)
        shot("printer")
        w.keys("Escape")
        time.sleep(0.8)
        w.focus(w.window("投票表打印[)]$"))
        w.keys("Tab", "space")
        w.gone("投票表打印[)]$")
        time.sleep(0.5)
        w.quit()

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
                     w.log_text())
        print("votes entered and audited by keyboard are stored, and nothing else")


if __name__ == "__main__":
    main()
