#!/usr/bin/env bash
# Runs a command with a sound device: a private sound server whose one sink plays into
# nothing, in a temporary folder, ended with the command. For measuring the previewer's path
# with sound on machines that have no sound device, e.g.
#   bench/preview/with-null-sink.sh build/bin/bench_preview play
set -euo pipefail

command -v pulseaudio >/dev/null || { echo "pulseaudio is not installed (scripts/install-deps.sh)" >&2; exit 2; }
folder=$(mktemp -d)
server=""
cleanup() {
  [ -n "$server" ] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
  rm -rf "$folder"
}
trap cleanup EXIT

socket="$folder/native"
HOME="$folder" XDG_RUNTIME_DIR="$folder" XDG_CONFIG_HOME="$folder" pulseaudio --daemonize=no -n \
  --exit-idle-time=-1 --log-target=file:"$folder/server.log" \
  --load="module-null-sink sink_name=mvnull" \
  --load="module-native-protocol-unix auth-anonymous=1 socket=$socket" &
server=$!
for _ in $(seq 100); do
  [ -S "$socket" ] && break
  sleep 0.1
done
[ -S "$socket" ] || { echo "the sound server did not come up:" >&2; cat "$folder/server.log" >&2; exit 2; }

PULSE_SERVER="unix:$socket" "$@"
