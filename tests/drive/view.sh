#!/usr/bin/env bash
# `view` must see her hidden where she is hidden: view.sh PATH_TO_KARN_DRIVE
set -uo pipefail
drive=$1
level=$(dirname "$0")/hiding_places.json
script='wait 1\nview\nwalk 8 0\nview\nwalk 12 0\nview\nwalk 24 0\nview\n'
if ! views=$(printf '%b' "$script" | "$drive" --lazy --quiet --level-file "$level" -); then
  echo "the script failed"
  exit 1
fi

failures=0
# check STOP WHERE TEST: the view of that stop, counted from 1, passes the jq test.
check() {
  local view
  view=$(sed -n "$1p" <<<"$views")
  jq -e "$3" <<<"$view" >/dev/null && return
  printf '%s: expected %s, but the view is %s\n' "$2" "$3" "$view"
  failures=$((failures + 1))
}
check 1 'in the open' '.seen > 0.95 and .inFrame == 1 and .height > 0.07 and .height < 0.12'
check 2 'behind the wall, where only her silhouette shows' '.seen < 0.05 and .inFrame == 1'
check 3 'behind glass at half opacity' '.seen > 0.4 and .seen < 0.6'
check 4 'at the edge of the screen' '.seen > 0.95 and .inFrame > 0.5 and .inFrame < 0.95'
exit "$failures"
