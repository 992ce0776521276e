#!/usr/bin/env python3
"""corvane-cli drawing: one window of a stored job as SVG, PNG or PDF.

Run with the build's bin folder as the first argument.
"""
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET

BIN = None
JOB = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "fixtures", "export_job.zvt")
SVG = "{http://www.w3.org/2000/svg}"


class Drawing(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.mkdtemp(prefix="corvane-drawing-")
        self.addCleanup(shutil.rmtree, self.tmp, True)
        self.env = dict(os.environ, HOME=self.tmp, XDG_CONFIG_HOME=os.path.join(self.tmp, "config"),
                        XDG_DATA_HOME=os.path.join(self.tmp, "data"), LANG="C.UTF-8")
        self.env.pop("LC_ALL", None)
        self.env.pop("DISPLAY", None)

    def draw(self, out, *extra, window="1", job=JOB):
        return subprocess.run([os.path.join(BIN, "corvane-cli"), "drawing", job, "--window", window, "--output",
                               os.path.join(self.tmp, out), "--lang", "it_IT", *extra],
                              capture_output=True, text=True, env=self.env, cwd=self.tmp, timeout=60)

    def path(self, name):
        return os.path.join(self.tmp, name)

    def test_svg_holds_the_sizes_as_text(self):
        run = self.draw("sala.svg")
        self.assertEqual(run.returncode, 0, run.stderr)
        root = ET.parse(self.path("sala.svg")).getroot()
        self.assertEqual(root.tag, SVG + "svg")
        texts = [t.text for t in root.iter(SVG + "text")]
        # Window 1 (counted from 0) is a double window, main sash 700 on the left beside 650, 1500 high.
        self.assertEqual(texts, ["700", "650", "1500", "Vetro 24 mm, quantita' 1"])

    def test_png_has_the_asked_width(self):
        for width in ("800", "321"):
            with self.subTest(width=width):
                run = self.draw("bagno.PNG", "--width", width, window="2")
                self.assertEqual(run.returncode, 0, run.stderr)
                with open(self.path("bagno.PNG"), "rb") as f:
                    head = f.read(24)
                self.assertEqual(head[:8], b"\x89PNG\r\n\x1a\n")
                self.assertEqual(head[12:16], b"IHDR")
                got_width, got_height = struct.unpack(">II", head[16:24])
                self.assertEqual(got_width, int(width))
                # 600 x 900: taller than wide, within two widths.
                self.assertGreater(got_height, got_width)
                self.assertLessEqual(got_height, 2 * got_width)

    def test_pdf_text_can_be_extracted(self):
        run = self.draw("cucina.pdf", window="0")
        self.assertEqual(run.returncode, 0, run.stderr)
        text = subprocess.run(["pdftotext", self.path("cucina.pdf"), "-"], capture_output=True, text=True,
                              check=True).stdout
        for figure in ("800", "1200", "Vetro 24 mm, quantita' 2"):
            self.assertIn(figure, text)
        info = subprocess.run(["pdfinfo", self.path("cucina.pdf")], capture_output=True, text=True,
                              check=True).stdout
        self.assertRegex(info, r"Pages:\s+1\n")
        self.assertIn("(A4)", info)

    def test_an_existing_output_is_replaced(self):
        with open(self.path("old.svg"), "w") as f:
            f.write("old")
        run = self.draw("old.svg", window="0")
        self.assertEqual(run.returncode, 0, run.stderr)
        texts = [t.text for t in ET.parse(self.path("old.svg")).getroot().iter(SVG + "text")]
        self.assertEqual(texts[:2], ["800", "1200"])

    def test_errors_write_no_file(self):
        missing_job = self.path("none.zvt")
        for out, extra, window, code, message in [
                ("d.svg", (), "3", 1, "no window 3 in"),
                ("d.svg", (), "3", 1, "the job has 3 windows, numbered from 0"),
                ("d.svg", (), "-1", 1, "no window -1"),
                ("d.svg", (), "due", 1, "no window due"),
                ("d.svg", (), "99999999999999999999", 1, "no window 9999"),
                ("d.jpg", (), "0", 2, "must end in .svg, .png or .pdf"),
                ("d", (), "0", 2, "must end in .svg, .png or .pdf"),
                ("d.png", ("--width", "0"), "0", 2, "--width takes a number of pixels"),
                ("d.png", ("--width", "90000"), "0", 2, "--width takes a number of pixels"),
                ("d.png", ("--width", "12px"), "0", 2, "--width takes a number of pixels"),
                ("nofolder/d.svg", (), "0", 1, "Impossibile creare il file")]:
            with self.subTest(out=out, extra=extra, window=window):
                run = self.draw(out, *extra, window=window)
                self.assertEqual(run.returncode, code, run.stderr)
                self.assertIn(message, run.stderr)
                self.assertEqual(sorted(os.listdir(self.tmp)), [])
        run = self.draw("d.svg", window="0", job=missing_job)
        self.assertEqual(run.returncode, 1)
        self.assertIn("Il file specificato e' inesistente", run.stderr)
        self.assertEqual(os.listdir(self.tmp), [])

    def test_windows_are_counted_from_0_as_recompute_prints_them(self):
        # The first and the last window: the first has the 800 x 1200 sash, the last the 600 x 900.
        for window, figures in (("0", ["800", "1200"]), ("2", ["600", "900"])):
            with self.subTest(window=window):
                run = self.draw("w.svg", window=window)
                self.assertEqual(run.returncode, 0, run.stderr)
                texts = [t.text for t in ET.parse(self.path("w.svg")).getroot().iter(SVG + "text")]
                self.assertEqual(texts[:2], figures)

    def test_window_and_output_are_required(self):
        run = subprocess.run([os.path.join(BIN, "corvane-cli"), "drawing", JOB, "--output", self.path("d.svg")],
                             capture_output=True, text=True, env=self.env, cwd=self.tmp, timeout=60)
        self.assertEqual(run.returncode, 2)
        self.assertIn("drawing needs --window", run.stderr)


if __name__ == "__main__":
    BIN = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
