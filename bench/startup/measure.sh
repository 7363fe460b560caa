#!/usr/bin/env bash
# Start-up to the first drawn frame, and peak memory, of the game beside an empty SDL2 window
# program, in one run on this machine. Needs a display, or runs itself under xvfb-run.
#   bench/startup/measure.sh [build-dir] [runs]
set -euo pipefail
build=${1:-build}
runs=${2:-15}
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
profile=$(mktemp -d)
trap 'rm -rf "$profile"' EXIT

measure() {  # label, command...: prints median ms to first frame and median peak KiB
  local label=$1; shift
  local times=() memory=()
  for ((i = 0; i < runs; i++)); do
    local out
    out=$( { /usr/bin/time -f "peak %M" "$@" >/dev/null; } 2>&1 )
    times+=("$(grep -o 'first frame drawn [0-9]*' <<<"$out" | grep -o '[0-9]*$')")
    memory+=("$(grep -o 'peak [0-9]*' <<<"$out" | grep -o '[0-9]*$')")
  done
  local t m
  t=$(printf '%s\n' "${times[@]}" | sort -n | sed -n "$(( (runs + 1) / 2 ))p")
  m=$(printf '%s\n' "${memory[@]}" | sort -n | sed -n "$(( (runs + 1) / 2 ))p")
  echo "$label $t $m"
}

empty=$(measure empty "$build/bench/empty_window")
logo=$(measure logo "$build/src/app/sandtown" --profile "$profile" --frames 0)
board=$(measure board "$build/src/app/sandtown" --profile "$profile" --scene Chapter6Scene --frames 0)
read -r _ empty_ms empty_kb <<<"$empty"
printf '%-36s %10s %12s %8s %8s\n' "program" "first frame" "peak memory" "time x" "memory x"
for row in "$empty" "$logo" "$board"; do
  read -r label ms kb <<<"$row"
  case $label in
    empty) name="empty SDL2 window" ;;
    logo) name="sandtown (first scene)" ;;
    board) name="sandtown --scene Chapter6Scene" ;;
  esac
  printf '%-36s %8s ms %9s KiB %8.2f %8.2f\n' "$name" "$ms" "$kb" \
    "$(echo "$ms / $empty_ms" | bc -l)" "$(echo "$kb / $empty_kb" | bc -l)"
done
