# Sourced (not run) by the scripts that play against a dev server they start themselves.
#
#   start_devserver SERVER LOG [OPTION...]
#       starts SERVER with the options in the background, its output in LOG, and waits up to 15 s
#       for its ready line. Sets devserver_pid, devserver_origin, devserver_songs and devserver_ca.
#       On failure says why on standard error (with the log) and returns 1.
#   stop_devserver          stops it again (harmless when none was started); for an EXIT trap.
#   write_devserver_settings FILE
#       a settings file that points the game at it (reward server, song store, CA).

devserver_pid=

start_devserver() {
  local server=$1 log=$2
  shift 2
  "$server" "$@" >"$log" 2>&1 &
  devserver_pid=$!
  # It writes its CA and certificate on the first start, then prints the ready line.
  for _ in $(seq 150); do
    grep -q '^ready ' "$log" && break
    if ! kill -0 "$devserver_pid" 2>/dev/null; then
      devserver_pid=
      echo "The dev server did not start:" >&2
      cat "$log" >&2
      return 1
    fi
    sleep 0.1
  done
  local ready
  ready=$(grep -m1 '^ready ' "$log") || {
    echo "The dev server gave no ready line in 15 s; its log: $log" >&2
    return 1
  }
  devserver_origin=$(sed -n 's/.*origin=\([^ ]*\).*/\1/p' <<<"$ready")
  devserver_songs=$(sed -n 's/.*songs=\([^ ]*\).*/\1/p' <<<"$ready")
  devserver_ca=$(sed -n 's/.*ca=\(.*\)$/\1/p' <<<"$ready")
}

stop_devserver() {
  if [ -n "$devserver_pid" ]; then
    kill "$devserver_pid" 2>/dev/null || true
    wait "$devserver_pid" 2>/dev/null || true
    devserver_pid=
  fi
}

write_devserver_settings() {
  printf '{"rewardServerOrigin": "%s", "songStoreBaseUrl": "%s", "caFile": "%s"}\n' \
    "$devserver_origin" "$devserver_songs" "$devserver_ca" >"$1"
}
