#!/usr/bin/env python3
"""Small X11 helpers for the end-to-end tests, talking to libX11 directly.

  xwindow.py wait TITLE_REGEX [TIMEOUT]   print the id of a mapped window whose title matches
  xwindow.py close WINDOW_ID              ask the window to close, as a window manager's close button does
  xwindow.py titles                       print the titles of the top-level windows
"""
import ctypes
import ctypes.util
import re
import sys
import time

xlib = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11") or "libX11.so.6")
Window = ctypes.c_ulong
Atom = ctypes.c_ulong

xlib.XOpenDisplay.restype = ctypes.c_void_p
xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
xlib.XDefaultRootWindow.restype = Window
xlib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
xlib.XInternAtom.restype = Atom
xlib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
xlib.XQueryTree.argtypes = [ctypes.c_void_p, Window, ctypes.POINTER(Window), ctypes.POINTER(Window),
                            ctypes.POINTER(ctypes.POINTER(Window)), ctypes.POINTER(ctypes.c_uint)]
xlib.XFetchName.argtypes = [ctypes.c_void_p, Window, ctypes.POINTER(ctypes.c_char_p)]
xlib.XFree.argtypes = [ctypes.c_void_p]
xlib.XSendEvent.argtypes = [ctypes.c_void_p, Window, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
xlib.XFlush.argtypes = [ctypes.c_void_p]
xlib.XGetWindowProperty.argtypes = [ctypes.c_void_p, Window, Atom, ctypes.c_long, ctypes.c_long, ctypes.c_int,
                                    Atom, ctypes.POINTER(Atom), ctypes.POINTER(ctypes.c_int),
                                    ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_ulong),
                                    ctypes.POINTER(ctypes.c_void_p)]


class XClientMessageEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", Window), ("message_type", Atom),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


class XEvent(ctypes.Union):
    _fields_ = [("xclient", XClientMessageEvent), ("pad", ctypes.c_long * 24)]


def open_display():
    display = xlib.XOpenDisplay(None)
    if not display:
        sys.exit("cannot open the X display")
    return display


def window_title(display, window):
    utf8 = xlib.XInternAtom(display, b"UTF8_STRING", 0)
    net_wm_name = xlib.XInternAtom(display, b"_NET_WM_NAME", 0)
    actual, fmt = Atom(), ctypes.c_int()
    count, after, data = ctypes.c_ulong(), ctypes.c_ulong(), ctypes.c_void_p()
    if xlib.XGetWindowProperty(display, window, net_wm_name, 0, 4096, 0, utf8, ctypes.byref(actual),
                               ctypes.byref(fmt), ctypes.byref(count), ctypes.byref(after),
                               ctypes.byref(data)) == 0 and data.value:
        title = ctypes.string_at(data.value, count.value).decode("utf-8", "replace")
        xlib.XFree(data)
        return title
    name = ctypes.c_char_p()
    if xlib.XFetchName(display, window, ctypes.byref(name)) and name.value is not None:
        return name.value.decode("latin-1")
    return None


def top_windows(display):
    root, parent = Window(), Window()
    children, count = ctypes.POINTER(Window)(), ctypes.c_uint()
    xlib.XQueryTree(display, xlib.XDefaultRootWindow(display), ctypes.byref(root), ctypes.byref(parent),
                    ctypes.byref(children), ctypes.byref(count))
    windows = [children[i] for i in range(count.value)]
    if children:
        xlib.XFree(children)
    return windows


def titled_windows(display):
    return [(w, t) for w in top_windows(display) for t in [window_title(display, w)] if t is not None]


def wait(pattern, timeout):
    display = open_display()
    deadline = time.time() + timeout
    regex = re.compile(pattern)
    while time.time() < deadline:
        for window, title in titled_windows(display):
            if regex.search(title):
                print(window)
                return 0
        time.sleep(0.1)
    print("no window titled like %r; windows: %r" % (pattern, [t for _, t in titled_windows(display)]),
          file=sys.stderr)
    return 1


def close(window):
    display = open_display()
    event = XEvent()
    event.xclient.type = 33  # ClientMessage
    event.xclient.window = window
    event.xclient.message_type = xlib.XInternAtom(display, b"WM_PROTOCOLS", 0)
    event.xclient.format = 32
    event.xclient.data[0] = xlib.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
    event.xclient.data[1] = 0  # CurrentTime
    xlib.XSendEvent(display, window, 0, 0, ctypes.byref(event))
    xlib.XFlush(display)
    return 0


def main(argv):
    if len(argv) >= 3 and argv[1] == "wait":
        return wait(argv[2], float(argv[3]) if len(argv) > 3 else 20.0)
    if len(argv) == 3 and argv[1] == "close":
        return close(int(argv[2]))
    if len(argv) == 2 and argv[1] == "titles":
        for _, title in titled_windows(open_display()):
            print(title)
        return 0
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
