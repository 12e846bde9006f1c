#!/usr/bin/env python3
"""The dispatcher generator writes a file only where its text changes: an output whose
text is already right keeps its time stamp (every game source includes the routine
declarations, so a new time stamp would rebuild them all), and one whose text differs is
replaced whole, with no temporary file left beside it.

Usage: generator_rewrites.py GENERATOR MANIFEST SOURCE WORK_DIR
"""
import os
import shutil
import subprocess
import sys

OUTPUTS = ("vxm_routines.h", "vxm_dispatch_table.cpp")
PAST = 1_000_000_000  # 2001: older than any run of the generator


def run(generator, manifest, source, out):
    subprocess.run([generator, out, manifest, source], check=True)


def main():
    generator, manifest, source, work = sys.argv[1:5]
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    run(generator, manifest, source, work)
    first = {}
    for name in OUTPUTS:
        path = os.path.join(work, name)
        with open(path, "rb") as f:
            first[name] = f.read()
        os.utime(path, (PAST, PAST))
    failures = []

    # The same input again: nothing is written.
    run(generator, manifest, source, work)
    for name in OUTPUTS:
        if os.stat(os.path.join(work, name)).st_mtime != PAST:
            failures.append(f"{name} was rewritten with the same text")

    # An output whose text differs (a cut-off or older file) is written anew, and only
    # that one.
    damaged = os.path.join(work, OUTPUTS[0])
    with open(damaged, "wb") as f:
        f.write(first[OUTPUTS[0]][:-10])
    os.utime(damaged, (PAST, PAST))
    run(generator, manifest, source, work)
    with open(damaged, "rb") as f:
        if f.read() != first[OUTPUTS[0]]:
            failures.append(f"{OUTPUTS[0]} was not restored")
    if os.stat(damaged).st_mtime == PAST:
        failures.append(f"{OUTPUTS[0]} was restored without a new time stamp")
    if os.stat(os.path.join(work, OUTPUTS[1])).st_mtime != PAST:
        failures.append(f"{OUTPUTS[1]} was rewritten although its text was right")

    left = sorted(n for n in os.listdir(work) if n not in OUTPUTS)
    if left:
        failures.append(f"files left beside the outputs: {left}")
    for f in failures:
        print(f)
    shutil.rmtree(work, ignore_errors=True)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
