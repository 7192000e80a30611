#!/usr/bin/env bash
# Starts the release game in a real window under Xvfb against the stand-in, lets it run for a
# few seconds, takes a screenshot and checks that the game is alive and drew something.
set -euo pipefail
cd "$(dirname "$0")/.."
out=build/smoke
mkdir -p "$out"
rm -rf "$out/data"

display=:$(( 90 + RANDOM % 100 ))
Xvfb "$display" -screen 0 720x1280x24 -nolisten tcp >"$out/xvfb.log" 2>&1 &
xvfb=$!
standin=""
game=""
cleanup() {
    [[ -n $game ]] && kill "$game" 2>/dev/null || true
    [[ -n $standin ]] && kill "$standin" 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
    wait 2>/dev/null || true
}
trap cleanup EXIT
sleep 1

build/release/standin/pelno-standin --data-dir "$out/data/standin" >"$out/standin.log" 2>&1 &
standin=$!
DISPLAY=$display SDL_AUDIODRIVER=dummy build/release/host/desktop/pelno --package build/package \
    --data-dir "$out/data/game" --size 480x800 >"$out/game.log" 2>&1 &
game=$!
sleep 6

if ! kill -0 "$game" 2>/dev/null; then
    echo "smoke: the game ended early"; tail -20 "$out/game.log"; exit 1
fi
DISPLAY=$display import -window root "$out/screen.png"
colours=$(convert "$out/screen.png" -format '%k' info:)
echo "smoke: the game runs; the screen shows $colours colours (build/smoke/screen.png)"
if (( colours < 16 )); then
    echo "smoke: the screen is nearly blank"; exit 1
fi
kill -TERM "$game"
for _ in $(seq 1 50); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$game" 2>/dev/null; then echo "smoke: the game ignored SIGTERM"; exit 1; fi
wait "$game" || { echo "smoke: the game exited with an error after SIGTERM"; exit 1; }
game=""
echo "smoke: ended cleanly"
