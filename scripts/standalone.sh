#!/usr/bin/env bash
# Compiles every source on its own, without the precompiled headers and the
# batches of the usual build (layers, tools and test programs alike): a
# source that compiles only behind another's includes or names fails here
# with its own name. Run it after adding or moving includes, or before a
# change that touches many sources. Builds into build/standalone (no
# sanitizers, -O0).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh

jobs=${JOBS:-$(nproc)}
cmake -S . -B build/standalone -G Ninja -DCMAKE_BUILD_TYPE=Debug \
      -DMERCAVO_BATCH=OFF -DMERCAVO_BENCH=ON >/dev/null
cmake --build build/standalone -j "$jobs"
