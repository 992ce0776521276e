#!/usr/bin/env python3
"""Corvane installed under a prefix: the programs find their files in the prefix's share folders,
and a catalogue update goes to the user's data folder while the installed catalogue stays as it was.

Run with one of:
  test_installed.py --build BUILD_DIR    installs the build with `cmake --install` into a scratch prefix
  test_installed.py --prefix PREFIX      an installed tree, for example a package extracted with dpkg -x
The desktop program is started when an X server is there (DISPLAY set).
"""
import filecmp
import functools
import http.server
import os
import shutil
import sqlite3
import subprocess
import sys
import tempfile
import threading
import time
import unittest
import zipfile

from gui_program import XWINDOW

PREFIX = None
CATALOGUE = "Zorvath.zvtdata"


class LocalUpdateServer:
    """Serves a folder on 127.0.0.1 in a thread."""

    def __init__(self, folder):
        handler = functools.partial(QuietHandler, directory=folder)
        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)
        self.thread.start()
        self.base_url = "http://127.0.0.1:%d/version/" % self.server.server_address[1]

    def stop(self):
        self.server.shutdown()
        self.server.server_close()


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass

    def do_GET(self):
        if not self.path.startswith("/endless/"):
            return super().do_GET()
        # Without Content-Length, slowly and without end (bounded all the same).
        self.send_response(200)
        self.end_headers()
        try:
            for _ in range(2000):
                self.wfile.write(b"e" * 65536)
                self.wfile.flush()
                time.sleep(0.05)
        except OSError:
            pass


class Installed(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.mkdtemp(prefix="corvane-installed-")
        self.addCleanup(shutil.rmtree, self.tmp, True)
        self.home = os.path.join(self.tmp, "home")
        os.makedirs(self.home)
        self.env = dict(os.environ, HOME=self.home, LANG="it_IT.UTF-8", NO_AT_BRIDGE="1")
        for variable in ("LC_ALL", "LC_MESSAGES", "LANGUAGE", "XDG_CONFIG_HOME", "XDG_DATA_HOME"):
            self.env.pop(variable, None)
        self.shipped = os.path.join(PREFIX, "share", "corvane", CATALOGUE)
        self.user_copy = os.path.join(self.home, ".local", "share", "Corvane", CATALOGUE)

    def cli(self, *args, lang=None):
        env = dict(self.env, LANG=lang) if lang else self.env
        return subprocess.run([os.path.join(PREFIX, "bin", "corvane-cli"), *args], capture_output=True, text=True,
                              env=env, cwd=self.tmp, timeout=120)

    def check_prints(self, path):
        run = self.cli("check")
        self.assertEqual(run.returncode, 0, run.stderr)
        used, date = run.stdout.rstrip("\n").split("\t")
        self.assertEqual(os.path.realpath(used), os.path.realpath(path))
        return date

    def publish_newer_catalogue(self, date):
        """An update server offering the installed catalogue with a newer date."""
        newer = os.path.join(self.tmp, "newer", CATALOGUE)
        os.makedirs(os.path.dirname(newer))
        shutil.copy2(self.shipped, newer)
        os.chmod(newer, 0o644)
        with sqlite3.connect(newer) as db:
            db.execute("UPDATE DATI_SERVIZIO SET testo = ? WHERE ID = 1", (date,))
        www = os.path.join(self.tmp, "www")
        made = self.cli("make-update", newer, "--output", os.path.join(www, "version"))
        self.assertEqual(made.returncode, 0, made.stderr)
        server = LocalUpdateServer(www)
        self.addCleanup(server.stop)
        settings = os.path.join(self.home, ".config", "Corvane.conf")
        os.makedirs(os.path.dirname(settings), exist_ok=True)
        with open(settings, "w", encoding="utf-8") as f:
            f.write("[Settings]\nUpdateBaseURL=%s\n" % server.base_url)
        return newer

    def publish_by_hand(self, version, archive_name, catalogue_bytes):
        """An update server that offers whatever it likes, as make-update would never publish it."""
        www = os.path.join(self.tmp, "hostile")
        os.makedirs(os.path.join(www, "version"), exist_ok=True)
        with open(os.path.join(www, "version", "kvx_versione_archivi.txt"), "w") as f:
            f.write("%s %s\n" % (version, archive_name))
        with open(os.path.join(www, "version", "kvx_versione_programma.txt"), "w") as f:
            f.write("0.81 corvane-0.81.tar.gz\n")
        if catalogue_bytes is not None:
            with zipfile.ZipFile(os.path.join(www, "version", archive_name), "w", zipfile.ZIP_DEFLATED) as z:
                z.writestr(CATALOGUE, catalogue_bytes)
        server = LocalUpdateServer(www)
        self.addCleanup(server.stop)
        return www, server

    def use_update_server(self, base_url, limit_mb=None):
        settings = os.path.join(self.home, ".config", "Corvane.conf")
        os.makedirs(os.path.dirname(settings), exist_ok=True)
        with open(settings, "w", encoding="utf-8") as f:
            f.write("[Settings]\nUpdateBaseURL=%s\n" % base_url)
            if limit_mb:
                f.write("UpdateLimitMB=%d\n" % limit_mb)

    def catalogue_bytes(self, date, keep_tables=True):
        path = os.path.join(self.tmp, "made-%s.zvtdata" % date)
        if keep_tables:
            shutil.copy2(self.shipped, path)
            os.chmod(path, 0o644)
            with sqlite3.connect(path) as db:
                db.execute("UPDATE DATI_SERVIZIO SET testo = ? WHERE ID = 1", (date,))
        else:
            with sqlite3.connect(path) as db:
                db.execute("CREATE TABLE DATI_SERVIZIO (ID INTEGER PRIMARY KEY, testo TEXT)")
                db.execute("INSERT INTO DATI_SERVIZIO VALUES (1, ?)", (date,))
        with open(path, "rb") as f:
            return f.read()

    def test_a_hostile_update_is_refused_and_the_catalogue_stays(self):
        shipped_date = self.check_prints(self.shipped)
        older = "%08d" % (int(shipped_date) - 1)
        cases = [
            ("the service table alone", "99999999", self.catalogue_bytes("99999999", keep_tables=False),
             "il catalogo non contiene: T_ARTICLES, "),
            ("an older catalogue offered as newer", "99999999", self.catalogue_bytes(older),
             "Il catalogo dell'aggiornamento (%s) non e' piu' recente di quello in uso (%s)" % (older, shipped_date)),
            ("as old as the one in use", "99999999", self.catalogue_bytes(shipped_date),
             "non e' piu' recente di quello in uso"),
        ]
        for name, version, catalogue, message in cases:
            with self.subTest(name):
                www, server = self.publish_by_hand(version, "evil.zip", catalogue)
                self.use_update_server(server.base_url)
                run = self.cli("update")
                self.assertNotEqual(run.returncode, 0, run.stdout)
                self.assertIn(message, run.stderr)
                self.assertFalse(os.path.exists(self.user_copy))
                self.assertEqual(self.check_prints(self.shipped), shipped_date)
                # Not even through another scheme, with the same files there.
                self.use_update_server("file://%s/version/" % www)
                run = self.cli("update")
                self.assertNotEqual(run.returncode, 0, run.stdout)
                self.assertIn("Impossibile ottenere le informazioni sull'ultima versione degli archivi", run.stderr)
                self.assertFalse(os.path.exists(self.user_copy))
                shutil.rmtree(www)

    def test_an_endless_download_stops_at_the_limit_and_a_killed_one_is_cleaned_up(self):
        temp = os.path.join(self.tmp, "temp")
        os.makedirs(temp)
        self.env["TMPDIR"] = temp
        www, server = self.publish_by_hand("99999999", "../endless/x", None)
        self.use_update_server(server.base_url, limit_mb=1)
        run = self.cli("update")
        self.assertNotEqual(run.returncode, 0, run.stdout)
        self.assertIn("L'aggiornamento supera il limite di 1 MB e non viene installato.", run.stderr)
        self.assertEqual(os.listdir(temp), [])

        self.use_update_server(server.base_url, limit_mb=64)
        process = subprocess.Popen([os.path.join(PREFIX, "bin", "corvane-cli"), "update"], env=self.env, cwd=self.tmp,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            deadline = time.monotonic() + 30
            while time.monotonic() < deadline:
                partial = [n for n in os.listdir(temp) if n.startswith("KVX")]
                if partial and os.path.getsize(os.path.join(temp, partial[0])) > 0:
                    break
                time.sleep(0.05)
            else:
                self.fail("the download never started")
        finally:
            process.kill()
            process.wait()
        self.assertEqual(len(os.listdir(temp)), 1, "the killed download left its file")
        # The next download removes it, and leaves none of its own.
        self.use_update_server(server.base_url, limit_mb=1)
        run = self.cli("update")
        self.assertIn("supera il limite", run.stderr)
        self.assertEqual(os.listdir(temp), [])
        self.assertFalse(os.path.exists(self.user_copy))

    def test_the_files_are_found_in_the_share_folders(self):
        self.assertTrue(os.path.isfile(self.shipped))
        shipped_date = self.check_prints(self.shipped)
        self.assertEqual(len(shipped_date), 8)
        # The translations come from share/locale.
        english = self.cli("check", "--catalogue", "none.zvtdata", lang="en_GB.UTF-8")
        self.assertEqual(english.returncode, 1)
        self.assertIn("An error occurred while accessing the data", english.stderr)
        # The PDF logo comes from share/corvane/images.
        pdf = os.path.join(self.tmp, "order.pdf")
        job = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "fixtures", "export_job.zvt")
        exported = self.cli("export", job, "--format", "pdf", "--output", pdf)
        self.assertEqual(exported.returncode, 0, exported.stderr)
        images = subprocess.run(["pdfimages", "-list", pdf], capture_output=True, text=True, check=True).stdout
        self.assertGreaterEqual(len(images.splitlines()), 3, images)

    def test_an_update_goes_to_the_users_data_folder(self):
        before = self.check_prints(self.shipped)
        shipped_copy = os.path.join(self.tmp, "shipped-before")
        shutil.copy2(self.shipped, shipped_copy)
        newer = self.publish_newer_catalogue("20991231")

        run = self.cli("update")
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertEqual(run.stdout, "installed\t%s\t20991231\n" % self.user_copy)
        self.assertTrue(filecmp.cmp(self.shipped, shipped_copy, shallow=False), "the installed catalogue changed")
        self.assertTrue(filecmp.cmp(self.user_copy, newer, shallow=False))
        self.assertEqual(sorted(os.listdir(os.path.dirname(self.user_copy))), [CATALOGUE])
        self.assertEqual(self.check_prints(self.user_copy), "20991231")
        self.assertNotEqual(before, "20991231")

        again = self.cli("update")
        self.assertEqual((again.returncode, again.stdout), (0, "current\t%s\t20991231\n" % self.user_copy),
                         again.stderr)
        if os.environ.get("DISPLAY"):
            self.start_desktop_program()

    def test_an_older_user_copy_gives_way_to_the_installed_catalogue(self):
        os.makedirs(os.path.dirname(self.user_copy))
        shutil.copy2(self.shipped, self.user_copy)
        with sqlite3.connect(self.user_copy) as db:
            db.execute("UPDATE DATI_SERVIZIO SET testo = '20120117' WHERE ID = 1")
        run = self.cli("check")
        self.assertIn("Il catalogo aggiornato %s e' meno recente di quello installato con il programma ed e' stato "
                      "rimosso." % self.user_copy, run.stderr)
        self.check_prints(self.shipped)
        self.assertFalse(os.path.exists(self.user_copy))
        with open(self.user_copy, "wb") as f:
            f.write(b"not a catalogue")
        run = self.cli("check")
        self.assertIn("Il catalogo aggiornato %s non e' valido ed e' stato rimosso" % self.user_copy, run.stderr)
        self.check_prints(self.shipped)

    @unittest.skipUnless(os.environ.get("DISPLAY"), "needs an X server")
    def test_the_desktop_program_starts_with_a_fresh_home(self):
        self.start_desktop_program()
        for program in ("--help", "--version"):
            run = subprocess.run([os.path.join(PREFIX, "bin", "corvane"), program], capture_output=True, text=True,
                                 env=self.env, timeout=20)
            self.assertEqual(run.returncode, 0, run.stderr)

    def start_desktop_program(self, title=r"^Nuova commessa - CORVANE$"):
        process = subprocess.Popen([os.path.join(PREFIX, "bin", "corvane")], env=self.env, cwd=self.tmp,
                                   stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        try:
            found = subprocess.run([*XWINDOW, "wait", title, "30"], capture_output=True, text=True)
            self.assertEqual(found.returncode, 0, found.stderr)
            subprocess.run([*XWINDOW, "close", found.stdout.strip()], check=True)
            _, err = process.communicate(timeout=30)
            self.assertEqual(process.returncode, 0, err)
        finally:
            if process.poll() is None:
                process.kill()
                process.communicate()


def install_build(build_dir):
    prefix = tempfile.mkdtemp(prefix="corvane-prefix-")
    subprocess.run(["cmake", "--install", build_dir, "--prefix", prefix], check=True, capture_output=True)
    return prefix


if __name__ == "__main__":
    option, folder = sys.argv.pop(1), os.path.abspath(sys.argv.pop(1))
    if option == "--build":
        PREFIX = install_build(folder)
    else:
        PREFIX = folder
    try:
        passed = unittest.main(verbosity=2, exit=False).result.wasSuccessful()
    finally:
        if option == "--build":
            shutil.rmtree(PREFIX, ignore_errors=True)
    sys.exit(0 if passed else 1)
