"""The main menu as the program's own table gives it (menu_table_dump), and
the keys that reach a bar in it for one operator.

A pad opens with Alt and its access key, its first bar that can be chosen
active; Down moves over the bars that can be chosen only (greyed bars and
separators are passed over), Return opens a popup on its first bar or
chooses a bar.
"""
import re
import subprocess


class Entry:
    def __init__(self, fields, logins):
        self.pad = int(fields[0])
        self.position = fields[1]
        self.kind = fields[2]
        self.caption = fields[3]
        self.action = fields[4]
        self.enabled = {code: flag == "1" for code, flag in zip(logins, fields[5:])}

    @property
    def key(self):
        """(pad, position), as "9", "5.4"."""
        return (self.pad, self.position)

    @property
    def parent(self):
        return self.position.rpartition(".")[0]


class MenuTable:
    def __init__(self, dump, unit, users):
        """users: {code: rights}, rights as a string of digits."""
        self.logins = list(users)
        out = subprocess.run([dump, unit] + [f"{c}:{r}" for c, r in users.items()],
                             check=True, capture_output=True, text=True).stdout
        self.entries = [Entry(line.split("\t"), self.logins) for line in out.splitlines()]

    def bars(self):
        return [e for e in self.entries if e.kind == "bar"]

    def find(self, pad, position):
        for e in self.entries:
            if e.pad == pad and e.position == position:
                return e
        raise KeyError((pad, position))

    def caption(self, pad, position):
        return self.find(pad, position).caption

    def keys_to(self, user, pad, position):
        """The keys that choose the bar at (pad, position) for `user`, from
        the main window; raises ValueError when the bar is closed to him."""
        if not self.find(pad, position).enabled[user]:
            raise ValueError(f"{pad} {position} is closed to {user}")
        access = re.search(r"\\<(.)", self.find(pad, "").caption).group(1)
        keys = ["alt+" + access.lower()]
        parts = position.split(".")
        for depth in range(len(parts)):
            parent = ".".join(parts[:depth])
            target = ".".join(parts[:depth + 1])
            choosable = [e.position for e in self.entries
                         if e.pad == pad and e.kind != "pad" and e.parent == parent
                         and e.kind != "separator" and e.enabled[user]]
            keys += ["Down"] * choosable.index(target)
            keys.append("Return")
        return keys
