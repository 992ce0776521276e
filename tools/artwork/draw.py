#!/usr/bin/env python3
"""Redraw every picture that Corvane builds in or ships beside itself.

All drawing is done by ImageMagick (`convert -draw` with MVG primitives and
`-annotate` for text); this script only computes the geometry, maps the
anti-aliased result onto small fixed palettes and writes the XPM files.
The scalable desktop icons are written as SVG from the same geometry.

Every picture built into the program also gets a copy drawn anew at twice
the size (`_2x` in its name) for screens with a scale factor of 2.

Usage:  python3 tools/artwork/draw.py [--preview DIR]

--preview DIR additionally writes enlarged PNG copies of every picture to DIR
so they can be inspected in an image viewer.

Drawing convention for the window types: the side named in the file is the
side the (main) sash is HINGED on.  "Destra"/"R" = hinged on the right, the
handle sits on the left stile; "Sinistra"/"L" = hinged on the left, handle on
the right stile.  The dashed lines follow the usual elevation symbol: the
apex of the turn triangle touches the hinged side, and the apex of the tilt
triangle touches the bottom rail.  On double windows the main sash carries
the handle and tilts; the secondary sash only turns.
"""

import math
import os
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
RES = os.path.join(ROOT, "src", "ui", "resources")
IMG = os.path.join(ROOT, "data", "images")

FONT_BOLD = "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf"

# PNG files are written without time stamps so a redraw is byte-identical.
PNG_OPTS = ["-strip", "-define", "png:exclude-chunk=date,time"]

PREVIEW_DIR = None


# --------------------------------------------------------------------------
# helpers
# --------------------------------------------------------------------------

def run(args, stdin=None):
    res = subprocess.run(args, input=stdin, stdout=subprocess.PIPE,
                         stderr=subprocess.PIPE, check=False)
    if res.returncode != 0:
        sys.stderr.write(res.stderr.decode("utf-8", "replace"))
        raise SystemExit("command failed: " + " ".join(args[:6]) + " ...")
    return res.stdout


def hexrgb(c):
    c = c.lstrip("#")
    return (int(c[0:2], 16), int(c[2:4], 16), int(c[4:6], 16))


def rgbhex(rgb):
    return "#%02X%02X%02X" % rgb


def mix(a, b, t):
    """Colour t of the way from a to b."""
    ra, rb = hexrgb(a), hexrgb(b)
    return rgbhex(tuple(int(round(x + (y - x) * t)) for x, y in zip(ra, rb)))


def f(v):
    """Format a coordinate for MVG."""
    s = ("%.3f" % v).rstrip("0").rstrip(".")
    return s if s not in ("-0", "") else "0"


def render_rgba(w, h, mvg, background="none"):
    """Draw MVG text on a w x h canvas and return the raw RGBA bytes."""
    return run(["convert", "-size", "%dx%d" % (w, h), "xc:" + background,
                "-draw", mvg, "-depth", "8", "rgba:-"])


def pam_bytes(w, h, rgba):
    head = ("P7\nWIDTH %d\nHEIGHT %d\nDEPTH 4\nMAXVAL 255\n"
            "TUPLTYPE RGB_ALPHA\nENDHDR\n" % (w, h)).encode("ascii")
    return head + bytes(rgba)


def quantize(rgba, palette):
    """Map every pixel to the nearest palette colour.

    palette is a list of '#RRGGBB' strings or None (transparent).  Pixels
    with alpha < 50 % become the transparent entry.  Returns a list of
    palette indices."""
    opaque = [(i, hexrgb(c)) for i, c in enumerate(palette) if c is not None]
    clear = palette.index(None) if None in palette else None
    cache = {}
    out = []
    for p in range(0, len(rgba), 4):
        r, g, b, a = rgba[p], rgba[p + 1], rgba[p + 2], rgba[p + 3]
        if a < 128:
            if clear is None:
                raise SystemExit("transparent pixel in an opaque picture")
            out.append(clear)
            continue
        key = (r, g, b)
        idx = cache.get(key)
        if idx is None:
            best = None
            for i, (pr, pg, pb) in opaque:
                # weighted distance: the eye is most sensitive to green
                d = 3 * (r - pr) ** 2 + 4 * (g - pg) ** 2 + 2 * (b - pb) ** 2
                if best is None or d < best[0]:
                    best = (d, i)
            idx = best[1]
            cache[key] = idx
        out.append(idx)
    return out


def indexed_to_rgba(idx, palette):
    buf = bytearray()
    for i in idx:
        c = palette[i]
        if c is None:
            buf += b"\0\0\0\0"
        else:
            buf += bytes(hexrgb(c)) + b"\xff"
    return buf


XPM_CHARS = " .+@#$%&*=-;>,')!~{]^/(_:<[}|1234567890abcdefghijklmnopqrstuvwxyz"


def write_xpm(path, var, w, h, idx, palette):
    used = sorted(set(idx))
    if len(used) > len(XPM_CHARS):
        raise SystemExit("%s: too many colours" % path)
    # transparent first, then palette order
    used.sort(key=lambda i: (palette[i] is not None, i))
    char = {}
    for n, i in enumerate(used):
        char[i] = XPM_CHARS[n]
    lines = ["/* XPM */",
             "static const char* const %s[] = {" % var,
             "\"%d %d %d 1\"," % (w, h, len(used))]
    for i in used:
        c = palette[i]
        lines.append("\"%s c %s\"," % (char[i], "None" if c is None else c))
    for y in range(h):
        row = "".join(char[i] for i in idx[y * w:(y + 1) * w])
        lines.append("\"%s\"%s" % (row, "," if y < h - 1 else ""))
    lines.append("};")
    with open(path, "w", encoding="ascii", newline="\n") as fh:
        fh.write("\n".join(lines) + "\n")
    preview(path)


def write_via_pam(path, w, h, rgba, fmt_prefix="", extra=()):
    data = pam_bytes(w, h, rgba)
    args = ["convert", "pam:-"] + list(extra)
    if path.endswith(".png"):
        args += PNG_OPTS
    args.append(fmt_prefix + path)
    run(args, stdin=data)
    preview(path)


def preview(path, zoom=None):
    """Write an enlarged PNG copy of a finished picture for inspection."""
    if not PREVIEW_DIR:
        return
    name = os.path.basename(path)
    if path.startswith(HICOLOR):
        # the desktop icons share their names across the size folders
        name = os.path.relpath(path, HICOLOR).replace(os.sep, "_")
    base = name.replace(".", "_") + ".png"
    out = os.path.join(PREVIEW_DIR, base)
    w, h = [int(v) for v in run(["identify", "-format", "%w %h",
                                 path]).split()[:2]]
    if zoom is None:
        zoom = max(1, min(8, 400 // max(w, h)))
    run(["convert", path, "-background", "#ffffff", "-flatten",
         "-scale", "%d%%" % (zoom * 100), out])
    run(["convert", path, "-background", "#6e7781", "-flatten",
         "-scale", "%d%%" % (zoom * 100),
         out.replace(".png", "_dark.png")])


# --------------------------------------------------------------------------
# MVG building blocks
# --------------------------------------------------------------------------

class Mvg:
    def __init__(self):
        self.ops = []

    def add(self, s):
        self.ops.append(s)

    def box(self, x0, y0, x1, y1, fill):
        """Solid pixel box, x1/y1 inclusive (integers -> crisp edges)."""
        self.add("stroke none fill %s rectangle %d,%d %d,%d"
                 % (fill, x0, y0, x1, y1))

    def frame_box(self, x0, y0, x1, y1, line, fill=None, width=1):
        """Box with a crisp outline of `width` pixels."""
        self.box(x0, y0, x1, y1, line)
        if fill is not None:
            self.box(x0 + width, y0 + width, x1 - width, y1 - width, fill)

    def outline(self, x0, y0, x1, y1, line):
        """One-pixel rectangle outline without touching the inside."""
        self.box(x0, y0, x1, y0, line)
        self.box(x0, y1, x1, y1, line)
        self.box(x0, y0, x0, y1, line)
        self.box(x1, y0, x1, y1, line)

    def polygon(self, pts, fill, stroke="none", width=1):
        self.add("stroke %s stroke-width %s fill %s polygon %s"
                 % (stroke, f(width), fill,
                    " ".join("%s,%s" % (f(x), f(y)) for x, y in pts)))

    def line(self, x0, y0, x1, y1, stroke, width=1.0, dash=None, cap="butt"):
        s = "push graphic-context fill none stroke %s stroke-width %s " \
            "stroke-linecap %s " % (stroke, f(width), cap)
        if dash:
            s += "stroke-dasharray %s " % ",".join(f(d) for d in dash)
        s += "line %s,%s %s,%s pop graphic-context" % (f(x0), f(y0),
                                                      f(x1), f(y1))
        self.add(s)

    def roundrect(self, x0, y0, x1, y1, r, fill, stroke="none", width=1):
        self.add("stroke %s stroke-width %s fill %s roundrectangle "
                 "%s,%s %s,%s %s,%s" % (stroke, f(width), fill, f(x0), f(y0),
                                       f(x1), f(y1), f(r), f(r)))

    def ellipse(self, cx, cy, rx, ry, fill, stroke="none", width=1):
        self.add("stroke %s stroke-width %s fill %s ellipse %s,%s %s,%s 0,360"
                 % (stroke, f(width), fill, f(cx), f(cy), f(rx), f(ry)))

    def text(self):
        return "\n".join(self.ops)


class Svg(Mvg):
    """The same primitives as Mvg, written as SVG elements.

    ImageMagick centres pixel (i, j) on the point i, j and fills a shape
    half a pixel beyond its outline; SVG puts pixel edges on whole numbers.
    So points move by half a pixel and filled shapes grow by half a pixel
    on every side: the SVG covers the pixels the PNG of the same geometry
    covers, and crisp boxes stay on pixel edges."""

    @staticmethod
    def _stroke(stroke, width):
        if stroke == "none":
            return ""
        return ' stroke="%s" stroke-width="%s"' % (stroke, f(width))

    def box(self, x0, y0, x1, y1, fill):
        self.add('<rect x="%d" y="%d" width="%d" height="%d" fill="%s"/>'
                 % (x0, y0, x1 - x0 + 1, y1 - y0 + 1, fill))

    def polygon(self, pts, fill, stroke="none", width=1):
        if stroke == "none" and fill != "none":
            stroke = fill          # the half pixel ImageMagick adds
        self.add('<polygon points="%s" fill="%s"%s/>'
                 % (" ".join("%s,%s" % (f(x + 0.5), f(y + 0.5))
                             for x, y in pts), fill,
                    self._stroke(stroke, width)))

    def line(self, x0, y0, x1, y1, stroke, width=1.0, dash=None, cap="butt"):
        s = ('<line x1="%s" y1="%s" x2="%s" y2="%s" fill="none"%s '
             'stroke-linecap="%s"' % (f(x0 + 0.5), f(y0 + 0.5), f(x1 + 0.5),
                                      f(y1 + 0.5),
                                      self._stroke(stroke, width), cap))
        if dash:
            s += ' stroke-dasharray="%s"' % ",".join(f(d) for d in dash)
        self.add(s + "/>")

    def roundrect(self, x0, y0, x1, y1, r, fill, stroke="none", width=1):
        self.add('<rect x="%s" y="%s" width="%s" height="%s" rx="%s" '
                 'fill="%s"%s/>' % (f(x0), f(y0), f(x1 - x0 + 1),
                                    f(y1 - y0 + 1), f(r + 0.5), fill,
                                    self._stroke(stroke, width)))

    def ellipse(self, cx, cy, rx, ry, fill, stroke="none", width=1):
        self.add('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s"%s/>'
                 % (f(cx + 0.5), f(cy + 0.5), f(rx + 0.5), f(ry + 0.5),
                    fill, self._stroke(stroke, width)))

    def document(self, W, H):
        head = ('<?xml version="1.0" encoding="UTF-8"?>\n'
                '<svg xmlns="http://www.w3.org/2000/svg" version="1.1" '
                'width="%d" height="%d" viewBox="0 0 %d %d">\n' % (W, H, W, H))
        return head + "".join("  %s\n" % op for op in self.ops) + "</svg>\n"


def write_svg(path, W, H, draw):
    """Write the drawing made by draw(canvas) as a W x H SVG file."""
    m = Svg()
    draw(m)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="ascii", newline="\n") as fh:
        fh.write(m.document(W, H))
    if PREVIEW_DIR:
        out = os.path.join(PREVIEW_DIR, os.path.relpath(path, HICOLOR)
                           .replace(os.sep, "_").replace(".", "_") + ".png")
        # librsvg renders as the desktop does; ImageMagick's own SVG
        # reader is the fallback
        if shutil.which("rsvg-convert"):
            run(["rsvg-convert", "-o", out, path])
        else:
            run(["convert", "-background", "none", "MSVG:" + path,
                 "PNG32:" + out])


def clip_polygon(pts, x0, y0, x1, y1):
    """Sutherland-Hodgman clip of a convex polygon to a rectangle."""
    def clip(poly, inside, inter):
        out = []
        for i in range(len(poly)):
            cur, prev = poly[i], poly[i - 1]
            if inside(cur):
                if not inside(prev):
                    out.append(inter(prev, cur))
                out.append(cur)
            elif inside(prev):
                out.append(inter(prev, cur))
        return out

    def ix(xc):
        return lambda p, q: (xc, p[1] + (q[1] - p[1]) * (xc - p[0]) / (q[0] - p[0]))

    def iy(yc):
        return lambda p, q: (p[0] + (q[0] - p[0]) * (yc - p[1]) / (q[1] - p[1]), yc)

    poly = list(pts)
    for inside, inter in ((lambda p: p[0] >= x0, ix(x0)),
                          (lambda p: p[0] <= x1, ix(x1)),
                          (lambda p: p[1] >= y0, iy(y0)),
                          (lambda p: p[1] <= y1, iy(y1))):
        poly = clip(poly, inside, inter)
        if not poly:
            break
    return poly


# --------------------------------------------------------------------------
# window-type drawings
# --------------------------------------------------------------------------

WIN = {
    "bg": None,            # replaced by white for the report GIFs
    "line": "#36404B",     # frame and sash outlines
    "frame": "#DCE1E6",    # frame profile
    "sash": "#F4F6F8",     # sash profile
    "bead": "#A3AEB9",     # glazing bead / mitre joints
    "glass": "#C9E2F4",    # glass
    "shine": "#E6F2FB",    # reflection on the glass
    "dash": "#4C5966",     # opening symbol
    "metal": "#434B54",    # handle and hinges
    "metal_hi": "#9AA5B0",  # highlight on the handle
    "rosette": "#C4CCD4",  # handle base plate
    "white": "#FFFFFF",
}


def window_palette(background):
    w = WIN
    pal = [background,
           w["line"], w["frame"], w["sash"], w["bead"], w["glass"],
           w["shine"], w["dash"],
           mix(w["glass"], w["dash"], 0.30),
           mix(w["glass"], w["dash"], 0.60),
           w["metal"], w["metal_hi"],
           mix(w["sash"], w["metal"], 0.50),
           w["rosette"],
           w["white"]]
    out = []
    for c in pal:
        if c not in out:
            out.append(c)
    return out


def window_mvg(W, H, kind, main_right):
    """Elevation of a tilt-and-turn window seen from the room side.

    kind: 'single' or 'double'.  main_right: the (main) sash is hinged on
    the right."""
    s = min(W / 166.0, H / 157.0)

    def R(v):
        return int(round(v * s))

    c = WIN
    m = Mvg()
    # outer frame --------------------------------------------------------
    mg = max(1, R(2))
    fx0, fy0, fx1, fy1 = mg, mg, W - 1 - mg, H - 1 - mg
    ft = R(10)            # visible frame width
    m.frame_box(fx0, fy0, fx1, fy1, c["line"], c["frame"])
    # sash area (sashes overlap the frame rebate)
    sx0, sy0, sx1, sy1 = fx0 + ft, fy0 + ft, fx1 - ft, fy1 - ft
    # mitre joints of the frame
    for k in range(1, ft):
        for x, y in ((fx0 + k, fy0 + k), (fx1 - k, fy0 + k),
                     (fx0 + k, fy1 - k), (fx1 - k, fy1 - k)):
            m.box(x, y, x, y, c["bead"])

    st = R(12)            # sash profile width
    bead = R(3)           # glazing bead width

    def sash(x0, y0, x1, y1, gx0, gy0, gx1, gy1):
        """Sash outline with its glazing bead and glass."""
        m.frame_box(x0, y0, x1, y1, c["line"], c["sash"])
        m.outline(gx0 - bead, gy0 - bead, gx1 + bead, gy1 + bead, c["bead"])
        m.frame_box(gx0, gy0, gx1, gy1, c["line"], c["glass"])
        # two reflection stripes in the upper left corner of the glass
        gw, gh = gx1 - gx0, gy1 - gy0
        span = min(gw, gh)
        for a, b in ((0.30, 0.52), (0.60, 0.68)):
            band = [(gx0 + a * span, gy0), (gx0 + b * span, gy0),
                    (gx0, gy0 + b * span), (gx0, gy0 + a * span)]
            band = clip_polygon(band, gx0 + 1, gy0 + 1, gx1 - 1, gy1 - 1)
            if len(band) >= 3:
                m.polygon(band, c["shine"])

    def symbol(gx0, gy0, gx1, gy1, hinge_right, tilt):
        """Dashed opening symbol inside the glass."""
        i = 1.5 * s
        x0, y0, x1, y1 = gx0 + i, gy0 + i, gx1 - i, gy1 - i
        ym = (y0 + y1) / 2.0
        xm = (x0 + x1) / 2.0
        dash = (7 * s, 4 * s)
        wdt = 1.15 * s
        if hinge_right:
            m.line(x0, y0, x1, ym, c["dash"], wdt, dash)
            m.line(x0, y1, x1, ym, c["dash"], wdt, dash)
        else:
            m.line(x1, y0, x0, ym, c["dash"], wdt, dash)
            m.line(x1, y1, x0, ym, c["dash"], wdt, dash)
        if tilt:
            m.line(x0, y0, xm, y1, c["dash"], wdt, dash)
            m.line(x1, y0, xm, y1, c["dash"], wdt, dash)

    def handle(cx, cy):
        """Window handle at rest (lever pointing down), pivot at cx, cy."""
        rw, rh = 3.9 * s, 9.5 * s          # rosette half sizes
        m.roundrect(cx - rw, cy - rh, cx + rw, cy + rh, 3.2 * s,
                    c["rosette"], c["metal"], 1.0)
        lw = 2.2 * s                          # lever half width
        m.roundrect(cx - lw, cy - 3 * s, cx + lw, cy + 28 * s, lw,
                    c["metal"])
        m.line(cx - 0.7 * s, cy + 1.5 * s, cx - 0.7 * s, cy + 25.5 * s,
               c["metal_hi"], 0.9 * s, cap="round")
        m.ellipse(cx, cy, 1.2 * s, 1.2 * s, c["metal_hi"])

    def hinges(x, y0, y1):
        """Two hinge knuckles on the sash edge at x."""
        hw, hh = 2.2 * s, 7 * s
        for yc in (y0 + R(16), y1 - R(16)):
            m.roundrect(x - hw, yc - hh, x + hw, yc + hh, 1.6 * s,
                        c["metal"])

    gy0, gy1 = sy0 + st, sy1 - st
    hy = (sy0 + sy1) // 2 - R(4)          # pivot height of the handle
    if kind == "single":
        gx0, gx1 = sx0 + st, sx1 - st
        sash(sx0, sy0, sx1, sy1, gx0, gy0, gx1, gy1)
        symbol(gx0, gy0, gx1, gy1, main_right, True)
        if main_right:
            hinges(sx1, sy0, sy1)
            handle((sx0 + gx0) / 2.0, hy)
        else:
            hinges(sx0, sy0, sy1)
            handle((sx1 + gx1) / 2.0 + 0.0, hy)
    else:
        cx = (sx0 + sx1) // 2
        ms = R(11)           # meeting stile from the centre line to glass
        cover = R(3)         # overlap strip of the main sash
        lg = (sx0 + st, cx - ms)          # left glass x range
        rg = (cx + ms + ((sx0 + sx1) % 2), sx1 - st)   # right glass
        if main_right:
            # secondary (left) sash first, main sash overlaps it
            sash(sx0, sy0, cx + cover, sy1, lg[0], gy0, lg[1], gy1)
            symbol(lg[0], gy0, lg[1], gy1, False, False)
            sash(cx - cover, sy0, sx1, sy1, rg[0], gy0, rg[1], gy1)
            symbol(rg[0], gy0, rg[1], gy1, True, True)
            hinges(sx0, sy0, sy1)
            hinges(sx1, sy0, sy1)
            handle((cx - cover + rg[0]) / 2.0, hy)
        else:
            sash(cx - cover, sy0, sx1, sy1, rg[0], gy0, rg[1], gy1)
            symbol(rg[0], gy0, rg[1], gy1, True, False)
            sash(sx0, sy0, cx + cover, sy1, lg[0], gy0, lg[1], gy1)
            symbol(lg[0], gy0, lg[1], gy1, False, True)
            hinges(sx0, sy0, sy1)
            hinges(sx1, sy0, sy1)
            handle((cx + cover + lg[1]) / 2.0 + 0.5, hy)
    return m.text()


WINDOWS = [
    # xpm name, gif name, kind, hinged on the right
    ("AntaDestra", "SingolaRGrande", "single", True),
    ("AntaSinistra", "SingolaLGrande", "single", False),
    ("DoppiaAntaDestra", "DoppiaRGrande", "double", True),
    ("DoppiaAntaSinistra", "DoppiaLGrande", "double", False),
]


def draw_windows():
    for xpm, gif, kind, right in WINDOWS:
        W, H = 166, 157
        pal = window_palette(None)
        rgba = render_rgba(W, H, window_mvg(W, H, kind, right))
        idx = quantize(rgba, pal)
        write_xpm(os.path.join(RES, xpm + ".xpm"), xpm + "_xpm", W, H,
                  idx, pal)

        # the same drawing at twice the size for high-density screens;
        # a PNG keeps its anti-aliasing instead of the XPM's palette
        W, H = 2 * 166, 2 * 157
        render_png(os.path.join(RES, xpm + "_2x.png"), W, H,
                   window_mvg(W, H, kind, right))

        W, H = 200, 188
        pal = window_palette("#FFFFFF")
        rgba = render_rgba(W, H, window_mvg(W, H, kind, right), "#FFFFFF")
        idx = quantize(rgba, pal)
        write_via_pam(os.path.join(IMG, gif + ".gif"), W, H,
                      indexed_to_rgba(idx, pal), extra=["-alpha", "off"])


# --------------------------------------------------------------------------
# Corvane emblem and logos
# --------------------------------------------------------------------------

BRAND = {
    "blue": "#1F6AB0",     # emblem tile
    "blue_dk": "#174F86",  # lower edge of the tile
    "glass": "#C7E3F8",    # glass of the emblem window
    "tilt": "#7DB2E2",     # tilt triangle, second rank
    "white": "#FFFFFF",
    "ink": "#22303D",      # word mark
    "grey": "#6A7684",     # tag line
}


def emblem(m, S, ox=0, oy=0, detail=None):
    """Corvane emblem: a window with the tilt-and-turn symbol on a
    rounded blue tile, S x S pixels with its top left corner at ox, oy,
    drawn on the canvas m (Mvg or Svg).  Below 40 pixels only the turn
    triangle is drawn, so it stays legible; `detail` overrides that
    choice."""
    if detail is None:
        detail = S >= 40
    b = BRAND
    r = 0.22 * S
    m.roundrect(ox, oy, ox + S - 1, oy + S - 1, r, b["blue"])
    # window frame (crisp boxes)
    pad = int(round(0.17 * S))
    # a 2 pixel frame would leave no glass on the tiniest tiles
    fw = max(2 if S >= 16 else 1, int(round(0.085 * S)))
    x0, y0 = ox + pad, oy + pad
    x1, y1 = ox + S - 1 - pad, oy + S - 1 - pad
    m.box(x0, y0, x1, y1, b["white"])
    gx0, gy0, gx1, gy1 = x0 + fw, y0 + fw, x1 - fw, y1 - fw
    m.box(gx0, gy0, gx1, gy1, b["glass"])
    # opening symbol, hinged on the right: the turn triangle in full
    # strength, the tilt triangle lighter behind it
    lw = max(1.3, 0.055 * S)
    i = lw * 0.5 - 0.5
    ax0, ay0, ax1, ay1 = gx0 + i, gy0 + i, gx1 - i, gy1 - i
    xm, ym = (ax0 + ax1) / 2.0, (ay0 + ay1) / 2.0
    if detail:
        tw = max(1.0, 0.032 * S)
        for (p, q, u, v) in ((ax0, ay0, xm, ay1), (ax1, ay0, xm, ay1)):
            m.line(p, q, u, v, b["tilt"], tw, cap="round")
    for (p, q, u, v) in ((ax0, ay0, ax1, ym), (ax0, ay1, ax1, ym)):
        m.line(p, q, u, v, b["blue"], lw, cap="round")
    # handle on the left stile (too small to read on the 32 pixel icon)
    if detail:
        hx = x0 + (fw - 1) / 2.0
        hw = 0.026 * S
        m.roundrect(hx - hw, ym - 0.04 * S, hx + hw, ym + 0.14 * S, hw,
                    b["blue"])


def emblem_mvg(S, ox=0, oy=0, detail=None):
    """The emblem as MVG text (see `emblem`)."""
    m = Mvg()
    emblem(m, S, ox, oy, detail)
    return m.text()


def render_png(path, w, h, mvg, background="none", annotate=()):
    args = ["convert", "-size", "%dx%d" % (w, h), "xc:" + background,
            "-draw", mvg] + list(annotate) + PNG_OPTS
    args.append(("PNG32:" if background == "none" else "PNG24:") + path)
    run(args)
    preview(path)


def draw_emblems():
    # the frame's icon set (the 32 pixel one is Kalvex_icon.xpm)
    for S, name in ((256, "corvane.png"), (48, "corvane-48.png"),
                    (16, "corvane-16.png"), (64, "corvane-64.png"),
                    (128, "corvane-128.png")):
        render_png(os.path.join(RES, name), S, S, emblem_mvg(S))



def text_args(text, font, size, colour, x, baseline, kerning=0.0):
    """-annotate arguments placing `text` with its baseline at y=baseline.

    Liberation Sans has an ascent of 0.905 em; with north-west gravity
    ImageMagick puts the ascent line at the given y offset."""
    top = baseline - 0.905 * size
    return ["-font", font, "-pointsize", f(size), "-kerning", f(kerning),
            "-fill", colour, "-stroke", "none", "-gravity", "NorthWest",
            "-annotate", "+%s+%s" % (f(x), f(top)), text]


def draw_logos():
    b = BRAND
    # report logo: 200 x 32, and a 4x copy for sharp PDF output
    for k, path in ((1, os.path.join(IMG, "LogoCorvaneStampe.gif")),
                    (4, os.path.join(IMG, "LogoCorvaneStampe.png"))):
        W, H = 200 * k, 32 * k
        S = 28 * k
        # same simplified emblem at both resolutions
        mvg = emblem_mvg(S, 2 * k, 2 * k, detail=False)
        size = 26.0 * k
        cap = 0.716 * size
        base = H / 2.0 + cap / 2.0 - 0.5 * k
        ann = text_args("CORVANE", FONT_BOLD, size, b["ink"], 37 * k, base,
                        2.8 * k)
        if path.endswith(".png"):
            render_png(path, W, H, mvg, "#FFFFFF", ann)
        else:
            rgba = run(["convert", "-size", "%dx%d" % (W, H), "xc:#FFFFFF",
                        "-draw", mvg] + ann + ["-depth", "8", "rgba:-"])
            write_via_pam(path, W, H, rgba,
                          extra=["-alpha", "off", "+dither", "-colors", "32"])

    # about box logo with transparency, 322 x 62, and at twice the size
    for k, name in ((1, "logo-corvane-trasparente.png"),
                    (2, "logo-corvane-trasparente_2x.png")):
        W, H = 322 * k, 62 * k
        mvg = emblem_mvg(54 * k, 4 * k, 4 * k)
        ann = text_args("Corvane", FONT_BOLD, 48 * k, b["ink"], 69 * k,
                        41 * k, 0.6 * k)
        ann += text_args("TILT & TURN CONFIGURATOR", FONT_BOLD, 8.6 * k,
                         b["grey"], 71 * k, 55 * k, 3.05 * k)
        render_png(os.path.join(RES, name), W, H, mvg, "none", ann)


# --------------------------------------------------------------------------
# application and maker icons (XPM)
# --------------------------------------------------------------------------

ZORVATH = {
    "body": "#2B333C",     # graphite hexagon
    "rim": "#47525E",      # inner rim line
    "accent": "#F08A24",   # orange Z
}


def zorvath_mvg(S):
    """Maker emblem: an orange Z on a graphite hexagon nut."""
    z = ZORVATH
    m = Mvg()
    cx = cy = (S - 1) / 2.0

    def hexagon(r):
        return [(cx + r * math.cos(math.radians(a)),
                 cy + r * math.sin(math.radians(a)))
                for a in (-90, -30, 30, 90, 150, 210)]

    sw = 0.08 * S
    m.add("stroke-linejoin round")
    m.polygon(hexagon(S / 2.0 - sw / 2.0 - 0.3), z["body"], z["body"], sw)
    m.polygon(hexagon(S * 0.385), "none", z["rim"], max(1.0, 0.03 * S))
    # the Z, on a 48 pixel grid scaled to S
    k = S / 48.0
    pts = [(15, 14), (33, 14), (33, 19), (22.2, 29), (33, 29), (33, 34),
           (15, 34), (15, 29), (25.8, 19), (15, 19)]
    m.polygon([(x * k, y * k) for x, y in pts], z["accent"])
    return m.text()


def write_icon_xpm(path, var, S, mvg, palette):
    """Render an emblem and map it onto a fixed palette (transparency
    becomes binary), then write it as XPM."""
    rgba = render_rgba(S, S, mvg)
    write_xpm(path, var, S, S, quantize(rgba, palette), palette)


def draw_icons():
    b, z = BRAND, ZORVATH
    pal = [None, b["blue"], b["white"], b["glass"], b["tilt"],
           mix(b["blue"], b["glass"], 0.35), mix(b["blue"], b["glass"], 0.7),
           mix(b["blue"], b["white"], 0.5), mix(b["tilt"], b["glass"], 0.5)]
    write_icon_xpm(os.path.join(RES, "Kalvex_icon.xpm"), "Kalvex_icon_xpm",
                   32, emblem_mvg(32), pal)
    pal = [None, z["body"], z["rim"], z["accent"],
           mix(z["body"], z["accent"], 0.3), mix(z["body"], z["accent"], 0.6),
           mix(z["body"], z["rim"], 0.5)]
    write_icon_xpm(os.path.join(RES, "Zorvath_icon48.xpm"),
                   "Zorvath_icon48_xpm", 48, zorvath_mvg(48), pal)
    # twice the size for high-density screens, anti-aliased
    render_png(os.path.join(RES, "Zorvath_icon48_2x.png"), 96, 96,
               zorvath_mvg(96))


# --------------------------------------------------------------------------
# desktop icons (hicolor theme): the application and its job files
# --------------------------------------------------------------------------

HICOLOR = os.path.join(ROOT, "packaging", "icons", "hicolor")
ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256, 512)
APP_ICON = "com.zorvath.Corvane"
JOB_ICON = "application-x-corvane-job"
SVG_SIZE = 256     # nominal size of the scalable icons

SHEET = {
    "paper": "#FFFFFF",
    "edge": "#7D8894",     # outline of the sheet and of the fold
    "fold": "#DCE2E9",     # folded corner
    "rule": "#C5CDD6",     # lines of text
}


def job_document(m, S, detail=None):
    """File-type icon of a job: a sheet with a folded corner carrying the
    emblem, S x S pixels, drawn on the canvas m.  Lines of text above the
    emblem are drawn from 32 pixels up (`detail` overrides); below that
    the emblem takes the width of the sheet so it stays legible."""
    if detail is None:
        detail = S >= 32
    c = SHEET
    w = max(1, int(round(S / 64.0)))       # outline width
    side = int(round((0.125 if detail else 0.07) * S))
    L, R = side, S - 1 - side
    T, B = int(round(0.03 * S)), S - 1 - int(round(0.03 * S))
    fold = int(round((0.3 if detail else 0.25) * (R - L + 1)))
    # outline centre lines, so the outer pixel edges are L..R, T..B
    h = w / 2.0 - 0.5
    l, r, t, b = L + h, R - h, T + h, B - h
    m.polygon([(l, t), (r - fold, t), (r, t + fold), (r, b), (l, b)],
              c["paper"], c["edge"], w)
    m.polygon([(r - fold, t), (r - fold, t + fold), (r, t + fold)],
              c["fold"], c["edge"], w)
    if detail:
        E = int(round(0.5 * S))
        gap = int(round(0.1 * S))
    else:
        # a margin of paper round the emblem where there is room for one
        E = R - L + 1 - 2 * w - (2 if S >= 20 else 0)
        gap = 1
    ex = int(round((L + R + 1) / 2.0 - E / 2.0))
    ey = B - w - gap - E + 1
    if detail:
        lh = max(1, int(round(S / 32.0)))  # line thickness
        x0 = L + w + int(round(0.08 * S))
        x1 = R - w - int(round(0.08 * S))
        y = T + w + int(round(0.09 * S))
        while y + lh - 1 < ey - int(round(0.06 * S)):
            # stop short of the folded corner
            end = x1 if y > T + fold + w else R - fold - int(round(0.06 * S))
            m.box(x0, y, end, y + lh - 1, c["rule"])
            y += 3 * lh
    emblem(m, E, ex, ey)


def draw_desktop_icons():
    for S in ICON_SIZES:
        folder = os.path.join(HICOLOR, "%dx%d" % (S, S))
        for sub in ("apps", "mimetypes"):
            os.makedirs(os.path.join(folder, sub), exist_ok=True)
        render_png(os.path.join(folder, "apps", APP_ICON + ".png"), S, S,
                   emblem_mvg(S))
        m = Mvg()
        job_document(m, S)
        render_png(os.path.join(folder, "mimetypes", JOB_ICON + ".png"), S, S,
                   m.text())
    # the scalable icons: the same geometry with every detail
    scalable = os.path.join(HICOLOR, "scalable")
    write_svg(os.path.join(scalable, "apps", APP_ICON + ".svg"),
              SVG_SIZE, SVG_SIZE, lambda m: emblem(m, SVG_SIZE))
    write_svg(os.path.join(scalable, "mimetypes", JOB_ICON + ".svg"),
              SVG_SIZE, SVG_SIZE, lambda m: job_document(m, SVG_SIZE))


# --------------------------------------------------------------------------
# toolbar images, 16 x 16, drawn pixel by pixel
# --------------------------------------------------------------------------

TOOLBAR = {
    "tlb_NewDocumentHS.png": ({
        "k": "#66717D", "w": "#FFFFFF", "f": "#DCE2E9", "s": "#F2A900",
        "t": "#FFD24D", "c": "#FFF6D6",
    }, [
        "................",
        "..t.kkkkkkk.....",
        "..s.kwwwwwkk....",
        "tscstwwwwwkfk...",
        "..s.kwwwwwkkkk..",
        "..t.kwwwwwwwwk..",
        "....kwwwwwwwwk..",
        "....kwwwwwwwwk..",
        "....kwwwwwwwwk..",
        "....kwwwwwwwwk..",
        "....kwwwwwwwwk..",
        "....kwwwwwwwwk..",
        "....kwwwwwwwwk..",
        "....kwwwwwwwwk..",
        "....kkkkkkkkkk..",
        "................",
    ]),
    "tlb_openHS.png": ({
        "o": "#A8740E", "b": "#E9B23A", "y": "#FFD568", "h": "#FFE9A8",
        "w": "#FFFFFF", "l": "#C9D2DC",
    }, [
        "................",
        "................",
        ".oooo...........",
        "obbbbooooooo....",
        "obbwwwwwwwbo....",
        "obbwllllwwbo....",
        "obbwwwwwwwbo....",
        "obbooooooooooooo",
        "obohhhhhhhhhhhyo",
        "obohyyyyyyyyyyo.",
        "oohyyyyyyyyyyyo.",
        "oohyyyyyyyyyyo..",
        "ohyyyyyyyyyyyo..",
        "ooooooooooooo...",
        "................",
        "................",
    ]),
    "tlb_saveHS.png": ({
        "k": "#274A7C", "B": "#3D6DB3", "h": "#6E97D2", "w": "#FFFFFF",
        "l": "#B8C4D2", "m": "#C5CDD6", "M": "#7D8894",
    }, [
        "................",
        ".kkkkkkkkkkkkk..",
        ".khwwwwwwwwwhkk.",
        ".kBwllllllllwBk.",
        ".kBwwwwwwwwwwBk.",
        ".kBwllllllllwBk.",
        ".kBwwwwwwwwwwBk.",
        ".kBBBBBBBBBBBBk.",
        ".kBBBBBBBBBBBBk.",
        ".kBBmmmmmmmmBBk.",
        ".kBBmmmmmMMmBBk.",
        ".kBBmmmmmMMmBBk.",
        ".kBBmmmmmMMmBBk.",
        ".kBBmmmmmmmmBBk.",
        ".kkkkkkkkkkkkkk.",
        "................",
    ]),
    "tlb_PrintHS.png": ({
        "k": "#4B5560", "g": "#D3D9DF", "G": "#A7B1BB", "w": "#FFFFFF",
        "l": "#9FB2C6", "d": "#39424B", "e": "#2FB04A",
    }, [
        "................",
        "....kkkkkkkk....",
        "....kwwwwwwk....",
        "....kwllllwk....",
        "....kwwwwwwk....",
        ".kkkkkkkkkkkkkk.",
        "kggggggggggggggk",
        "kggggggggggggggk",
        "kgggggggggggeggk",
        "kGGGGGGGGGGGGGGk",
        "kGGddddddddddGGk",
        "kkkkwwwwwwwwkkkk",
        "...kwllllllwk...",
        "...kwwwwwwwwk...",
        "...kkkkkkkkkk...",
        "................",
    ]),
}


# The same four images drawn as shapes for high-density screens.  They are
# laid out on a 32 pixel grid (twice the pixel images) and scale with S;
# outlines stay one pixel wide, so they come out finer than a blown-up copy
# and the sheets get lines of text.

def inset_polygon(pts, d):
    """The polygon with every edge moved inwards by d (edges must not
    vanish)."""
    n = len(pts)
    area = sum(pts[i - 1][0] * pts[i][1] - pts[i][0] * pts[i - 1][1]
               for i in range(n))
    side = 1.0 if area > 0 else -1.0
    lines = []
    for i in range(n):
        (x0, y0), (x1, y1) = pts[i], pts[(i + 1) % n]
        length = math.hypot(x1 - x0, y1 - y0)
        # inward normal for the polygon's winding
        nx, ny = -(y1 - y0) / length * side, (x1 - x0) / length * side
        lines.append(((x0 + nx * d, y0 + ny * d), (x1 - x0, y1 - y0)))
    out = []
    for i in range(n):
        (px, py), (dx, dy) = lines[i - 1]
        (qx, qy), (ex, ey) = lines[i]
        den = dx * ey - dy * ex
        t = ((qx - px) * ey - (qy - py) * ex) / den
        out.append((px + t * dx, py + t * dy))
    return out


class ToolCanvas:
    """Mvg in 32-grid coordinates scaled to an S pixel image; pixel
    centres sit on whole grid numbers at S = 32."""

    def __init__(self, S):
        self.m = Mvg()
        self.u = S / 32.0
        self.w = max(1, int(round(self.u)))    # outline width

    def p(self, pts):
        return [(x * self.u, y * self.u) for x, y in pts]

    def shape(self, pts, fill, stroke="none"):
        """Filled polygon; with a stroke colour, an outline one pixel wide
        inside the points (a stroke would spill faint pixels outside)."""
        pts = self.p(pts)
        if stroke == "none":
            self.m.polygon(pts, fill)
        else:
            self.m.polygon(pts, stroke)
            self.m.polygon(inset_polygon(pts, self.w), fill)

    def rect(self, x0, y0, x1, y1, fill, stroke="none"):
        self.shape([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], fill, stroke)

    def line(self, x0, y0, x1, y1, colour):
        """A one-pixel line between pixel centres (hard edges)."""
        (a, b), (c, d) = self.p([(x0, y0), (x1, y1)])
        self.m.box(int(round(min(a, c))), int(round(min(b, d))),
                   int(round(max(a, c))), int(round(max(b, d))), colour)

    def star(self, cx, cy, R, r, fill):
        """Four-pointed sparkle."""
        pts = []
        for k in range(8):
            a = math.radians(45 * k - 90)
            d = R if k % 2 == 0 else r
            pts.append((cx + d * math.cos(a), cy + d * math.sin(a)))
        self.shape(pts, fill)


def tool_new_document(S):
    c = TOOLBAR["tlb_NewDocumentHS.png"][0]
    t = ToolCanvas(S)
    t.shape([(8, 2), (20, 2), (27, 9), (27, 29), (8, 29)], c["w"], c["k"])
    t.shape([(20, 2), (20, 9), (27, 9)], c["f"], c["k"])
    t.star(4.5, 6.5, 4.6, 1.3, c["s"])
    t.star(4.5, 6.5, 2.2, 0.7, c["t"])
    return t.m.text()


def tool_open(S):
    c = TOOLBAR["tlb_openHS.png"][0]
    t = ToolCanvas(S)
    # back of the folder with its tab
    t.shape([(0, 27), (0, 5), (1, 4), (8, 4), (10, 6), (23, 6), (23, 27)],
            c["b"], c["o"])
    # a sheet sticking out
    t.rect(5, 8, 19, 18, c["w"], c["l"])
    for y in (11, 14):
        t.line(8, y, 16, y, c["l"])
    # front flap, lit along its upper edges
    t.shape([(6, 14), (31, 14), (25, 27), (0, 27)], c["y"], c["o"])
    t.line(7, 15, 29, 15, c["h"])
    return t.m.text()


def tool_save(S):
    c = TOOLBAR["tlb_saveHS.png"][0]
    t = ToolCanvas(S)
    t.shape([(2, 2), (27, 2), (29, 4), (29, 29), (2, 29)], c["B"], c["k"])
    t.line(3, 3, 26, 3, c["h"])
    t.line(3, 3, 3, 28, c["h"])
    # label with lines of text
    t.rect(6, 3, 25, 14, c["w"], c["l"])
    for y in (6, 9, 12):
        t.line(9, y, 22, y, c["l"])
    # metal shutter and its window
    t.rect(8, 19, 23, 28, c["m"], c["M"])
    t.rect(17, 21, 20, 26, c["M"])
    return t.m.text()


def tool_print(S):
    c = TOOLBAR["tlb_PrintHS.png"][0]
    t = ToolCanvas(S)
    # paper going in
    t.rect(8, 2, 23, 11, c["w"], c["k"])
    for y in (5, 8):
        t.line(11, y, 20, y, c["l"])
    # body: light top, darker front with the paper slot, green light
    t.shape([(2, 10), (29, 10), (31, 12), (31, 23), (0, 23), (0, 12)],
            c["g"], c["k"])
    t.line(2, 11, 29, 11, c["w"])
    t.rect(1, 18, 30, 22, c["G"])
    t.rect(5, 20, 26, 21, c["d"])
    t.rect(24, 14, 25, 15, c["e"])
    # printed sheet coming out
    t.rect(6, 22, 25, 29, c["w"], c["k"])
    for y in (25, 27):
        t.line(9, y, 22, y, c["l"])
    return t.m.text()


TOOLBAR_2X = {
    "tlb_NewDocumentHS.png": tool_new_document,
    "tlb_openHS.png": tool_open,
    "tlb_saveHS.png": tool_save,
    "tlb_PrintHS.png": tool_print,
}


def draw_toolbar():
    for name, (colours, rows) in TOOLBAR.items():
        assert len(rows) == 16 and all(len(r) == 16 for r in rows), name
        buf = bytearray()
        for row in rows:
            for ch in row:
                if ch == ".":
                    buf += b"\0\0\0\0"
                else:
                    buf += bytes(hexrgb(colours[ch])) + b"\xff"
        write_via_pam(os.path.join(RES, name), 16, 16, buf, "PNG32:")
        render_png(os.path.join(RES, name.replace(".png", "_2x.png")), 32, 32,
                   TOOLBAR_2X[name](32))


def main(argv):
    global PREVIEW_DIR
    if "--preview" in argv:
        PREVIEW_DIR = argv[argv.index("--preview") + 1]
        os.makedirs(PREVIEW_DIR, exist_ok=True)
    if not os.path.exists(FONT_BOLD):
        raise SystemExit("missing font %s (Debian: fonts-liberation2)"
                         % FONT_BOLD)
    os.makedirs(RES, exist_ok=True)
    os.makedirs(IMG, exist_ok=True)
    draw_windows()
    draw_emblems()
    draw_logos()
    draw_icons()
    draw_desktop_icons()
    draw_toolbar()


if __name__ == "__main__":
    main(sys.argv[1:])
