#!/usr/bin/env bash
# The whole-program benchmarks in one command: starts a dev server of its own on a free port,
# then times the real game (bench/whole/WholeProgramBench.cpp) headless and in a 720 × 1280
# window (no vsync, no pacing; under xvfb-run when there is no display), measures an idle window
# paced as a player runs it, and plays a scripted soak of QUESTIONS questions (default 2000).
# Usage: bench/whole-program.sh [BUILD_DIR] [QUESTIONS]      (BUILD_DIR defaults to build/Release)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build/Release}" && pwd)
questions=${2:-2000}
bench="$build/bench/lyricanto_whole_bench"
server="$build/src/lyricanto-devserver"
for exe in "$bench" "$server"; do
  [ -x "$exe" ] || { echo "missing $exe: build $build first" >&2; exit 1; }
done

# shellcheck source=../tools/devserver-lib.sh
source "$root/tools/devserver-lib.sh"
work=$(mktemp -d "${TMPDIR:-/tmp}/lyricanto-bench.XXXXXX")
cleanup() {
  stop_devserver
  rm -rf "$work"
}
trap cleanup EXIT

start_devserver "$server" "$work/server.log" --port 0 --state-dir "$work/server" || exit 1
write_devserver_settings "$work/settings.json"

game=(--assets "$root/assets" --settings "$work/settings.json" --log-level error
      --now 2026-12-20T10:00:00 --tz UTC --seed 7)
window=(xvfb-run -a -s "-screen 0 800x1400x24")
[ -n "${DISPLAY:-}" ] && window=()

run() {  # a fresh data folder for every run
  local name=$1
  shift
  echo "== $name"
  rm -rf "$work/data"
  "$@" 2>"$work/stderr" || { cat "$work/stderr" >&2; return 1; }
}

run "quiz screen, headless, 3000 frames" "$bench" quiz 3000 -- "${game[@]}" --data-dir "$work/data" --headless --fast
run "quiz screen, window 720x1280, no vsync, no pacing, 600 frames" \
  "${window[@]}" "$bench" quiz 600 -- "${game[@]}" --data-dir "$work/data" --window 720x1280 --fast
run "quiz screen left alone, window 720x1280, paced to 60 frames a second" \
  "${window[@]}" "$bench" idle 10 -- "${game[@]}" --data-dir "$work/data" --window 720x1280
run "soak, headless, $questions questions" \
  "$bench" soak "$questions" -- "${game[@]}" --data-dir "$work/data" --headless --fast
