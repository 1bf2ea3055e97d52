#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Porkar team
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks of the Debian package as a packager or a user on another machine meets it.

usage: check_package.py build BUILD_DIR OUT_DIR   make the package with CPack into OUT_DIR
       check_package.py depends OUT_DIR           Depends covers every library the programs link
       check_package.py lintian OUT_DIR           lintian finds no error or warning
       check_package.py metainfo OUT_DIR          the installed AppStream file and desktop entry validate
       check_package.py help OUT_DIR              every picture an installed help page shows is beside it
"""

import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile


class Failure(Exception):
    pass


def run(*command, **kw):
    return subprocess.run(command, check=True, capture_output=True, text=True, **kw).stdout


def the_package(out):
    found = glob.glob(os.path.join(out, "*.deb"))
    if len(found) != 1:
        raise Failure(f"expected one package in {out}, found {found}")
    return found[0]


def field(deb, name):
    return run("dpkg-deb", "-f", deb, name).strip()


def names(relation):
    """Package names of a Depends-style field, alternatives included."""
    return {re.split(r"[\s(:]", alt.strip())[0] for part in relation.split(",") for alt in part.split("|")
            if alt.strip()}


def owner(path):
    """The installed package holding a library file, trying the merged-/usr twin too."""
    real = os.path.realpath(path)
    candidates = [path, real]
    for p in (path, real):
        if p.startswith("/usr/lib/"):
            candidates.append(p[len("/usr"):])
        elif p.startswith("/lib/"):
            candidates.append("/usr" + p)
    for c in candidates:
        r = subprocess.run(["dpkg", "-S", c], capture_output=True, text=True)
        if r.returncode == 0:
            return r.stdout.split(":", 1)[0].split(",")[0].strip()
    raise Failure(f"no installed package holds {path}")


def build(build_dir, out):
    shutil.rmtree(out, ignore_errors=True)
    run("cpack", "--config", os.path.join(build_dir, "CPackConfig.cmake"), "-G", "DEB", "-B", out)
    the_package(out)


def depends(out):
    deb = the_package(out)
    info = run("dpkg-deb", "-I", deb)
    for name in ("Depends", "Recommends", "Maintainer", "Homepage"):
        if not re.search(rf"^ {name}: \S", info, re.M):
            raise Failure(f"dpkg-deb -I shows no {name}:\n{info}")
    declared = names(field(deb, "Depends"))
    recommended = names(field(deb, "Recommends"))
    for needed in ("fonts-ipafont-gothic", "qt6-translations-l10n"):
        if needed not in declared:
            raise Failure(f"Depends lacks {needed}")
    for wanted in ("pulseaudio", "qt6-wayland"):
        if wanted not in recommended:
            raise Failure(f"Recommends lacks {wanted}")
    with tempfile.TemporaryDirectory() as root:
        run("dpkg-deb", "-x", deb, root)
        programs = [p for d in ("usr/bin", "usr/games") for p in glob.glob(os.path.join(root, d, "*"))
                    if run("file", "-b", p).startswith("ELF")]
        if len(programs) < 2:
            raise Failure(f"the package holds {len(programs)} programs")
        missing = {}
        for program in programs:
            needed = re.findall(r"\(NEEDED\)\s+Shared library: \[(.+)\]", run("readelf", "-d", program))
            listed = run("ldd", program)
            resolved = dict(re.findall(r"^\s*(\S+) => (/\S+)", listed, re.M))
            # The dynamic loader is listed by its path alone.
            resolved.update((os.path.basename(p), p) for p in re.findall(r"^\s*(/\S+) \(0x", listed, re.M))
            for lib in needed:
                if lib not in resolved:
                    raise Failure(f"ldd does not resolve {lib} of {os.path.basename(program)}")
                package = owner(resolved[lib])
                if package not in declared:
                    missing.setdefault(package, []).append(f"{os.path.basename(program)}: {lib}")
        if missing:
            raise Failure(f"Depends ({', '.join(sorted(declared))}) lacks {missing}")
        print(f"{len(programs)} programs; Depends covers every linked library")


def lintian(out):
    deb = the_package(out)
    r = subprocess.run(["lintian", "--fail-on", "error,warning", "--display-level", ">=warning", deb],
                       capture_output=True, text=True)
    print(r.stdout + r.stderr)
    if r.returncode != 0:
        raise Failure("lintian reports errors or warnings")


def metainfo(out):
    deb = the_package(out)
    with tempfile.TemporaryDirectory() as root:
        run("dpkg-deb", "-x", deb, root)
        found = glob.glob(os.path.join(root, "usr/share/metainfo/*.metainfo.xml"))
        if len(found) != 1:
            raise Failure(f"expected one metainfo file, found {found}")
        print(run("appstreamcli", "validate", "--no-net", "--explain", found[0]))
        print(run("desktop-file-validate", *glob.glob(os.path.join(root, "usr/share/applications/*.desktop"))))


def help_pages(out):
    deb = the_package(out)
    with tempfile.TemporaryDirectory() as root:
        run("dpkg-deb", "-x", deb, root)
        pages = glob.glob(os.path.join(root, "usr/share/porkar21/*.html"))
        if len(pages) != 2:
            raise Failure(f"expected the two help pages, found {pages}")
        for page in pages:
            pictures = re.findall(r'<img src="([^"]+)"', open(page, encoding="utf-8").read())
            if not pictures:
                raise Failure(f"{os.path.basename(page)} shows no picture")
            missing = [p for p in pictures if not os.path.isfile(os.path.join(os.path.dirname(page), p))]
            if missing:
                raise Failure(f"{os.path.basename(page)} shows pictures not installed: {missing}")
        print(f"{len(pages)} help pages; every picture they show is installed beside them")


def main():
    command, *args = sys.argv[1:]
    try:
        {"build": build, "depends": depends, "lintian": lintian, "metainfo": metainfo,
         "help": help_pages}[command](*args)
    except (Failure, subprocess.CalledProcessError) as e:
        detail = getattr(e, "stdout", "") or ""
        print(f"FAIL {command}: {e}\n{detail}{getattr(e, 'stderr', '') or ''}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
