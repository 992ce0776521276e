#!/usr/bin/env python3
"""corvane-cli import: a CSV window list appended to a job, on the demo catalogue.

Run with the build's bin folder as the first argument.
"""
import os
import re
import sys
import unittest
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import test_cli  # noqa: E402  runs corvane-cli with a private home and no display

BASE = ('<?xml version="1.0" encoding="UTF-8"?>\n<kvx_root><Cliente>Rossi &amp; figli</Cliente>'
        "<Descrizione>Villa</Descrizione><Estrusore>2</Estrusore><Profilo>201</Profilo>"
        "<Serramenti><Numero>1</Numero><Serramento0><Nome>Cucina</Nome><Quantita>3</Quantita>"
        "<LarghezzaAnta>800</LarghezzaAnta><AltezzaAnta>1200</AltezzaAnta>"
        "<Articoli><Numero>1</Numero><Articolo0><Codice>VECCHIO</Codice><Quantita>7</Quantita></Articolo0>"
        "</Articoli></Serramento0></Serramenti></kvx_root>\n")

# The same windows as a list in the job file's elements, for recompute to compute.
WINDOWS = [
    "<Nome>Sala; lato \"nord\"</Nome><Quantita>2</Quantita><LarghezzaAnta>800</LarghezzaAnta>"
    "<AltezzaAnta>1200</AltezzaAnta><SpessoreVetro>24</SpessoreVetro><TipoCerniera>1</TipoCerniera>"
    "<FinituraCernieraID>1</FinituraCernieraID><CodiceComandoID>1117</CodiceComandoID>"
    "<FinituraComandoID>1</FinituraComandoID><Kit6PuntiChiusura>1</Kit6PuntiChiusura>",
    "<Nome>Bagno\nalto</Nome><Quantita>1</Quantita><LarghezzaAnta>700</LarghezzaAnta>"
    "<AltezzaAnta>1000</AltezzaAnta><SpessoreVetro>24</SpessoreVetro><TipoCerniera>1</TipoCerniera>",
    "<Nome>Doppia</Nome><Quantita>1</Quantita><Tipologia>1</Tipologia><LarghezzaAnta>700</LarghezzaAnta>"
    "<LarghezzaAntaAffiancata>700</LarghezzaAntaAffiancata><AltezzaAnta>1500</AltezzaAnta>"
    "<SpessoreVetro>24</SpessoreVetro><Apertura>1</Apertura><TipoCerniera>1</TipoCerniera>"
    "<FinituraCernieraID>1</FinituraCernieraID><CodiceComandoID>1118</CodiceComandoID>"
    "<FinituraComandoID>1</FinituraComandoID><FerrogliereID>359</FerrogliereID>",
]

# A spreadsheet's semicolon list: byte-order mark, CRLF, columns in its own order and case,
# quotes around separators, quotes and a line feed, empty cells for the defaults.
SEMICOLON_LIST = ("\ufeffnome;QUANTITA;AltezzaAnta;LarghezzaAnta;SpessoreVetro;Tipologia;"
                  "LarghezzaAntaAffiancata;Apertura;TipoCerniera;FinituraCernieraID;CodiceComandoID;"
                  "FinituraComandoID;Kit6PuntiChiusura;ferrogliereid\r\n"
                  "\"Sala; lato \"\"nord\"\"\";2;1200;800;24;0;;;1;1;1117;1;1;\r\n"
                  "\"Bagno\nalto\";1;1000;700;24;;;;1;;;;;\r\n"
                  "Doppia;1;1500;700;24;1;700;1;1;1;1118;1;0;359\r\n")

COMMA_LIST = ("Nome,Quantita,LarghezzaAnta,AltezzaAnta,SpessoreVetro,TipoCerniera,FinituraCernieraID,"
              "CodiceComandoID,FinituraComandoID,Kit6PuntiChiusura,Tipologia,LarghezzaAntaAffiancata,Apertura,FerrogliereID\n"
              "\"Sala; lato \"\"nord\"\"\",2,800,1200,24,1,1,1117,1,1,,,,\n"
              "\"Bagno\nalto\", 1 ,700,1000,24,1,,,,,,,,\n"
              "Doppia,1,700,1500,24,1,1,1118,1,,1,700,1,359\n")


def windows_of(path):
    root = ET.parse(path).getroot()
    serramenti = root.find("Serramenti")
    windows = [child for child in serramenti if child.tag != "Numero"]
    for window in windows:
        window.tail = None  # the layout after the element depends on what follows it
    return [ET.tostring(window, encoding="unicode") for window in windows]


def window_lines(stdout):
    """The per-window lines: a name may hold a line feed, a line starts with its index."""
    return re.split(r"(?<=\n)(?=\d+\t)", stdout)


class Import(test_cli.CliCase):
    def setUp(self):
        super().setUp()
        self.base = self.write("base.zvt", BASE)
        self.out = os.path.join(self.tmp, "out.zvt")

    def write(self, name, text):
        path = os.path.join(self.tmp, name)
        with open(path, "w", encoding="utf-8", newline="") as f:
            f.write(text)
        return path

    def cli(self, *args):
        return super().cli(*args, "--lang", "it_IT")

    def recomputed(self):
        """What recompute prints and writes for the base job with the list's windows appended."""
        body = "".join("<Serramento%d>%s</Serramento%d>" % (i + 1, w, i + 1) for i, w in enumerate(WINDOWS))
        job = BASE.replace("<Numero>1</Numero><Serramento0>", "<Numero>4</Numero><Serramento0>", 1)
        job = job.replace("</Serramenti>", body.replace("&", "&amp;") + "</Serramenti>")
        path = self.write("whole.zvt", job)
        out = os.path.join(self.tmp, "whole-out.zvt")
        run = self.cli("recompute", path, "--output", out)
        self.assertEqual(run.returncode, 0, run.stderr)
        return window_lines(run.stdout), windows_of(out)

    def test_appends_the_list_computed_as_recompute_does(self):
        lines, windows = self.recomputed()
        # A list that computes differently would not be worth comparing with: one window validates,
        # one fails, one is double.
        self.assertTrue(lines[1].startswith('1\tSala; lato "nord"\t') and lines[1].endswith("\t\tOK\n"))
        self.assertTrue(lines[2].startswith("2\tBagno\nalto\t0\t") and not lines[2].endswith("\tOK\n"))
        self.assertTrue(lines[3].startswith("3\tDoppia\t") and lines[3].endswith("\t\tOK\n"))
        for name, text in [("semicolon.csv", SEMICOLON_LIST), ("comma.csv", COMMA_LIST)]:
            with self.subTest(name=name):
                run = self.cli("import", self.write(name, text), "--job", self.base, "--output", self.out)
                self.assertEqual(run.returncode, 0, run.stderr)
                self.assertEqual(run.stderr, "")
                self.assertEqual(run.stdout, "".join(lines[1:]))
                got = windows_of(self.out)
                self.assertEqual(got[1:], windows[1:])
                # The base's own window is written back as read, its old article kept.
                cucina = ET.fromstring(got[0])
                self.assertEqual([cucina.findtext(t) for t in ("Nome", "Quantita", "LarghezzaAnta")],
                                 ["Cucina", "3", "800"])
                self.assertEqual([cucina.findtext("Articoli/" + t) for t in ("Numero", "Articolo0/Codice",
                                                                             "Articolo0/Quantita")],
                                 ["1", "VECCHIO", "7"])
                root = ET.parse(self.out).getroot()
                self.assertEqual([root.findtext(t) for t in ("Cliente", "Descrizione", "Estrusore", "Profilo")],
                                 ["Rossi & figli", "Villa", "2", "201"])
                self.assertEqual(root.find("Serramenti").findtext("Numero"), "4")

    def test_the_base_is_written_back_as_read(self):
        header_only = self.write("empty.csv", "Nome;Quantita\n")
        first = self.cli("import", header_only, "--job", self.base, "--output", self.out)
        self.assertEqual((first.returncode, first.stdout, first.stderr), (0, "", ""))
        # Now in the writer's own layout: a second round gives the same bytes, also with windows added.
        again = os.path.join(self.tmp, "again.zvt")
        run = self.cli("import", header_only, "--job", self.out, "--output", again)
        self.assertEqual(run.returncode, 0, run.stderr)
        with open(self.out, "rb") as f, open(again, "rb") as g:
            self.assertEqual(f.read(), g.read())
        run = self.cli("import", self.write("comma.csv", COMMA_LIST), "--job", self.out, "--output", again)
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertEqual(windows_of(again)[0], windows_of(self.out)[0])

    def test_a_bad_list_is_refused_whole_with_one_message(self):
        bad = self.write("bad.csv", "Nome;Larghezza;AltezzaAnta;Kit8PuntiChiusura\n"
                                    "Sala;800;1200;0\n"
                                    "Bagno;700;12OO;2\n"
                                    "Cucina;700\n")
        for existing in (None, "older content\n"):
            with self.subTest(existing=existing):
                if existing is None:
                    if os.path.exists(self.out):
                        os.remove(self.out)
                else:
                    self.write("out.zvt", existing)
                run = self.cli("import", bad, "--job", self.base, "--output", self.out)
                self.assertEqual(run.returncode, 1)
                self.assertEqual(run.stdout, "")
                self.assertEqual(run.stderr,
                                 "CORVANE error: Nessun serramento importato da %s:\n"
                                 "riga 1, colonna 2 (Larghezza): colonna sconosciuta\n"
                                 "riga 3, colonna 3 (AltezzaAnta): \"12OO\" non è un numero intero\n"
                                 "riga 3, colonna 4 (Kit8PuntiChiusura): \"2\" non è 0 o 1\n"
                                 "riga 4: 2 campi invece di 4\n" % bad)
                if existing is None:
                    self.assertFalse(os.path.exists(self.out))
                else:
                    with open(self.out, encoding="utf-8") as f:
                        self.assertEqual(f.read(), existing)

    def assert_refused(self, run, path, problems):
        self.assertEqual(run.returncode, 1, run.stderr)
        self.assertEqual(run.stdout, "")
        self.assertEqual(run.stderr, "CORVANE error: Nessun serramento importato da %s:\n%s" % (path, problems))
        self.assertFalse(os.path.exists(self.out))

    def test_cr_line_ends_read_as_line_ends(self):
        lf = self.cli("import", self.write("lf.csv", COMMA_LIST), "--job", self.base, "--output", self.out)
        self.assertEqual(lf.returncode, 0, lf.stderr)
        expected = windows_of(self.out)
        cr_out = os.path.join(self.tmp, "cr.zvt")
        cr = self.cli("import", self.write("cr.csv", COMMA_LIST.replace("\n", "\r")), "--job", self.base,
                      "--output", cr_out)
        self.assertEqual(cr.returncode, 0, cr.stderr)
        self.assertEqual(cr.stdout, lf.stdout)
        self.assertEqual(windows_of(cr_out), expected)

    def test_a_long_list_of_problems_names_the_first_twenty_and_counts_the_rest(self):
        bad = self.write("bad.csv", "Nome;Quantita\n" + "A;x\n" * 20000)
        run = self.cli("import", bad, "--job", self.base, "--output", self.out)
        problems = "".join("riga %d, colonna 2 (Quantita): \"x\" non è un numero intero\n" % line
                           for line in range(2, 22))
        self.assert_refused(run, bad, problems + "... e altri 19980 problemi\n")

    def test_control_characters_and_long_fields_are_refused_and_never_printed(self):
        bad = self.write("bad.csv", "Nome;Quantita\nSala\x1b[2J;1\nA\x00B;1\nC;\"\ufffe\"\n" + "x" * 2000 + ";1\n")
        run = self.cli("import", bad, "--job", self.base, "--output", self.out)
        self.assert_refused(run, bad, "riga 2, colonna 1: carattere non ammesso U+001B\n"
                                      "riga 3, colonna 1: carattere non ammesso U+0000\n"
                                      "riga 4, colonna 2: carattere non ammesso U+FFFE\n"
                                      "riga 5, colonna 1: il campo supera 1024 byte\n")

    def test_what_is_not_a_list_is_refused_unread(self):
        fifo = os.path.join(self.tmp, "pipe.csv")
        os.mkfifo(fifo)
        big = os.path.join(self.tmp, "big.csv")
        with open(big, "wb") as f:
            f.write(b"Nome\n")
            f.truncate(1 << 30)  # sparse: a gigabyte that takes no room
        for path, problem in [(fifo, "Impossibile leggere il file: non e' un file regolare\n"),
                              ("/dev/zero", "Impossibile leggere il file: non e' un file regolare\n"),
                              (big, "il file supera 40960000 byte, piu' di quanti ne occupino 20000 serramenti\n")]:
            with self.subTest(path=path):
                run = self.cli("import", path, "--job", self.base, "--output", self.out)
                self.assert_refused(run, path, problem)

    def test_failures(self):
        good = self.write("good.csv", COMMA_LIST)
        missing = os.path.join(self.tmp, "none.csv")
        for args, code, message in [
                (("import", good, "--output", self.out), 2, "import needs --job"),
                (("import", good, "--job", self.base), 2, "import needs --output"),
                (("import", "--job", self.base, "--output", self.out), 2, "wrong number of arguments for import"),
                (("import", missing, "--job", self.base, "--output", self.out), 1,
                 "Nessun serramento importato da %s:\nImpossibile leggere il file: " % missing),
                (("import", good, "--job", missing, "--output", self.out), 1, "Il file specificato e' inesistente"),
                (("import", good, "--job", self.base, "--output", os.path.join(self.tmp, "no", "out.zvt")), 1,
                 "no")]:
            with self.subTest(args=args):
                run = self.cli(*args)
                self.assertEqual(run.returncode, code, run.stderr)
                self.assertIn(message, run.stderr)
                self.assertFalse(os.path.exists(self.out))


if __name__ == "__main__":
    test_cli.BIN = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
