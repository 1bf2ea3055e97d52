#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Porkar team
# SPDX-License-Identifier: GPL-3.0-or-later
"""End-to-end scenarios: the real game in its own Xvfb, driven by xdotool.

usage: porkar_e2e.py SCENARIO --game PORKAR21 --check PORKAR21-CHECK --assets DIR

Each run starts its own X server and game processes, works in its own temporary
folder and ends every process it started, by id, whatever happens.

Windows are found by their class and their _NET_WM_NAME read as UTF-8 bytes,
so the caller's locale does not matter. Waits are long enough for a loaded
machine (PORKAR_E2E_WAIT scales them) and end at once when the game has ended.
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

CLIENT_HEIGHT = 333
YELLOW = (255, 255, 0)
BLACK = (0, 0, 0)
WHITE = (255, 255, 255)
PROGRESS = "PORKAR21.DAT"
PROBLEMS = "PORKAR21.REN"
UNSOLVED = "--------"
TITLE = "ポルカラVer2.1"
WAIT = 60.0 * float(os.environ.get("PORKAR_E2E_WAIT", "1"))
# The processes whose end makes every wait fail at once.
watched = []

class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def poll(what, probe, timeout=WAIT, interval=0.1, watch=True):
    """Calls probe until it gives a true value, which is returned. Fails at once
    when a watched game has ended (unless watch is false)."""
    deadline = time.monotonic() + timeout
    while True:
        value = probe()
        if value:
            return value
        ended = [p for p in watched if p.poll() is not None] if watch else []
        if ended:
            raise Failure(f"the game ended with status {ended[0].returncode} while waiting for {what}")
        if time.monotonic() > deadline:
            raise Failure(f"timed out after {timeout:.0f} s waiting for {what}")
        time.sleep(interval)


def settled(what, capture, timeout=WAIT):
    """Captures until two captures in a row agree, and gives that capture."""
    last = [None]

    def probe():
        now = capture()
        same, last[0] = now == last[0], now
        return now if same else None
    return poll(what, probe, timeout, interval=0.2)


def read_problems(path):
    """The cell codes of every problem: list of dicts (x, y) -> code."""
    words = open(path, "rb").read().split()
    problems = []
    i = 0
    while i < len(words):
        values = [int(w) for w in words[i + 1 : i + 226]]
        problems.append({(k % 15 + 1, k // 15 + 1): v for k, v in enumerate(values)})
        i += 226
    return problems


def point_name(name):
    """"H8" -> (8, 8), "A1" -> (1, 15): renju notation, rows counted from the bottom;
    the board's y counts from the top."""
    return ord(name[0]) - ord("A") + 1, 16 - int(name[1:])


class Screen:
    """A screenshot of the whole X screen with pixel reads."""

    def __init__(self, display, origin=(0, 0), step=0):
        self.origin = origin
        self.step = step
        ppm = subprocess.run(["import", "-display", display, "-window", "root", "-depth", "8", "ppm:-"],
                             check=True, capture_output=True).stdout
        header = re.match(rb"P6\s+(\d+)\s+(\d+)\s+(\d+)\s", ppm)
        self.width = int(header.group(1))
        self.data = ppm[header.end():]

    def __eq__(self, other):
        return isinstance(other, Screen) and (self.data, self.origin) == (other.data, other.origin)

    def pixel(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.data[i:i + 3])

    def region(self, left, top, width, height):
        return [self.pixel(left + i, top + j) for j in range(height) for i in range(width)]

    def client(self, x, y):
        """A pixel of the game window's client area."""
        return self.pixel(self.origin[0] + x, self.origin[1] + y)

    def client_region(self, left, top, width, height):
        return self.region(self.origin[0] + left, self.origin[1] + top, width, height)


class Session:
    """One X server, a game folder and the game processes of one scenario."""

    def __init__(self, args):
        self.args = args
        self.folder = tempfile.mkdtemp(prefix="porkar-e2e-")
        self.runtime = os.path.join(self.folder, "run")
        os.mkdir(self.runtime, 0o700)
        self.game_dir = os.path.join(self.folder, "game")
        os.mkdir(self.game_dir)
        self.processes = []
        for name in (PROBLEMS, PROGRESS, "PORKAR21.wav", "Porkar21.html", "Porkar21.en.html"):
            shutil.copy(os.path.join(args.assets, name), self.game_dir)
        self.problems = read_problems(self.path(PROBLEMS))
        self.window = None
        self.menu = 0
        self.placed = None  # (left, top, height) of the client area where no X window tells it
        self.faces = {}
        read_end, write_end = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24", "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as f:
            number = f.readline().strip()
        check(number, "Xvfb did not start")
        self.display = ":" + number
        # The game starts only once the server takes connections.
        poll("the X server", lambda: subprocess.run(["xdpyinfo", "-display", self.display], capture_output=True)
             .returncode == 0, watch=False)

    def path(self, name):
        return os.path.join(self.game_dir, name)

    def write_progress(self, lines, sound=UNSOLVED):
        with open(self.path(PROGRESS), "w") as f:
            f.write("".join(w + "\n" for w in [sound] + lines))

    def progress(self):
        return open(self.path(PROGRESS)).read().split()

    def close(self):
        for p in self.processes:
            if p.poll() is None:
                p.kill()
                p.wait()
        # Xvfb ended by SIGKILL leaves its lock and socket in /tmp behind, and two
        # servers starting at once may then both take that display: end it cleanly.
        self.xvfb.terminate()
        try:
            self.xvfb.wait(10)
        except subprocess.TimeoutExpired:
            self.xvfb.kill()
            self.xvfb.wait()
        shutil.rmtree(self.folder, ignore_errors=True)

    # --- processes and windows -------------------------------------------

    def env(self):
        # The player's settings of the machine stay out of the picture.
        env = dict(os.environ, DISPLAY=self.display, XDG_RUNTIME_DIR=self.runtime, QT_QPA_PLATFORM="xcb",
                   XDG_CONFIG_HOME=os.path.join(self.folder, "config"),
                   XDG_STATE_HOME=os.path.join(self.folder, "state"),
                   XDG_DATA_HOME=os.path.join(self.folder, "data"))
        env.pop("PULSE_SERVER", None)
        return env

    def start(self, command=None, **env):
        with open(os.path.join(self.folder, "game.log"), "a") as log:
            p = subprocess.Popen(command or [self.args.game], cwd=self.game_dir, env=dict(self.env(), **env),
                                 stdout=log, stderr=log)
        self.processes.append(p)
        watched.append(p)
        return p

    def xdotool(self, *words):
        r = subprocess.run(["xdotool", *map(str, words)], env=self.env(), capture_output=True, text=True)
        return r.stdout.split() if r.returncode == 0 else []

    def title(self, window, prop="_NET_WM_NAME"):
        """A window's title property as text. _NET_WM_NAME is read as its bytes; the
        legacy WM_NAME (compound text or Latin-1) is converted by xprop in a UTF-8 locale."""
        if prop == "_NET_WM_NAME":
            out = subprocess.run(["xprop", "-id", window, "-f", prop, "8x", prop], env=self.env(),
                                 capture_output=True, text=True).stdout
            return bytes(int(h, 16) for h in re.findall(r"0x([0-9a-f]+)", out.split("=", 1)[-1])).decode(
                "utf-8", "replace")
        out = subprocess.run(["xprop", "-id", window, "-notype", prop], env=dict(self.env(), LC_ALL="C.UTF-8"),
                             capture_output=True).stdout.decode("utf-8", "replace")
        found = re.search(r'= "(.*)"$', out.strip())
        return found.group(1) if found else None

    def find_windows(self, title, prefix=False):
        """The visible windows of every game process whose title is title (or starts with it)."""
        return [w for w in self.xdotool("search", "--onlyvisible", "--class", "^porkar21$")
                if (self.title(w).startswith(title) if prefix else self.title(w) == title)]

    def geometry(self, window):
        out = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window], env=self.env(),
                             capture_output=True, text=True).stdout
        values = dict(line.split("=", 1) for line in out.split())
        return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])

    def start_game(self, command=None, title=TITLE, **env):
        """Starts the game and waits until its board is on the screen, in a
        window named title."""
        p = self.start(command, **env)
        self.window = poll("the game window", lambda: self.find_windows(title))[0]
        _, _, _, height = self.geometry(self.window)
        self.menu = height - CLIENT_HEIGHT
        check(0 <= self.menu < 60, f"unexpected window height {height}")
        # Every problem opens with the first face and its problem line.
        poll("the board", lambda: (lambda shot: shot.client(30, 30) == YELLOW and shot.client(400, 21) == YELLOW
                                   and self.face(shot) == 1
                                   and any(q != WHITE for q in self.label(shot, 1)))(self.screen()))
        return p

    def placement(self):
        """(left, top, height) of the game's client area on the screen."""
        if self.placed:
            return self.placed
        left, top, _, height = self.geometry(self.window)
        return left, top + self.menu, height - self.menu

    def client_height(self):
        return self.placement()[2]

    def step(self):
        return self.client_height() // 17

    def client(self, x, y):
        """Screen position of a client-area pixel of the game window."""
        left, top, _ = self.placement()
        return left + x, top + y

    def screen(self):
        """A screenshot that knows where the game's client area is and its grid step."""
        left, top, height = self.placement()
        return Screen(self.display, (left, top), height // 17)

    def press(self, x, y, button=1):
        sx, sy = self.client(x, y)
        self.xdotool("mousemove", "--sync", sx, sy, "click", button)

    def press_point(self, point, button=1):
        c = self.step()
        self.press((point[0] + 1) * c, (point[1] + 1) * c, button)

    def press_button(self, column, row, button=1):
        """Presses one of the four buttons: column 0 or 1, row 0 (previous, next) or 1 (retry, quit)."""
        c = self.step()
        left = int(17.5 * c) if column == 0 else 21 * c
        top = int(11.6 * c) if row == 0 else int(13.3 * c)
        self.press(left + int(3.5 * c) // 2, top + int(1.5 * c) // 2, button)

    def wait_exit(self, p, timeout=WAIT):
        poll("the game to end", lambda: p.poll() is not None, timeout, watch=False)
        if p in watched:
            watched.remove(p)
        return p.returncode

    # --- reading the picture ---------------------------------------------

    def stone_at(self, screen, point):
        """'X', 'O' or '.' from a pixel inside the stone, clear of its arc and the grid."""
        c = screen.step
        d = max(1, c // 4)
        colour = screen.client((point[0] + 1) * c - d, (point[1] + 1) * c + d)
        return {BLACK: "X", WHITE: "O", YELLOW: "."}.get(colour, "?")

    def board_matches(self, screen, n):
        """True when the board shows the stones of problem n's stored position."""
        for point, code in self.problems[n - 1].items():
            expected = "X" if code == 1 else "O" if code in (2, 9) else "."
            if self.stone_at(screen, point) != expected:
                return False
        return True

    def face(self, screen):
        """Which face picture (1 to 4, by file) the face square shows."""
        c = screen.step
        size = 6 * c
        shown = [screen.client(int(17.5 * c) + i, 3 * c + j) for j in range(0, size, 2) for i in range(0, size, 2)]
        distances = []
        for k in range(1, 5):
            if (k, size) not in self.faces:
                ppm = subprocess.run(["convert", os.path.join(self.args.assets, f"face{k}.bmp"), "-filter", "point",
                                      "-resize", f"{size}x{size}!", "-depth", "8", "ppm:-"],
                                     check=True, capture_output=True).stdout
                data = ppm[re.match(rb"P6\s+\d+\s+\d+\s+\d+\s", ppm).end():]
                self.faces[k, size] = [tuple(data[(j * size + i) * 3:(j * size + i) * 3 + 3])
                                       for j in range(0, size, 2) for i in range(0, size, 2)]
            picture = self.faces[k, size]
            distances.append(sum(p != q for p, q in zip(shown, picture)))
        return distances.index(min(distances)) + 1

    def label(self, screen, which):
        """The pixels of Label2 (which=2, the message) or Label1 (the problem line)."""
        c = screen.step
        top = int(9.2 * c) if which == 2 else int(10.4 * c)
        return tuple(screen.client_region(int(17.5 * c), top, 9 * c, c))

    # --- knowledge of the problems ---------------------------------------

    def solution(self, n):
        """Black's stones of the shortest winning line porkar21-check finds for problem n."""
        out = subprocess.run([self.args.check, "solve", self.path(PROBLEMS), str(n)],
                             check=True, capture_output=True, text=True).stdout
        lines = [[point_name(m) for m in re.findall(r"\d+\.([A-O]\d+)", line)]
                 for line in re.findall(r"^\s+[A-O]\d+: (.*)$", out, re.M)]
        check(lines, f"porkar21-check finds no win for problem {n}:\n{out}")
        return min(lines, key=len)

    def forbidden_point(self):
        """(problem, point) of the first empty point where Black's stone is forbidden."""
        for n in range(1, len(self.problems) + 1):
            out = subprocess.run([self.args.check, "show", self.path(PROBLEMS), str(n)],
                                 check=True, capture_output=True, text=True).stdout
            for row in re.findall(r"^\s*(\d+) ((?: \S){15})$", out, re.M):
                marks = row[1].split()
                for x, mark in enumerate(marks, 1):
                    if mark in "346":
                        return n, (x, 16 - int(row[0]))
        raise Failure("no problem has a forbidden point")


def today_texts():
    return {time.strftime("%y/%m/%d")}


def play_solution(s, moves):
    """Plays Black's stones, each after White's reply has been shown."""
    for i, move in enumerate(moves):
        s.press_point(move)
        poll(f"Black's stone at {move}", lambda: s.stone_at(s.screen(), move) == "X")
        if i + 1 < len(moves):
            # White answers on the second tick; the prompt face of the next move follows.
            expected = 2 if (i + 1) % 2 else 1
            poll("White's reply", lambda: s.face(s.screen()) == expected)


def solve_first_and_quit(s, way_out=None):
    """Scenario 1 on its own: returns the problem line pixels before the solve.
    way_out(game) ends the game in place of the quit button."""
    before_day = today_texts()
    game = s.start_game()
    shot = settled("the window", s.screen)
    check(s.board_matches(shot, 1), "problem 1 is not on the board at start")
    check(s.face(shot) == 1, "the opening face is not the first picture")
    message = s.label(shot, 2)
    problem_line = s.label(shot, 1)
    play_solution(s, s.solution(1))
    poll("the bowing face", lambda: s.face(s.screen()) == 4)
    shot = settled("the window", s.screen)
    check(s.label(shot, 2) != message, "the message area did not change after the solution")
    if way_out:
        way_out(game)
    else:
        s.press_button(1, 1)
    status = s.wait_exit(game)
    check(status == 0, f"the way out ended with status {status}")
    words = s.progress()
    check(words[1] in before_day | today_texts(), f"problem 1's line holds {words[1]!r}, not today's date")
    check(all(w == UNSOLVED for w in words[2:]), "other problems changed: " + " ".join(words[2:]))
    return problem_line


def scenario_solve(s):
    solve_first_and_quit(s)


def scenario_restart(s):
    unsolved_line = solve_first_and_quit(s)
    solved_progress = s.progress()
    game = s.start_game()
    shot = settled("the window", s.screen)
    check(s.board_matches(shot, 2), "problem 2, the next unsolved one, is not on the board")
    second_line = s.label(shot, 1)
    # Right press on previous steps plainly back to the solved problem 1.
    s.press_button(0, 0, button=3)
    poll("problem 1 back on the board",
         lambda: (lambda sc: s.board_matches(sc, 1) and s.label(sc, 1) != second_line)(s.screen()))
    shot = settled("the window", s.screen)
    check(s.label(shot, 1) != unsolved_line, "problem 1's line looks as it did before the solve")
    s.press_button(1, 1)
    check(s.wait_exit(game) == 0, "quit after restart failed")
    check(s.progress() == solved_progress, "an unchanged run rewrote the progress file")


def scenario_forbidden(s):
    n, point = s.forbidden_point()
    s.write_progress(["00000000"] * (n - 1) + [UNSOLVED] * (len(s.problems) - n + 1))
    game = s.start_game()
    check(s.board_matches(s.screen(), n), f"problem {n} is not on the board")
    s.press_point(point)
    shot = poll("the refusing face", lambda: (lambda sc: sc if s.face(sc) == 3 else None)(s.screen()))
    check(s.stone_at(shot, point) == "X", "the forbidden stone was not drawn")
    # The attempt is over: another empty point takes no stone.
    empty = next(p for p, code in sorted(s.problems[n - 1].items()) if code == 0 and p != point)
    s.press_point(empty)
    time.sleep(1.5)
    check(s.stone_at(s.screen(), empty) == ".", "a press after the forbidden move still played")
    s.press_button(0, 1)
    poll("the problem and the opening face back",
         lambda: (lambda sc: s.board_matches(sc, n) and s.face(sc) == 1)(s.screen()))
    s.press_point(empty)
    poll("a stone after retry", lambda: s.stone_at(s.screen(), empty) == "X")
    s.press_button(1, 1)
    check(s.wait_exit(game) == 0, "quit failed")


def scenario_second_instance(s, **second_env):
    before = open(s.path(PROGRESS), "rb").read()
    first = s.start_game()
    x, y, w, h = s.geometry(s.window)
    window_before = settled("the window", lambda: s.screen().region(x, y, w, h))
    second = s.start(**second_env)
    box = poll("the already-running message", lambda: s.find_windows("porkar21"))[0]
    check(s.find_windows(TITLE) == [s.window], "the second start opened a game window")
    s.xdotool("windowfocus", box)
    s.xdotool("key", "Return")
    status = s.wait_exit(second)
    check(status == 0, f"the second start ended with status {status}")
    check(first.poll() is None, "the first game ended")
    check(s.geometry(s.window) == (x, y, w, h), "the first window moved or changed size")
    poll("the first window unchanged", lambda: s.screen().region(x, y, w, h) == window_before)
    free = next(p for p, code in sorted(s.problems[0].items()) if code == 0)
    s.press_point(free)
    poll("the first game still playing", lambda: s.stone_at(s.screen(), free) == "X")
    s.press_button(1, 1)
    check(s.wait_exit(first) == 0, "quitting the first game failed")
    check(open(s.path(PROGRESS), "rb").read() == before, "the progress file changed without a solve")


def scenario_second_session(s):
    """A second game on the same folder from another session is refused as well."""
    other_runtime = os.path.join(s.folder, "run2")
    os.mkdir(other_runtime, 0o700)
    # A killed save's leftover goes at the start of the first game.
    leftover = s.path(PROGRESS + ".k1Lled")
    open(leftover, "w").write(UNSOLVED + "\n")
    scenario_second_instance(s, XDG_RUNTIME_DIR=other_runtime)
    check(not os.path.exists(leftover), "the leftover of a killed save is still there")


def scenario_fifo(s):
    """A FIFO in place of either file is reported, never waited on."""
    damaged = failure_box(s, lambda: open(s.path(PROGRESS), "w").write(UNSOLVED + "\n"))[0]
    os.remove(s.path(PROGRESS))
    os.mkfifo(s.path(PROGRESS))
    pixels, status, _, _ = failure_box(s, lambda: None)
    check(pixels == damaged, "a FIFO as the progress file is not reported as a damaged file")
    check(status != 0, "a load failure ended with status 0")

    shutil.copy(os.path.join(s.args.assets, PROGRESS), s.path(PROGRESS + ".new"))
    os.replace(s.path(PROGRESS + ".new"), s.path(PROGRESS))
    problems = s.path(PROBLEMS)
    missing = failure_box(s, lambda: os.rename(problems, problems + ".away"))[0]
    os.mkfifo(problems)
    pixels, _, _, _ = failure_box(s, lambda: None)
    check(pixels == missing, "a FIFO as the problem file is not reported as a missing file")
    os.remove(problems)
    os.rename(problems + ".away", problems)

    # A FIFO put in place of the progress file while the game runs: the save of
    # the solve cannot be made, and the way out says the file is not there.
    game = s.start_game()
    moves = s.solution(1)
    play_solution(s, moves[:-1])
    poll("White's last reply", lambda: s.face(s.screen()) == (2 if (len(moves) - 1) % 2 else 1))
    os.remove(s.path(PROGRESS))
    os.mkfifo(s.path(PROGRESS))
    play_solution(s, moves[-1:])
    poll("the bowing face", lambda: s.face(s.screen()) == 4)
    s.press_button(1, 1)
    box = poll("the save's message", lambda: [w for w in s.find_windows("ポルカラ") if w != s.window])[0]
    s.xdotool("windowfocus", box)
    s.xdotool("key", "Return")
    s.wait_exit(game)
    check(os.path.exists(s.path(PROGRESS)) and not os.path.isfile(s.path(PROGRESS)), "the FIFO was replaced")


def failure_box(s, damage):
    """Starts the game on damaged files; returns the box's pixels, the exit status and the board."""
    damage()
    game = s.start()
    s.window = poll("the game window", lambda: s.find_windows(TITLE))[0]
    # The box's caption is "ポルカラ"; the X title may carry the application's name after it.
    box = poll("the failure message", lambda: [w for w in s.find_windows("ポルカラ", prefix=True) if w != s.window])[0]
    s.menu = s.geometry(s.window)[3] - CLIENT_HEIGHT
    bx, by, bw, bh = s.geometry(box)
    shot = settled("the message", s.screen)
    c = shot.step
    check(shot.client(c + 2, c + 2) == YELLOW and shot.client(2 * c, 2 * c) == BLACK
          and shot.client(9 * c, 9 * c) == BLACK, "no board drawn behind the message")
    ox, oy = shot.origin
    visible = {p for p in s.problems[0] if not (bx - c <= ox + (p[0] + 1) * c < bx + bw + c
                                               and by - c <= oy + (p[1] + 1) * c < by + bh + c)}
    pixels = shot.region(bx, by, bw, bh)
    check(game.poll() is None, "the game ended before the message was closed")
    s.xdotool("windowfocus", box)
    s.xdotool("key", "Return")
    return pixels, s.wait_exit(game), shot, visible


def scenario_damaged_progress(s):
    with open(s.path(PROGRESS), "w") as f:
        f.write(UNSOLVED + "\n")  # the problems' lines are missing
    if len(s.problems) == 0:
        raise Failure("a damaged progress file needs at least one problem")
    before = open(s.path(PROGRESS), "rb").read()
    stamp = os.stat(s.path(PROGRESS)).st_mtime_ns
    damaged, status, shot, visible = failure_box(s, lambda: None)
    check(status != 0, "a load failure ended with status 0")
    stones = {p: s.stone_at(shot, p) for p in visible}
    expected = {p: "X" if s.problems[0][p] == 1 else "O" if s.problems[0][p] in (2, 9) else "." for p in visible}
    check(stones == expected, "problem 1 is not drawn behind the message")
    check(open(s.path(PROGRESS), "rb").read() == before and os.stat(s.path(PROGRESS)).st_mtime_ns == stamp,
          "the damaged progress file was touched")
    # A damaged problem file gives the same words, a missing one other words.
    problems = open(s.path(PROBLEMS), "rb").read()

    def cut_problems():
        with open(s.path(PROBLEMS), "wb") as f:
            f.write(problems[: len(problems) // 2] + b" x")
    same = failure_box(s, cut_problems)[0]
    check(same == damaged, "the damaged progress file's message is not \"データファイルが異常です\"")
    missing = failure_box(s, lambda: os.remove(s.path(PROBLEMS)))[0]
    check(missing != damaged, "the missing problem file's message equals the data file's")


def scenario_resize(s):
    game = s.start_game()
    c = 25
    height = 17 * c + 9  # not a multiple of 17: the step is the height div 17
    s.xdotool("windowsize", "--sync", s.window, 25 * c, height + s.menu)
    poll("the new height", lambda: s.client_height() == height)
    # Board corner, star point and stones all at the new step.
    poll("the board at the new scale", lambda: s.screen().client(16 * c + c // 2, 16 * c + c // 2) == YELLOW
         and s.board_matches(s.screen(), 1))
    shot = settled("the window", s.screen)
    check(shot.client(17 * c + 2, 16 * c) == WHITE, "the board reaches beyond 17 steps")
    check(shot.client(9 * c + int(0.15 * c) - 1, 9 * c) == BLACK, "the centre star point is not scaled")
    check(s.face(shot) == 1, "the face is not laid out at the new scale")
    free = next(p for p, code in sorted(s.problems[0].items()) if code == 0 and p[0] > 8 and p[1] > 8)
    s.press_point(free)
    poll("a stone at the new scale", lambda: s.stone_at(s.screen(), free) == "X")
    s.press_button(1, 1)
    check(s.wait_exit(game) == 0, "quit after the resize failed")


def scenario_installed(s):
    prefix = os.path.join(s.folder, "prefix")
    subprocess.run(["cmake", "--install", s.args.build, "--prefix", prefix], check=True, capture_output=True)
    data_home = os.path.join(s.folder, "data")
    player_dir = os.path.join(data_home, "porkar21")
    launch = [os.path.join(prefix, "games", "porkar21-launch")]
    game = s.start_game(launch, XDG_DATA_HOME=data_home)
    check(s.board_matches(s.screen(), 1), "the installed game does not open problem 1")
    for name in (PROBLEMS, PROGRESS, "PORKAR21.wav", "Porkar21.html", "Porkar21.en.html"):
        with open(os.path.join(player_dir, name), "rb") as mine, open(s.path(name), "rb") as shipped:
            check(mine.read() == shipped.read(), f"the player's {name} is not a copy of the shipped one")
    s.press_button(1, 1)
    check(s.wait_exit(game) == 0, "quitting the installed game failed")
    # A second start keeps the player's progress and plays from that folder.
    words = [UNSOLVED, "26/01/02"] + [UNSOLVED] * (len(s.problems) - 1)
    with open(os.path.join(player_dir, PROGRESS), "w") as f:
        f.write("".join(w + "\n" for w in words))
    game = s.start_game(launch, XDG_DATA_HOME=data_home)
    check(s.board_matches(s.screen(), 2), "the player's progress was not used on the second start")
    s.press_button(1, 1)
    check(s.wait_exit(game) == 0, "quitting the installed game failed")
    check(open(os.path.join(player_dir, PROGRESS)).read().split() == words, "the player's progress was replaced")


SCENARIOS = {
    "installed": scenario_installed,
    "solve": scenario_solve,
    "restart": scenario_restart,
    "forbidden": scenario_forbidden,
    "second_instance": scenario_second_instance,
    "second_session": scenario_second_session,
    "fifo": scenario_fifo,
    "damaged_progress": scenario_damaged_progress,
    "resize": scenario_resize,
}


def main(scenarios=SCENARIOS):
    parser = argparse.ArgumentParser()
    parser.add_argument("scenario", choices=sorted(scenarios))
    parser.add_argument("--game", required=True)
    parser.add_argument("--check", required=True)
    parser.add_argument("--assets", required=True)
    parser.add_argument("--build", help="the build folder, for the installed scenario")
    parser.add_argument("--need-locale", help="skip (status 77) when this locale is not installed")
    args = parser.parse_args()
    if args.need_locale:
        wanted = args.need_locale.lower().replace("-", "")
        have = subprocess.run(["locale", "-a"], capture_output=True, text=True).stdout.lower().replace("-", "").split()
        if wanted not in have:
            print(f"skip {args.scenario}: locale {args.need_locale} is not installed")
            return 77
    for name in ("game", "check", "assets", "build"):
        if getattr(args, name):
            setattr(args, name, os.path.abspath(getattr(args, name)))
    session = Session(args)
    started = time.monotonic()
    try:
        scenarios[args.scenario](session)
    except Failure as e:
        print(f"FAIL {args.scenario}: {e}", file=sys.stderr)
        log = os.path.join(session.folder, "game.log")
        if os.path.exists(log):
            sys.stderr.write(open(log, errors="replace").read())
        return 1
    finally:
        session.close()
    print(f"ok {args.scenario} in {time.monotonic() - started:.1f} s")
    return 0


if __name__ == "__main__":
    sys.exit(main())
