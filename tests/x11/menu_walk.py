"""A walk through the main menu on a real X server, by keyboard.

Makes a fresh demo installation with the kit and logs in as the
administrator: 辅助 › 按身份证号查询, 下文 › 初始化文号 and
系统 › 用户管理 › 浏览用户 each open their form, which is left by its own
button (取消 or 退出). Then 系统 › 退出系统并以其他身份登录 logs in again as
the entry clerk 101, who opens 按身份证号查询 as well. Ends with Ctrl+Q: the
program must have ended and no table of the installation may have changed.

Runs under tests/x11/with_xvfb.sh, which gives it the screen in DISPLAY.
"""
import argparse
import hashlib
import os
import shutil
import subprocess
import sys
import tempfile
import time


def shot(name):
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
    shot("failed")
    sys.exit(f"window '{title}' is still open\n{open(log).read()}")


def tables(root):
    """Every table file of the installation with a digest of its bytes."""
    out = {}
    for folder, _, files in os.walk(root):
        for name in files:
            if name.upper().endswith((".DBF", ".FPT", ".DBT")):
                path = os.path.join(folder, name)
                with open(path, "rb") as f:
                    out[os.path.relpath(path, root)] = hashlib.sha256(f.read()).hexdigest()
    return out


def log_in(code, password, log):
    focus(window("身份验证", log))
    type_text(code)
    keys("Tab")
    type_text(password)
    keys("Return")
    main_window = window("使用单位", log)
    focus(main_window)
    return main_window


def open_and_leave(main_window, menu_keys, title, tabs, log):
    """Opens a bar by its keys, then leaves its form by the button `tabs`
    Tab presses away from the first field."""
    focus(main_window)
    keys(*menu_keys)
    form = window(title, log)
    focus(form)
    shot(title)
    keys(*(["Tab"] * tabs), "space")
    gone(title, log)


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
        before = tables(root)
        env = dict(os.environ)
        env.pop("QT_QPA_PLATFORM", None)  # the real X server
        app = subprocess.Popen([a.program], cwd=root, env=env, stdout=open(log, "w"),
                               stderr=subprocess.STDOUT)

        main_window = log_in("000", "123456", log)
        # 辅助 › 市内评审人员申报信息查询 › 按身份证号查询: 取消.
        open_and_leave(main_window, ["alt+h", "Return", "Return"], "身份证号输入", 2, log)
        # 下文: the first bar is closed to the administrator, the next is
        # 申报认定人员情况表, then 初始化文号; 确认 waits for a number, so
        # one Tab reaches 取消.
        open_and_leave(main_window, ["alt+f", "Down", "Return"], "初始化文号", 1, log)
        # 系统 › 用户管理 (the fifth bar) › 浏览用户: 退出.
        open_and_leave(main_window,
                       ["alt+s", "Down", "Down", "Down", "Down", "Return", "Down", "Down", "Down",
                        "Return"], "用户选择", 1, log)

        # 系统 › 退出系统并以其他身份登录, then the entry clerk.
        focus(main_window)
        keys("alt+s", *(["Down"] * 7), "Return")  # past the separator
        main_window = log_in("101", "111111", log)
        open_and_leave(main_window, ["alt+h", "Return", "Return"], "身份证号输入", 2, log)

        focus(main_window)
        keys("ctrl+q")
        app.wait(timeout=10)
        app = None

        after = tables(root)
        changed = sorted(k for k in set(before) | set(after) if before.get(k) != after.get(k))
        if changed:
            sys.exit("tables changed by opening and leaving forms: " + ", ".join(changed))
        print("menu walk: 4 bars opened and left, the program ended, no table changed")
    finally:
        if app is not None:
            app.kill()
            app.wait()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
