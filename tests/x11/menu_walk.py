"""A walk through the main menu on a real X server, by keyboard.

Makes a fresh demo installation with the kit and logs in as the
administrator: 辅助 › 按身份证号查询, 下文 › 初始化文号 and
系统 › 用户管理 › 浏览用户 each open their form, which is left by its own
button (取消 or 退出). Then 系统 › 退出系统并以其他身份登录 logs in again as
the entry clerk 101, who opens 按身份证号查询 as well. Ends with Ctrl+Q: the
program must have ended and no table of the installation may have changed.

Runs under tests/x11/with_xvfb.sh, which gives it the screen in DISPLAY.
"""
import sys

from walk import Walk, changed, shot, tables


def open_and_leave(w, main_window, menu_keys, title, tabs):
    """Opens a bar by its keys, then leaves its form by the button `tabs`
    Tab presses away from the first field."""
    w.focus(main_window)
    w.keys(*menu_keys)
    w.focus(w.window(title))
    shot(title)
    w.keys(*(["Tab"] * tabs), "space")
    w.gone(title)


def main():
    with Walk() as w:
        before = tables(w.root)
        w.start()
        main_window = w.log_in("000", "123456")
        # 辅助 › 市内评审人员申报信息查询 › 按身份证号查询: 取消.
        open_and_leave(w, main_window, ["alt+h", "Return", "Return"], "身份证号输入", 2)
        # 下文: the first bar is closed to the administrator, the next is
        # 申报认定人员情况表, then 初始化文号; 确认 waits for a number, so
        # one Tab reaches 取消.
        open_and_leave(w, main_window, ["alt+f", "Down", "Return"], "初始化文号", 1)
        # 系统 › 用户管理 (the fifth bar) › 浏览用户: 退出.
        open_and_leave(w, main_window,
                       ["alt+s", "Down", "Down", "Down", "Down", "Return", "Down", "Down", "Down",
                        "Return"], "用户选择", 1)

        # 系统 › 退出系统并以其他身份登录, then the entry clerk.
        w.focus(main_window)
        w.keys("alt+s", *(["Down"] * 7), "Return")  # past the separator
        main_window = w.log_in("101", "111111")
        open_and_leave(w, main_window, ["alt+h", "Return", "Return"], "身份证号输入", 2)

        w.focus(main_window)
        w.quit()

        moved = changed(before, tables(w.root))
        if moved:
            sys.exit("tables changed by opening and leaving forms: " + ", ".join(moved))
        print("menu walk: 4 bars opened and left, the program ended, no table changed")


if __name__ == "__main__":
    main()
