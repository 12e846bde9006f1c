#!/usr/bin/env python3
"""Configures the project with -DVXM_BUILD_TESTS=OFF into a scratch folder and runs the
preprocessor over every file that build compiles: a target that still reaches into the
test tree (for a header the tests provide) fails here instead of in a user's full build.
Compiling everything would take minutes; finding every header is what the option can
break.

Usage: check_without_tests.py SOURCE_DIR SCRATCH_DIR CMAKE GENERATOR
"""
import json
import os
import shlex
import shutil
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor


def main():
    source, scratch, cmake, generator = sys.argv[1:5]
    shutil.rmtree(scratch, ignore_errors=True)
    subprocess.run([cmake, "-S", source, "-B", scratch, "-G", generator, "-DVXM_BUILD_TESTS=OFF"],
                   check=True, stdout=subprocess.DEVNULL)
    # The generated dispatch header is included by the runtime and the game.
    subprocess.run([cmake, "--build", scratch, "--target", "vxm_dispatch_gen"], check=True,
                   stdout=subprocess.DEVNULL)
    with open(os.path.join(scratch, "compile_commands.json"), encoding="utf-8") as f:
        commands = json.load(f)
    tests = os.path.join(os.path.realpath(source), "tests") + os.sep
    # Sources generated at build time (the embedded fonts) are not there yet.
    built = os.path.realpath(scratch) + os.sep
    commands = [e for e in commands if not os.path.realpath(e["file"]).startswith(built)]

    def preprocess(entry):
        args = entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])
        # Drop the output, keep every flag and include folder; stop after the preprocessor.
        out, skip = [], False
        for a in args:
            if skip:
                skip = False
                continue
            if a == "-o":
                skip = True
                continue
            if a == "-c":
                continue
            out.append(a)
        r = subprocess.run(out + ["-E", "-o", os.devnull], cwd=entry["directory"],
                           stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        return entry["file"], r.returncode, r.stderr

    failures = []
    in_tests = [e["file"] for e in commands if os.path.realpath(e["file"]).startswith(tests)]
    with ThreadPoolExecutor(max_workers=min(8, os.cpu_count() or 1)) as pool:
        for name, code, err in pool.map(preprocess, commands):
            if code != 0:
                failures.append(f"{name}:\n{err.strip()}")
    for name in in_tests:
        print(f"compiled from the test tree: {name}")
    for f in failures:
        print(f)
    print(f"{len(commands)} files, {len(failures)} that do not find their headers")
    shutil.rmtree(scratch, ignore_errors=True)
    return 1 if failures or in_tests else 0


if __name__ == "__main__":
    sys.exit(main())
