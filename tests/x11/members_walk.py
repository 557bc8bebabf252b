"""A clerk's walk through the committee members on a real X server.

Makes a fresh demo installation with the kit, starts the program in it and
logs in as the entry clerk (101) by keyboard. Under 评委管理 › 评委信息录入
it enters the panel list before choosing a committee (the dialog complains)
and types on at once: the burst must be held back, so no entry opens. Then
it chooses 中小学教师评审委员会 and 高级 and registers a member: 副主任委员,
中共党员, the specialty 716 with its detail typed with "(高中)" before the
title, the teacher's title 249, the detail left again under its stage
rule, and a long text of two lines. Under
评委信息修改 the member is chosen from the list of the panel and renamed;
under 评委信息上报 every member is chosen and uploaded. Ends with Ctrl+Q and
reads EXPERT1.DBF and EXP810.DBF (with their memo files) back with dbfread.

Runs under tests/x11/with_xvfb.sh, which gives it the screen in DISPLAY.
"""
import os
import sys
import time

from walk import Walk, rows, run, shot, windows

ID = "39011219680514123X"


def main():
    with Walk() as w:
        root = w.root
        before = rows(os.path.join(root, "EXP", "EXPERT1.DBF"))
        w.start()

        main_window = w.log_in("101", "111111")

        # 评委管理 › 评委信息录入: the panel list before a committee is a
        # complaint with its pause; the clerk types on at once (a panel,
        # 确认): nothing of it may land.
        w.keys("alt+e", "Return")
        time.sleep(1.0)
        run("xdotool", "key", "--delay", "60", "Tab", "Down", "Tab", "space")
        time.sleep(2.0)
        shot("burst")
        if windows("评审委员基本情况登记表"):
            sys.exit("keys typed during the complaint reached the dialog")
        w.keys("Down", "Down", "Down", "Tab")   # 中小学教师评审委员会
        w.keys("Down", "Tab", "space")           # 高级, 确认
        entry = w.window("评审委员基本情况登记表")
        shot("entry")
        w.type_text("林清远")
        w.keys("Tab")
        w.type_text(ID)
        w.keys("Tab", "Right")                   # 副主任委员
        w.keys("Tab", "Down")                    # 中共党员
        w.keys(*(["Tab"] * 15))                  # on to 现从事专业
        w.keys(*(["Down"] * 16), pause=0.12)     # 716: into its detail
        w.type_text("数学(高中)")                # no title yet: taken as typed
        w.keys("Tab")                            # on to 专业年限
        w.type_text("23")
        w.keys("Tab", "Down", "Down", "Down", "Down") # 现任专技职务 249
        w.keys(*(["shift+Tab"] * 4))             # back to the detail of 716
        w.keys("Tab")                            # under 249: cut, shown 数学(初中)
        shot("stage")
        w.keys("Tab", "Tab", "Tab")              # 现任专技职务, 现任岗位级别, the long text
        w.type_text("1998年入会")
        w.keys("ctrl+Return")
        w.type_text("2005年任理事")
        w.keys("Tab", "Tab", "space")            # 主要业绩, 保存
        w.gone("评审委员基本情况登记表")
        w.keys("Tab", "space")                   # 退出 of the dialog
        time.sleep(0.5)

        # 评委信息修改: the panel's list, the new member last.
        w.focus(main_window)
        w.keys("alt+e", "Down", "Return")
        time.sleep(1.0)
        w.keys("Down", "Down", "Down", "Tab", "Down", "Tab", "space")
        w.window("评委委员选择")
        w.keys("End", "Tab", "space")            # the last row, 继续
        w.window("评审委员基本情况修改")
        shot("modify")
        w.keys("ctrl+a")
        w.type_text("林清源")
        w.keys(*(["Tab"] * 25))                  # on to 保  存
        w.keys("space")
        w.gone("评审委员基本情况修改")
        w.keys("Tab", "space")                   # 退出 of the list
        w.gone("评委委员选择")
        w.keys("Tab", "space")                   # 退出 of the dialog
        time.sleep(0.5)

        # 评委信息上报: every member, to EXP810.DBF of the EMAIL folder.
        w.focus(main_window)
        w.keys("alt+e", "Down", "Down", "Down", "Return")
        upload = w.window("评委数据上报")
        shot("upload")
        w.keys("Tab", "space")                   # 全选
        w.keys("Tab", "space")                   # 确定
        w.focus(w.window("系统信息"))
        shot("uploaded")
        w.keys("Return")
        time.sleep(0.5)
        w.quit()

        after = rows(os.path.join(root, "EXP", "EXPERT1.DBF"))
        wrong = []
        if len(after) != len(before) + 1:
            wrong.append(f"{len(after)} members, expected {len(before) + 1}")
        new = after[-1]
        want = {"CODE": "123013", "LEVEL": "01", "NAME": "林清源", "ID": ID, "SEX": True,
                "LEADER": "2", "BIRTHDATE": "1968.05.14", "POLITIC": "01", "DSPEC": "716",
                "DSPEC1": "数学", "DSPECA": "", "DSPEC2": "", "WORKAGE": 23,
                "PROFF": "249", "ACADEMIC": "1998年入会\n2005年任理事", "USERID": "101"}
        for field, value in want.items():
            got = new[field].strip() if isinstance(new[field], str) else new[field]
            if got != value:
                wrong.append(f"{field}: {got!r}, expected {value!r}")
        if after[:-1] != before:
            wrong.append("other members changed")
        sent = rows(os.path.join(root, "EMAIL", "EXP810.DBF"))
        if sorted(r["CODE"] for r in after) != [r["CODE"] for r in sent]:
            wrong.append("the upload does not hold every member in code order")
        elif [r for r in sent if r["CODE"] == "123013"][0]["ACADEMIC"] != want["ACADEMIC"]:
            wrong.append("the upload's memo text differs")
        if wrong:
            sys.exit("the members differ from what was done:\n  " + "\n  ".join(wrong) +
                     "\n" + w.log_text())
        print("a member entered, modified and uploaded by keyboard is stored, and nothing else")


if __name__ == "__main__":
    main()
