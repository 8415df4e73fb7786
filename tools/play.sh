#!/usr/bin/env bash
# Plays the built game against the local dev server: starts lyricanto-devserver in the background
# (unless our dev server already listens on its default port), waits for its "ready" line, runs the
# game, and stops the server again when the game exits. The server's log goes to a temporary file.
# When the default port is taken by something else, the server takes a free port and the game is
# given a settings file that points at it (unless the options bring their own --settings).
# Without a display it plays 10 seconds headless, unless the options already ask for --headless.
# Usage: tools/play.sh BUILD_DIR [game options...]
set -euo pipefail
build=${1:?usage: tools/play.sh BUILD_DIR [options]}
shift
root=$(cd "$(dirname "$0")/.." && pwd)
game="$build/src/lyricanto"
server="$build/src/lyricanto-devserver"
port=8443  # the game's built-in origin is https://127.0.0.1:8443

state_dir="${XDG_STATE_HOME:-$HOME/.local/state}/lyricanto-devserver"

# shellcheck source=devserver-lib.sh
source "$root/tools/devserver-lib.sh"
settings_file=
stop_server() {
  stop_devserver
  [ -z "$settings_file" ] || rm -f "$settings_file"
}
trap stop_server EXIT

# Only our dev server holds a certificate signed by the CA in its state folder.
is_our_server() {
  [ -f "$state_dir/ca.pem" ] && command -v openssl >/dev/null &&
    openssl s_client -connect "127.0.0.1:$port" -CAfile "$state_dir/ca.pem" -verify_return_error \
      -verify_ip 127.0.0.1 </dev/null >/dev/null 2>&1
}

server_args=()
if (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then
  if is_our_server; then
    echo "The dev server already listens on 127.0.0.1:$port: playing against it." >&2
    server=
  else
    echo "Port $port is taken by another program: the dev server takes a free port instead." >&2
    server_args=(--port 0)
  fi
fi

if [ -z "$server" ]; then
  :
elif [ -x "$server" ]; then
  log=$(mktemp "${TMPDIR:-/tmp}/lyricanto-devserver.XXXXXX")
  start_devserver "$server" "$log" "${server_args[@]}" || exit 1
  echo "Dev server: $(grep -m1 '^ready ' "$log") (log: $log)" >&2
  origin=$devserver_origin
  if [ "$origin" != "https://127.0.0.1:$port" ]; then
    own_settings=false
    for arg in "$@"; do case "$arg" in --settings|--settings=*) own_settings=true ;; esac; done
    if $own_settings; then
      echo "Your --settings decide where the game connects; the dev server is at $origin." >&2
    else
      settings_file=$(mktemp "${TMPDIR:-/tmp}/lyricanto-settings.XXXXXX")
      write_devserver_settings "$settings_file"
      set -- --settings "$settings_file" "$@"
      echo "The game plays against $origin." >&2
    fi
  fi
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
