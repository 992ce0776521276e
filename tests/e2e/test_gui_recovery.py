#!/usr/bin/env python3
"""Work comes back after the real corvane is killed: duplicate and move a window from the keyboard, wait for
the autosave, kill the program with SIGKILL, start it again, accept the recovery, save; then undo
and save again.

Run with the build's bin folder as the first argument, under an X server (xvfb-run).
"""
import os
import signal
import subprocess
import sys
import time
import unittest
import xml.etree.ElementTree as ET

from gui_program import Program

BIN = None
FIRST_ROW = (100, 328)  # the window list's first row, the main frame at its default place


def xdotool(*args):
    subprocess.run(["xdotool", *map(str, args)], check=True, timeout=30)


def windows_in(path):
    root = ET.parse(path).getroot()
    return [element.findtext("Nome") for element in root.find("Serramenti") if element.tag != "Numero"]


def wait_for(condition, timeout=20):
    deadline = time.time() + timeout
    while time.time() < deadline:
        if condition():
            return True
        time.sleep(0.2)
    return False


class Recovery(unittest.TestCase):
    def test_killed_work_comes_back_and_undo_still_works(self):
        program = Program(BIN, os.path.join(BIN, "Zorvath.zvtdata"))
        self.addCleanup(program.cleanup)
        program.set_setting("Settings", "AutosaveSeconds", "10")  # the shortest interval the options allow
        job = os.path.join(program.root, "villa.zvt")
        with open(job, "w", encoding="utf-8") as f:
            f.write('<?xml version="1.0" encoding="UTF-8"?>\n<kvx_root><Cliente>Rossi</Cliente>'
                    "<Estrusore>2</Estrusore><Profilo>201</Profilo><Serramenti><Numero>1</Numero>"
                    "<Serramento0><Nome>Cucina</Nome><Quantita>3</Quantita></Serramento0>"
                    "</Serramenti></kvx_root>\n")
        with open(job, "rb") as f:
            original = f.read()
        state = os.path.join(program.home, ".local", "state", "Corvane")

        program.start(job)
        frame = program.wait_window("villa.zvt - CORVANE$")
        xdotool("windowfocus", "--sync", frame)
        xdotool("mousemove", *FIRST_ROW, "click", "1")
        xdotool("key", "ctrl+d")
        program.wait_window(r"^\*.*villa.zvt - CORVANE$")
        xdotool("key", "alt+Up")  # the copy, selected, goes first

        def autosaved():
            names = [n for n in os.listdir(state) if n.endswith(".zvt")] if os.path.isdir(state) else []
            return len(names) == 1 and windows_in(os.path.join(state, names[0])) == ["Cucina (copia)", "Cucina"]
        self.assertTrue(wait_for(autosaved, timeout=40), "no autosave with the copy")
        program.process.send_signal(signal.SIGKILL)
        program.process.communicate(timeout=30)
        with open(job, "rb") as f:
            self.assertEqual(f.read(), original, "the user's file was written")

        program.start()
        program.dismiss_box()  # Yes is the default answer: take the work back
        frame = program.wait_window(r"^\*.*villa.zvt - CORVANE$")
        xdotool("windowfocus", "--sync", frame)
        xdotool("key", "ctrl+s")
        self.assertTrue(wait_for(lambda: windows_in(job) == ["Cucina (copia)", "Cucina"]), windows_in(job))
        # The file is renamed into place before the autosave goes: wait for the save to end.
        program.wait_window("^/.*villa.zvt - CORVANE$")
        self.assertEqual([n for n in os.listdir(state) if n.endswith(".zvt")], [], "saving removes the autosave")

        xdotool("key", "ctrl+z")
        program.wait_window(r"^\*.*villa.zvt - CORVANE$")
        xdotool("key", "ctrl+s")
        self.assertTrue(wait_for(lambda: windows_in(job) == ["Cucina"]), windows_in(job))
        program.close_window(program.wait_window("villa.zvt - CORVANE$"))
        code, err = program.finish()
        self.assertEqual(code, 0, err)
        self.assertEqual(sorted(os.listdir(state)), [], "a clean exit leaves nothing behind")

    def test_planted_left_overs_ask_once_and_never_bring_work_back_over_a_file_that_is_no_job(self):
        program = Program(BIN, os.path.join(BIN, "Zorvath.zvtdata"))
        self.addCleanup(program.cleanup)
        state = os.path.join(program.home, ".local", "state", "Corvane")
        os.makedirs(state)
        os.chmod(state, 0o755)  # found open to others
        notes = os.path.join(program.root, "notes.txt")
        with open(notes, "w", encoding="utf-8") as f:
            f.write("appunti\n")
        now = time.time()
        planted = [(notes.encode(), now - 60), (b"/" + b"a" * (20 * 1024 * 1024), now - 120)]
        for i, (origin, when) in enumerate(planted):
            base = os.path.join(state, "autosave-4242-0000000%d" % i)
            with open(base + ".zvt", "w", encoding="utf-8") as f:
                f.write('<?xml version="1.0" encoding="UTF-8"?>\n<kvx_root><Cliente>Piantata %d</Cliente>'
                        "<Estrusore>-1000</Estrusore><Serramenti><Numero>0</Numero></Serramenti></kvx_root>\n" % i)
            with open(base + ".path", "wb") as f:
                f.write(origin)
            os.utime(base + ".zvt", (when, when))

        program.start()
        program.dismiss_box()  # one question for both; Yes takes the newest back
        frame = program.wait_window(r"^\*Nuova commessa - CORVANE$")  # a new job, not notes.txt
        self.assertEqual(os.stat(state).st_mode & 0o777, 0o700)
        own = [n for n in os.listdir(state) if not n.startswith("autosave-4242-") and n.endswith((".zvt", ".path"))]
        self.assertEqual(len(own), 2, os.listdir(state))
        for name in own:
            self.assertEqual(os.stat(os.path.join(state, name)).st_mode & 0o777, 0o600, name)
        self.assertEqual(sorted(n for n in os.listdir(state) if n.startswith("autosave-4242-")),
                         ["autosave-4242-00000001.path", "autosave-4242-00000001.zvt"], "the other stays")

        xdotool("windowfocus", "--sync", frame)
        xdotool("key", "ctrl+s")  # asks where to save: the file dialog, never over notes.txt
        dialog = program.wait_window("^Salva")
        xdotool("windowfocus", "--sync", dialog)
        xdotool("key", "Escape")
        program.wait_window(r"^\*Nuova commessa - CORVANE$")
        with open(notes, encoding="utf-8") as f:
            self.assertEqual(f.read(), "appunti\n")
        self.assertIsNone(program.process.poll())


if __name__ == "__main__":
    BIN = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
