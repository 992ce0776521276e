#!/usr/bin/env python3
"""Start-up to the main frame on screen, beside a bare toolkit frame program.

  python3 bench/startup.py build/bin [RUNS]

Runs corvane (on the demo catalogue beside it, with a private settings store
that already names the interface language) and bare_frame alternately, RUNS
times each (default 15), on the current X display or on a virtual one of its
own, and times each from the start of the process until its frame is
viewable. Prints the medians and their ratio.
"""
import ctypes
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
import xwindow  # noqa: E402


class XWindowAttributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int), ("height", ctypes.c_int),
                ("border_width", ctypes.c_int), ("depth", ctypes.c_int), ("visual", ctypes.c_void_p),
                ("root", ctypes.c_ulong), ("class", ctypes.c_int), ("bit_gravity", ctypes.c_int),
                ("win_gravity", ctypes.c_int), ("backing_store", ctypes.c_int), ("backing_planes", ctypes.c_ulong),
                ("backing_pixel", ctypes.c_ulong), ("save_under", ctypes.c_int), ("colormap", ctypes.c_ulong),
                ("map_installed", ctypes.c_int), ("map_state", ctypes.c_int), ("all_event_masks", ctypes.c_long),
                ("your_event_mask", ctypes.c_long), ("do_not_propagate_mask", ctypes.c_long),
                ("override_redirect", ctypes.c_int), ("screen", ctypes.c_void_p)]


xwindow.xlib.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(XWindowAttributes)]
IS_VIEWABLE = 2


def time_to_frame(command, env, title):
    display = xwindow.open_display()
    start = time.perf_counter()
    process = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        while time.perf_counter() - start < 20:
            for window, name in xwindow.titled_windows(display):
                attributes = XWindowAttributes()
                if title in name and xwindow.xlib.XGetWindowAttributes(display, window, ctypes.byref(attributes)) \
                        and attributes.map_state == IS_VIEWABLE:
                    return time.perf_counter() - start
            time.sleep(0.0005)
        sys.exit("no frame titled %r within 20 s" % title)
    finally:
        process.kill()
        process.wait()


def main():
    if "DISPLAY" not in os.environ:
        os.execvp("xvfb-run", ["xvfb-run", "-a", "-s", "-screen 0 1280x1024x24 -nolisten tcp",
                               sys.executable] + sys.argv)
    bin_dir = os.path.abspath(sys.argv[1])
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 15
    home = tempfile.mkdtemp(prefix="corvane-startup-")
    try:
        config = os.path.join(home, ".config")
        os.makedirs(config)
        with open(os.path.join(config, "Corvane.conf"), "w", encoding="utf-8") as f:
            f.write("[Settings]\nui_language=it_IT\n")
        env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=config, LANG="it_IT.UTF-8", NO_AT_BRIDGE="1",
                   GDK_BACKEND="x11")
        program, bare = [], []
        for _ in range(runs):
            program.append(time_to_frame([os.path.join(bin_dir, "corvane")], env, "CORVANE"))
            bare.append(time_to_frame([os.path.join(bin_dir, "bare_frame")], env, "Bare frame"))
        p, b = statistics.median(program), statistics.median(bare)
        print("corvane main frame: median %.1f ms (best %.1f)" % (p * 1000, min(program) * 1000))
        print("bare toolkit frame: median %.1f ms (best %.1f)" % (b * 1000, min(bare) * 1000))
        print("ratio to the bare frame: %.2fx" % (p / b))
    finally:
        shutil.rmtree(home, ignore_errors=True)


if __name__ == "__main__":
    main()
