#!/usr/bin/env bash
# Makes docs/screenshot.png: the game window with problem 1 of the shipped
# collection, taken in a private X server.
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
cp "$top/assets/PORKAR21.REN" "$top/assets/PORKAR21.wav" "$top/assets/Porkar21.html" "$work/game/"
# Every problem unsolved, so the game opens problem 1.
count=$(($(wc -w < "$top/assets/PORKAR21.REN") / 226))
{ echo "--------"; for _ in $(seq "$count"); do echo "--------"; done; } > "$work/game/PORKAR21.DAT"

exec 3> "$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp > /dev/null 2>&1 &
pids+=($!)
exec 3>&-
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=:$(head -n1 "$work/display")
export XDG_RUNTIME_DIR=$work/run

(cd "$work/game" && exec "$game") > /dev/null 2>&1 &
pids+=($!)
window=
for _ in $(seq 150); do
    window=$(xdotool search --onlyvisible --name '^ポルカラVer2.1$' 2>/dev/null | head -n1) && [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || { echo "the game window did not appear" >&2; exit 1; }

# Take shots until two in a row agree: the window has finished drawing.
previous=
for _ in $(seq 50); do
    sleep 0.3
    import -window "$window" "$work/shot.png"
    current=$(convert "$work/shot.png" -depth 8 rgb:- | md5sum)
    [ "$current" = "$previous" ] && break
    previous=$current
done
convert "$work/shot.png" -strip "$top/docs/screenshot.png"
echo "wrote $top/docs/screenshot.png"
