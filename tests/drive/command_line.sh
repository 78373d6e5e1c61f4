#!/usr/bin/env bash
# The scripted player must fail when it should, or every walkthrough would pass: command_line.sh PATH_TO_KARN_DRIVE
set -uo pipefail
drive=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# check STATUS TEXT SCRIPT [OPTION...]: the script ends with that status, and the output holds that text.
check() {
  local output status
  output=$(printf '%b\n' "$3" | "$drive" --lazy --quiet "${@:4}" - 2>&1)
  status=$?
  [[ $status == "$1" && $output == *"$2"* ]] && return
  printf 'expected status %s and "%s" from "%s", but got status %s and:\n%s\n' "$1" "$2" "$3" "$status" "$output"
  failures=$((failures + 1))
}

echo 'include loop.walk' >"$work/loop.walk"
echo '{"envTyp": "Lake"}' >"$work/misspelt.json"

check 0 '"screen": "start"' 'until screen start\nstate'
check 1 ':2: expect screen album: screen is start' 'until screen start\nexpect screen album'
check 1 ':1: until level level_01_01 2' 'until level level_01_01 2'
check 1 'no button "Nothing"' 'press Nothing'
check 1 'walk 9999 0: ' 'walk 9999 0' --level level_02_02
check 1 'logged an error' 'until screen start' --data /dev/null/data
check 2 ':2: jump: no such command' 'wait 1\njump'
check 2 '"east" is not a number' 'walk east 0'
check 2 'includes itself' "include $work/loop.walk"
check 2 'misspelt.json: envTyp' '' --level-file "$work/misspelt.json"
check 2 'levels/nowhere.json' '' --level nowhere
check 2 'requires --record' '' --record-only steps
check 1 'cannot be written' '' --record /dev/null/mix.wav

monkey() {
  printf 'monkey 20\nstate\n' | "$drive" --lazy --quiet --level level_02_02 --seed "$1" - 2>&1
}
first=$(monkey 1)
if [[ $first != "$(monkey 1)" || $first == "$(monkey 2)" ]]; then
  echo "a run must depend on its seed, and on nothing else"
  failures=$((failures + 1))
fi
# A recording keeps to the game's time, however many frames make it: 2 s of stereo floats at 44,100 Hz.
for fps in 30 60 1000; do
  printf 'wait 2\n' | "$drive" --lazy --quiet --fps "$fps" --record "$work/mix.wav" -
  if [[ $(stat -c %s "$work/mix.wav") != $((58 + 2 * 44100 * 2 * 4)) ]]; then
    echo "a recording at $fps frames a second is not 2 s long"
    failures=$((failures + 1))
  fi
done
exit "$failures"
