#!/usr/bin/env bash
# The installed tree works on its own: installs the build into a temporary prefix, then plays a
# few headless frames of the installed game and starts the installed dev server, with no option
# naming the source or build tree. Both must report the installed share/lyricanto/ folders.
# Usage: play_installed.sh CMAKE BUILD_DIR
set -euo pipefail
cmake=${1:?cmake}
build=${2:?build folder}
prefix=$(mktemp -d "${TMPDIR:-/tmp}/lyricanto-installed.XXXXXX")
server_pid=
cleanup() {
  if [ -n "$server_pid" ]; then kill "$server_pid" 2>/dev/null || true; wait "$server_pid" 2>/dev/null || true; fi
  rm -rf "$prefix"
}
trap cleanup EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }

"$cmake" --install "$build" --prefix "$prefix" >/dev/null
share="$prefix/share/lyricanto"
for f in bin/lyricanto bin/lyricanto-devserver share/lyricanto/assets/Resources \
         share/lyricanto/built-assets/Resources/Data/GameConfig.bytes share/lyricanto/devserver/android_config.json \
         share/lyricanto/songs/musicname.csv; do
  [ -e "$prefix/$f" ] || fail "the install has no $f"
done

cd "$prefix"
log=$("$prefix/bin/lyricanto" --headless --fast --frames 60 --log-level info --data-dir "$prefix/data" 2>&1) ||
  fail "the installed game exited with $?: $log"
grep -qF "assets $share/assets; built resources $share/built-assets/Resources" <<<"$log" ||
  fail "the installed game did not use the installed assets: $log"
"$prefix/bin/lyricanto" --data-dir "$prefix/data" --print-saved-data 2>/dev/null |
  python3 -c 'import json, sys; json.load(sys.stdin)' || fail "--print-saved-data is not one JSON document"

"$prefix/bin/lyricanto-devserver" --port 0 --state-dir "$prefix/state" >"$prefix/server.log" 2>&1 &
server_pid=$!
for _ in $(seq 100); do
  grep -q '^ready ' "$prefix/server.log" && break
  kill -0 "$server_pid" 2>/dev/null || fail "the installed dev server stopped: $(cat "$prefix/server.log")"
  sleep 0.1
done
grep -q '^ready ' "$prefix/server.log" || fail "the installed dev server gave no ready line"
grep -qF "songs $share/songs, configuration $share/devserver/android_config.json" "$prefix/server.log" ||
  fail "the installed dev server did not use the installed data: $(cat "$prefix/server.log")"
echo "installed tree at $prefix plays"
