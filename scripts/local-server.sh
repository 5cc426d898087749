# Sourced by scripts that run the game beside the publisher's server. start_local_server LOG [ARG...]
# starts tools/authors-server (built in build/release) on the sample content in assets/server, on a free
# port of 127.0.0.1 (the ARGs go to the server after these), its output in LOG, and sets local_server to
# its address (empty when it did not start); stop_local_server stops it, and so does the calling script's
# exit.

start_local_server() {
  local log=$1
  shift
  build/release/tools/authors-server/authors-server --content assets/server --port 0 "$@" >"$log" 2>&1 &
  local_server_pid=$!
  trap stop_local_server EXIT
  # The server's first line names the address it took.
  for _ in $(seq 50); do
    [[ -s "$log" ]] && break
    sleep 0.1
  done
  local_server=$(sed -n '1s/^authors-server: listening on \([^,]*\),.*/\1/p' "$log")
}

stop_local_server() {
  kill "$local_server_pid" 2>/dev/null || true
  wait "$local_server_pid" 2>/dev/null || true
}
