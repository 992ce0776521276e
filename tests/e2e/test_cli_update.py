#!/usr/bin/env python3
"""corvane-cli update against a local server: with publisher keys in the settings only a signed
update installs; a missing or wrong signature exits 1 with one message and the catalogue untouched.

Run with the build's bin folder as the first argument.
"""
import functools
import http.server
import os
import shutil
import sqlite3
import subprocess
import sys
import tempfile
import threading
import unittest

BIN = None
REFUSED = "L'aggiornamento non porta una firma valida dell'editore degli archivi: non e' stato installato."


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


class SignedUpdate(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.mkdtemp(prefix="corvane-cli-update-")
        self.addCleanup(shutil.rmtree, self.tmp, True)
        self.env = dict(os.environ, HOME=self.tmp, XDG_CONFIG_HOME=os.path.join(self.tmp, "config"),
                        XDG_DATA_HOME=os.path.join(self.tmp, "data"), LANG="C.UTF-8")
        self.env.pop("LC_ALL", None)
        self.env.pop("DISPLAY", None)
        self.live = os.path.join(self.tmp, "app", "Zorvath.zvtdata")
        os.makedirs(os.path.dirname(self.live))
        shutil.copy2(os.path.join(BIN, "Zorvath.zvtdata"), self.live)
        os.chmod(self.live, 0o644)
        newer = os.path.join(self.tmp, "newer", "Zorvath.zvtdata")
        os.makedirs(os.path.dirname(newer))
        shutil.copy2(self.live, newer)
        with sqlite3.connect(newer) as db:
            db.execute("UPDATE DATI_SERVIZIO SET testo = '20991231' WHERE ID = 1")
        self.newer = newer
        for folder in ("keys", "other"):
            made = self.cli("make-key", "--output", os.path.join(self.tmp, folder))
            self.assertEqual(made.returncode, 0, made.stderr)
        self.www = os.path.join(self.tmp, "www", "version")
        published = self.cli("make-update", newer, "--output", self.www, "--key",
                             os.path.join(self.tmp, "keys", "update-key.secret"))
        self.assertEqual(published.returncode, 0, published.stderr)
        handler = functools.partial(QuietHandler, directory=os.path.join(self.tmp, "www"))
        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        threading.Thread(target=self.server.serve_forever, daemon=True).start()
        self.addCleanup(self.server.server_close)
        self.addCleanup(self.server.shutdown)

    def cli(self, *args):
        return subprocess.run([os.path.join(BIN, "corvane-cli"), "--lang", "it_IT", *args], capture_output=True,
                              text=True, env=self.env, cwd=self.tmp, timeout=120)

    def trust(self, *folders):
        keys = []
        for folder in folders:
            with open(os.path.join(self.tmp, folder, "update-key.pub"), encoding="ascii") as f:
                keys.append(f.read().strip())
        os.makedirs(os.path.join(self.tmp, "config"), exist_ok=True)
        with open(os.path.join(self.tmp, "config", "Corvane.conf"), "w", encoding="utf-8") as f:
            f.write("[Settings]\nUpdateBaseURL=http://127.0.0.1:%d/version/\n" % self.server.server_address[1])
            if keys:
                f.write("UpdateKeys=%s\n" % ",".join(keys))

    def update(self):
        return self.cli("update", "--catalogue", self.live)

    def assert_refused(self, run, before):
        self.assertEqual(run.returncode, 1, run.stdout)
        self.assertEqual(run.stdout, "")
        self.assertEqual(run.stderr.count(REFUSED), 1, run.stderr)
        with open(self.live, "rb") as f:
            self.assertEqual(f.read(), before)
        self.assertEqual(os.listdir(os.path.dirname(self.live)), ["Zorvath.zvtdata"])

    def live_bytes(self):
        with open(self.live, "rb") as f:
            return f.read()

    def test_a_signed_update_installs_with_the_publishers_key(self):
        self.trust("other", "keys")
        run = self.update()
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertEqual(run.stdout, "installed\t%s\t20991231\n" % self.live)

    def test_without_a_key_an_unsigned_server_is_still_accepted(self):
        for name in os.listdir(self.www):
            if name.endswith(".sig"):
                os.remove(os.path.join(self.www, name))
        self.trust()
        run = self.update()
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertEqual(run.stdout, "installed\t%s\t20991231\n" % self.live)

    def test_what_the_key_did_not_sign_is_refused(self):
        def unsigned():
            os.remove(os.path.join(self.www, "kvx_versione_archivi.txt.sig"))
            os.remove(os.path.join(self.www, "Zorvath_20991231.zip.sig"))

        def tampered_archive():
            path = os.path.join(self.www, "Zorvath_20991231.zip")
            with open(path, "r+b") as f:
                f.seek(os.path.getsize(path) // 2)
                byte = f.read(1)
                f.seek(-1, os.SEEK_CUR)
                f.write(bytes([byte[0] ^ 1]))

        def tampered_version_file():
            with open(os.path.join(self.www, "kvx_versione_archivi.txt"), "w", encoding="ascii") as f:
                f.write("20991232 Zorvath_20991231.zip\n")

        cases = [("unsigned", unsigned, ["keys"]), ("wrong key", lambda: None, ["other"]),
                 ("tampered archive", tampered_archive, ["keys"]),
                 ("tampered version file", tampered_version_file, ["keys"])]
        for what, change, keys in cases:
            with self.subTest(what):
                self.setUp()
                change()
                self.trust(*keys)
                self.assert_refused(self.update(), self.live_bytes())


def main():
    global BIN
    BIN = os.path.abspath(sys.argv.pop(1))
    unittest.main()


if __name__ == "__main__":
    main()
