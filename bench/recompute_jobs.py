#!/usr/bin/env python3
"""Times `corvane-cli recompute` on a generated job of N windows against the demo catalogue.

  python3 bench/recompute_jobs.py build/bin [WINDOWS] [RUNS]
"""
import os
import subprocess
import sys
import tempfile
import time


def window(i):
    width = 500 + (i * 37) % 900
    height = 800 + (i * 53) % 1500
    double = i % 3 == 0
    fields = {
        "Nome": "Finestra %d" % i, "Quantita": 1 + i % 4, "LarghezzaAnta": width, "AltezzaAnta": height,
        "SpessoreVetro": 24 if height < 2000 else 8, "Tipologia": 1 if double else 0,
        "LarghezzaAntaAffiancata": width if double else 0, "Fulcro": 1 if width > 1400 else 0,
        "Apertura": i % 2, "TipoCerniera": 1 + i % 3, "FinituraCernieraID": 1,
        "CodiceComandoID": 1118 if i % 2 else 1117, "FinituraComandoID": 1, "FerrogliereID": 359,
        "NRostriAntiEffrazione": i % 3,
    }
    body = "".join("<%s>%s</%s>" % (k, v, k) for k, v in fields.items())
    return "<Serramento%d>%s</Serramento%d>" % (i, body, i)


def main():
    bin_dir = sys.argv[1]
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 1000
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 5
    with tempfile.TemporaryDirectory() as tmp:
        job = os.path.join(tmp, "job.zvt")
        with open(job, "w", encoding="utf-8") as f:
            f.write('<?xml version="1.0" encoding="UTF-8"?>\n<kvx_root><Estrusore>2</Estrusore>'
                    "<Profilo>201</Profilo><Serramenti><Numero>%d</Numero>%s</Serramenti></kvx_root>\n"
                    % (count, "".join(window(i) for i in range(count))))
        times = []
        for _ in range(runs):
            start = time.perf_counter()
            run = subprocess.run([os.path.join(bin_dir, "corvane-cli"), "recompute", job, "--output",
                                  os.path.join(tmp, "out.zvt"), "--lang", "it_IT"],
                                 capture_output=True, text=True)
            times.append(time.perf_counter() - start)
            if run.returncode != 0:
                sys.exit(run.stderr)
        ok = sum(1 for line in run.stdout.splitlines() if line.endswith("\tOK"))
        print("%d windows (%d valid): best %.3f s, median %.3f s over %d runs"
              % (count, ok, min(times), sorted(times)[len(times) // 2], runs))


if __name__ == "__main__":
    main()
