#!/usr/bin/env bash
# Plays the built game against the local dev server: starts lyricanto-devserver in the background
# (unless one already listens on its default port), waits for its "ready" line, runs the game, and
# stops the server again when the game exits. The server's log goes to a temporary file.
# Without a display it plays 10 seconds headless, unless the options already ask for --headless.
# Usage: tools/play.sh BUILD_DIR [game options...]
set -euo pipefail
build=${1:?usage: tools/play.sh BUILD_DIR [options]}
shift
root=$(cd "$(dirname "$0")/.." && pwd)
game="$build/src/lyricanto"
server="$build/src/lyricanto-devserver"
port=8443  # the game's built-in origin is https://127.0.0.1:8443

server_pid=
stop_server() {
  if [ -n "$server_pid" ]; then
    kill "$server_pid" 2>/dev/null || true
    wait "$server_pid" 2>/dev/null || true
  fi
}
trap stop_server EXIT

if (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then
  echo "A server already listens on 127.0.0.1:$port: playing against it." >&2
elif [ -x "$server" ]; then
  log=$(mktemp "${TMPDIR:-/tmp}/lyricanto-devserver.XXXXXX")
  "$server" >"$log" 2>&1 &
  server_pid=$!
  # It writes its CA and certificate on the first start, then prints the ready line.
  for _ in $(seq 150); do
    grep -q '^ready ' "$log" && break
    if ! kill -0 "$server_pid" 2>/dev/null; then
      server_pid=
      echo "The dev server did not start:" >&2
      cat "$log" >&2
      exit 1
    fi
    sleep 0.1
  done
  if ! grep -q '^ready ' "$log"; then
    echo "The dev server gave no ready line in 15 s; its log: $log" >&2
    exit 1
  fi
  echo "Dev server: $(grep -m1 '^ready ' "$log") (log: $log)" >&2
else
  echo "No dev server at $server: the game runs without its reward server and song store." >&2
fi

status=0
headless_asked=false
for arg in "$@"; do [ "$arg" = --headless ] && headless_asked=true; done
if $headless_asked; then
  "$game" --assets "$root/assets" "$@" || status=$?
elif [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "No desktop display found: running 10 seconds headless instead (use xvfb-run for a virtual one)." >&2
  "$game" --assets "$root/assets" --headless --frames 600 "$@" || status=$?
else
  "$game" --assets "$root/assets" "$@" || status=$?
fi
exit "$status"
