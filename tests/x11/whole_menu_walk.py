"""Every bar of the main menu chosen once by keyboard on a real X server, by
an operator who may choose it, on a fresh demo installation.

The bars and the keys that reach them come from the program's own menu
table (menu_table_dump, given by --dump): a bar added to the menu and not
to BARS below fails the walk, and so does a bar given to an operator who
cannot choose it. Each bar must open the window it opens (found by its
title; a window without a title of its own is named after the program),
which is left by its own way out: its leaving button, Cancel for a question
before a destructive step, OK for a message. Bars that do nothing must open
nothing.

The administrator goes first and opens receiving (系统 › 锁定/解开锁定数据接收
acts at once, without a question, and its message says which way it
switched); then each demo user logs in after 系统 › 退出系统并以其他身份登录.
The last operator ends the program by 系统 › 退出系统, which asks nothing:
the program must end cleanly, and no table may have changed but the lock
and the member upload's work copy.

Runs under tests/x11/with_xvfb.sh, which gives it the screen in DISPLAY.
"""
import os
import re
import subprocess
import sys
import time

from menu_keys import MenuTable
from walk import ADMIN_PASSWORD, Walk, changed, rows, run, shot, tables

# A window without a title of its own carries the program's name.
UNTITLED = "^lanshan$"
LEAVE = ("shift+Tab", "space")  # the leaving button, last in the form's order
CANCEL = ("Escape",)
OK = ("Return",)


class Bar:
    def __init__(self, pad, position, user, *steps, note=""):
        """steps: (title, keys) for each window in turn, the keys leaving it;
        none for a bar that does nothing."""
        self.pad, self.position, self.user = pad, position, user
        self.steps = steps
        self.note = note


# In the order walked, operator by operator.
BARS = [
    # The administrator. Receiving first, so that pad 3 opens for 102.
    Bar(9, "7", "000", ("^系统提示$", OK), note="receiving unlocked"),
    Bar(1, "4.1", "000", ("^删除人员选择条件$", LEAVE)),
    Bar(1, "4.2", "000", ("^系统信息$", CANCEL), note="the question before deleting"),
    Bar(1, "4.3", "000", ("^系统信息$", CANCEL), note="the question before deleting all"),
    Bar(1, "4.4", "000", ("^系统信息$", CANCEL), note="the question before deleting all"),
    Bar(2, "1.1", "000", ("^数据上报（本主管部门→上一级主管部门）$", LEAVE)),
    Bar(2, "1.2", "000", ("^数据上报（基层单位→主管部门）$", LEAVE)),
    Bar(2, "1.4", "000", ("^上报数据浏览$", LEAVE)),
    Bar(2, "2", "000", ("^认定人员数据上报$", LEAVE)),
    # The demo holds no audited vote of an authorised committee yet.
    Bar(2, "3", "000", ("^系统信息$", OK), note="nothing audited to export"),
    Bar(2, "4", "000", ("^区、局初评会评审情况备案$", LEAVE)),
    Bar(4, "3", "000", ("^评审结果选择条件$", LEAVE)),
    Bar(7, "3", "000", ("^初始化文号$", ("Tab", "space"))),  # 确认 waits for a number
    Bar(7, "4", "000", ("^文件参数设定$", LEAVE)),
    Bar(7, "7", "000", ("^删除文号设定$", LEAVE)),
    Bar(9, "1.1", "000", ("^下一级部门\\(单位\\)数据增加$", LEAVE)),
    Bar(9, "1.2", "000", ("^下属部门\\(单位\\)选择$", LEAVE)),
    Bar(9, "1.3", "000", ("^系统提示$", OK), ("^下属部门\\(单位\\)选择$", LEAVE),
        note="the notice, then the list"),
    Bar(9, "1.4", "000", ("^下一级部门\\(单位\\)数据分发$", LEAVE)),
    Bar(9, "2", "000", ("^系统提示$", CANCEL), note="the question before becoming a lower unit"),
    Bar(9, "3", "000", ("^部门\\(单位\\)数据修改$", LEAVE)),
    Bar(9, "4.1", "000", ("^初评会增加$", LEAVE)),
    Bar(9, "4.2", "000", ("^系统提示$", CANCEL), note="the question before modifying"),
    Bar(9, "4.3", "000", ("^系统提示$", CANCEL), note="the question before deleting"),
    Bar(9, "4.4", "000", ("^浏览初评会选择$", LEAVE)),
    Bar(9, "5.1", "000", ("^增加用户$", LEAVE)),
    Bar(9, "5.2", "000", ("^系统提示$", CANCEL), note="the question before deleting"),
    Bar(9, "5.3", "000", ("^用户选择$", ("Tab", "space"))),
    Bar(9, "5.4", "000", ("^用户选择$", ("Tab", "space"))),
    # The entry clerk.
    Bar(1, "1.1", "101", ("^市内评审（含区局自评）申报人员数据录入$", LEAVE)),
    Bar(1, "1.2", "101", ("^修改人员选择条件$", LEAVE)),
    Bar(1, "2", "101"),
    Bar(1, "3.1", "101", ("^认定人员数据录入$", ("shift+Tab", "shift+Tab", "space"))),
    Bar(1, "3.2", "101", ("^认定人员数据修改$", LEAVE)),
    Bar(4, "1.1", "101", ("^身份证号输入$", ("Tab", "Tab", "space"))),
    Bar(4, "1.2", "101", ("^混合条件查询条件$", LEAVE)),
    Bar(4, "1.3", "101", ("^混合条件查询条件$", LEAVE)),
    Bar(4, "2", "101"),
    Bar(5, "1", "101", (UNTITLED, LEAVE)),
    Bar(5, "2", "101", (UNTITLED, LEAVE)),
    Bar(5, "3", "101", (UNTITLED, LEAVE)),
    Bar(5, "4", "101", ("^评委数据上报（本主管部门→市汇总部门）$", LEAVE)),
    # The receiving clerk.
    Bar(3, "1.1", "102", ("^驱动器路径选择$", LEAVE)),
    Bar(3, "1.2", "102", ("^驱动器路径选择$", LEAVE)),
    Bar(3, "2", "102"),
    Bar(3, "3", "102", ("^上报数据文件路径选择$", LEAVE)),
    Bar(3, "4", "102", ("^专业技术人员岗位结构数据接收$", LEAVE)),
    Bar(3, "5", "102", ("^驱动器路径选择$", LEAVE)),
    Bar(3, "6", "102", ("^驱动器路径选择$", LEAVE)),
    Bar(3, "7", "102", ("^驱动器路径选择$", LEAVE)),
    Bar(8, "1.1", "102", ("^打印人员选择条件$", LEAVE)),
    Bar(8, "1.2", "102", ("^打印人员选择条件$", LEAVE)),
    Bar(8, "2", "102", ("^水平能力测试对象选择条件\\(测试对象打印\\)$", LEAVE)),
    Bar(8, "3", "102", ("^破格评议人员选择条件\\(投票表打印\\)$", LEAVE)),
    Bar(8, "4", "102", ("^评审人员选择条件\\(投票表打印\\)$", LEAVE)),
    Bar(8, "5", "102", ("^申报人员选择条件\\(破格评议用\\)$", LEAVE)),
    Bar(8, "6", "102", ("^申报人员选择条件\\(评审用,按袋号\\)$", LEAVE)),
    Bar(8, "7", "102", ("^申报人员选择条件\\(评审用,按从事专业\\)$", LEAVE)),
    Bar(8, "8", "102", ("^评审结果一览表人员选择条件$", LEAVE)),
    Bar(8, "9.1", "102", ("^系统提示$", OK), ("^下属单位列表$", LEAVE),
        note="the printer question, then the unit list"),
    Bar(8, "9.2", "102", (UNTITLED, OK), ("^打印预览", ("Escape",)),
        note="the notice, then the preview"),
    Bar(8, "10", "102", ("^打印青禾市2011版初级证书--号段设定$", LEAVE)),
    # The results clerk: the year question answered, the dialog left.
    Bar(6, "1", "103", ("^系统提示$", OK), ("^水平能力测试对象选择条件\\(测试结果维护\\)$", LEAVE),
        note="the year question, then the dialog"),
    Bar(6, "2", "103", ("^水平能力测试对象选择条件\\(测试结果审核\\)$", LEAVE)),
    Bar(6, "3", "103", ("^破格评议人员选择条件\\(投票结果维护\\)$", LEAVE)),
    Bar(6, "4", "103", ("^破格评议人员选择条件\\(投票结果审核\\)$", LEAVE)),
    Bar(6, "5", "103", ("^评审人员选择条件\\(投票结果维护\\)$", LEAVE)),
    Bar(6, "6", "103", ("^评审人员选择条件\\(投票结果审核\\)$", LEAVE)),
    Bar(7, "2", "103", ("^认定对象选择条件\\(打印名单\\)$", LEAVE)),
    # The operator with every right.
    Bar(7, "1", "104", ("^评审通过人员选择条件$", LEAVE)),
    Bar(7, "5", "104", (UNTITLED, LEAVE)),
    Bar(7, "6", "104", ("^待打印文号段设定$", LEAVE)),
    # The kit gives 104 an empty receipt list: nothing to reprint yet.
    Bar(4, "4", "104", ("^系统信息$", OK), note="the receipt list is empty"),
    Bar(9, "6", "104", ("^口令修改$", LEAVE)),
    Bar(10, "1", "104", ("^系统帮助$", LEAVE)),
    Bar(10, "2", "104", ("^关于$", OK)),
]
# Neither asks anything: 退出系统并以其他身份登录 is chosen by every operator
# but the last and must bring the login form back; 退出系统 ends the walk
# and the program must end with 0.
RELOGIN = (9, "9")
QUIT = (9, "11")
# Tables that walking the menu may change: receiving opened by the lock bar,
# and the work copy of the members that the member upload makes anew each
# time it opens.
MAY_CHANGE = {os.path.join("CODE", "RCVLOCK.DBF"), os.path.join("EXP", "EXPERT2.DBF"),
              os.path.join("EXP", "EXPERT2.FPT")}


def demo_users():
    """{code: (password, rights)} of the demo's users, the administrator first."""
    users = {"000": (ADMIN_PASSWORD, "")}
    here = os.path.dirname(os.path.abspath(__file__))
    with open(os.path.join(here, "..", "..", "install", "demo", "users.txt"),
              encoding="utf-8") as f:
        for line in f:
            if line.strip() and not line.startswith("#"):
                code, _, password, rights = line.rstrip("\n").split("|")
                users[code] = (password, rights.replace(",", ""))
    return users


def visible():
    """{id: name} of the visible windows (one that goes while it is asked
    for its name is left out)."""
    out = {}
    for win in run("xdotool", "search", "--onlyvisible", "--name", "").stdout.split():
        name = subprocess.run(["xdotool", "getwindowname", win], capture_output=True, text=True)
        if name.returncode == 0:
            out[win] = name.stdout.strip()
    return out


def new_window(w, before, title, label, timeout=15.0):
    """A window titled `title` that was not among `before`, waited for. An
    untitled one must still be there a moment later: a popup of the menu
    that is closing has the program's name too."""
    end = time.time() + timeout
    seen = None
    while time.time() < end:
        fresh = [i for i, n in visible().items() if i not in before and re.search(title, n)]
        if fresh and title != UNTITLED:
            return fresh[-1]
        if seen is not None and seen in fresh:
            return seen
        seen = fresh[-1] if fresh else None
        time.sleep(0.15 if title == UNTITLED else 0.05)
    w.fail(f"{label}: no window '{title}'; open: {sorted(visible().values())}")


def closed(w, win, label, timeout=10.0):
    end = time.time() + timeout
    while time.time() < end:
        if win not in visible():
            return
        time.sleep(0.05)
    w.fail(f"{label}: window {win} is still open", "still-open")


def choose(w, table, main_window, user, pad, position):
    """Chooses a bar from the main window; returns the windows open before.
    The moves within one popup go in one burst; a key that opens a popup
    waits for it."""
    w.focus(main_window, settle=0.1)
    before = visible()
    moves = []
    for key in table.keys_to(user, pad, position):
        if key == "Down":
            moves.append(key)
            continue
        if moves:
            w.burst(*moves, delay=25, settle=0.05)
            moves = []
        w.keys(key, pause=0.12)
    return before


def walk_bar(w, table, main_window, bar):
    label = f"{bar.user} {bar.pad} {bar.position} {table.caption(bar.pad, bar.position)}"
    if bar.note:
        label += f" ({bar.note})"
    before = choose(w, table, main_window, bar.user, bar.pad, bar.position)
    if not bar.steps:
        # Chosen, the menu closes and nothing opens.
        time.sleep(0.6)
        extra = {i: n for i, n in visible().items() if i not in before}
        if extra:
            w.fail(f"{label}: a bar that does nothing opened {sorted(extra.values())}")
        return
    for title, leave in bar.steps:
        win = new_window(w, before, title, label)
        before = visible()
        w.focus(win, settle=0.15)
        shot(f"{bar.pad}-{bar.position}-{bar.user}")
        w.keys(*leave)
        closed(w, win, label)


def main():
    with Walk(key_pause=0.08, extra=("--dump",)) as w:
        users = demo_users()
        unit = rows(w.path("CODE", "COMPANY.DBF"))[0]["DEPART"].strip()
        table = MenuTable(w.args.dump, unit, {c: r for c, (_, r) in users.items()})

        walked = {(b.pad, b.position) for b in BARS} | {RELOGIN, QUIT}
        menu = {e.key for e in table.bars()}
        if walked != menu:
            sys.exit(f"bars of the menu not walked: {sorted(menu - walked)}; "
                     f"walked but not in the menu: {sorted(walked - menu)}")
        closed_to = [f"{b.pad} {b.position} ({b.user})" for b in BARS
                     if not table.find(b.pad, b.position).enabled[b.user]]
        if closed_to:
            sys.exit("bars given to an operator who cannot choose them: " + ", ".join(closed_to))
        order = []
        for b in BARS:
            if b.user not in order:
                order.append(b.user)

        before = tables(w.root)
        started = time.time()
        w.start()
        for n, user in enumerate(order):
            main_window = w.log_in(user, users[user][0])
            mine = [b for b in BARS if b.user == user]
            for bar in mine:
                walk_bar(w, table, main_window, bar)
            if n + 1 < len(order):
                choose(w, table, main_window, user, *RELOGIN)
                w.window("身份验证")
            else:
                choose(w, table, main_window, user, *QUIT)
                w.ended()
            print(f"{user}: " + ", ".join(f"{b.pad} {b.position}" for b in mine) +
                  (", 9 9" if n + 1 < len(order) else ", 9 11"))

        moved = [t for t in changed(before, tables(w.root)) if t not in MAY_CHANGE]
        if moved:
            sys.exit("tables changed by walking the menu: " + ", ".join(moved))
        print(f"whole menu: {len(menu)} bars chosen by {len(order)} operators in "
              f"{time.time() - started:.0f} s, the program ended, no table changed but the lock "
              "and the members' work copy")


if __name__ == "__main__":
    main()
