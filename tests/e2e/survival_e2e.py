#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Porkar team
# SPDX-License-Identifier: GPL-3.0-or-later
"""End-to-end scenarios of a game that dies or meets files that are no files:
a solve is in the progress file the moment it is made, and nothing the game
or its update opens can hold them.

usage: survival_e2e.py SCENARIO --game PORKAR21 --check PORKAR21-CHECK --assets DIR --build DIR

Runs on the harness of porkar_e2e.py: its own Xvfb, temporary folder and
processes, all ended by id.
"""

import os
import signal
import stat
import subprocess
import sys

import porkar_e2e as e2e


def solve(s, game):
    """Plays problem 1's solution and waits for the bow."""
    e2e.play_solution(s, s.solution(1))
    e2e.poll("the bowing face", lambda: s.face(s.screen()) == 4)


def check_solved(s):
    words = s.progress()
    e2e.check(words[1] in e2e.today_texts(), f"problem 1's line holds {words[1]!r}, not today's date")
    e2e.check(all(w == e2e.UNSOLVED for w in words[2:]), "other problems changed: " + " ".join(words[2:]))


def scenario_killed(s):
    """SIGKILL right after the solve: no way out ran, the date is saved."""
    game = s.start_game()
    solve(s, game)
    game.kill()
    s.wait_exit(game)
    check_solved(s)


def scenario_dead_display(s):
    """The X server goes away after the solve: the date is saved."""
    game = s.start_game()
    solve(s, game)
    s.xvfb.terminate()
    s.xvfb.wait(10)
    status = s.wait_exit(game)
    print(f"the game ended with status {status} when its display went away")
    check_solved(s)


def scenario_fifo_sound(s):
    """A FIFO as the wave file with the sound on: every stone is answered and
    SIGTERM ends the game at once."""
    os.remove(s.path("PORKAR21.wav"))
    os.mkfifo(s.path("PORKAR21.wav"))
    e2e.check(open(s.path(e2e.PROGRESS)).readline().strip() == e2e.UNSOLVED, "the sound is not on")
    game = s.start_game()
    solve(s, game)
    game.send_signal(signal.SIGTERM)
    e2e.check(s.wait_exit(game) == 0, "SIGTERM did not end the game with status 0")
    check_solved(s)


def scenario_fifo_settings(s):
    """A FIFO as the settings file: the window shows, the game plays and quits."""
    folder = os.path.join(s.folder, "config", "porkar21")
    os.makedirs(folder)
    settings = os.path.join(folder, "porkar21.ini")
    os.mkfifo(settings)
    game = s.start_game()
    solve(s, game)
    s.press_button(1, 1)
    e2e.check(s.wait_exit(game) == 0, "quitting failed")
    check_solved(s)
    e2e.check(stat.S_ISFIFO(os.lstat(settings).st_mode), "the FIFO was replaced")


def install(s):
    prefix = os.path.join(s.folder, "prefix")
    subprocess.run(["cmake", "--install", s.args.build, "--prefix", prefix], check=True, capture_output=True)
    shipped = next(os.path.join(d, e2e.PROBLEMS) for d, _, names in os.walk(prefix) if e2e.PROBLEMS in names)
    return [os.path.join(prefix, "games", "porkar21-launch")], shipped


def scenario_update_while_running(s):
    """A second launcher start with a new collection while a game runs: the
    running game's folder is left alone, the second game says that one runs,
    and the next start after the first game's end brings the update with
    the solve carried over."""
    launch, shipped = install(s)
    data_home = os.path.join(s.folder, "data")
    player = os.path.join(data_home, "porkar21")
    env = {"XDG_DATA_HOME": data_home}
    first = s.start_game(launch, **env)
    mode = stat.S_IMODE(os.stat(player).st_mode)
    e2e.check(mode == 0o700, f"the player's folder has mode {mode:o}")
    for name in (e2e.PROBLEMS, e2e.PROGRESS):
        mode = stat.S_IMODE(os.stat(os.path.join(player, name)).st_mode)
        e2e.check(mode == 0o600, f"the player's {name} has mode {mode:o}")
    solve(s, first)

    # The new collection: the same problems, the first two swapped.
    words = open(shipped, "rb").read().split()
    with open(shipped, "wb") as f:
        f.write(b"\n".join(words[226:452] + words[:226] + words[452:]) + b"\n")
    before = {n: open(os.path.join(player, n), "rb").read() for n in (e2e.PROBLEMS, e2e.PROGRESS)}
    second = s.start(launch, **env)
    box = e2e.poll("the already-running message", lambda: s.find_windows("porkar21"))[0]
    s.xdotool("windowfocus", box)
    s.xdotool("key", "Return")
    e2e.check(s.wait_exit(second) == 0, "the second start did not end with status 0")
    e2e.check(first.poll() is None, "the first game ended")
    for name, data in before.items():
        e2e.check(open(os.path.join(player, name), "rb").read() == data, f"{name} changed under the running game")
    e2e.check(not os.path.exists(os.path.join(player, e2e.PROBLEMS + ".old")), "an update ran under the game")

    s.press_button(1, 1)
    e2e.check(s.wait_exit(first) == 0, "quitting the first game failed")
    third = s.start_game(launch, **env)
    e2e.check(open(os.path.join(player, e2e.PROBLEMS), "rb").read() == open(shipped, "rb").read(),
              "the update did not run once the folder was free")
    words = open(os.path.join(player, e2e.PROGRESS)).read().split()
    e2e.check(words[2] in e2e.today_texts() and words[1] == e2e.UNSOLVED,
              f"the solve did not follow its problem to number 2: {words[:3]}")
    s.press_button(1, 1)
    e2e.check(s.wait_exit(third) == 0, "quitting the updated game failed")


SCENARIOS = {
    "killed": scenario_killed,
    "dead_display": scenario_dead_display,
    "fifo_sound": scenario_fifo_sound,
    "fifo_settings": scenario_fifo_settings,
    "update_while_running": scenario_update_while_running,
}

if __name__ == "__main__":
    sys.exit(e2e.main(SCENARIOS))
