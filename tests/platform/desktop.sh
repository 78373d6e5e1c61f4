#!/usr/bin/env bash
# The desktop program, from the outside: desktop.sh PATH_TO_KARN
set -euo pipefail
karn=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "$1" >&2
  cat "$work/log" >&2
  exit 1
}

"$karn" --help >"$work/log"
grep -q -- --fullscreen "$work/log" || fail "--help lists no options"
"$karn" --version >"$work/log"
grep -qE '^karn [0-9]+\.[0-9]+' "$work/log" || fail "--version names no version"

status=0
DISPLAY='' SDL_VIDEODRIVER=x11 "$karn" --data "$work" 2>"$work/log" || status=$?
[[ $status == 1 && $(wc -l <"$work/log") == 1 ]] || fail "without a display: not one line and status 1, but $status"

# The GL driver is unloaded with the window, which orphans memory of its own and leaves no name to suppress.
export LSAN_OPTIONS=detect_leaks=0
export ALSOFT_DRIVERS=alsa ALSA_CONFIG_PATH=/dev/null # no sound card, on any machine
SDL_VIDEODRIVER=offscreen "$karn" --data "$work/data" --size 320x180 2>"$work/log" &
game=$!
for _ in {1..600}; do
  if grep -q 'Progress loaded' "$work/log"; then break; fi
  sleep 0.1
done
kill -TERM "$game"
wait "$game" || fail "asked to quit, it ended with status $?"
[[ -s $work/data/playerProgress.gd ]] || fail "it quit without saving"
[[ $(grep -cE '^(warning: No sound device|ALSA|AL lib)' "$work/log") == 1 ]] || fail "without sound: not one warning"
if grep -qE '^(error|fault)' "$work/log"; then fail "it logged a problem"; fi
