#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Porkar team
# SPDX-License-Identifier: GPL-3.0-or-later
"""End-to-end scenarios of the help for a stuck player and of keyboard play.

usage: help_e2e.py SCENARIO --game PORKAR21 --check PORKAR21-CHECK --assets DIR

Runs on the harness of porkar_e2e.py: its own Xvfb, temporary folder and
processes, all ended by id.
"""

import sys

import porkar_e2e as e2e
from porkar_e2e import check, poll, play_solution, today_texts

HINT_RED = (224, 0, 0)


def focus_game(s):
    s.xdotool("windowactivate", "--sync", s.window)
    s.xdotool("windowfocus", "--sync", s.window)


def scenario_help(s):
    """A wrong first stone taken back, a hint, then the solve by clicks."""
    game = s.start_game()
    key = s.solution(1)
    wrong = next(p for p, code in sorted(s.problems[0].items()) if code == 0 and p not in key)
    s.press_point(wrong)
    poll("White's reply", lambda: s.face(s.screen()) == 2)
    focus_game(s)
    s.xdotool("key", "ctrl+z")
    poll("the stone taken back", lambda: s.stone_at(s.screen(), wrong) == "." and s.face(s.screen()) == 1)
    check(s.board_matches(s.screen(), 1), "undo did not give problem 1's position back")
    s.xdotool("key", "ctrl+h")
    c, r = s.step(), int(s.client_height() * 0.5 / 18)
    # The inner of the mark's two red rings, right of the point.
    ring = ((key[0][0] + 1) * c + r - 2, (key[0][1] + 1) * c)
    poll("the hint's mark on the key", lambda: s.screen().client(*ring) == HINT_RED)
    play_solution(s, key)
    poll("the bowing face", lambda: s.face(s.screen()) == 4)
    s.press_button(1, 1)
    check(s.wait_exit(game) == 0, "quit failed")
    check(s.progress()[1] in today_texts(), f"problem 1's line holds {s.progress()[1]!r}, not today's date")


def scenario_keyboard(s):
    """Problem 1 solved with the arrow keys and Enter alone."""
    game = s.start_game()
    focus_game(s)
    at = (8, 8)
    s.xdotool("key", "Up")  # the first arrow only shows the cursor
    moves = s.solution(1)
    for i, move in enumerate(moves):
        keys = ["Right" if move[0] > at[0] else "Left"] * abs(move[0] - at[0])
        keys += ["Down" if move[1] > at[1] else "Up"] * abs(move[1] - at[1])
        s.xdotool("key", "--delay", "30", *keys, "Return")
        at = move
        poll(f"Black's stone at {move}", lambda: s.stone_at(s.screen(), move) == "X")
        if i + 1 < len(moves):
            expected = 2 if (i + 1) % 2 else 1
            poll("White's reply", lambda: s.face(s.screen()) == expected)
    poll("the bowing face", lambda: s.face(s.screen()) == 4)
    s.press_button(1, 1)
    check(s.wait_exit(game) == 0, "quit failed")
    check(s.progress()[1] in today_texts(), "the keyboard solve was not recorded")


SCENARIOS = {
    "help": scenario_help,
    "keyboard": scenario_keyboard,
}

if __name__ == "__main__":
    sys.exit(e2e.main(SCENARIOS))
