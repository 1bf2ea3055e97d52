#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Porkar team
# SPDX-License-Identifier: GPL-3.0-or-later
"""End-to-end scenarios of the game as a citizen of the desktop: the signals
that end it, the caller's locale, and a native Wayland session.

usage: desktop_e2e.py SCENARIO --game PORKAR21 --check PORKAR21-CHECK --assets DIR

Runs on the harness of porkar_e2e.py: its own Xvfb, temporary folder and
processes, all ended by id.
"""

import os
import signal
import subprocess
import sys
import time

import porkar_e2e as e2e

def scenario_signal(s, signals):
    """A solve, then signals: the first ends the game as the quit button does, the
    rest arrive during the save and must not disturb it."""
    def send(game):
        for number in signals:
            os.kill(game.pid, number)
    e2e.solve_first_and_quit(s, send)
    e2e.check(not [n for n in os.listdir(s.game_dir) if n.startswith(e2e.PROGRESS + ".")], "a temporary file was left")


def scenario_signal_unchanged(s):
    os.utime(s.path(e2e.PROGRESS), (time.time() - 3600, time.time() - 3600))
    before = open(s.path(e2e.PROGRESS), "rb").read()
    stamp = os.stat(s.path(e2e.PROGRESS)).st_mtime_ns
    for number in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
        game = s.start_game()
        game.send_signal(number)
        status = s.wait_exit(game)
        e2e.check(status == 0, f"{signal.Signals(number).name} with nothing changed ended with status {status}")
    e2e.check(open(s.path(e2e.PROGRESS), "rb").read() == before and os.stat(s.path(e2e.PROGRESS)).st_mtime_ns == stamp,
          "an unchanged game rewrote the progress file on a signal")


def scenario_signal_animation(s):
    """SIGTERM right after the solving stone, while the reply timer runs: the game
    ends at once, the solve saved."""
    game = s.start_game()
    moves = s.solution(1)
    e2e.play_solution(s, moves[:-1])
    e2e.poll("White's last reply", lambda: s.face(s.screen()) == (2 if (len(moves) - 1) % 2 else 1))
    s.press_point(moves[-1])
    e2e.poll("the solving stone", lambda: s.stone_at(s.screen(), moves[-1]) == "X", interval=0.02)
    game.send_signal(signal.SIGTERM)
    e2e.check(s.wait_exit(game) == 0, "SIGTERM during the animation did not end the game with status 0")
    e2e.check(s.progress()[1] in e2e.today_texts(), "the solve made during the animation was not saved")


def scenario_locale(s):
    """Both title properties are right whatever the caller's locale, and a game runs."""
    def check_titles_and_quit(game):
        for prop in ("_NET_WM_NAME", "WM_NAME"):
            e2e.check(s.title(s.window, prop) == e2e.TITLE, f"{prop} reads {s.title(s.window, prop)!r}")
        s.press_button(1, 1)
    e2e.solve_first_and_quit(s, check_titles_and_quit)


# --- Wayland ------------------------------------------------------------------
#
# Under Wayland the compositor places the window (the game's own place is
# only a wish that Qt cannot pass on), Qt draws the title bar itself, and there
# is no WM_NAME; the game needs nothing else. The headless compositor has no
# input, so a solve is played in a compositor nested in the test's X server,
# whose window takes xdotool's presses and shows in screenshots. Its kiosk
# shell has no panel whose launcher a stray press could start, and gives the
# window the whole output: the game lays itself out to that height.

SOCKET = "porkar-wayland"


def start_compositor(s, nested):
    backend = ["--backend=x11-backend.so", "--use-pixman", "--width=1024", "--height=768"] if nested \
        else ["--backend=headless-backend.so"]
    env = dict(os.environ, XDG_RUNTIME_DIR=s.runtime, DISPLAY=s.display)
    env.pop("WAYLAND_DISPLAY", None)
    with open(os.path.join(s.folder, "weston.log"), "a") as log:
        s.processes.append(subprocess.Popen(["weston", *backend, "--shell=kiosk-shell.so", f"--socket={SOCKET}",
                                             "--idle-time=0", "--no-config"], env=env, stdout=log, stderr=log))
    e2e.poll("the compositor's socket", lambda: os.path.exists(os.path.join(s.runtime, SOCKET)))


def start_wayland_game(s, **env):
    # No X display at all: the game must not fall back to X11 or XWayland.
    return s.start(WAYLAND_DISPLAY=SOCKET, QT_QPA_PLATFORM="wayland", DISPLAY="", **env)


def find_board(s):
    """Places the client area from the board's yellow square on the screen."""
    shot = e2e.Screen(s.display)
    # The board's top row inside its frame is the first long yellow line: the
    # stone boxes are narrower and the icon in the title bar is small.
    run = bytes(e2e.YELLOW) * 200
    first = shot.data.find(run)
    while first >= 0 and first % 3:
        first = shot.data.find(run, first + 1)
    if first < 0:
        return None
    x, y = first // 3 % shot.width, first // 3 // shot.width
    length = 0
    while y + length < len(shot.data) // 3 // shot.width and shot.pixel(x, y + length) == e2e.YELLOW:
        length += 1
    c = round((length + 2) / 16)
    if c < 10:
        return None
    # The yellow starts one pixel inside the board's frame at (c, c).
    s.placed = (x - c - 1, y - c - 1, 17 * c)
    shot = s.screen()
    return s.board_matches(shot, 1) and s.face(shot) == 1


def scenario_wayland_headless(s):
    """The game runs on a headless compositor and ends on SIGTERM, writing nothing."""
    start_compositor(s, nested=False)
    before = open(s.path(e2e.PROGRESS), "rb").read()
    stamp = os.stat(s.path(e2e.PROGRESS)).st_mtime_ns
    game = start_wayland_game(s, WAYLAND_DEBUG="1")
    log = os.path.join(s.folder, "game.log")

    def shown():
        text = open(log, "rb").read()
        titled = text.find(b'set_title("' + e2e.TITLE.encode() + b'")')
        return titled >= 0 and b"attach(" in text[titled:] and b"commit()" in text[titled:]
    e2e.poll("the titled window's first frame", shown)
    game.send_signal(signal.SIGTERM)
    status = s.wait_exit(game)
    e2e.check(status == 0, f"SIGTERM on Wayland ended with status {status}")
    e2e.check(open(s.path(e2e.PROGRESS), "rb").read() == before
              and os.stat(s.path(e2e.PROGRESS)).st_mtime_ns == stamp, "an unchanged game wrote its progress")


def scenario_wayland_solve(s):
    """A solve played natively on Wayland, then SIGTERM: the date is saved."""
    start_compositor(s, nested=True)
    game = start_wayland_game(s)
    e2e.poll("the board of problem 1", lambda: find_board(s))
    e2e.play_solution(s, s.solution(1))
    e2e.poll("the bowing face", lambda: s.face(s.screen()) == 4)
    game.send_signal(signal.SIGTERM)
    status = s.wait_exit(game)
    e2e.check(status == 0, f"SIGTERM on Wayland ended with status {status}")
    words = s.progress()
    e2e.check(words[1] in e2e.today_texts(), f"problem 1's line holds {words[1]!r}, not today's date")


SCENARIOS = {
    "signal_term": lambda s: scenario_signal(s, [signal.SIGTERM] + [signal.SIGTERM, signal.SIGINT, signal.SIGHUP] * 3),
    "signal_int": lambda s: scenario_signal(s, [signal.SIGINT]),
    "signal_hup": lambda s: scenario_signal(s, [signal.SIGHUP]),
    "signal_unchanged": scenario_signal_unchanged,
    "signal_animation": scenario_signal_animation,
    "locale": scenario_locale,
    "wayland_headless": scenario_wayland_headless,
    "wayland_solve": scenario_wayland_solve,
}

if __name__ == "__main__":
    sys.exit(e2e.main(SCENARIOS))
