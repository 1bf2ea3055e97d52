#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Porkar team
# SPDX-License-Identifier: GPL-3.0-or-later
"""End-to-end scenarios of collections: a folder named on the command line is
played and saved in place of the working folder; the game in English; a
folder an update left half switched, opened from the recent list.

usage: collection_e2e.py SCENARIO --game PORKAR21 --check PORKAR21-CHECK --assets DIR --build DIR

Runs on the harness of porkar_e2e.py: its own Xvfb, temporary folder and
processes, all ended by id.
"""

import os
import shutil
import subprocess
import sys

import porkar_e2e as e2e


def scenario_folder_argument(s):
    """`porkar21 DIR` from an empty working folder plays DIR's problem 1, makes
    its progress file and saves the solve there; the working folder stays empty."""
    moves = s.solution(1)
    pack = os.path.join(s.folder, "pack")
    os.mkdir(pack)
    shutil.copy(os.path.join(s.args.assets, e2e.PROBLEMS), pack)
    for name in os.listdir(s.game_dir):
        os.remove(s.path(name))
    game = s.start_game([s.args.game, pack])
    e2e.check(s.board_matches(s.screen(), 1), "DIR's problem 1 is not on the board")
    e2e.play_solution(s, moves)
    e2e.poll("the bowing face", lambda: s.face(s.screen()) == 4)
    s.press_button(1, 1)
    e2e.check(s.wait_exit(game) == 0, "quitting failed")
    words = open(os.path.join(pack, e2e.PROGRESS)).read().split()
    e2e.check(len(words) == len(s.problems) + 1, f"DIR's progress file has {len(words)} words")
    e2e.check(words[1] in e2e.today_texts(), f"problem 1's line holds {words[1]!r}, not today's date")
    e2e.check(os.listdir(s.game_dir) == [], f"the working folder holds {os.listdir(s.game_dir)}")


def scenario_english(s):
    """`porkar21 --language en` opens in a window named in English; problem 1 is
    solved by clicks and the game left with the fourth button (Quit), the date
    saved as ever. Without the option the next run is Japanese again."""
    moves = s.solution(1)
    game = s.start_game([s.args.game, "--language", "en"], title="Porkar Ver2.1")
    e2e.check(s.board_matches(s.screen(), 1), "problem 1 is not on the board")
    e2e.play_solution(s, moves)
    e2e.poll("the bowing face", lambda: s.face(s.screen()) == 4)
    s.press_button(1, 1)
    e2e.check(s.wait_exit(game) == 0, "quitting failed")
    words = s.progress()
    e2e.check(words[1] in e2e.today_texts(), f"problem 1's line holds {words[1]!r}, not today's date")
    e2e.check(all(w == e2e.UNSOLVED for w in words[2:]), "other problems changed")
    game = s.start_game()  # found by the Japanese name
    s.press_button(1, 1)
    e2e.check(s.wait_exit(game) == 0, "quitting the Japanese run failed")


def scenario_recent_pending_update(s):
    """A collection left by a killed update (its progress already the new
    collection's, its problems still the old, the journal beside them) opened
    from the recent list shows the new problems; a solve there is kept."""
    shipped = open(s.path(e2e.PROBLEMS), "rb").read()
    words = shipped.split()
    records = [b" ".join(words[i:i + 226]) + b"\n" for i in range(0, len(words), 226)]
    count = len(records)
    pack = os.path.join(s.folder, "pack")
    os.mkdir(pack)
    progress = (e2e.UNSOLVED + "\n").encode() * (count + 1)
    open(os.path.join(pack, e2e.PROBLEMS), "wb").write(b"".join(records[1:]))
    open(os.path.join(pack, e2e.PROGRESS), "wb").write(progress)
    open(os.path.join(pack, "PORKAR21.UPD"), "wb").write(
        b"PORKAR21 update journal\n%d %d\n" % (len(progress), len(shipped)) + progress + shipped)
    config = os.path.join(s.folder, "config", "porkar21")
    os.makedirs(config, 0o700)
    open(os.path.join(config, "porkar21.ini"), "w").write(f"[collections]\nrecent={pack}\n")
    s.write_progress(["26/01/01"] + [e2e.UNSOLVED] * (count - 1))  # the working folder opens on problem 2

    game = s.start_game()
    e2e.check(s.board_matches(s.screen(), 2), "the working folder's problem 2 is not on the board")
    s.xdotool("windowfocus", "--sync", s.window)
    s.xdotool("key", "--delay", "200", "alt+c", "1")
    e2e.poll("the new collection's problem 1", lambda: s.board_matches(s.screen(), 1))
    e2e.check(not os.path.exists(os.path.join(pack, "PORKAR21.UPD")), "the journal is still there")
    e2e.check(open(os.path.join(pack, e2e.PROBLEMS), "rb").read() == shipped, "the problems were not switched")
    e2e.play_solution(s, s.solution(1))
    e2e.poll("the bowing face", lambda: s.face(s.screen()) == 4)
    s.press_button(1, 1)
    e2e.check(s.wait_exit(game) == 0, "quitting failed")
    words = open(os.path.join(pack, e2e.PROGRESS)).read().split()
    e2e.check(len(words) == count + 1, f"the pack's progress file has {len(words)} words")
    e2e.check(words[1] in e2e.today_texts(), f"problem 1's line holds {words[1]!r}, not today's date")


def scenario_train(s):
    """Three problems from the menu 練習 (Alt+R, N), each found on the board and
    solved by clicks: each is a new one, the history holds the three solves, and
    porkar21-check train on that history rates the player above a newcomer."""
    game = s.start_game()
    played = []
    for _ in range(3):
        s.xdotool("windowfocus", "--sync", s.window)
        s.xdotool("key", "--delay", "200", "alt+r", "n")

        def trained():
            shot = s.screen()
            if s.face(shot) != 1:
                return None
            found = [n for n in range(1, len(s.problems) + 1) if s.board_matches(shot, n)]
            return found if len(found) == 1 and found[0] not in played else None
        n = e2e.poll("a new problem from the trainer", trained)[0]
        played.append(n)
        e2e.play_solution(s, s.solution(n))
        e2e.poll("the bowing face", lambda: s.face(s.screen()) == 4)
    s.press_button(1, 1)
    e2e.check(s.wait_exit(game) == 0, "quitting failed")
    history = os.path.join(s.folder, "state", "porkar21", "history")
    lines = [line.split("\t") for line in open(history).read().splitlines()]
    e2e.check([(int(f[3]), f[4]) for f in lines] == [(n, "solved") for n in played], f"the history holds {lines}")
    out = subprocess.run([s.args.check, "train", history, s.path(e2e.PROBLEMS), "--count", "1"],
                         check=True, capture_output=True, text=True).stdout
    e2e.check(int(out.split()[1]) > 1500, f"three clean solves rate {out.split()[1]}")


SCENARIOS = {
    "train": scenario_train,
    "recent_pending_update": scenario_recent_pending_update,
    "folder_argument": scenario_folder_argument,
    "english": scenario_english,
}

if __name__ == "__main__":
    sys.exit(e2e.main(SCENARIOS))
