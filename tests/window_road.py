#!/usr/bin/env python3
"""Types a headless script into the real window with xdotool, taking a
screenshot of the window at each snap: tests/window-test runs it.

    window_road.py WINDOW_ID SCRIPT OUT_DIR"""
import subprocess
import sys
import time

KEYSYMS = {"Space": "space", "Esc": "Escape", "Enter": "Return", "Backspace": "BackSpace",
           "Tab": "Tab", "Up": "Up", "Down": "Down", "Left": "Left", "Right": "Right",
           "Home": "Home", "End": "End", "PgUp": "Prior", "PgDn": "Next", "Ins": "Insert",
           "Del": "Delete", ".": "period", ",": "comma", "-": "minus", " ": "space"}
MODS = {"Alt": "alt", "Shift": "shift", "Ctrl": "ctrl"}


def xdo(*args):
    subprocess.run(["xdotool", *args], check=True)


def keysym(keyName):
    parts = keyName.split("+") if len(keyName) > 1 else [keyName]
    *mods, key = parts
    name = KEYSYMS.get(key, key)
    return "+".join([MODS[m] for m in mods] + [name])


def main():
    window, script, out = sys.argv[1], sys.argv[2], sys.argv[3]
    for raw in open(script, encoding="utf-8"):
        line = raw.rstrip("\n")
        stripped = line.strip()
        if not stripped or stripped.startswith("#"):
            continue
        verb, _, arg = line.partition(" ")
        if verb == "key":
            xdo("key", "--window", window, keysym(arg))
        elif verb in ("line", "type"):
            if arg:
                xdo("type", "--window", window, "--delay", "20", arg)
            if verb == "line":
                xdo("key", "--window", window, "Return")
        elif verb == "mouse":
            x, y = (int(v) for v in arg.split())
            # The window is 1280 x 960 at (0, 0): the centre of screen pixel (x, y).
            xdo("mousemove", "--window", window, str(int((x + 0.5) * 2)), str(int((y + 0.5) * 960 / 350)))
        elif verb == "snap":
            time.sleep(0.8)
            subprocess.run(["import", "-window", window, f"{out}/{arg}.png"], check=True)
            continue
        time.sleep(0.12)


if __name__ == "__main__":
    main()
