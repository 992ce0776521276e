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

from gui_program import XWINDOW, Program

BIN = None

DATA_ERROR = "Si e' verificato un errore di accesso ai dati: "
OUTDATED = ("Impossibile proseguire, la struttura degli archivi non e' aggiornata. "
            "Per risolvere il problema e' possibile reinstallare il programma.")


def catalogue_with_date(folder, date):
    path = os.path.join(folder, "dated.zvtdata")
    shutil.copy2(os.path.join(BIN, "Zorvath.zvtdata"), path)
    with sqlite3.connect(path) as db:
        db.execute("UPDATE DATI_SERVIZIO SET testo = ? WHERE ID = 1", (date,))
    return path


class StartUp(unittest.TestCase):
    def run_program(self, catalogue=None, args=(), cwd=None, lang="it_IT.UTF-8"):
        program = Program(BIN, catalogue, lang)
        self.addCleanup(program.cleanup)
        program.start(*args, cwd=cwd)
        return program

    def test_transfer_and_print_service_libraries_are_not_loaded_at_start(self):
        # They are opened on the first update or question to the print service.
        for program in ("corvane", "corvane-cli"):
            dynamic = subprocess.run(["readelf", "-d", os.path.join(BIN, program)], capture_output=True, text=True,
                                     check=True).stdout
            needed = [line for line in dynamic.splitlines() if "(NEEDED)" in line]
            self.assertTrue(needed, dynamic)
            for library in ("libcurl", "libcups"):
                self.assertFalse([line for line in needed if library in line], program)

    def test_help_and_version_print_on_the_terminal_with_or_without_a_display(self):
        program = os.path.join(BIN, "corvane")
        without = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
        for env in (os.environ, without):
            shown = subprocess.run([program, "--help"], env=env, capture_output=True, text=True, timeout=20)
            self.assertEqual(shown.returncode, 0, shown.stderr)
            self.assertTrue(shown.stdout.startswith("Usage: corvane [JOB.zvt]\n"), shown.stdout)
            version = subprocess.run([program, "--version"], env=env, capture_output=True, text=True, timeout=20)
            self.assertEqual((version.returncode, version.stdout), (0, "corvane 0.81\n"), version.stderr)

    def test_without_a_display_it_says_so_in_one_line(self):
        program = os.path.join(BIN, "corvane")
        without = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
        cases = [
            (without, "corvane: no display to open the window on (DISPLAY is not set); corvane-cli works without one\n"),
            (dict(without, DISPLAY=":97", GDK_BACKEND="x11"),
             "corvane: cannot open the display :97; corvane-cli works without one\n"),
        ]
        for env, message in cases:
            run = subprocess.run([program], env=env, capture_output=True, text=True, timeout=20)
            self.assertEqual((run.returncode, run.stdout, run.stderr), (1, "", message))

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
        code, err = program.finish()
        self.assertEqual(code, 0, err)

        program.set_setting("Settings", "ui_language", "it_IT")
        program.start()
        subprocess.run([*XWINDOW, "close", program.wait_window(r"^Nuova commessa - CORVANE$")], check=True)
        code, err = program.finish()
        self.assertEqual(code, 0, err)

    def test_a_relative_job_path_is_taken_from_the_starting_folder(self):
        program = Program(BIN, os.path.join(BIN, "Zorvath.zvtdata"))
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
        self.assertEqual(code, 1, err)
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
        self.assertEqual(code, 1, err)
        self.assertIn(OUTDATED, err)


if __name__ == "__main__":
    BIN = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
