#!/usr/bin/env python3
"""Peak memory to open a computed job, per window.

  python3 bench/load_memory.py build/bin [WINDOWS...]

For each count (default 1000 and 10000) writes a job with the generator of
recompute_jobs.py, computes its hardware with `corvane-cli recompute` on the
demo catalogue, then opens the computed job with `corvane-cli export --format
txt` and reads the process's peak resident memory. The same run on a job
without windows is subtracted, so what remains is what the job's windows
cost while it opens.
"""
import os
import resource
import subprocess
import sys
import tempfile

import recompute_jobs


def peak_kb(command):
    """Peak resident memory of the child, in KB (the children's maximum so far is not reset, so one child per call)."""
    pid = os.fork()
    if pid == 0:
        with open(os.devnull, "w") as null:
            os.dup2(null.fileno(), 1)
        os.execv(command[0], command)
    _, status, usage = os.wait4(pid, 0)
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit("%s failed" % " ".join(command))
    return usage.ru_maxrss


def write_job(path, count):
    with open(path, "w", encoding="utf-8") as f:
        f.write('<?xml version="1.0" encoding="UTF-8"?>\n<kvx_root><Estrusore>2</Estrusore>'
                "<Profilo>201</Profilo><Serramenti><Numero>%d</Numero>%s</Serramenti></kvx_root>\n"
                % (count, "".join(recompute_jobs.window(i) for i in range(count))))


def main():
    cli = os.path.join(os.path.abspath(sys.argv[1]), "corvane-cli")
    counts = [int(c) for c in sys.argv[2:]] or [1000, 10000]
    with tempfile.TemporaryDirectory() as tmp:
        def opened(count):
            job, computed = os.path.join(tmp, "job.zvt"), os.path.join(tmp, "computed%d.zvt" % count)
            write_job(job, count)
            subprocess.run([cli, "recompute", job, "--output", computed, "--lang", "it_IT"], check=True,
                           stdout=subprocess.DEVNULL)
            peak = peak_kb([cli, "export", computed, "--format", "txt", "--output", os.path.join(tmp, "out.txt")])
            return peak, os.path.getsize(computed)

        empty, _ = opened(0)
        for count in counts:
            peak, size = opened(count)
            print("%6d computed windows (file %.1f KB per window): peak %.0f MB, %.1f KB per window above an empty job"
                  % (count, size / 1024 / count, peak / 1024, (peak - empty) / count))


if __name__ == "__main__":
    main()
