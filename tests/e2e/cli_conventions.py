#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Porkar team
# SPDX-License-Identifier: GPL-3.0-or-later
"""Each program answers --help and --version as GNU programs do, without a
display: status 0, the usage or the version on standard output, nothing on
standard error. An unknown option of a tool is one line of error and status 2.

usage: cli_conventions.py GAME CHECK GENERATE UPDATE
"""

import os
import subprocess
import sys


def run(program, *args):
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    return subprocess.run([program, *args], capture_output=True, text=True, env=env, timeout=20)


def main():
    failures = []
    programs = sys.argv[1:5]
    for program in programs:
        name = os.path.basename(program)
        answer = run(program, "--help")
        if answer.returncode != 0 or not answer.stdout.startswith("usage: " + name) or answer.stderr:
            failures.append(f"{name} --help: status {answer.returncode}, out {answer.stdout[:60]!r}, "
                            f"err {answer.stderr[:200]!r}")
        answer = run(program, "--version")
        first = answer.stdout.splitlines()[0] if answer.stdout else ""
        if answer.returncode != 0 or not first.startswith(name + " (") or "2.1" not in first or answer.stderr:
            failures.append(f"{name} --version: status {answer.returncode}, first line {first!r}, "
                            f"err {answer.stderr[:200]!r}")
    # The game reads its other options once its display is open: only the tools here.
    for program in programs[1:]:
        name = os.path.basename(program)
        answer = run(program, "--bogus")
        if answer.returncode != 2 or answer.stdout or not answer.stderr.strip():
            failures.append(f"{name} --bogus: status {answer.returncode}, out {answer.stdout[:60]!r}")
    for f in failures:
        print("FAIL " + f, file=sys.stderr)
    if not failures:
        print("every program answers --help and --version")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
