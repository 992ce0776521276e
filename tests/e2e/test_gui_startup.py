#!/usr/bin/env python3
"""The real corvane program under X: start-up on the demo catalogue and the two fatal catalogue paths.

Run with the build's bin folder as the first argument, under an X server (xvfb-run).
"""
import os
import shutil
import sqlite3
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
XWINDOW = [sys.executable, os.path.join(HERE, "xwindow.py")]
BIN = None

DATA_ERROR = "Si e' verificato un errore di accesso ai dati: "
OUTDATED = ("Impossibile proseguire, la struttura degli archivi non e' aggiornata. "
            "Per risolvere il problema e' possibile reinstallare il programma.")


class Program:
    """corvane copied into a folder of its own, with a private settings store."""

    def __init__(self, catalogue=None, lang="it_IT.UTF-8"):
        self.root = tempfile.mkdtemp(prefix="corvane-e2e-")
        self.dir = os.path.join(self.root, "program")
        self.home = os.path.join(self.root, "home")
        os.makedirs(self.dir)
        os.makedirs(self.home)
        shutil.copy2(os.path.join(BIN, "corvane"), self.dir)
        shutil.copytree(os.path.join(BIN, "languages"), os.path.join(self.dir, "languages"))
        if catalogue:
            shutil.copy2(catalogue, os.path.join(self.dir, "Zorvath.zvtdata"))
        self.env = dict(os.environ, HOME=self.home, XDG_CONFIG_HOME=os.path.join(self.home, ".config"),
                        LANG=lang, NO_AT_BRIDGE="1")
        for variable in ("LC_ALL", "LC_MESSAGES", "LANGUAGE"):
            self.env.pop(variable, None)

    def start(self, *args, cwd=None):
        self.process = subprocess.Popen([os.path.join(self.dir, "corvane"), *args], cwd=cwd or self.root,
                                        env=self.env, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        return self.process

    def wait_window(self, title_regex):
        found = subprocess.run([*XWINDOW, "wait", title_regex, "20"], capture_output=True, text=True)
        if found.returncode != 0:
            self.process.kill()
            raise AssertionError(found.stderr + self.finish()[1])
        return found.stdout.strip()

    def dismiss_box(self):
        # No window manager: focus the box explicitly, then press its default button.
        subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^CORVANE$", "windowfocus", "--sync",
                        "key", "Return"], check=True, timeout=20)

    def finish(self):
        out, err = self.process.communicate(timeout=30)
        return self.process.returncode, err

    def cleanup(self):
        if self.process.poll() is None:
            self.process.kill()
        self.process.communicate()
        shutil.rmtree(self.root, ignore_errors=True)


def catalogue_with_date(folder, date):
    path = os.path.join(folder, "dated.zvtdata")
    shutil.copy2(os.path.join(BIN, "Zorvath.zvtdata"), path)
    with sqlite3.connect(path) as db:
        db.execute("UPDATE DATI_SERVIZIO SET testo = ? WHERE ID = 1", (date,))
    return path


class StartUp(unittest.TestCase):
    def run_program(self, catalogue=None, args=(), cwd=None, lang="it_IT.UTF-8"):
        program = Program(catalogue, lang)
        self.addCleanup(program.cleanup)
        program.start(*args, cwd=cwd)
        return program

    def test_starts_on_the_demo_catalogue_and_exits_cleanly(self):
        program = self.run_program(os.path.join(BIN, "Zorvath.zvtdata"))
        window = program.wait_window(r"^Nuova commessa - CORVANE$")
        subprocess.run([*XWINDOW, "close", window], check=True)
        code, err = program.finish()
        self.assertEqual(code, 0, err)
        with open(os.path.join(program.home, ".config", "Corvane.conf"), encoding="utf-8") as f:
            settings = f.read()
        self.assertIn("[Mainframe/Layout]\nx=50\ny=50\nw=600\nh=400\nMaximized=0\n", settings)

    def test_a_system_in_english_starts_in_english_and_a_stored_choice_wins(self):
        program = self.run_program(os.path.join(BIN, "Zorvath.zvtdata"), lang="C.UTF-8")
        subprocess.run([*XWINDOW, "close", program.wait_window(r"^New job - CORVANE$")], check=True)
        self.assertEqual(program.finish()[0], 0)

        with open(os.path.join(program.home, ".config", "Corvane.conf"), "a", encoding="utf-8") as f:
            f.write("[Settings]\nui_language=it_IT\n")
        program.start()
        subprocess.run([*XWINDOW, "close", program.wait_window(r"^Nuova commessa - CORVANE$")], check=True)
        self.assertEqual(program.finish()[0], 0)

    def test_a_relative_job_path_is_taken_from_the_starting_folder(self):
        program = Program(os.path.join(BIN, "Zorvath.zvtdata"))
        self.addCleanup(program.cleanup)
        work = os.path.join(program.root, "work")
        os.makedirs(work)
        with open(os.path.join(work, "job.zvt"), "w", encoding="utf-8") as f:
            f.write('<?xml version="1.0" encoding="UTF-8"?>\n<kvx_root><Cliente>Rossi</Cliente></kvx_root>\n')
        program.start("job.zvt", cwd=work)
        window = program.wait_window("^" + os.path.join(work, "job.zvt") + " - CORVANE$")
        subprocess.run([*XWINDOW, "close", window], check=True)
        code, err = program.finish()
        self.assertEqual(code, 0, err)

    def test_without_a_catalogue_it_stops_with_the_data_error_and_creates_nothing(self):
        program = self.run_program(None)
        program.dismiss_box()
        code, err = program.finish()
        self.assertEqual(code, 1)
        self.assertIn(DATA_ERROR + "unable to open database file[14]", err)
        self.assertEqual(sorted(os.listdir(program.dir)), ["corvane", "languages"])
        self.assertFalse(os.path.exists(os.path.join(program.dir, "Zorvath.zvtdata")))
        self.assertFalse(os.path.exists(os.path.join(program.home, ".config", "Corvane.conf")),
                         "settings must not be saved on a fatal start")

    def test_an_old_structure_date_stops_with_the_structure_message(self):
        folder = tempfile.mkdtemp(prefix="corvane-cat-")
        self.addCleanup(shutil.rmtree, folder, True)
        program = self.run_program(catalogue_with_date(folder, "20120116"))
        program.dismiss_box()
        code, err = program.finish()
        self.assertEqual(code, 1)
        self.assertIn(OUTDATED, err)


if __name__ == "__main__":
    BIN = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
