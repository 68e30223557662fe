#!/usr/bin/env bash
# Configures and builds the project into a build folder (default: build, or build-asan
# when ARDENO_SANITIZE=1). Installs missing dependencies first.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"

sanitize=${ARDENO_SANITIZE:-0}
if [ "$sanitize" = 1 ]; then
  build_dir=${ARDENO_BUILD_DIR:-$root/build-asan}
  extra=(-DARDENO_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug -DARDENO_BENCH=OFF)
else
  build_dir=${ARDENO_BUILD_DIR:-$root/build}
  extra=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
fi
jobs=$(nproc 2>/dev/null || echo 2)

cmake -S "$root" -B "$build_dir" -G Ninja "${extra[@]}" >/dev/null
cmake --build "$build_dir" -j "$jobs"
echo "$build_dir"
