#!/usr/bin/env python3
"""Times the window's start: from starting `ajuste` to its window being
shown, and to the first title page drawn in it (the first pixel that is not
black), polling every 5 ms. Prints both in milliseconds, one run a line.
Needs an X display (DISPLAY) and xdotool.

    first-frame.py AJUSTE_BINARY RUNS"""
import ctypes
import ctypes.util
import os
import statistics
import subprocess
import sys
import tempfile
import time

POLL = 0.005


class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_ubyte)),
                ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
                ("bits_per_pixel", ctypes.c_int)]


x11 = ctypes.CDLL(ctypes.util.find_library("X11"))
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XGetImage.restype = ctypes.POINTER(XImage)
x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                          ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
x11.XFree.argtypes = [ctypes.c_void_p]
ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)
ignore_errors = ERROR_HANDLER(lambda display, event: 0)  # a window not yet mapped
x11.XSetErrorHandler(ignore_errors)
ALL_PLANES, Z_PIXMAP = 0xFFFFFFFF, 2


def drawn(display, window):
    """True when the window shows a pixel that is not black."""
    image = x11.XGetImage(display, window, 0, 0, 640, 480, ALL_PLANES, Z_PIXMAP)
    if not image:
        return False
    img = image.contents
    size = img.bytes_per_line * img.height
    data = ctypes.string_at(img.data, size)
    x11.XFree(img.data)
    x11.XFree(image)
    # Any colour byte (the padding byte of each 32-bit pixel may be anything).
    return any(data[i] or data[i + 1] or data[i + 2] for i in range(0, size, 4 * 7))


def one_run(binary, display):
    folder = tempfile.mkdtemp()
    env = dict(os.environ, SDL_AUDIODRIVER="dummy")
    t0 = time.monotonic()
    app = subprocess.Popen([binary], cwd=folder, env=env, stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL)
    shown = first = None
    window = None
    try:
        while time.monotonic() - t0 < 10:
            if window is None:
                found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^AJUSTE$"],
                                       capture_output=True, text=True).stdout.split()
                if found:
                    window = int(found[0])
                    shown = time.monotonic() - t0
            if window is not None and drawn(display, window):
                first = time.monotonic() - t0
                break
            time.sleep(POLL)
    finally:
        app.terminate()
        app.wait()
        subprocess.run(["rm", "-rf", folder])
    return shown, first


def main():
    binary, runs = sys.argv[1], int(sys.argv[2])
    display = x11.XOpenDisplay(None)
    if not display:
        sys.exit("first-frame.py: no X display")
    for _ in range(runs):
        shown, first = one_run(binary, display)
        print(f"{shown * 1000:.1f} {first * 1000:.1f}" if shown and first else "- -")


if __name__ == "__main__":
    main()
