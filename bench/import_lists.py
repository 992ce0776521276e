#!/usr/bin/env python3
"""Times the window-list commands of corvane-cli on N generated windows and the demo catalogue:
`import` of a CSV list of N rows into an empty job, and `recompute --changes` of the job it wrote
(every bill already current, so the changes are computed and none printed), beside plain
`recompute` of the same job.

  python3 bench/import_lists.py build/bin [WINDOWS] [RUNS]
"""
import csv
import os
import re
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from recompute_jobs import window  # noqa: E402  the same windows as the recompute benchmark


def fields(i):
    return dict(re.findall(r"<(\w+)>([^<]*)</\1>", window(i)))


def best_and_median(args, runs):
    times = []
    for _ in range(runs):
        start = time.perf_counter()
        run = subprocess.run(args, capture_output=True, text=True)
        times.append(time.perf_counter() - start)
        if run.returncode != 0:
            sys.exit(run.stderr)
    return min(times), sorted(times)[len(times) // 2], run.stdout


def main():
    bin_dir = sys.argv[1]
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 1000
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 5
    cli = os.path.join(bin_dir, "corvane-cli")
    with tempfile.TemporaryDirectory() as tmp:
        rows = [fields(i) for i in range(count)]
        listing = os.path.join(tmp, "list.csv")
        with open(listing, "w", encoding="utf-8", newline="") as f:
            writer = csv.DictWriter(f, fieldnames=list(rows[0]), delimiter=";")
            writer.writeheader()
            writer.writerows(rows)
        base = os.path.join(tmp, "base.zvt")
        with open(base, "w", encoding="utf-8") as f:
            f.write('<?xml version="1.0" encoding="UTF-8"?>\n<kvx_root><Estrusore>2</Estrusore>'
                    "<Profilo>201</Profilo></kvx_root>\n")
        job = os.path.join(tmp, "job.zvt")
        out = os.path.join(tmp, "out.zvt")
        for name, args in [("import", [cli, "import", listing, "--job", base, "--output", job]),
                           ("recompute", [cli, "recompute", job, "--output", out]),
                           ("recompute --changes", [cli, "recompute", job, "--output", out, "--changes"])]:
            best, median, stdout = best_and_median(args + ["--lang", "it_IT"], runs)
            print("%-20s %d windows: best %.3f s, median %.3f s over %d runs (%d lines printed)"
                  % (name, count, best, median, runs, len(stdout.splitlines())))


if __name__ == "__main__":
    main()
