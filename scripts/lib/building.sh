# shellcheck shell=bash
# shellcheck disable=SC2034 # the lists are for the scripts that source this
# Sourced, from the top of the tree, by the scripts that build: what each build needs, and how it is made.
source scripts/lib/packages.sh

common_packages=(cmake ninja-build libfmt-dev nlohmann-json3-dev libstb-dev)
desktop_packages=("${common_packages[@]}" g++ libsdl2-dev libopenal-dev libcli11-dev libgles-dev libegl-dev
  libegl-mesa0 libgl1-mesa-dri)
# ccache and mold only make it quicker; mono is the second opinion on the progress file's format.
test_packages=("${desktop_packages[@]}" libgtest-dev libgmock-dev ccache mold mono-runtime mono-mcs)
web_packages=("${common_packages[@]}" emscripten python3)

# configure PRESET: sets up build/PRESET. `with_tests=OFF` leaves the tests out.
configure() {
  local wrapper=()
  if [[ $1 == web ]]; then
    wrapper=(emcmake)
    export NODE_PATH=/usr/share/nodejs # where the web linker finds Debian's JavaScript parser
  fi
  "${wrapper[@]}" cmake --preset "$1" -DKARN_TESTS="${with_tests:-ON}" --log-level=WARNING >/dev/null
}

# build PRESET [TARGET...]
build() {
  configure "$1"
  cmake --build "build/$1" -- "${@:2}" >&2
}
