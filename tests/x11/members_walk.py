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
import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time

import dbfread

ID = "39011219680514123X"


def shot(name):
    """A picture of the screen into WALK_SHOTS, when it is set (to see where
    a walk went astray)."""
    folder = os.environ.get("WALK_SHOTS")
    if folder:
        subprocess.run(["import", "-window", "root", os.path.join(folder, name + ".png")])


def run(*args, **kwargs):
    return subprocess.run(args, check=True, capture_output=True, text=True, **kwargs)


def keys(*names, pause=0.15):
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


def members(path):
    return list(dbfread.DBF(path, encoding="gbk", char_decode_errors="strict"))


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
        before = members(os.path.join(root, "EXP", "EXPERT1.DBF"))
        env = dict(os.environ)
        env.pop("QT_QPA_PLATFORM", None)  # the real X server
        app = subprocess.Popen([a.program], cwd=root, env=env, stdout=open(log, "w"),
                               stderr=subprocess.STDOUT)

        focus(window("身份验证", log))
        type_text("101")
        keys("Tab")
        type_text("111111")
        keys("Return")
        main_window = window("使用单位", log)
        focus(main_window)

        # 评委管理 › 评委信息录入: the panel list before a committee is a
        # complaint with its pause; the clerk types on at once (a panel,
        # 确认): nothing of it may land.
        keys("alt+e", "Return")
        time.sleep(1.0)
        run("xdotool", "key", "--delay", "60", "Tab", "Down", "Tab", "space")
        time.sleep(2.0)
        shot("burst")
        if windows("评审委员基本情况登记表"):
            sys.exit("keys typed during the complaint reached the dialog")
        keys("Down", "Down", "Down", "Tab")    # 中小学教师评审委员会
        keys("Down", "Tab", "space")            # 高级, 确认
        entry = window("评审委员基本情况登记表", log)
        shot("entry")
        type_text("林清远")
        keys("Tab")
        type_text(ID)
        keys("Tab", "Right")                    # 副主任委员
        keys("Tab", "Down")                     # 中共党员
        keys(*(["Tab"] * 15))                   # on to 现从事专业
        keys(*(["Down"] * 16), pause=0.12)      # 716: into its detail
        type_text("数学(高中)")                 # no title yet: taken as typed
        keys("Tab")                             # on to 专业年限
        type_text("23")
        keys("Tab", "Down", "Down", "Down", "Down")  # 现任专技职务 249
        keys(*(["shift+Tab"] * 4))              # back to the detail of 716
        keys("Tab")                             # under 249: cut, shown 数学(初中)
        shot("stage")
        keys("Tab", "Tab", "Tab")               # 现任专技职务, 现任岗位级别, the long text
        type_text("1998年入会")
        keys("ctrl+Return")
        type_text("2005年任理事")
        keys("Tab", "Tab", "space")             # 主要业绩, 保存
        gone("评审委员基本情况登记表", log)
        keys("Tab", "space")                    # 退出 of the dialog
        time.sleep(0.5)

        # 评委信息修改: the panel's list, the new member last.
        focus(main_window)
        keys("alt+e", "Down", "Return")
        time.sleep(1.0)
        keys("Down", "Down", "Down", "Tab", "Down", "Tab", "space")
        window("评委委员选择", log)
        keys("End", "Tab", "space")             # the last row, 继续
        window("评审委员基本情况修改", log)
        shot("modify")
        keys("ctrl+a")
        type_text("林清源")
        keys(*(["Tab"] * 25))                   # on to 保  存
        keys("space")
        gone("评审委员基本情况修改", log)
        keys("Tab", "space")                    # 退出 of the list
        gone("评委委员选择", log)
        keys("Tab", "space")                    # 退出 of the dialog
        time.sleep(0.5)

        # 评委信息上报: every member, to EXP810.DBF of the EMAIL folder.
        focus(main_window)
        keys("alt+e", "Down", "Down", "Down", "Return")
        upload = window("评委数据上报", log)
        shot("upload")
        keys("Tab", "space")                    # 全选
        keys("Tab", "space")                    # 确定
        focus(window("系统信息", log))
        shot("uploaded")
        keys("Return")
        time.sleep(0.5)
        keys("ctrl+q")
        app.wait(timeout=10)
        app = None

        after = members(os.path.join(root, "EXP", "EXPERT1.DBF"))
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
        sent = members(os.path.join(root, "EMAIL", "EXP810.DBF"))
        if sorted(r["CODE"] for r in after) != [r["CODE"] for r in sent]:
            wrong.append("the upload does not hold every member in code order")
        elif [r for r in sent if r["CODE"] == "123013"][0]["ACADEMIC"] != want["ACADEMIC"]:
            wrong.append("the upload's memo text differs")
        if wrong:
            sys.exit("the members differ from what was done:\n  " + "\n  ".join(wrong) +
                     "\n" + open(log).read())
        print("a member entered, modified and uploaded by keyboard is stored, and nothing else")
    finally:
        if app is not None:
            app.kill()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
