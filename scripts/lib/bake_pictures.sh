#!/usr/bin/env bash
# Bakes art/pictures/<folder>/<name>.svg into content/pictures/<folder>/<name>.png, at the SVG's own size.
#
#   bake_pictures.sh [filter]    only the pictures whose "<folder>/<name>" contains the filter
#
# A file whose name starts with "_" holds shared symbols and is not baked. Pictures pull one in with
# <xi:include href="_kit.svg"/>, or "../_cast.svg" for those that all folders share.
# A picture is baked when its PNG is missing, or older than its SVG or the symbols it could use.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
art=$root/art/pictures
baked=$root/content/pictures
filter=${1:-}

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
shopt -s nullglob

is_stale() {
  local picture=$1 source
  for source in "$art/$picture.svg" "$art/${picture%/*}"/_*.svg "$art"/_*.svg; do
    [[ $source -nt $baked/$picture.png ]] && return 0
  done
  return 1
}

# The renderer reads nothing above a picture's own folder, so it works on a copy that has the common symbols beside it.
stage_folder() {
  local folder=$1 source
  [[ -d $stage/$folder ]] && return
  mkdir -p "$stage/$folder" "$baked/$folder"
  for source in "$art"/_*.svg "$art/$folder"/*.svg; do
    sed 's|href="\.\./_|href="_|g' "$source" >"$stage/$folder/${source##*/}"
  done
}

# Flat colour needs no dithering, which would also double the size.
bake() {
  local work=$stage/$1
  rsvg-convert "$work.svg" --output "$work.full.png"
  pngquant --nofs --strip --speed 3 --output "$work.png" "$work.full.png"
  optipng -quiet -o1 "$work.png"
  mv "$work.png" "$baked/$1.png"
}

stale=()
for source in "$art"/*/[!_]*.svg; do
  picture=${source#"$art/"}
  picture=${picture%.svg}
  if [[ $picture == *"$filter"* ]] && is_stale "$picture"; then
    stage_folder "${picture%/*}"
    stale+=("$picture")
  fi
done

if ((${#stale[@]})); then
  export -f bake
  export stage baked
  printf '%s\0' "${stale[@]}" | xargs -0 -n 1 -P "$(nproc)" bash -ec 'bake "$1"' bake
fi
echo "pictures: ${#stale[@]} baked"
