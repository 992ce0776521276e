#!/usr/bin/env python3
"""corvane-cli as a script would use it: options, catalogue checks, languages, exit codes.

Run with the build's bin folder as the first argument.
"""
import base64
import csv
import os
import re
import shutil
import sqlite3
import struct
import subprocess
import sys
import tempfile
import unittest

BIN = None
FIXTURES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "fixtures")


def fixture(name):
    return os.path.join(FIXTURES, name)


class CliCase(unittest.TestCase):
    """Runs corvane-cli with a private home and no display."""

    def setUp(self):
        self.tmp = tempfile.mkdtemp(prefix="corvane-cli-")
        self.addCleanup(shutil.rmtree, self.tmp, True)
        self.env = dict(os.environ, HOME=self.tmp, XDG_CONFIG_HOME=os.path.join(self.tmp, "config"),
                        XDG_DATA_HOME=os.path.join(self.tmp, "data"), LANG="C.UTF-8")
        self.env.pop("LC_ALL", None)
        self.env.pop("DISPLAY", None)  # a batch tool needs no display

    def cli(self, *args):
        return subprocess.run([os.path.join(BIN, "corvane-cli"), *args], capture_output=True, text=True,
                              env=self.env, cwd=self.tmp, timeout=60)

    def small_catalogue(self):
        """The recompute tests' catalogue, built from its SQL in the private folder."""
        path = os.path.join(self.tmp, "small.zvtdata")
        with open(fixture("recompute_catalogue.sql"), encoding="utf-8") as f, sqlite3.connect(path) as db:
            db.executescript(f.read())
        return path


class Cli(CliCase):
    def test_help_and_version(self):
        help_run = self.cli("--help")
        self.assertEqual(help_run.returncode, 0)
        self.assertIn("Usage: corvane-cli", help_run.stdout)
        self.assertIn("--catalogue FILE", help_run.stdout)
        version = self.cli("--version")
        self.assertEqual((version.returncode, version.stdout), (0, "corvane-cli 0.81\n"))

    def test_usage_errors_exit_2(self):
        for args, complaint in [((), "no command given"), (("frobnicate",), "unknown command frobnicate"),
                                (("check", "--nope", "x"), "unknown option --nope"),
                                (("check", "--catalogue"), "option --catalogue needs a value"),
                                (("check", "--lang", "pt_PT"), "unknown language pt_PT"),
                                (("check", "extra"), "wrong number of arguments for check")]:
            with self.subTest(args=args):
                run = self.cli(*args)
                self.assertEqual(run.returncode, 2, run.stderr)
                self.assertIn(complaint, run.stderr)

    def test_check_reads_the_demo_catalogue_beside_the_program(self):
        run = self.cli("check")
        self.assertEqual(run.returncode, 0, run.stderr)
        path, date = run.stdout.rstrip("\n").split("\t")
        self.assertEqual(os.path.realpath(path), os.path.realpath(os.path.join(BIN, "Zorvath.zvtdata")))
        self.assertGreaterEqual(date, "20120117")
        self.assertEqual(len(date), 8)

    def test_a_missing_catalogue_fails_like_the_program_and_creates_nothing(self):
        missing = os.path.join(self.tmp, "none.zvtdata")
        run = self.cli("check", "--catalogue", missing, "--lang", "it_IT")
        self.assertEqual(run.returncode, 1)
        self.assertIn("Si e' verificato un errore di accesso ai dati: unable to open database file[14]", run.stderr)
        self.assertFalse(os.path.exists(missing))

    def test_the_language_option_translates_the_messages(self):
        run = self.cli("--lang=en_GB", "check", "--catalogue", "relative/none.zvtdata")
        self.assertEqual(run.returncode, 1)
        self.assertIn("An error occurred while accessing the data: unable to open database file[14]", run.stderr)

    def test_an_old_structure_date_is_refused(self):
        old = os.path.join(self.tmp, "old.zvtdata")
        shutil.copy2(os.path.join(BIN, "Zorvath.zvtdata"), old)
        with sqlite3.connect(old) as db:
            db.execute("UPDATE DATI_SERVIZIO SET testo = '20111231' WHERE ID = 1")
        run = self.cli("check", "--catalogue", old, "--lang", "it_IT")
        self.assertEqual(run.returncode, 1)
        self.assertIn("Impossibile proseguire, la struttura degli archivi non e' aggiornata.", run.stderr)


class Recompute(CliCase):
    def setUp(self):
        super().setUp()
        self.catalogue = self.small_catalogue()

    def test_recomputes_every_window_as_the_dialog_would(self):
        out = os.path.join(self.tmp, "out.zvt")
        run = self.cli("recompute", fixture("recompute_job.zvt"), "--output", out,
                       "--catalogue", self.catalogue, "--lang", "it_IT")
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertEqual(run.stderr, "")
        with open(fixture("recompute_expected.txt"), encoding="utf-8") as f:
            self.assertEqual(run.stdout, f.read())
        with open(out, "rb") as got, open(fixture("recompute_expected.zvt"), "rb") as expected:
            self.assertEqual(got.read(), expected.read())

    def test_the_catalogue_language_gives_the_descriptions(self):
        out = os.path.join(self.tmp, "out.zvt")
        run = self.cli("recompute", fixture("recompute_job.zvt"), "--output", out,
                       "--catalogue", self.catalogue, "--lang", "en_GB")
        self.assertEqual(run.returncode, 0, run.stderr)
        with open(out, encoding="utf-8") as f:
            text = f.read()
        self.assertIn("<DescrCorta>Article KB.S</DescrCorta>", text)
        self.assertNotIn("Articolo KB.S", text)

    def test_catalogue_errors_are_reported_and_the_work_goes_on(self):
        with sqlite3.connect(self.catalogue) as db:
            db.execute("DROP TABLE KVX_BRACCI")
        out = os.path.join(self.tmp, "out.zvt")
        run = self.cli("recompute", fixture("recompute_job.zvt"), "--output", out,
                       "--catalogue", self.catalogue, "--lang", "it_IT")
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertEqual(run.stderr.count("Si e' verificato un errore di accesso ai dati: "
                                          "SQL logic error[1]: no such table: KVX_BRACCI"), 2)
        lines = run.stdout.splitlines()
        self.assertEqual(lines[0], "0\tCucina\t9\t\tOK")  # the arm line is missing, the rest is there

    def test_a_job_that_cannot_be_read_exits_1(self):
        for name, content, message in [
                ("missing.zvt", None, "Il file specificato e' inesistente"),
                ("bad.zvt", "<kvx_root><Cliente>", "Impossibile caricare il file di dati."),
                ("other.zvt", "<other/>", "Impossibile proseguire: questo non e' un file di dati valido")]:
            with self.subTest(name=name):
                path = os.path.join(self.tmp, name)
                if content is not None:
                    with open(path, "w", encoding="utf-8") as f:
                        f.write(content)
                out = os.path.join(self.tmp, "never.zvt")
                run = self.cli("recompute", path, "--output", out, "--catalogue", self.catalogue,
                               "--lang", "it_IT")
                self.assertEqual(run.returncode, 1)
                self.assertIn(message, run.stderr)
                self.assertFalse(os.path.exists(out))

    def test_output_is_required(self):
        run = self.cli("recompute", fixture("recompute_job.zvt"))
        self.assertEqual(run.returncode, 2)
        self.assertIn("recompute needs --output", run.stderr)


class RecomputeChanges(CliCase):
    """What a newer catalogue changes in a job whose bills came from the older one."""

    def setUp(self):
        super().setUp()
        self.catalogue = self.small_catalogue()
        # The job as the older catalogue computed it.
        self.job = fixture("recompute_expected.zvt")
        # The update: the left arm leaves the kit and one more anti-burglary
        # keeper joins the base kit.
        self.newer = os.path.join(self.tmp, "newer.zvtdata")
        shutil.copy2(self.catalogue, self.newer)
        with sqlite3.connect(self.newer) as db:
            db.execute("DELETE FROM KVX_BRACCI WHERE ID = 110")
            db.execute("INSERT INTO KVX_KIT_BASE VALUES (1776, 'T', 'F', 'T', 'T', 'T', 'T', 600, 1000, 900, 1600)")

    @staticmethod
    def bills(path):
        """Per window: name and {(code, finish): summed quantity} of its lines with a code."""
        import xml.etree.ElementTree as ET
        windows = ET.parse(path).getroot().find("Serramenti")
        result = []
        for i in range(int(windows.findtext("Numero"))):
            window = windows.find("Serramento%d" % i)
            sums = {}
            articles = window.find("Articoli")
            for j in range(int(articles.findtext("Numero"))):
                article = articles.find("Articolo%d" % j)
                code = article.findtext("Codice") or ""
                if code:
                    key = (code, article.findtext("Finitura") or "")
                    sums[key] = sums.get(key, 0) + int(article.findtext("Quantita"))
            result.append((window.findtext("Nome") or "", sums))
        return result

    def test_prints_each_article_whose_quantity_changes(self):
        out = os.path.join(self.tmp, "out.zvt")
        run = self.cli("recompute", self.job, "--output", out, "--changes", "--catalogue", self.newer,
                       "--lang", "it_IT")
        self.assertEqual(run.returncode, 0, run.stderr)
        lines = run.stdout.splitlines()
        self.assertIn("0\tCucina\tBR.S\t\t1\t0", lines)
        self.assertIn("0\tCucina\tROSTRO\t\t3\t4", lines)
        self.assertIn("1\tSala\tROSTRO\t\t0\t1", lines)
        # The same changes, worked out from the two files the catalogues gave.
        expected = []
        for index, ((name, before), (_, after)) in enumerate(zip(self.bills(self.job), self.bills(out))):
            for key in sorted(set(before) | set(after), key=lambda k: k[0] + "!F!" + k[1]):
                if before.get(key, 0) != after.get(key, 0):
                    expected.append("\t".join([str(index), name, key[0], key[1], str(before.get(key, 0)),
                                               str(after.get(key, 0))]))
        self.assertEqual(lines, expected)
        # OUT is what recompute writes without the flag.
        plain = os.path.join(self.tmp, "plain.zvt")
        self.assertEqual(self.cli("recompute", self.job, "--output", plain, "--catalogue", self.newer,
                                  "--lang", "it_IT").returncode, 0)
        with open(out, "rb") as a, open(plain, "rb") as b:
            self.assertEqual(a.read(), b.read())

    def test_an_unchanged_catalogue_prints_nothing(self):
        out = os.path.join(self.tmp, "out.zvt")
        run = self.cli("recompute", self.job, "--output", out, "--changes", "--catalogue", self.catalogue,
                       "--lang", "it_IT")
        self.assertEqual((run.returncode, run.stdout), (0, ""), run.stderr)


class Export(CliCase):
    """Reports and exports of a stored job, from its stored article lines."""

    JOB = fixture("export_job.zvt")

    def export(self, fmt, out, *extra):
        return self.cli("export", self.JOB, "--format", fmt, "--output", out, "--lang", "it_IT", *extra)

    def read(self, path):
        with open(path, encoding="utf-8") as f:
            return f.read()

    def test_text_export_byte_for_byte(self):
        out = os.path.join(self.tmp, "order.txt")
        run = self.export("txt", out)
        self.assertEqual((run.returncode, run.stderr), (0, ""))
        with open(out, "rb") as got, open(fixture("export_expected.txt"), "rb") as expected:
            self.assertEqual(got.read(), expected.read())

    def test_pdf_export_reads_back(self):
        out = os.path.join(self.tmp, "order.pdf")
        run = self.export("pdf", out, "--company", "Serramenti Alfa")
        self.assertEqual((run.returncode, run.stderr), (0, ""))
        text = subprocess.run(["pdftotext", "-layout", out, "-"], capture_output=True, text=True).stdout
        self.assertIn("Serramenti Alfa", text)
        self.assertIn("STAMPA PER ORDINE (PEZZI TOTALI PER COMMESSA)", text)
        with open(fixture("export_expected.txt"), encoding="utf-8") as f:
            first_code = f.read().splitlines()[1].split(",")[0].strip('"').split(" ")[0]
        self.assertIn(first_code, text)

    def test_html_reports_escape_the_user_texts(self):
        for fmt, present in [
                ("order-html", ["Rossi &amp; Figli &lt;srl&gt;<br>Condominio Via Po<br>Консультация: 2 piani<br><br>",
                                "ACME &amp; co<br><br>STAMPA PER ORDINE (PEZZI TOTALI PER COMMESSA)",
                                "<td align='left'>A10</td><td align='left'></td><td align='right'>2</td>"
                                "<td align='left'>Ручка оконная, белая</td><td align='right'>20</td>"]),
                ("workshop-html", ["Rossi &amp; Figli &lt;srl&gt;<br><br>Condominio Via Po<br>",
                                   "Sala &lt;grande&gt; - Quantita': 1<br><br>Arvenna Profili - AV 45 sormonto<br><br>",
                                   "src='DoppiaLGrande.gif'", "src='SingolaRGrande.gif'"])]:
            with self.subTest(fmt=fmt):
                out = os.path.join(self.tmp, fmt + ".html")
                run = self.export(fmt, out, "--company", "ACME & co")
                self.assertEqual((run.returncode, run.stderr), (0, ""))
                html = self.read(out)
                self.assertTrue(html.startswith("<html><head><title>Report</title></head>\n<body>\n"))
                self.assertTrue(html.endswith("</body></html>\n"))
                for text in present:
                    self.assertIn(text, html)
                self.assertNotIn("<srl>", html)
        workshop = self.read(os.path.join(self.tmp, "workshop-html.html"))
        self.assertEqual(workshop.count("<div style='page-break-before:always'></div>"), 2)

    def test_the_company_of_the_settings_is_the_default(self):
        config = os.path.join(self.tmp, "config")
        os.makedirs(config)
        with open(os.path.join(config, "Corvane.conf"), "w", encoding="utf-8") as f:
            f.write("[Settings]\nRagioneSociale=Serramenti Alfa\n")
        out = os.path.join(self.tmp, "order.html")
        run = self.export("order-html", out)
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertIn("Serramenti Alfa<br><br>STAMPA PER ORDINE", self.read(out))

    def test_an_existing_output_is_replaced(self):
        out = os.path.join(self.tmp, "order.txt")
        with open(out, "w") as f:
            f.write("x" * 100000)
        run = self.export("txt", out)
        self.assertEqual(run.returncode, 0, run.stderr)
        with open(out, "rb") as got, open(fixture("export_expected.txt"), "rb") as expected:
            self.assertEqual(got.read(), expected.read())
        self.assertEqual(os.listdir(self.tmp), ["order.txt"])

    def test_packs(self):
        # The expected file with a fifth field: the pieces in whole packs of the pack size.
        with open(fixture("export_expected.txt"), encoding="utf-8", newline="") as f:
            plain = f.read().split("\r\n")[:-1]
        expected = plain[0] + ",Confezioni\r\n"
        for line, row in zip(plain[1:], csv.reader(plain[1:])):
            pieces, pack = int(row[1]), int(row[3])
            expected += line + "," + (str(-(-pieces // pack)) if pack > 0 else "") + "\r\n"
        self.assertIn('"KB.D",2,"Kit base destro",5,1\r\n', expected)
        out = os.path.join(self.tmp, "order.txt")
        run = self.export("txt", out, "--packs")
        self.assertEqual((run.returncode, run.stderr), (0, ""))
        with open(out, "rb") as got:
            self.assertEqual(got.read(), expected.encode("utf-8"))

        out = os.path.join(self.tmp, "order.html")
        run = self.export("order-html", out, "--packs")
        self.assertEqual((run.returncode, run.stderr), (0, ""))
        html = self.read(out)
        self.assertIn("<td width='5%' align='right'>Conf</td><td width='8%' align='right'>Confezioni</td></tr>", html)
        self.assertIn("<td align='left'>Ручка оконная, белая</td><td align='right'>20</td>"
                      "<td align='right'>1</td></tr>", html)

        out = os.path.join(self.tmp, "order.pdf")
        run = self.export("pdf", out, "--packs")
        self.assertEqual((run.returncode, run.stderr), (0, ""))
        text = subprocess.run(["pdftotext", "-layout", out, "-"], capture_output=True, text=True).stdout
        header = next(line for line in text.splitlines() if "Codice" in line)
        self.assertEqual(header.split()[-2:], ["Conf", "Confezioni"], header)
        row = next(line for line in text.splitlines() if line.split()[:1] == ["KB.S"])
        self.assertEqual(row.split()[-2:], ["5", "1"], row)

        # The workshop print has no packs: the flag leaves it as it was.
        outputs = []
        for extra in ((), ("--packs",)):
            outputs.append(os.path.join(self.tmp, "workshop%d.html" % len(outputs)))
            self.assertEqual(self.export("workshop-html", outputs[-1], *extra).returncode, 0)
        self.assertEqual(self.read(outputs[0]), self.read(outputs[1]))

    def test_drawings(self):
        plain = os.path.join(self.tmp, "plain.html")
        drawn = os.path.join(self.tmp, "drawn.html")
        self.assertEqual(self.export("workshop-html", plain).returncode, 0)
        run = self.export("workshop-html", drawn, "--drawings")
        self.assertEqual((run.returncode, run.stderr), (0, ""))
        plain_html, drawn_html = self.read(plain), self.read(drawn)
        pictures = re.findall(r"src='(\w+Grande\.gif)'", plain_html)
        self.assertEqual(len(pictures), 3)
        self.assertNotIn("Grande.gif", drawn_html)
        # Each window's picture is its own PNG of 600 x 564 pixels shown in the 200 x 188 place;
        # with the fixed pictures put back the document is the one without drawings.
        found = re.findall(r"src='data:image/png;base64,([A-Za-z0-9+/=]+)' width='200' height='188'>", drawn_html)
        self.assertEqual(len(found), 3)
        self.assertEqual(len(set(found)), 3)
        for data in found:
            png = base64.b64decode(data)
            self.assertEqual(png[:8], b"\x89PNG\r\n\x1a\n")
            self.assertEqual(struct.unpack(">II", png[16:24]), (600, 564))
        restored = drawn_html
        for data, picture in zip(found, pictures):
            restored = restored.replace("data:image/png;base64," + data, picture, 1)
        self.assertEqual(restored, plain_html)

        # The PDF: the pages of today, then the drawings from a new page, two to a page.
        pdfs = {}
        for name, extra in (("plain", ()), ("drawn", ("--drawings",))):
            pdfs[name] = os.path.join(self.tmp, name + ".pdf")
            run = self.export("pdf", pdfs[name], *extra)
            self.assertEqual((run.returncode, run.stderr), (0, ""))

        def pdf(tool, path, *options):
            return subprocess.run([tool, *options, path] + (["-"] if tool == "pdftotext" else []),
                                  capture_output=True, text=True, check=True).stdout
        pages = lambda path: int(re.search(r"Pages:\s+(\d+)", pdf("pdfinfo", path)).group(1))
        self.assertEqual(pages(pdfs["drawn"]), pages(pdfs["plain"]) + 2)
        last = pages(pdfs["plain"])
        # The same pages but for the page count in their numbers.
        numbered = lambda text, pages: re.sub(r"Pagina (\d+) di %d" % pages, r"Pagina \1", text)
        self.assertEqual(numbered(pdf("pdftotext", pdfs["drawn"], "-layout", "-l", str(last)), last + 2),
                         numbered(pdf("pdftotext", pdfs["plain"], "-layout"), last))
        section = pdf("pdftotext", pdfs["drawn"], "-f", str(last + 1))
        self.assertTrue(section.startswith("Disegni dei serramenti\n"), section[:200])
        words = section.split()
        for name in ("Cucina", "<grande>", "Bagno"):
            self.assertIn(name, words)
        for figure in ("800", "1200", "700", "650", "1500", "600", "900"):
            self.assertIn(figure, words)
        self.assertLess(section.index("Cucina"), section.index("Sala"))
        self.assertLess(section.index("Sala"), section.index("Bagno"))
        self.assertEqual(section.count("Vetro 24 mm, quantita'"), 3)

        # The outputs without drawings ignore the flag.
        for fmt in ("txt", "order-html"):
            outputs = []
            for extra in ((), ("--drawings",)):
                outputs.append(os.path.join(self.tmp, "%s%d" % (fmt, len(outputs))))
                self.assertEqual(self.export(fmt, outputs[-1], *extra).returncode, 0)
            with open(outputs[0], "rb") as a, open(outputs[1], "rb") as b:
                self.assertEqual(a.read(), b.read(), fmt)

    def test_windows_left_out_of_the_order_are_named_on_stderr(self):
        def window(index, name, articles):
            lines = "".join(
                "<Articolo%d><Codice>%s</Codice><DescrLunga></DescrLunga><DescrCorta>%s</DescrCorta>"
                "<NPezzi>5</NPezzi><Finitura></Finitura><Quantita>%d</Quantita></Articolo%d>" % (i, code, text, qty, i)
                for i, (code, text, qty) in enumerate(articles))
            return ("<Serramento%d><Nome>%s</Nome><Quantita>1</Quantita><LarghezzaAnta>800</LarghezzaAnta>"
                    "<AltezzaAnta>1200</AltezzaAnta><SpessoreVetro>24</SpessoreVetro><Tipologia>0</Tipologia>"
                    "<LarghezzaAntaAffiancata>0</LarghezzaAntaAffiancata><Apertura>1</Apertura>"
                    "<Articoli><Numero>%d</Numero>%s</Articoli></Serramento%d>"
                    % (index, name, len(articles), lines, index))
        windows = [window(0, "Cucina", [("KB.D", "Kit base destro", 1)]),
                   window(1, "Sala", [("", "ANTA RIBALTA", 0)]),  # not feasible: a header line only
                   window(2, "Bagno", [])]                          # incomplete: no lines
        job = os.path.join(self.tmp, "job.zvt")
        with open(job, "w", encoding="utf-8") as f:
            f.write('<?xml version="1.0" encoding="UTF-8"?>\n<kvx_root><Versione>0.81</Versione><Cliente>Rossi</Cliente>'
                    "<Descrizione></Descrizione><Estrusore>-1000</Estrusore><Profilo>-1</Profilo>"
                    "<Serramenti><Numero>3</Numero>%s</Serramenti></kvx_root>\n" % "".join(windows))
        notice = "2 serramenti senza articoli non sono nell'ordine:\nSala\nBagno\n"
        for fmt, told in (("txt", True), ("pdf", True), ("order-html", True), ("workshop-html", False)):
            with self.subTest(fmt=fmt):
                out = os.path.join(self.tmp, "out." + fmt)
                run = self.cli("export", job, "--format", fmt, "--output", out, "--lang", "it_IT")
                self.assertEqual(run.returncode, 0, run.stderr)
                # One message, as the info box of the desktop program.
                self.assertEqual(run.stderr, "CORVANE info: " + notice if told else "")
                self.assertTrue(os.path.getsize(out) > 0)
        # The order itself is as it was: the one article.
        with open(os.path.join(self.tmp, "out.txt"), encoding="utf-8", newline="") as f:
            self.assertEqual(f.read(), 'Codice,Pz,Descrizione,Conf\r\n"KB.D",1,"Kit base destro",5\r\n')

    def test_failures(self):
        missing_job = os.path.join(self.tmp, "none.zvt")
        no_folder = os.path.join(self.tmp, "no", "order.txt")
        for args, code, message in [
                (("export", self.JOB, "--format", "rtf", "--output", "o"), 2, "unknown format rtf"),
                (("export", self.JOB, "--output", "o"), 2, "export needs --format"),
                (("export", missing_job, "--format", "txt", "--output", "o"), 1,
                 "Il file specificato e' inesistente"),
                (("export", self.JOB, "--format", "txt", "--output", no_folder), 1, "Impossibile creare il file"),
                (("export", self.JOB, "--format", "order-html", "--output", no_folder), 1,
                 "Impossibile creare il file"),
                (("export", self.JOB, "--format", "txt", "--output", "o", "--catalogue", missing_job), 1,
                 "Si e' verificato un errore di accesso ai dati")]:
            with self.subTest(args=args):
                run = self.cli(*args, "--lang", "it_IT")
                self.assertEqual(run.returncode, code, run.stderr)
                self.assertIn(message, run.stderr)
                self.assertFalse(os.path.exists(os.path.join(self.tmp, "o")))


if __name__ == "__main__":
    BIN = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
