#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Porkar team
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the pictures in docs/, taken in a private X server with problem 1 of
# the shipped collection: screenshot.png (the window as it opens),
# screenshot-hint.png (a hint shown), screenshot-progress.png (the progress
# view), screenshot-marks.png (every board option on, the keyboard cursor
# shown and one stone played), screenshot-explanation.png (the
# explanation's window) and screenshot-editor.png (problem 1 being composed,
# its white stone on G9 moved to A1, with the solver's verdict) and
# screenshot-en.png (the window in English, a hint shown).
#   tools/screenshot.sh [BUILD_DIR]   (default: build)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$top/build}" && pwd)
game=$build/app/porkar21
[ -x "$game" ] || { echo "no game at $game; build it first" >&2; exit 1; }

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

mkdir -m 700 "$work/run" "$work/game"
cp "$top/assets/PORKAR21.REN" "$top/assets/PORKAR21.wav" "$top/assets/Porkar21.html" "$top/assets/Porkar21.en.html" "$work/game/"
# Problem 1 unsolved, so the game opens it; a few later ones solved, for the
# progress view.
count=$(($(wc -w < "$top/assets/PORKAR21.REN") / 226))
{
    echo "--------"
    for n in $(seq "$count"); do
        case $n in 2|3|5|8|13|21) printf '26/12/%02d\n' "$n" ;; *) echo "--------" ;; esac
    done
} > "$work/game/PORKAR21.DAT"

exec 3> "$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset > /dev/null 2>&1 &
pids+=($!)
exec 3>&-
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=:$(head -n1 "$work/display")
export XDG_RUNTIME_DIR=$work/run

start_game() {  # config folder, the game's options...
    local config=$1
    shift
    (cd "$work/game" && XDG_CONFIG_HOME=$config XDG_STATE_HOME=$work/state exec "$game" "$@") > /dev/null 2>"$work/game.err" &
    game_pid=$!
    pids+=("$game_pid")
    window=
    for _ in $(seq 150); do
        window=$(xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null | head -n1) && [ -n "$window" ] && break
        sleep 0.1
    done
    [ -n "$window" ] || { echo "the game window did not appear" >&2; cat "$work/game.err" >&2; exit 1; }
    xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
}

# Takes shots until two in a row agree: the window has finished drawing.
shoot() {  # window, file
    local previous= current
    for _ in $(seq 50); do
        sleep 0.3
        import -window "$1" "$work/shot.png"
        current=$(convert "$work/shot.png" -depth 8 rgb:- | md5sum)
        [ "$current" = "$previous" ] && break
        previous=$current
    done
    convert "$work/shot.png" -strip "$top/docs/$2"
    echo "wrote $top/docs/$2"
}

stop_game() {
    kill "$game_pid" 2>/dev/null || true
    wait "$game_pid" 2>/dev/null || true
}

mkdir -p "$work/plain" "$work/marks/porkar21"
start_game "$work/plain"
shoot "$window" screenshot.png
xdotool key --window "$window" ctrl+h
shoot "$window" screenshot-hint.png
xdotool key --window "$window" alt+t r
progress=
for _ in $(seq 50); do
    progress=$(xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null | grep -vx "$window" | head -n1) && [ -n "$progress" ] && break
    sleep 0.1
done
[ -n "$progress" ] || { echo "the progress view did not appear" >&2; exit 1; }
shoot "$progress" screenshot-progress.png
stop_game

# A window of the game other than the main one and those given.
other_window() {  # windows to pass over...
    local w
    for w in $(xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null); do
        [[ " $* " == *" $w "* ]] || { echo "$w"; return 0; }
    done
    return 1
}

start_game "$work/plain"
xdotool key --window "$window" alt+t e
box=
for _ in $(seq 50); do box=$(other_window "$window") && break; sleep 0.1; done
[ -n "$box" ] || { echo "the explanation's question did not appear" >&2; exit 1; }
xdotool key --window "$box" y
explanation=
for _ in $(seq 100); do explanation=$(other_window "$window" "$box") && break; sleep 0.1; done
[ -n "$explanation" ] || { echo "the explanation did not appear" >&2; exit 1; }
shoot "$explanation" screenshot-explanation.png
stop_game

printf '[marks]\ncoordinates=true\nlastMove=true\nforbidden=true\nwinningLine=true\n' \
    > "$work/marks/porkar21/porkar21.ini"
start_game "$work/marks"
xdotool key --window "$window" Right Right Return
sleep 1.5
shoot "$window" screenshot-marks.png
stop_game

start_game "$work/marks"
xdotool key --window "$window" alt+c m
box=
for _ in $(seq 50); do box=$(other_window "$window") && break; sleep 0.1; done
[ -n "$box" ] || { echo "the composer's question did not appear" >&2; exit 1; }
xdotool key --window "$box" y
sleep 1
# Window coordinates of G9 and A1 (19 pixels a grid step, below the menu bar).
xdotool mousemove --window "$window" 152 168 click 3 mousemove --window "$window" 38 321 click 3
sleep 1
shoot "$window" screenshot-editor.png
stop_game

start_game "$work/plain" --language en
xdotool key --window "$window" ctrl+h
shoot "$window" screenshot-en.png
stop_game
