#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Porkar team
# SPDX-License-Identifier: GPL-3.0-or-later
"""No visible text is left untranslated.

usage: translations_check.py --lupdate LUPDATE --ts SHIPPED.ts --source-root DIR -- LUPDATE_ARGS...

1. lupdate reads the sources afresh: every text it finds is in the shipped
   translators' file with an English translation that is neither empty nor
   the Japanese source.
2. No Japanese string literal in the game's code escapes the markers
   (lang::Tr, lang::TrNoop), except the few that are names shown as they are.
"""

import argparse
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

# Literals that are shown the same in every language, by file.
VERBATIM = {
    "platform/Fonts.h": {"ＭＳ Ｐゴシック"},           # a font family's name
    "ui/Menus.cpp": {"言語 / Language(&G)", "日本語(&J)"},  # the languages' own names
    "compose/Pack.cpp": {"ポルカラ"},  # the author's name
    "lang/Version.h": {" (ポルカラ) "},  # the game's name beside a program's in --version
}
SCANNED = ("lang", "files", "play", "train", "compose", "ui", "platform", "app")
JAPANESE = re.compile(r"[\u3000-\u30ff\u4e00-\u9fff\uff00-\uffef]")
LITERAL = re.compile(r'"((?:[^"\\]|\\.)*)"')
MARKED = re.compile(r'(?:\bTr|\bTrNoop)\(\s*"[^"]*",\s*$')


def messages(path):
    found = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            found[(name, message.findtext("source"))] = message.find("translation")
    return found


def check_catalogue(args, failures):
    with tempfile.TemporaryDirectory() as tmp:
        fresh = os.path.join(tmp, "fresh.ts")
        subprocess.run([args.lupdate, "-silent", *args.lupdate_args, "-ts", fresh], cwd=args.source_root,
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wanted = messages(fresh)
    shipped = messages(args.ts)
    if not wanted:
        failures.append("lupdate found no texts at all")
    for (context, source), _ in sorted(wanted.items()):
        translation = shipped.get((context, source))
        text = translation.text if translation is not None else None
        where = f"{context}: {source!r}"
        if translation is None:
            failures.append(f"{where} is not in {os.path.basename(args.ts)} (run the update_translations target)")
        elif translation.get("type") in ("unfinished", "vanished", "obsolete") or not text:
            failures.append(f"{where} has no English translation")
        elif text == source or JAPANESE.search(text.replace("ポルカラ", "")):
            failures.append(f"{where} is translated as Japanese: {text!r}")
    for key in sorted(set(shipped) - set(wanted)):
        failures.append(f"{key[0]}: {key[1]!r} is translated but no longer in the code")


def without_comment(line):
    """The line up to a // that is not inside a string literal."""
    inside = False
    i = 0
    while i < len(line):
        c = line[i]
        if inside and c == "\\":
            i += 2
            continue
        if c == '"':
            inside = not inside
        elif not inside and line.startswith("//", i):
            return line[:i]
        i += 1
    return line


def check_literals(root, failures):
    for folder in SCANNED:
        for dirpath, _, names in os.walk(os.path.join(root, folder)):
            for name in sorted(names):
                if not name.endswith((".cpp", ".h", ".in")):
                    continue
                path = os.path.join(dirpath, name)
                rel = os.path.relpath(path, root)
                for number, line in enumerate(open(path, encoding="utf-8"), 1):
                    code = without_comment(line)
                    for m in LITERAL.finditer(code):
                        text = m.group(1)
                        if not JAPANESE.search(text) or text in VERBATIM.get(rel, ()):
                            continue
                        if not MARKED.search(code[:m.start()]):
                            failures.append(f"{rel}:{number}: {text!r} is shown without translation")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--lupdate", required=True)
    parser.add_argument("--ts", required=True)
    parser.add_argument("--source-root", required=True)
    parser.add_argument("lupdate_args", nargs="*")
    args = parser.parse_args()
    failures = []
    check_catalogue(args, failures)
    check_literals(args.source_root, failures)
    for f in failures:
        print(f"FAIL {f}", file=sys.stderr)
    if not failures:
        print("every text has its English translation")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
