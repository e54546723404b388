#!/usr/bin/env bash
# Sets up a Debian machine for «Скалорост», builds it, and starts the game or runs every test.
#   bash run.sh game    install what is missing, build, start the game
#   bash run.sh tests   install what is missing, build, run every test
# Only the install needs root: run under sudo, it installs and then builds and runs as the
# user who called sudo, so the build folders stay theirs.
set -euo pipefail
cd "$(dirname "$0")"

mode=${1:-}
build_packages=(cmake g++ make pkg-config qt6-base-dev libxcb1-dev fonts-liberation2)
test_packages=(xvfb openbox xdotool x11-utils imagemagick valgrind at-spi2-core dbus-bin locales)

case "$mode" in
  game) packages=("${build_packages[@]}") ;;
  tests) packages=("${build_packages[@]}" "${test_packages[@]}") ;;
  *) echo "usage: bash run.sh game|tests" >&2; exit 2 ;;
esac

source ./packages.sh
install_packages "${packages[@]}"

if [[ $(id -u) -eq 0 && -n ${SUDO_USER:-} && $SUDO_USER != root ]]; then
  # sudo cleared the user's runtime folder from the environment; Qt looks for it.
  runtime=/run/user/${SUDO_UID:-}
  [[ -d $runtime ]] || runtime=
  exec sudo -u "$SUDO_USER" -- env ${runtime:+XDG_RUNTIME_DIR=$runtime} bash ./run.sh "$mode"
fi

jobs=$(nproc)
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

if [[ $mode == game ]]; then
  cmake --build build -j "$jobs" --target skalorost
  exec ./build/skalorost
fi

cmake --build build -j "$jobs"

ctest --test-dir build --output-on-failure -j "$jobs"
# What the storm played and what the real window showed, from the test log.
show_log() {
  local log=$1/Testing/Temporary/LastTest.log
  grep '^storm:' "$log" || true
  sed -n '/^"real_window" start time/,/^<end of output>/p' "$log" | grep -E '^(ok|---|all)' || true
}
show_log build

# The same tests again, built with AddressSanitizer and UndefinedBehaviorSanitizer; any
# report fails the run. The real X server and valgrind runs need no second pass.
sanitize="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all"
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS="$sanitize" \
  -DCMAKE_EXE_LINKER_FLAGS="$sanitize" >/dev/null
cmake --build build-sanitize -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-sanitize --output-on-failure -j "$jobs" -LE 'x11|memcheck'
show_log build-sanitize

# And again with ThreadSanitizer, for the renders that run on worker threads at start.
# Qt's own libraries are not built for it, so reports from inside them are left out;
# none of ours is.
tsan="-fsanitize=thread -fno-omit-frame-pointer"
cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS="$tsan" \
  -DCMAKE_EXE_LINKER_FLAGS="$tsan" >/dev/null
cmake --build build-tsan -j "$jobs"
TSAN_OPTIONS="halt_on_error=1:die_after_fork=0:suppressions=$PWD/tests/tsan.supp" \
  ctest --test-dir build-tsan --output-on-failure -j "$jobs" -LE 'x11|memcheck'
show_log build-tsan
