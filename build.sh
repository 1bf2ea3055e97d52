#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Porkar team
# SPDX-License-Identifier: GPL-3.0-or-later
# The two ways in:
#   ./build.sh play   build the game and start it in ./game (made on first run)
#   ./build.sh test   build everything and pass every test, plain and sanitized
set -euo pipefail
cd "$(dirname "$0")"
top=$PWD
jobs=$(nproc)

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n libgl-dev libgtest-dev libgmock-dev libbenchmark-dev
  libpulse-dev
  fonts-ipafont-gothic fonts-noto-cjk
  clang libclang-rt-14-dev
  xvfb xdotool imagemagick x11-utils
  desktop-file-utils dpkg-dev fakeroot file
  locales lintian appstream weston qt6-wayland reuse
)

install_packages() {
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y "${missing[@]}"
}

# The end-to-end tests run the game in its own language too.
generate_locale() {  # name, as in /etc/locale.gen
  locale -a | tr 'A-Z' 'a-z' | tr -d '-' | grep -qx "$(echo "$1" | tr 'A-Z' 'a-z' | tr -d '-')" && return
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  $sudo sed -i "s/^# *\($1 \)/\1/" /etc/locale.gen
  $sudo locale-gen
}

configure_and_build() {  # dir, extra cmake args...; $targets, when set, is all that is built
  local dir=$1; shift
  cmake -S "$top" -B "$top/$dir" -G Ninja "$@"
  cmake --build "$top/$dir" -j "$jobs" ${targets:+--target $targets}
}

case "${1:-}" in
  play)
    install_packages
    configure_and_build build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPORKAR_BENCH=OFF
    # The game reads and writes its files in the working folder; keep them
    # (and the player's progress) in ./game across runs.
    # The game folder is the player's alone, as the installed launcher makes it.
    umask 077
    mkdir -p game
    chmod 700 game
    for f in PORKAR21.REN PORKAR21.DAT PORKAR21.wav Porkar21.html Porkar21.en.html; do
      [ -e "game/$f" ] || { [ -e "assets/$f" ] && cp "assets/$f" "game/$f"; } || true
    done
    # The help pages' pictures, where the pages look for them.
    mkdir -p game/docs
    cp docs/*.png game/docs/
    # A changed collection carries the solved dates over (old files kept as .old).
    build/tools/update/porkar21-update assets game || true
    cd game && exec "$top/build/app/porkar21"
    ;;
  test)
    install_packages
    generate_locale ja_JP.UTF-8
    configure_and_build build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPORKAR_WERROR=ON
    # A packager's build: Release with Debian's default flags, warnings not
    # fatal; only what the package holds is built, and the package is made
    # from it and checked. It builds while the plain tests run, whose
    # end-to-end half waits on one X server at a time; its output follows.
    mkdir -p build-release
    (
      CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
        LDFLAGS="$(dpkg-buildflags --get LDFLAGS)" targets=porkar_installed \
        configure_and_build build-release -DCMAKE_BUILD_TYPE=Release -DPORKAR_BENCH=OFF \
        -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON
    ) > build-release/build.log 2>&1 &
    release=$!
    plain=0
    (cd build && ctest --output-on-failure -j "$jobs" -LE package) || plain=$?
    released=0
    wait "$release" || released=$?
    tail -n 3 build-release/build.log
    [ "$plain" -eq 0 ] || exit "$plain"
    [ "$released" -eq 0 ] || { cat build-release/build.log; exit "$released"; }
    (cd build-release && ctest --output-on-failure -j "$jobs" -L package)
    configure_and_build build-asan -DCMAKE_BUILD_TYPE=Debug -DPORKAR_SANITIZE=ON -DPORKAR_BENCH=OFF -DPORKAR_WERROR=ON
    (cd build-asan && ctest --output-on-failure -j "$jobs" -LE 'e2e|package|collection')
    if [ -f tests/fuzz/CMakeLists.txt ]; then
      configure_and_build build-fuzz -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
        -DPORKAR_FUZZ=ON -DPORKAR_GUI=OFF -DPORKAR_BENCH=OFF -DPORKAR_WERROR=ON
      # Each fuzzer runs its fixed time on one core: side by side, not in turn.
      (cd build-fuzz && ctest --output-on-failure -j "$jobs" -L fuzz)
    fi
    ;;
  *)
    echo "usage: $0 play|test" >&2
    exit 2
    ;;
esac
