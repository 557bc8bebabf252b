"""What every walk on a real X server shares: a fresh demo installation made
by the kit, the program started in it on the screen of DISPLAY, real key
events (xdotool), windows found by their titles, and the tables read back.

    with Walk() as w:                # --program and --kit from the command line
        before = tables(w.root)
        w.start()
        w.log_in("101", "111111")
        w.keys("alt+p", "Right", "Return")
        w.focus(w.window("申报人员数据录入"))
        ...
        w.quit()                     # Ctrl+Q: the program must end

A walk that goes astray stops with the program's log, and with a picture of
the screen in WALK_SHOTS when that folder is set.
"""
import argparse
import hashlib
import os
import shutil
import subprocess
import sys
import tempfile
import time

import dbfread

ADMIN_PASSWORD = "123456"
GATE_PASSWORD = "1234567890"


def run(*args, **kwargs):
    return subprocess.run(args, check=True, capture_output=True, text=True, **kwargs)


def shot(name):
    """A picture of the screen into WALK_SHOTS, when it is set (to see where
    a walk went astray)."""
    folder = os.environ.get("WALK_SHOTS")
    if folder:
        subprocess.run(["import", "-window", "root", os.path.join(folder, name + ".png")])


def windows(title):
    """The visible windows whose title matches `title` (a regular expression)."""
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", title],
                           capture_output=True, text=True)
    return found.stdout.split()


def rows(path):
    """The records of a table file, its GBK text decoded strictly."""
    return list(dbfread.DBF(path, encoding="gbk", char_decode_errors="strict"))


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


def changed(before, after):
    """The table files added, removed or changed between two digests."""
    return sorted(k for k in set(before) | set(after) if before.get(k) != after.get(k))


class Walk:
    """One walk: the demo installation in a folder of its own, removed at
    the end, and the program running in it once started."""

    def __init__(self, key_pause=0.15, extra=()):
        """extra: further options the walk takes, each with a value."""
        p = argparse.ArgumentParser()
        p.add_argument("--program", required=True)
        p.add_argument("--kit", required=True)
        for option in extra:
            p.add_argument(option, required=True)
        self.args = p.parse_args()
        self.key_pause = key_pause
        self.work = tempfile.mkdtemp()
        self.root = os.path.join(self.work, "demo")
        self.log = os.path.join(self.work, "lanshan.log")
        self.app = None
        try:
            run(self.args.kit, "--demo", "--admin-password", ADMIN_PASSWORD,
                "--gate-password", GATE_PASSWORD, self.root)
        except BaseException:
            shutil.rmtree(self.work, ignore_errors=True)
            raise

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        if self.app is not None:
            self.app.kill()
            self.app.wait()
            self.app = None
        shutil.rmtree(self.work, ignore_errors=True)
        return False

    def path(self, *parts):
        return os.path.join(self.root, *parts)

    def start(self):
        env = dict(os.environ)
        env.pop("QT_QPA_PLATFORM", None)  # the real X server
        self.app = subprocess.Popen([self.args.program], cwd=self.root, env=env,
                                    stdout=open(self.log, "w"), stderr=subprocess.STDOUT)

    def log_text(self):
        with open(self.log, encoding="utf-8", errors="replace") as f:
            return f.read()

    def fail(self, message, picture="failed"):
        shot(picture)
        sys.exit(f"{message}\n{self.log_text()}")

    def window(self, title, timeout=15.0):
        """The window titled `title`, waited for."""
        end = time.time() + timeout
        while time.time() < end:
            ids = windows(title)
            if ids:
                return ids[-1]
            time.sleep(0.05)
        self.fail(f"no window '{title}'")

    def gone(self, title, timeout=10.0):
        end = time.time() + timeout
        while time.time() < end:
            if not windows(title):
                return
            time.sleep(0.05)
        self.fail(f"window '{title}' is still open", "still-open")

    def focus(self, win, settle=0.4):
        run("xdotool", "windowfocus", "--sync", win)
        time.sleep(settle)

    def keys(self, *names, pause=None):
        """Key by key, with a pause after each."""
        for name in names:
            run("xdotool", "key", name)
            time.sleep(self.key_pause if pause is None else pause)

    def burst(self, *names, delay=40, settle=0.8):
        """Keys as fast as a clerk who does not wait for the screen."""
        run("xdotool", "key", "--delay", str(delay), *names)
        time.sleep(settle)

    def type_text(self, text, delay=None):
        # xdotool types a character that is not on the keyboard by remapping a
        # spare key for it; on a busy machine the X server can drop such
        # characters when they come faster than the remapping, so Chinese text
        # goes at a typist's pace unless a burst is meant.
        if delay is None:
            delay = 120 if any(ord(c) > 127 for c in text) else 40
        run("xdotool", "type", "--delay", str(delay), text)
        time.sleep(0.3)

    def log_in(self, code, password):
        """Logs in by the login form; returns the main window."""
        self.focus(self.window("身份验证"))
        self.type_text(code)
        self.keys("Tab")
        self.type_text(password)
        self.keys("Return")
        main_window = self.window("使用单位")
        self.focus(main_window)
        return main_window

    def ended(self, timeout=10):
        """Waits for the program to end; fails unless it ended cleanly."""
        try:
            code = self.app.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            self.fail("the program did not end")
        self.app = None
        if code != 0:
            sys.exit(f"the program ended with {code}\n{self.log_text()}")

    def quit(self):
        """Ctrl+Q; the program must end."""
        self.keys("ctrl+q")
        self.ended()
