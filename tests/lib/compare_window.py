#!/usr/bin/env python3
"""Checks that a screenshot of the window shows the 640 x 350 picture of a
headless snapshot: the centre of every screen pixel, as the window scales it
(as large as fits, at 4:3, centred), has that pixel's colour.

    compare_window.py WINDOW.png SNAPSHOT.png [X Y W H]

The optional rectangle (screen pixels) is left out: where the window draws the
mouse pointer over the picture."""
import subprocess
import sys


def read_ppm(path):
    data = subprocess.run(["convert", path, "ppm:-"], check=True, capture_output=True).stdout
    fields, pos = [], 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        if data[pos:pos + 1] == b"#":
            pos = data.index(b"\n", pos)
            continue
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[pos:end])
        pos = end
    width, height = int(fields[1]), int(fields[2])
    return width, height, data[pos + 1:]


def main():
    ww, wh, win = read_ppm(sys.argv[1])
    sw, sh, snap = read_ppm(sys.argv[2])
    assert (sw, sh) == (640, 350), "snapshot is not 640 x 350"
    if ww * 3 > wh * 4:
        rh, rw = wh, wh * 4 // 3
    else:
        rw, rh = ww, ww * 3 // 4
    rx, ry = (ww - rw) // 2, (wh - rh) // 2
    skip = [int(v) for v in sys.argv[3:7]] if len(sys.argv) >= 7 else None
    bad = 0
    for y in range(sh):
        wy = ry + int((y + 0.5) * rh / sh)
        for x in range(sw):
            if skip and skip[0] <= x < skip[0] + skip[2] and skip[1] <= y < skip[1] + skip[3]:
                continue
            wx = rx + int((x + 0.5) * rw / sw)
            a = win[(wy * ww + wx) * 3:(wy * ww + wx) * 3 + 3]
            b = snap[(y * sw + x) * 3:(y * sw + x) * 3 + 3]
            if a != b:
                if bad < 5:
                    print(f"pixel ({x}, {y}): window {a.hex()} headless {b.hex()}")
                bad += 1
    if bad:
        print(f"{bad} pixels differ")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
