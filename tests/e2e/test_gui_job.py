#!/usr/bin/env python3
"""A user's session with the real corvane under X: open a job, add a double window through the
window dialog with mouse and keyboard, save, close, and read the saved file back.

Run with the build's bin folder as the first argument, under an X server (xvfb-run).
"""
import os
import subprocess
import sys
import time
import unittest
import xml.etree.ElementTree as ET

from gui_program import XWINDOW, Program

BIN = None

# Where the controls are in the dialog, from its top left corner; the OK button from its top right corner.
NAME_FIELD = (60, 15)
WIDTH_FIELD = (184, 111)
HEIGHT_FIELD = (391, 111)
GLASS_FIELD = (614, 111)
DOUBLE_SASH = (120, 75)
KEEPER_CHOICE = (151, 385)
OK_BUTTON = (-149, 385)
ADD_BUTTON = (412, 309)  # in the main frame, at its default place


def xdotool(*args):
    subprocess.run(["xdotool", *map(str, args)], check=True, timeout=30)


def click(point):
    xdotool("mousemove", point[0], point[1], "click", "1")
    time.sleep(0.2)


def window_corners(window):
    """The window's top left and top right corners on the screen."""
    shell = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window], check=True, timeout=30,
                           capture_output=True, text=True).stdout
    geometry = dict(line.split("=", 1) for line in shell.split())
    x, y = int(geometry["X"]), int(geometry["Y"])
    return (x, y), (x + int(geometry["WIDTH"]), y)


def at(corner, point):
    return (corner[0] + point[0], corner[1] + point[1])


def type_text(text):
    xdotool("type", "--delay", "20", text)


class JobSession(unittest.TestCase):
    def test_add_a_double_window_and_save(self):
        program = Program(BIN, os.path.join(BIN, "Zorvath.zvtdata"))
        self.addCleanup(program.cleanup)
        config = os.path.join(program.home, ".config")
        os.makedirs(config)
        with open(os.path.join(config, "Corvane.conf"), "w", encoding="utf-8") as f:
            # The options of the last window confirmed, offered to the new one.
            f.write("[Settings/DefaultSerramenti]\nApertura=1\nTipoCerniera=2\nFinituraCernieraID=2\n"
                    "CodiceComandoID=1118\nFinituraComandoID=2\n")
        job = os.path.join(program.root, "villa.zvt")
        with open(job, "w", encoding="utf-8") as f:
            f.write('<?xml version="1.0" encoding="UTF-8"?>\n<kvx_root><Cliente>Rossi</Cliente>'
                    "<Estrusore>2</Estrusore><Profilo>201</Profilo></kvx_root>\n")

        program.start(job)
        frame = program.wait_window("villa.zvt - CORVANE$")
        xdotool("windowfocus", "--sync", frame)
        click(ADD_BUTTON)
        dialog = program.wait_window("^Aggiungi serramento$")
        xdotool("windowfocus", "--sync", dialog)
        left, right = window_corners(dialog)
        click(at(left, NAME_FIELD))
        type_text("Sala")
        xdotool("key", "Tab")
        type_text("2")
        for field, value in ((WIDTH_FIELD, "700"), (HEIGHT_FIELD, "1300"), (GLASS_FIELD, "24")):
            click(at(left, field))
            type_text(value)
        click(at(left, DOUBLE_SASH))
        click(at(left, KEEPER_CHOICE))
        time.sleep(0.3)
        xdotool("key", "Down", "Return")
        time.sleep(0.3)
        click(at(right, OK_BUTTON))

        xdotool("windowfocus", "--sync", frame)
        xdotool("key", "ctrl+s")
        time.sleep(0.5)
        program.close_window(frame)
        code, err = program.finish()
        self.assertEqual(code, 0, err)

        root = ET.parse(job).getroot()
        windows = root.find("Serramenti")
        self.assertEqual(windows.findtext("Numero"), "1", err)
        window = windows.find("Serramento0")
        fields = {name: window.findtext(name) for name in
                  ("Nome", "Quantita", "Tipologia", "LarghezzaAnta", "LarghezzaAntaAffiancata", "AltezzaAnta",
                   "SpessoreVetro", "Apertura", "TipoCerniera", "FerrogliereID", "PalettoID")}
        self.assertEqual(fields, {"Nome": "Sala", "Quantita": "2", "Tipologia": "1", "LarghezzaAnta": "700",
                                  "LarghezzaAntaAffiancata": "700", "AltezzaAnta": "1300", "SpessoreVetro": "24",
                                  "Apertura": "1", "TipoCerniera": "2", "FerrogliereID": "359",
                                  "PalettoID": "1760"})
        lines = [a.findtext("DescrCorta") for a in window.find("Articoli") if a.tag.startswith("Articolo")]
        self.assertEqual(lines[0], "ANTA RIBALTA")
        self.assertIn("ANTA AFFIANCATA", lines)
        self.assertGreater(len(lines), 12)


if __name__ == "__main__":
    BIN = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
