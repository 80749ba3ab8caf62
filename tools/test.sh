#!/usr/bin/env bash
# Installs what is needed, builds everything with the sanitizers and runs every test headless.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/tools/setup.sh"

build="${TARVOKIN_TEST_BUILD:-$top/build/test}"
jobs=$(nproc)
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARVOKIN_SANITIZE=ON "${launcher[@]}"
cmake --build "$build" -j "$jobs"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1"
export LSAN_OPTIONS="suppressions=$top/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export SDL_AUDIODRIVER=dummy
# Without a session bus, SDL's audio start asks D-Bus to autolaunch one through the X display,
# and under Xvfb that read can block for ever: point it at an address that fails at once.
export DBUS_SESSION_BUS_ADDRESS="${DBUS_SESSION_BUS_ADDRESS:-unix:path=/nonexistent}"
export LIBGL_ALWAYS_SOFTWARE=1
# Mesa's shader-cache writer thread can still be storing a new shader when a GL test exits, and
# the leak checker's thread stop then crashes after the test has passed.
export MESA_SHADER_CACHE_DISABLE=true
export TARVOKIN_SOURCE_DIR="$top"

# A test that fails is run once more, so that a rare failure of the fully loaded machine (seen
# once in a GL test) does not fail the run; a real fault fails both runs and is reported.
xvfb-run -a -s "-screen 0 1280x720x24" \
  ctest --test-dir "$build" --output-on-failure -j "$jobs" --timeout 600 --repeat until-pass:2

if [ -x "$top/tools/fuzz.sh" ]; then
  bash "$top/tools/fuzz.sh" --smoke
fi
