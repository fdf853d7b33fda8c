#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/deps.sh

jobs=$(nproc)
# The compilers keep their heaps in transparent huge pages where the system
# offers them on request: a compile then takes a fifth of the page faults
# and runs some 7 % faster (a fault costs some 12 us on a virtual machine).
export GLIBC_TUNABLES=${GLIBC_TUNABLES:+$GLIBC_TUNABLES:}glibc.malloc.hugetlb=1
# The test build compiles with clang: with both sanitizers it compiles the
# sources in two thirds of the time GCC takes, and the tests then check that
# the data files and the seeded games the release build (GCC) makes come
# out the same from a second compiler.
cmake -S . -B build/check -G Ninja -DCMAKE_BUILD_TYPE=Debug \
      -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
      -DMERCAVO_SANITIZE=ON -DMERCAVO_BENCH=ON >/dev/null
# Twice as many compiles as cores, and two more: on a machine whose cores
# other work also uses, every compile is one more share of them (on two
# cores beside two busy processes, six compiles have three quarters of the
# cores, four two thirds). As many as the available memory holds, and at
# least one: a sanitized compile of the largest test batches peaked at
# 600 MB (under /usr/bin/time, links below 300 MB), so 768 MB a compile.
compiles=$((2 * jobs + 2))
memory_kb=$(awk '/^MemAvailable:/ { print $2 }' /proc/meminfo 2>/dev/null || true)
if [ -n "$memory_kb" ]; then
    fit=$((memory_kb / (768 * 1024)))
    if [ "$fit" -lt 1 ]; then fit=1; fi
    if [ "$fit" -lt "$compiles" ]; then compiles=$fit; fi
fi
cmake --build build/check -j "$compiles"

# No display and no sound card in CI: windows draw offscreen, sound goes nowhere.
export QT_QPA_PLATFORM=offscreen
export SDL_AUDIODRIVER=dummy
export MERCAVO_TIME_SCALE=0
export MERCAVO_AUTO_ANSWER=1
# A report names the innermost 12 frames of where a block was allocated and
# freed: enough to find them, and taking 30 on every allocation costs the
# tests a twentieth of their time. Freed memory waits behind 32 MB of later
# frees before it is used again (a use after a free is still caught within
# that): behind the default 256 MB, a game program's pictures and buffers
# kept taking fresh pages, and their page faults cost the tests a seventh
# of their processor time.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:malloc_context_size=12:quarantine_size_mb=32
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export XDG_CONFIG_HOME=$PWD/build/check/config
export XDG_RUNTIME_DIR=$PWD/build/check/runtime
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

cd build/check
# Two suites more than cores, as for the build: a suite waits on its game
# programs, its peers and its files, and on a machine shared with other
# work every suite that can run keeps a share of the cores.
ctest --output-on-failure -j "$((jobs + 2))" --timeout 600
