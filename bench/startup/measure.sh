#!/usr/bin/env bash
# Start-up to the first drawn frame, and peak memory, of the game beside an empty SDL2 window
# program, in one run on this machine: the programs take turns, run after run, so a busy
# moment of the machine falls on all of them alike. Needs a display, or runs itself under
# xvfb-run.
#   bench/startup/measure.sh [build-dir] [runs]
# The game's rows run with a warm picture cache (one unmeasured start of each first), except
# the last, which starts every run with an empty $XDG_CACHE_HOME, as a first start does.
set -euo pipefail
build=${1:-build}
runs=${2:-15}
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
profile=$scratch/profile
warm=$scratch/warm-cache
game=$build/src/app/sandtown

labels=(empty logo board cold)
declare -A names=(
  [empty]="empty SDL2 window"
  [logo]="sandtown (first scene)"
  [board]="sandtown --scene Chapter6Scene"
  [cold]="sandtown (first scene, cold cache)"
)

declare -A times memory
measure() {  # label: runs that row once and keeps its time and peak memory
  local label=$1 cache=$warm command out
  [[ $label == cold ]] && cache=$(mktemp -d "$scratch/cold-XXXXXX")
  case $label in
    empty) command=("$build/bench/empty_window") ;;
    logo | cold) command=("$game" --profile "$profile" --frames 0) ;;
    board) command=("$game" --profile "$profile" --scene Chapter6Scene --frames 0) ;;
  esac
  out=$( { /usr/bin/time -f "peak %M" env XDG_CACHE_HOME="$cache" "${command[@]}" >/dev/null; } 2>&1 )
  [[ $label == cold ]] && rm -rf "$cache"
  times[$label]+="$(grep -o 'first frame drawn [0-9]*' <<<"$out" | grep -o '[0-9]*$') "
  memory[$label]+="$(grep -o 'peak [0-9]*' <<<"$out" | grep -o '[0-9]*$') "
}

measure logo
measure board
times=() memory=()
for ((i = 0; i < runs; i++)); do
  for label in "${labels[@]}"; do measure "$label"; done
done

median() { tr ' ' '\n' <<<"$1" | grep . | sort -n | sed -n "$(( (runs + 1) / 2 ))p"; }
spread() { tr ' ' '\n' <<<"$1" | grep . | sort -n | sed -n '1p;$p' | paste -sd- -; }

empty_ms=$(median "${times[empty]}")
empty_kb=$(median "${memory[empty]}")
printf '%-36s %11s %9s %13s %8s %8s\n' "program" "first frame" "(range)" "peak memory" "time x" "memory x"
for label in "${labels[@]}"; do
  ms=$(median "${times[$label]}")
  kb=$(median "${memory[$label]}")
  printf '%-36s %8s ms %9s %9s KiB %8.2f %8.2f\n' "${names[$label]}" "$ms" "$(spread "${times[$label]}")" "$kb" \
    "$(echo "$ms / $empty_ms" | bc -l)" "$(echo "$kb / $empty_kb" | bc -l)"
done
