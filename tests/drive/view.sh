#!/usr/bin/env bash
# `view` must see her hidden where she is hidden, and `--view-each` and `--shot-each` must take every stop:
# view.sh PATH_TO_KARN_DRIVE
set -uo pipefail
drive=$1
level=$(dirname "$0")/hiding_places.json
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
stops=$work/stops.jsonl
script='wait 1\nview\nwalk 8 0\nview\nwalk 12 0\nview\nwalk 16 0\nview\nturn left\nwalk 24 0\nview\n'
if ! views=$(printf '%b' "$script" | "$drive" --lazy --quiet --level-file "$level" --view-each "$stops" --shot-each "$work/shots" -); then
  echo "the script failed"
  exit 1
fi

failures=0
# check WHAT JSON TEST: the line of JSON passes the jq test.
check() {
  jq -e "$3" <<<"$2" >/dev/null && return
  printf '%s: expected %s, but got %s\n' "$1" "$3" "$2"
  failures=$((failures + 1))
}
view() { sed -n "$1p" <<<"$views"; }
check 'in the open' "$(view 1)" '.seen > 0.95 and .inFrame == 1 and .height > 0.07 and .height < 0.12'
check 'behind the wall, where only her silhouette shows' "$(view 2)" '.seen < 0.05 and .inFrame == 1'
check 'behind glass so far ahead that her silhouette shows' "$(view 3)" '.seen < 0.1'
check 'behind glass at half opacity, close to her' "$(view 4)" '.seen > 0.35 and .seen < 0.6'
check 'at the edge of the screen' "$(view 5)" '.seen > 0.95 and .inFrame > 0.5 and .inFrame < 0.95'
check 'the stops' "$(jq -sc 'map([.stop, (.at | sub(".*:"; "")), .command, .level])' "$stops")" \
  '. == [["walk", "3", "walk 8 0", "hiding_places"], ["walk", "5", "walk 12 0", "hiding_places"],
         ["walk", "7", "walk 16 0", "hiding_places"], ["turn", "9", "turn left", "hiding_places"],
         ["walk", "10", "walk 24 0", "hiding_places"]]'
check 'the view of the stop behind the wall' "$(sed -n 1p "$stops")" '.seen < 0.05 and .inFrame == 1'
check 'the stills of the stops' "$(find "$work/shots" -name '*.png' -printf '"%f"\n' | sort | jq -sc .)" \
  '. == ["001_hiding_places_3.png", "002_hiding_places_5.png", "003_hiding_places_7.png",
         "004_hiding_places_9.png", "005_hiding_places_10.png"]'
exit "$failures"
