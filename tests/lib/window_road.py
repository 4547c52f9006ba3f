#!/usr/bin/env python3
"""Types a headless script into the real window with xdotool, taking a
screenshot of the window at each snap: tests/sdl-window-test runs it.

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
    done = subprocess.run(["xdotool", *args], capture_output=True, text=True)
    if done.returncode == 0:
        return
    # The key that ends the program closes the window before its release is sent.
    if subprocess.run(["xdotool", "getwindowname", WINDOW[0]], capture_output=True).returncode != 0:
        return
    raise RuntimeError("xdotool " + " ".join(args) + " failed: " + done.stderr)


WINDOW = [""]


def keysym(keyName):
    parts = keyName.split("+") if len(keyName) > 1 else [keyName]
    *mods, key = parts
    name = KEYSYMS.get(key, key)
    return "+".join([MODS[m] for m in mods] + [name])


def picture_rect(window):
    """Where the window shows the 640 x 350 picture: as large as fits at 4:3, centred."""
    geometry = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window], check=True,
                              capture_output=True, text=True).stdout
    fields = dict(line.split("=", 1) for line in geometry.split())
    ww, wh = int(fields["WIDTH"]), int(fields["HEIGHT"])
    if ww * 3 > wh * 4:
        rh, rw = wh, wh * 4 // 3
    else:
        rw, rh = ww, ww * 3 // 4
    return (ww - rw) // 2, (wh - rh) // 2, rw, rh


def main():
    window, script, out = sys.argv[1], sys.argv[2], sys.argv[3]
    WINDOW[0] = window
    rx, ry, rw, rh = picture_rect(window)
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
            # The centre of screen pixel (x, y) in the window.
            xdo("mousemove", "--window", window, str(rx + int((x + 0.5) * rw / 640)),
                str(ry + int((y + 0.5) * rh / 350)))
        elif verb == "snap":
            time.sleep(0.8)
            subprocess.run(["import", "-window", window, f"{out}/{arg}.png"], check=True)
            continue
        time.sleep(0.12)


if __name__ == "__main__":
    main()
